// Prints the measurement driver's attribute table as JSON for the manifest builder.
#include "attr_table.h"
#include "event_log_words.h"
#include "table_facts.h"

int main() {
    ondri::manifest::printFacts(ondrim::attr::kAttributeTable,
                                {{"EVENT_CATEGORY", ondrim::kEventCategoryWords}});
    return 0;
}
