// Results of the RX quality measurement: the rows of results_rx_quality.def, each defined by its
// shape in results_exports.inc.
#include "results_exports.inc"

#include "results_rx_quality.def"
