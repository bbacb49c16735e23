// Spectrum results of the multi-evaluation measurement: the rows of results_spectrum.def,
// each defined by its shape in results_exports.inc.
#include "results_exports.inc"

#include "results_spectrum.def"
