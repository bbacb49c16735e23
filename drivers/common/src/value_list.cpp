// Composed commands with a list of values: the checks in parameter order, the values in
// command order.
#include "ondri_common/value_list.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <string>
#include <vector>

#include "ondri_common/result_readers.h"

namespace ondri::values {

namespace {

// The table entry of a word value, or -1 for an index before the table.
ViInt32 tableIndex(const Value &v) {
    const long long at = v.whole - v.first;
    return at >= 0 && at <= INT32_MAX ? static_cast<ViInt32>(at) : -1;
}

ViStatus checkValue(ViSession io, const Value &v) {
    const Check &c = v.check;
    const auto lo32 = static_cast<ViInt32>(c.minimum), hi32 = static_cast<ViInt32>(c.maximum);
    switch (v.form) {
    case Form::Fixed:
    case Form::General:
        return c.ranged ? InvalidViReal64Range(io, v.real, c.minimum, c.maximum) : VI_SUCCESS;
    case Form::Integer:
        return c.ranged ? InvalidViInt32Range(io, static_cast<ViInt32>(v.whole), lo32, hi32)
                        : VI_SUCCESS;
    case Form::Count:
        return c.ranged ? InvalidViUInt32Range(io, static_cast<ViUInt32>(v.whole),
                                               static_cast<ViUInt32>(c.minimum),
                                               static_cast<ViUInt32>(c.maximum))
                        : VI_SUCCESS;
    case Form::SignedCount:
        return c.ranged ? InvalidViInt32Range(
                              io, static_cast<ViInt32>(static_cast<ViUInt32>(v.whole)), lo32, hi32)
                        : VI_SUCCESS;
    case Form::Word: {
        const ViStatus status =
            c.ranged ? InvalidViInt32Range(io, static_cast<ViInt32>(v.whole), lo32, hi32)
                     : VI_SUCCESS;
        return status != VI_SUCCESS ? status : results::checkTableIndex(io, tableIndex(v), v.words);
    }
    case Form::Switch:
        return VI_SUCCESS;
    case Form::Switches:
    case Form::SwitchArray:
        return InvalidNullPointer(io, v.array);
    case Form::FixedEach: {
        ViStatus status = InvalidNullPointer(io, v.array);
        const auto *numbers = static_cast<const ViReal64 *>(v.array);
        for (ViInt32 i = 0; status == VI_SUCCESS && c.ranged && i < v.count; ++i)
            status = InvalidViReal64Range(io, numbers[i], c.minimum, c.maximum);
        return status;
    }
    case Form::IntegerEach: {
        ViStatus status = InvalidNullPointer(io, v.array);
        const auto *numbers = static_cast<const ViInt32 *>(v.array);
        for (ViInt32 i = 0; status == VI_SUCCESS && c.ranged && i < v.count; ++i)
            status = InvalidViInt32Range(io, numbers[i], lo32, hi32);
        return status;
    }
    }
    return VI_SUCCESS;
}

void appendFixed(std::string &out, ViReal64 value) {
    char text[KV_NUMBER_TEXT_SIZE];
    const auto written =
        std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed, 6);
    if (written.ec == std::errc() && std::isfinite(value)) {
        out.append(text, written.ptr);
    } else {
        KvCoreInt_FormatViReal64(value, text);
        out += text;
    }
}

void appendGeneral(std::string &out, ViReal64 value) {
    char text[KV_NUMBER_TEXT_SIZE];
    KvCoreInt_FormatViReal64(value, text);
    out += text;
}

const char *switchWord(bool on) { return on ? "ON" : "OFF"; }

// Appends the text of one value (array elements joined by commas).
ViStatus appendValue(ViSession io, std::string &out, const Value &v) {
    switch (v.form) {
    case Form::Fixed:
        appendFixed(out, v.real);
        return VI_SUCCESS;
    case Form::General:
        appendGeneral(out, v.real);
        return VI_SUCCESS;
    case Form::Integer:
    case Form::Count:
    case Form::SignedCount:
        out += std::to_string(v.whole);
        return VI_SUCCESS;
    case Form::Word:
        out += v.words[tableIndex(v)];
        return VI_SUCCESS;
    case Form::Switch:
        out += switchWord(v.whole != 0);
        return VI_SUCCESS;
    case Form::Switches: {
        const auto *flags = static_cast<const ViBoolean *>(v.array);
        for (ViInt32 i = 0; i < v.count; ++i) {
            if (i > 0) out += ',';
            out += switchWord(flags[i] != 0);
        }
        return VI_SUCCESS;
    }
    case Form::SwitchArray: {
        if (v.count <= 0) return VI_SUCCESS;
        KvMallocText text;
        const ViStatus status = KvCore_Convert_ViBooleanArray_To_String(
            io, static_cast<const ViBoolean *>(v.array), v.count, "", text.out());
        if (status < VI_SUCCESS) return status;
        out += text.get();
        return VI_SUCCESS;
    }
    case Form::FixedEach: {
        const auto *numbers = static_cast<const ViReal64 *>(v.array);
        for (ViInt32 i = 0; i < v.count; ++i) {
            if (i > 0) out += ',';
            appendFixed(out, numbers[i]);
        }
        return VI_SUCCESS;
    }
    case Form::IntegerEach: {
        const auto *numbers = static_cast<const ViInt32 *>(v.array);
        for (ViInt32 i = 0; i < v.count; ++i) {
            if (i > 0) out += ',';
            out += std::to_string(numbers[i]);
        }
        return VI_SUCCESS;
    }
    }
    return VI_SUCCESS;
}

ExportFrame &checkInOrder(ExportFrame &frame, std::span<const Value> values) {
    std::vector<const Value *> order;
    for (const Value &v : values) order.push_back(&v);
    std::stable_sort(order.begin(), order.end(), [](const Value *a, const Value *b) {
        return a->check.position < b->check.position;
    });
    for (const Value *v : order)
        frame.param(v->check.position, v->check.name, [&] { return checkValue(frame.io(), *v); });
    return frame;
}

} // namespace

ExportFrame &sendComposed(ExportFrame &frame, const char *header, std::span<const long> numbers,
                          const Value *headerWord, std::span<const Value> values) {
    if (headerWord != nullptr)
        frame.param(headerWord->check.position, headerWord->check.name,
                    [&] { return checkValue(frame.io(), *headerWord); });
    checkInOrder(frame, values);
    return frame.run([&] {
        const char *word =
            headerWord != nullptr ? headerWord->words[tableIndex(*headerWord)] : nullptr;
        std::string command = fillTemplate(header, numbers, std::span(&word, word ? 1 : 0));
        command += ' ';
        ViStatus status = VI_SUCCESS;
        for (size_t i = 0; i < values.size() && status >= VI_SUCCESS; ++i) {
            if (i > 0) command += ',';
            status = appendValue(frame.io(), command, values[i]);
        }
        return status < VI_SUCCESS ? status : KvCore_Write(frame.io(), command.c_str());
    });
}

} // namespace ondri::values
