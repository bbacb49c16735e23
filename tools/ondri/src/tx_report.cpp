/*
 * Renders a filled TxReport to an open stream as text, CSV or JSON. writeReport picks the writer,
 * and each writer walks the groups and their values in stored order, taking the wording of a
 * value's verdict from verdictText. Text and JSON close with an overall verdict and a count, both
 * based on valuesNotOk, while CSV carries only the value rows. The stream stays open and belongs
 * to the caller.
 */
#include "tx_report.h"

#include <cmath>
#include <string_view>

namespace ondri::tool {
namespace {

// Returns the text with its surrounding quotes. Bytes from 0x80 up pass through unchanged, so the
// output is valid UTF-8 only if the input was.
std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04X", c);
                out += escaped;
            } else {
                out.push_back(c);
            }
        }
    }
    return out + "\"";
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        // A quote inside a quoted field is doubled: 5" x,y is written as "5"" x,y".
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    return out + "\"";
}

// Numbers in full precision (the tool keeps the "C" locale); JSON has no NaN or infinity.
std::string number(double value, bool json) {
    if (!std::isfinite(value)) return json ? "null" : (std::isnan(value) ? "NaN" : "INF");
    char text[32];
    // Ten significant digits keep 2402000000 as it is, where the default six would give 2.402e+09.
    // The longest result, such as -1.234567891e-308, has 17 characters and fits the buffer.
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

const char *overallVerdict(const TxReport &report) {
    // Simulation is tested first because valuesNotOk returns 0 for it, which would otherwise read
    // as PASS.
    if (report.simulated) return "none in simulation";
    return valuesNotOk(report) == 0 ? "PASS" : "FAIL";
}

void writeText(std::FILE *out, const TxReport &report) {
    std::fprintf(out, "Transmitter test report\n  Instrument: %s at %s%s\n",
                 report.instrument.c_str(), report.resource.c_str(),
                 report.simulated ? " (simulation)" : "");
    for (const ResultGroup &group : report.groups) {
        std::fprintf(out, "%s\n  Reliability: %d (%s)\n", group.name.c_str(), group.reliability,
                     group.reliabilityText.c_str());
        // Six significant digits here make the text form coarser than CSV and JSON: 2402123456 is
        // shown as 2.40212e+09.
        for (const ResultValue &v : group.values)
            std::fprintf(out, "  %-14s %14.6g %-4s  %s\n", v.name.c_str(), v.value, v.unit.c_str(),
                         verdictText(v.verdict));
    }
    std::fprintf(out, "Verdict: %s (%d value(s) not OK)\n", overallVerdict(report),
                 valuesNotOk(report));
}

// The group's name and reliability are repeated on every row, so a group without values leaves no
// trace. Verdicts skip csvField because none of verdictText's strings holds a comma or a quote.
void writeCsv(std::FILE *out, const TxReport &report) {
    std::fprintf(out, "group,reliability,name,value,unit,verdict\n");
    for (const ResultGroup &group : report.groups)
        for (const ResultValue &v : group.values)
            std::fprintf(out, "%s,%d,%s,%s,%s,%s\n", csvField(group.name).c_str(),
                         group.reliability, csvField(v.name).c_str(),
                         number(v.value, false).c_str(), csvField(v.unit).c_str(),
                         verdictText(v.verdict));
}

void writeJson(std::FILE *out, const TxReport &report) {
    std::fprintf(out, "{\"resource\":%s,\"instrument\":%s,\"simulated\":%s,\"groups\":[",
                 jsonString(report.resource).c_str(), jsonString(report.instrument).c_str(),
                 report.simulated ? "true" : "false");
    // Both loops run by index so that the comma is written before each element except the first,
    // which keeps empty arrays valid too.
    for (std::size_t g = 0; g < report.groups.size(); ++g) {
        const ResultGroup &group = report.groups[g];
        std::fprintf(out, "%s{\"name\":%s,\"reliability\":%d,\"reliabilityText\":%s,\"values\":[",
                     g ? "," : "", jsonString(group.name).c_str(), group.reliability,
                     jsonString(group.reliabilityText).c_str());
        for (std::size_t i = 0; i < group.values.size(); ++i) {
            const ResultValue &v = group.values[i];
            // The value goes in without quotes as a JSON number, or as null when it is not finite.
            std::fprintf(out, "%s{\"name\":%s,\"value\":%s,\"unit\":%s,\"verdict\":%s}",
                         i ? "," : "", jsonString(v.name).c_str(), number(v.value, true).c_str(),
                         jsonString(v.unit).c_str(), jsonString(verdictText(v.verdict)).c_str());
        }
        std::fprintf(out, "]}");
    }
    std::fprintf(out, "],\"verdict\":%s,\"notOk\":%d}\n",
                 jsonString(overallVerdict(report)).c_str(), valuesNotOk(report));
}

} // namespace

// The returned strings are literals and need no release. Any code outside 0 to 2, including the
// initial -1, reads as "no verdict".
const char *verdictText(int verdict) {
    switch (verdict) {
    case 0:
        return "OK";
    case 1:
        return "above upper limit";
    case 2:
        return "below lower limit";
    default:
        return "no verdict";
    }
}

int valuesNotOk(const TxReport &report) {
    if (report.simulated) return 0;
    int notOk = 0;
    // Each comparison adds 0 or 1, and a missing verdict counts as not OK: verdicts 0, 1 and -1
    // give 2.
    for (const ResultGroup &group : report.groups)
        for (const ResultValue &v : group.values) notOk += v.verdict != 0;
    return notOk;
}

void writeReport(std::FILE *out, const TxReport &report, OutputFormat format) {
    // There is no default case, so compilers that check enum switches can point out a format added
    // without a writer.
    switch (format) {
    case OutputFormat::Text:
        writeText(out, report);
        break;
    case OutputFormat::Csv:
        writeCsv(out, report);
        break;
    case OutputFormat::Json:
        writeJson(out, report);
        break;
    }
}

} // namespace ondri::tool
