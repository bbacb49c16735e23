// List-mode segment results of the multi-evaluation measurement: the rows of results_list.def,
// each defined by its shape in results_exports.inc.
#include "results_exports.inc"

#include "results_list.def"
