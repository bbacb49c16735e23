// The transmitter test's report and its three output forms.
#pragma once

#include "command_line.h"

#include <cstdio>
#include <string>
#include <vector>

namespace ondri::tool {

struct ResultValue {
    std::string name; // "1", "2", ... for array values, or the field's name
    double value = 0;
    std::string unit;
    int verdict = -1; // 0 OK, 1 above the upper limit, 2 below the lower, -1 none
};

struct ResultGroup {
    std::string name;
    int reliability = -1;
    std::string reliabilityText;
    std::vector<ResultValue> values;
};

struct TxReport {
    std::string resource;
    std::string instrument;
    bool simulated = false;
    std::vector<ResultGroup> groups;
};

// "OK", "above upper limit", "below lower limit" or "no verdict".
const char *verdictText(int verdict);

// The number of values whose verdict is not OK; none counts in simulation.
int valuesNotOk(const TxReport &report);

void writeReport(std::FILE *out, const TxReport &report, OutputFormat format);

} // namespace ondri::tool
