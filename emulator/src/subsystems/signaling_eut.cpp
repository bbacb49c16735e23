// The sense queries about the EUT a signaling instance is connected to: what the simulated
// EUT reports of itself when the link is set up (name, LMP version, company, address,
// device class, capabilities, power-control states, LE signaling information), the LE
// connection parameters it accepted, the active audio link, and the descriptor of an EUT
// attached over USB. The simulated EUT is the one of --eut-address that inquiry finds; a
// query of a link without a connection is refused with -221, as is a USB descriptor query
// while no interface set is a USB interface.
#include <string>

#include "error_codes.h"
#include "signaling/commands.h"
#include "signaling/connection.h"

namespace zarnemu::signaling {

namespace {
// A fact the simulated EUT reports, answered as it is while its link is connected.
struct Fact {
    const char *tail; // below SENSe:BLUetooth:SIGNaling<1..16>:
    Link link;
    const char *reply;
};

// clang-format off
const Fact kFacts[] = {
    {"EUT:INFormation:NAME",            Link::Classic,   "\"ZARNEMU EUT\""},
    {"EUT:INFormation:COMPany",         Link::Classic,   "\"Emulated Devices\""},
    {"EUT:INFormation:VERSion",         Link::Classic,   "\"5.2\",11,\"8713\""},
    {"EUT:INFormation:CLASs",           Link::Classic,   "\"Phone\",\"Smartphone\""},
    {"EUT:CAPability:ENCRyption",       Link::Classic,   "ON"},
    {"EUT:CAPability:PCONtrol",         Link::Classic,   "ON"},
    {"EUT:CAPability:EPC",              Link::Classic,   "ON"},
    {"EUT:CAPability:SCLass",           Link::Classic,   "\"Audio Telephony\""},
    {"EUT:CAPability:ACL",              Link::Classic,   "0,ON,ON,ON,ON,ON,ON"},
    {"EUT:CAPability:SCO",              Link::Classic,   "OFF,ON,OFF,ON,ON,ON,ON,ON"},
    {"EUT:CAPability:PSAVing",          Link::Classic,   "ON,ON,OFF"},
    {"EUT:CAPability:CONNection",       Link::Classic,   "0X00,P0,R1,ON,OFF,ON,ON,ON"},
    {"EUT:CAPability:ESCO",             Link::Classic,   "ON,ON,ON,ON,ON,OFF,OFF"},
    {"EUT:PCONtrol:STATe",              Link::Classic,   "NNE,NOTS,NNE,NOTS,NNE,NOTS"},
    {"EUT:PCONtrol:STATe:GFSK",         Link::Classic,   "NNE,NOTS"},
    {"EUT:PCONtrol:STATe:DQPS",         Link::Classic,   "NNE,NOTS"},
    {"EUT:PCONtrol:STATe:DPSK",         Link::Classic,   "NNE,NOTS"},
    {"EUT:PCONtrol:STATe:LEGacy",       Link::Classic,   "NNE"},
    {"EUT:INFormation:LESignaling",     Link::LowEnergy, "\"ZARNEMU EUT\",PUBL,ON,OFF,ON,OFF"},
    {"EUT:CAPability:LESignaling",      Link::LowEnergy, "\"ZARNEMU EUT\",ON,ON,ON,ON,ON,ON,OFF,ON,ON,ON,OFF,ON"},
};

// The descriptor of the EUT attached over USB.
const std::pair<const char *, const char *> kUsbDescriptor[] = {
    {"DCLass",       "\"Wireless Controller\""},
    {"DPRotocol",    "\"Bluetooth Programming Interface\""},
    {"DSUBclass",    "\"RF Controller\""},
    {"IDPRoduct",    "\"0x0001\""},
    {"IDVendor",     "\"0xFFFF\""},
    {"MANufacturer", "\"Emulated Devices\""},
    {"PRODuct",      "\"ZARNEMU EUT\""},
    {"SERial",       "\"000000000001\""},
};
// clang-format on

// The instance of the header once `link` is connected to the EUT; refuses the query else.
const Instance &connectedInstance(CommandContext &c, Link link) {
    const Instance &instance = instanceState(c);
    if (!eutConnected(link == Link::Classic ? instance.classic : instance.le, link))
        fail(err::kSettingsConflict, "no EUT connected");
    return instance;
}

// The connection parameters the EUT accepted: the tester's LE connection interval,
// supervision timeout and slave latency.
std::string leConnectionSettings(const Instance &instance) {
    return formatInteger(instance.setting("CONNection:INTerval:LESignaling").integer) + "," +
           formatInteger(instance.setting("CONNection:SVTimeout:LESignaling").integer) + "," +
           formatInteger(instance.setting("CONNection:SLATency:LESignaling").integer);
}

// The audio link of the configured speech codec: CVSD, A-law and u-law run on an SCO link
// at 8 kHz, mSBC on an eSCO link at 16 kHz; both carry 64 kbit/s.
std::string audioLinkInfo(const Instance &instance) {
    static const char *const kCodecs[] = {"CVSD", "MSBC", "ALAW", "ULAW"};
    static const char *const kSco[] = {"HV1", "HV2", "HV3"};
    static const char *const kEsco[] = {"EV3", "EV4", "EV5", "2EV3", "3EV3", "2EV5", "3EV5"};
    const int64_t codec = instance.setting("CONNection:AUDio:CODec").integer;
    const bool esco = codec == 1;
    const int64_t packet =
        instance.setting(esco ? "CONNection:PACKets:PTYPe:ESCO" : "CONNection:PACKets:PTYPe:SCO")
            .integer;
    return std::string(kCodecs[codec]) + (esco ? ",ESCO," : ",SCO,") +
           (esco ? kEsco[packet] : kSco[packet]) + (esco ? ",16000" : ",8000") + ",64000";
}

// The LE power-control state after the configured step: up or down by the step size from
// the EUT's 0 dBm, or its maximum of 10 dBm.
std::string lePowerControlState(const Instance &instance) {
    const int64_t action = instance.setting("CONNection:PCONtrol:STEP:ACTion:LESignaling").integer;
    const double step = instance.setting("CONNection:PCONtrol:SSIZe:LESignaling").number;
    if (action == 2) return "MAX,0," + formatReal(10) + ",OK";
    const double delta = action == 0 ? step : -step;
    return "NONE," + formatReal(delta) + "," + formatReal(delta) + ",OK";
}

bool usbAttached(const Instance &instance) {
    constexpr int64_t kUsb = 2;
    return instance.setting("HWINterface<1..2>", {1}).integer == kUsb ||
           instance.setting("HWINterface<1..2>", {2}).integer == kUsb;
}
} // namespace

void registerEutCommands(CommandTree &tree) {
    const std::string sense = signalingNode("SENSe") + ":";
    for (const Fact &fact : kFacts)
        tree.add(sense + fact.tail + "?", {}, [fact](CommandContext &c) {
            connectedInstance(c, fact.link);
            c.respond(fact.reply);
        });
    tree.add(sense + "EUT:INFormation:BDADdress?", {}, [](CommandContext &c) {
        connectedInstance(c, Link::Classic);
        c.respond("#H" + addressText(c.instrument().options().eutAddress));
    });
    tree.add(sense + "EUT:CSETtings:LESignaling?", {}, [](CommandContext &c) {
        c.respond(leConnectionSettings(connectedInstance(c, Link::LowEnergy)));
    });
    tree.add(sense + "EUT:PCONtrol:STATe:LESignaling?", {}, [](CommandContext &c) {
        c.respond(lePowerControlState(connectedInstance(c, Link::LowEnergy)));
    });
    tree.add(sense + "CONNection:AUDio:LINFo?", {}, [](CommandContext &c) {
        c.respond(audioLinkInfo(connectedInstance(c, Link::Classic)));
    });
    for (const auto &[field, reply] : kUsbDescriptor)
        tree.add(sense + "USBDevice:INFormation:" + field + "?", {},
                 [reply = reply](CommandContext &c) {
                     if (!usbAttached(instanceState(c)))
                         fail(err::kSettingsConflict, "no USB EUT attached");
                     c.respond(reply);
                 });
}

} // namespace zarnemu::signaling
