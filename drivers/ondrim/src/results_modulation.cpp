// Modulation and phase-encoding results of the multi-evaluation measurement: the rows of
// results_modulation.def, each defined by its shape in results_exports.inc.
#include "results_exports.inc"

#include "results_modulation.def"
