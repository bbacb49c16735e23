// Prints the signaling driver's attribute table as JSON for the manifest builder.
#include "attr_table.h"
#include "ondri_common/event_log.h"
#include "routing_words.h"
#include "table_facts.h"

int main() {
    using namespace ondris::routing;
    // The names in braces become keys of the "words" object, after the result readers' shared
    // tables. Each table must end with a null pointer, since words() finds its length by that
    // alone.
    ondri::manifest::printFacts(ondris::attr::kAttributeTable,
                                {{"EVENT_CATEGORY", ondri::kEventCategoryWords},
                                 {"RF_INPUT_CONNECTOR", kInputConnectors},
                                 {"RF_INPUT_CONVERTER", kInputConverters},
                                 {"RF_OUTPUT_CONNECTOR", kOutputConnectors},
                                 {"RF_OUTPUT_CONVERTER", kOutputConverters}});
    return 0;
}
