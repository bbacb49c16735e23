// Packet error rates of the PER measurement and the PER search: the rows of results_per.def, each
// defined by its shape in results_exports.inc.
#include "results_exports.inc"

#include "results_per.def"
