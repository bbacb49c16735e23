// A write and a query through VISA for benchmarks that compare transports.
#pragma once

#include <visa/visa.h>

#include <cstddef>
#include <string>
#include <vector>

namespace benchsupport {

inline void write(ViSession vi, const std::string &text) {
    ViUInt32 written = 0;
    viWrite(vi, reinterpret_cast<ViConstBuf>(text.data()), static_cast<ViUInt32>(text.size()),
            &written);
}

// The reply's length, or 0 on a failure.
inline std::size_t query(ViSession vi, const std::string &text, std::vector<ViByte> &buffer,
                         std::size_t count) {
    write(vi, text);
    ViUInt32 got = 0;
    const ViStatus status = viRead(vi, buffer.data(), static_cast<ViUInt32>(count), &got);
    return status < VI_SUCCESS ? 0 : got;
}

} // namespace benchsupport
