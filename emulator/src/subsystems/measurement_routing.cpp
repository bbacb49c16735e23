// Signal routing summary, the DUT interface's COM port catalog and EUT calls, and the
// event log of an instance (read through the signaling node of the same number).
#include <string>
#include <vector>

#include "measurement/commands.h"
#include "measurement/settings_table.h"

namespace zarnemu::measurement {

namespace {
const std::string kInstanceNode = ":BLUetooth:MEASurement<1..16>";

// "<scenario>,<controller>,<RX connector>,<RX converter>": a stand-alone scenario has no
// controller, a combined signal path no connector of its own.
void routing(CommandContext &c) {
    const Instance &instance = application(c).instance(instanceOf(c));
    if (instance.scenario == "CSP") {
        c.respond("CSP," + quotedString(instance.settings.text("combinedPath")) + ",NAV,NAV");
        return;
    }
    std::size_t index = settingIndex("standAlone");
    c.respond("SAL,NAV," + formatSetting(settingsTable()[index], instance.settings.get(index)));
}

std::string entryText(const EventLogEntry &entry) {
    return quotedString(entry.time) + "," + entry.category + "," + quotedString(entry.message);
}

void allEntries(CommandContext &c) {
    const std::vector<EventLogEntry> &entries = application(c).instance(instanceOf(c)).eventLog;
    std::string out;
    for (const EventLogEntry &entry : entries) out += (out.empty() ? "" : ",") + entryText(entry);
    c.respond(out.empty() ? "\"\"" : out);
}

void lastEntry(CommandContext &c) {
    const std::vector<EventLogEntry> &entries = application(c).instance(instanceOf(c)).eventLog;
    c.respond(entries.empty() ? "\"\"" : entryText(entries.back()));
}

// An EUT reset reaches the device only over a hardware interface.
void resetEut(CommandContext &c) {
    Instance &instance = application(c).instance(instanceOf(c));
    bool connected = instance.settings.get(settingIndex("hwInterface")).at(0).integer != 0;
    instance.eutResetPassed = connected;
    application(c).log(instanceOf(c), connected ? "INFO" : "ERR",
                       connected ? "EUT reset" : "EUT reset: no interface");
}
} // namespace

void registerRoutingCommands(CommandTree &tree) {
    tree.add("ROUTe" + kInstanceNode + "?", {}, routing);
    tree.add("ROUTe" + kInstanceNode + ":SCENario?", {},
             [](CommandContext &c) { c.respond(application(c).instance(instanceOf(c)).scenario); });
    tree.add("CONFigure" + kInstanceNode + ":COMSettings:PORTs:CATalog?", {},
             [](CommandContext &c) { c.respond("\"COM1\",\"COM2\""); });
    tree.add("CALL" + kInstanceNode + ":DTMode:LENergy:RDEVices", {}, [](CommandContext &c) {
        application(c).log(instanceOf(c), "INFO", "Devices refreshed");
    });
    tree.add("CALL" + kInstanceNode + ":DTMode:LENergy:RESet", {}, resetEut);
    tree.add("CALL" + kInstanceNode + ":DTMode:LENergy:RRESult?", {}, [](CommandContext &c) {
        c.respond(application(c).instance(instanceOf(c)).eutResetPassed ? "PASS" : "FAIL");
    });
    tree.add("CLEan" + kInstanceNode + ":ELOG", {},
             [](CommandContext &c) { application(c).instance(instanceOf(c)).eventLog.clear(); });
    tree.add("SENSe:BLUetooth:SIGNaling<1..16>:ELOG:ALL?", {}, allEntries);
    tree.add("SENSe:BLUetooth:SIGNaling<1..16>:ELOG:LAST?", {}, lastEntry);
}

} // namespace zarnemu::measurement
