// Power-versus-time results of the multi-evaluation measurement: the rows of
// results_power_vs_time.def, each defined by its shape in results_exports.inc.
#include "results_exports.inc"

#include "results_power_vs_time.def"
