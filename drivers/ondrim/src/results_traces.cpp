// Trace results of the multi-evaluation measurement: the rows of results_traces.def,
// each defined by its shape in results_exports.inc.
#include "results_exports.inc"

#include "results_traces.def"
