// The single-line results of the measurement application: what the multi-evaluation detected
// in the configured signal (packet types, patterns, CTE, off slots, payload lengths, coding,
// pattern yields), and the results of the TRX, RX quality, PER and PER search measurements.
// Each reply begins with the reliability indicator; values are a pure function of the
// instance's settings and its measurement's run, so the same settings and runs give the same
// replies.
#pragma once

#include <cstdint>
#include <string>

#include "measurement/application.h"
#include "measurement/results.h"

namespace zarnemu::measurement {

// A detected property below "ISIGnal:ADETect:": the keyed setting it answers from and, for
// the per-packet lists of basic rate and EDR, the setting that selects the list element.
struct DetectedProperty {
    const char *path;      // SCPI notation below ":ADETect:"
    const char *key;       // the setting of the configured signal
    const char *packetKey; // null, or the packet-type setting that indexes the list
};
// Every detected property the application answers.
const std::vector<DetectedProperty> &detectedProperties();
// "<reliability>,<value>" with the value as the setting's query answers it, or "1,INV"
// before the multi-evaluation has results.
std::string detectedReply(const Instance &instance, const DetectedProperty &property,
                          bool measured);

// The pattern yields of a burst, "<reliability>,<P44 %>,<P11 %>,<other %>": the configured
// pattern (setting `patternKey`) takes almost all, the rest changes with the run.
std::string yieldReply(const Instance &instance, const char *patternKey, uint64_t run,
                       bool measured);

// RX quality results below "RXQuality:": the advertiser detected is the device's own
// address; PER, packets received, sensitivity and spot check follow the configured levels.
enum class RxResult { AdvertiserAddress, PacketErrorRate, PacketsReceived, Sensitivity, SpotCheck };
std::string rxQualityReply(const Instance &instance, RxResult result, bool measured);

// TRX results below "TRX:": modulation and power values of the configured burst, the ACP
// nominal power and exception count, and a spot check that fails when a modulation value
// is beyond its limit.
enum class TrxResult { Modulation, Power, Acp, SpotCheck };
std::string trxReply(const Signal &signal, const ResultKey &key, TrxResult result, bool measured);

// The LE PHYs of the PER measurement and the PER search.
struct PerPhy {
    const char *node;      // "LE1M", "LE2M", "LRANge"
    double sensitivity;    // dBm at which half the packets are lost
    const char *limitKey;  // the PER measurement's limit setting
    const char *searchKey; // the PER search's limit setting
};
const std::vector<PerPhy> &perPhys();

// The packet error rate in percent at `level` dBm for a receiver of `sensitivity` dBm.
double packetErrorRate(double level, double sensitivity);

// PER measurement: "<reliability>,<PER %>,<packets received>"; PER search: "<reliability>,
// <lowest level meeting the limit dBm>,<PER there %>". Verdicts compare the PER with the
// limit when it is switched on ("ULEU" above it), every other value "OK".
std::string perReply(const Instance &instance, const PerPhy &phy, bool search, bool verdicts,
                     bool measured);

} // namespace zarnemu::measurement
