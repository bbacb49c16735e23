/*
 * Drives the BR/EDR and LE links of an instance from two rule tables. performAction() checks the
 * current state against a rule and either enters the end state at once or enters a transient state
 * and records the action with its due time. No timer fires here: advance() finishes due
 * transitions when it is called, so callers run it before they rely on a link's state. State
 * changes pass through enter(), which writes the log and cancels any pending action.
 */
#include "signaling/connection.h"

#include <algorithm>
#include <cstdio>

namespace zarnemu::signaling {

namespace {
// What an action needs and does: the states it is allowed in, the transient state it
// passes through (none: the change is immediate) and the state it ends in.
struct ActionRule {
    const char *action;
    std::vector<std::string> from;
    const char *via;
    const char *to;
    bool pages; // ends connected only when the paged address answers
};

// Serves both as the states that DET accepts and as the test in eutConnected(). The rule table
// below copies it during static initialization, so it has to be defined first.
const std::vector<std::string> kClassicConnected = {"CONN", "TCON", "ECON", "EXEM", "ENEM",
                                                    "HFC",  "EXHF", "ENHF", "AGC",  "EXAG",
                                                    "ENAG", "A2C",  "ACON", "AEXM", "AENM"};

// clang-format off
const std::vector<ActionRule> kClassicRules = {
    {"INQ",  {"SBY"},                 "INQ",  "SBY",  false},
    {"SINQ", {"INQ"},                 "",     "SBY",  false},
    {"CONN", {"SBY"},                 "CNN",  "CONN", true},
    {"SCON", {"CNN", "TCNN"},         "",     "SBY",  false},
    {"DET",  kClassicConnected,       "DET",  "SBY",  false},
    {"STM",  {"CONN"},                "TCNN", "TCON", false},
    {"TMC",  {"SBY"},                 "TCNN", "TCON", true},
    {"REC",  {"SBY"},                 "CNN",  "CONN", true},
    {"EMC",  {"SBY"},                 "ECNN", "ECON", true},
    {"EXEM", {"ECON", "ENEM"},        "",     "EXEM", false},
    {"ENEM", {"EXEM"},                "",     "ENEM", false},
    {"HFPC", {"SBY"},                 "HFCN", "HFC",  true},
    {"EXHF", {"HFC", "ENHF"},         "",     "EXHF", false},
    {"ENHF", {"EXHF"},                "",     "ENHF", false},
    {"AGC",  {"SBY"},                 "AGCN", "AGC",  true},
    {"ENAG", {"EXAG"},                "",     "ENAG", false},
    {"EXAG", {"AGC", "ENAG"},         "",     "EXAG", false},
    {"ADC",  {"SBY"},                 "A2CN", "A2C",  true},
    {"AUDC", {"SBY"},                 "ACNN", "ACON", true},
    {"ADEX", {"ACON", "AENM"},        "",     "AEXM", false},
    {"ADEN", {"AEXM"},                "",     "AENM", false},
};
const std::vector<std::string> kLeConnected = {"CONN", "TCON"};
// A rule's position is its action index, which actionMnemonics() exposes and pendingAction stores,
// so reordering the rows renumbers the actions. The same mnemonic can have different indexes on
// the two links: DET is 4 on both, but TMC is 6 for BR/EDR and 5 for LE.
const std::vector<ActionRule> kLeRules = {
    {"INQ",  {"SBY"},                 "INQ",  "SBY",  false},
    {"SINQ", {"INQ"},                 "",     "SBY",  false},
    {"CONN", {"SBY"},                 "CNN",  "CONN", true},
    {"SCON", {"CNN", "TCNN"},         "",     "SBY",  false},
    {"DET",  kLeConnected,            "DET",  "SBY",  false},
    {"TMC",  {"SBY"},                 "TCNN", "TCON", true},
};
// clang-format on

const std::vector<ActionRule> &rulesOf(Link link) {
    return link == Link::Classic ? kClassicRules : kLeRules;
}

const char *linkName(Link link) { return link == Link::Classic ? "BR/EDR" : "LE"; }

// Clears the pending action even when the state stays the same, so an action that was interrupted,
// such as an inquiry ended by SINQ, cannot complete later. Only a real change of state is logged.
void enter(Instrument &instrument, int instance, Link link, Connection &c,
           const std::string &state) {
    c.pendingAction = -1;
    if (c.state == state) return;
    c.state = state;
    logEvent(instrument, instance, "INFO", std::string(linkName(link)) + " state " + state);
}

// The address a connect action pages: the EUT that the last inquiry found, or else the
// configured default EUT address of the link.
uint64_t pagedAddress(const Instance &inst, Link link, uint64_t eut) {
    const Connection &c = link == Link::Classic ? inst.classic : inst.le;
    const char *target = link == Link::Classic ? "CONNection:PAGing:PTARget"
                                               : "CONNection:PAGing:PTARget:LESignaling";
    // Both conditions are needed: without an inquiry result, or with a nonzero target setting, the
    // stored address is paged.
    if (c.eutFound && inst.setting(target).integer == 0) return eut;
    const char *fallback =
        link == Link::Classic ? "CONNection:BDADdress:EUT" : "CONNection:ADDRess:EUT:LESignaling";
    return static_cast<uint64_t>(inst.setting(fallback).integer);
}

void complete(Instrument &instrument, Application &app, int instance, Link link,
              const ActionRule &rule) {
    Instance &inst = app.instance(instance);
    Connection &c = inst.connection(link);
    const uint64_t eut = instrument.options().eutAddress;
    if (std::string(rule.action) == "INQ") {
        c.eutFound = true;
        logEvent(instrument, instance, "INFO",
                 std::string(linkName(link)) + " inquiry found " + addressText(eut));
    }
    if (rule.pages) {
        uint64_t paged = pagedAddress(inst, link, eut);
        // On a mismatch the rule's end state is skipped: CONN goes from SBY to CNN and back to
        // SBY. everConnected stays as it was, so a failed page does not make REC possible.
        if (paged != eut) {
            logEvent(instrument, instance, "ERR",
                     std::string(linkName(link)) + " paging " + addressText(paged) + ": no answer");
            enter(instrument, instance, link, c, "SBY");
            return;
        }
        c.everConnected = true;
    }
    enter(instrument, instance, link, c, rule.to);
}
} // namespace

const std::vector<std::string> &actionMnemonics(Link link) {
    static const auto names = [](const std::vector<ActionRule> &rules) {
        std::vector<std::string> out;
        for (const ActionRule &r : rules) out.emplace_back(r.action);
        return out;
    };
    // Built once, on the first call, from the rule tables, so that call must not come from another
    // file's static initializer.
    static const std::vector<std::string> classic = names(kClassicRules);
    static const std::vector<std::string> le = names(kLeRules);
    return link == Link::Classic ? classic : le;
}

void switchGenerator(Instrument &instrument, Application &app, int instance, bool on) {
    Instance &inst = app.instance(instance);
    // Switching on a generator that is already on must not reset the links, as the loop below
    // would drop their connections.
    if (inst.generator == on) return;
    inst.generator = on;
    logEvent(instrument, instance, "INFO", on ? "Generator on" : "Generator off");
    for (Link link : {Link::Classic, Link::LowEnergy}) {
        Connection &c = inst.connection(link);
        // everConnected is kept, so REC is still allowed after the generator was switched off and
        // on again.
        c.eutFound = false;
        enter(instrument, instance, link, c, on ? "SBY" : "OFF");
    }
}

// Does not call advance() itself. If a connect is overdue but not yet completed, the state is
// still CNN and DET is refused. An index beyond the link's table throws std::out_of_range.
bool performAction(Instrument &instrument, Application &app, int instance, Link link,
                   std::size_t action) {
    const ActionRule &rule = rulesOf(link).at(action);
    Instance &inst = app.instance(instance);
    Connection &c = inst.connection(link);
    if (std::find(rule.from.begin(), rule.from.end(), c.state) == rule.from.end()) return false;
    if (std::string(rule.action) == "REC" && !c.everConnected) return false;
    // Forgets the earlier find until this inquiry completes, so one stopped by SINQ leaves no EUT
    // found.
    if (std::string(rule.action) == "INQ") c.eutFound = false;
    if (rule.via[0] == '\0') {
        enter(instrument, instance, link, c, rule.to);
        return true;
    }
    enter(instrument, instance, link, c, rule.via);
    // Has to follow enter(), which resets the pending action to -1.
    c.pendingAction = static_cast<int>(action);
    c.due = Clock::now() + app.stepDuration;
    return true;
}

// Both links are compared with the same instant, and a transition is due from exactly its due time
// on. A late call completes it late, and the log entries are written then.
void advance(Instrument &instrument, Application &app, int instance) {
    const Clock::time_point now = Clock::now();
    for (Link link : {Link::Classic, Link::LowEnergy}) {
        Connection &c = app.instance(instance).connection(link);
        if (c.pendingAction < 0 || now < c.due) continue;
        const ActionRule &rule = rulesOf(link).at(static_cast<std::size_t>(c.pendingAction));
        c.pendingAction = -1;
        complete(instrument, app, instance, link, rule);
    }
}

std::string scenarioState(const Connection &classic) {
    // Just these four states are renamed, for example ACON to CHAS; others such as TCON are
    // returned unchanged.
    static const std::pair<const char *, const char *> kAudio[] = {
        {"ACNN", "CNAS"}, {"ACON", "CHAS"}, {"AEXM", "XHAS"}, {"AENM", "EHAS"}};
    for (const auto &[link, scenario] : kAudio)
        if (classic.state == link) return scenario;
    return classic.state;
}

// Transient states are not in the lists, so a link that is still paging (CNN) or already detaching
// (DET) counts as not connected.
bool eutConnected(const Connection &connection, Link link) {
    const std::vector<std::string> &states =
        link == Link::Classic ? kClassicConnected : kLeConnected;
    return std::find(states.begin(), states.end(), connection.state) != states.end();
}

std::string leTestState(const Instance &instance) { return instance.generator ? "IDLE" : "OFF"; }

std::string addressText(uint64_t address) {
    char buffer[24];
    // Pads with zeros to twelve digits, so 0x1A2B gives 000000001A2B. A value above 48 bits prints
    // up to sixteen digits, which the buffer still holds.
    std::snprintf(buffer, sizeof buffer, "%012llX", static_cast<unsigned long long>(address));
    return buffer;
}

} // namespace zarnemu::signaling
