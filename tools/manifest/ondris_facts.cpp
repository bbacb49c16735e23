// Prints the signaling driver's attribute table as JSON for the manifest builder.
#include "attr_table.h"
#include "ondri_common/event_log.h"
#include "table_facts.h"

int main() {
    ondri::manifest::printFacts(ondris::attr::kAttributeTable,
                                {{"EVENT_CATEGORY", ondri::kEventCategoryWords}});
    return 0;
}
