// Results of the TRX measurement: the rows of results_trx.def, each defined by its
// shape in results_exports.inc.
#include "results_exports.inc"

#include "results_trx.def"
