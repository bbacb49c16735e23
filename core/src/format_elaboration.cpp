// The fixed-size message builder used for the core's composed elaborations.
#include <cstdio>
#include <cstring>

#include "kvcore/kvcore.h"

void KvElaborationText::add(std::string_view part) {
    size_t room = sizeof text_ - 1 - length_;
    size_t n = part.size() < room ? part.size() : room;
    if (n > 0) std::memcpy(text_ + length_, part.data(), n);
    length_ += n;
    text_[length_] = '\0';
}

void KvElaborationText::addInt(long value) {
    char number[24];
    std::snprintf(number, sizeof number, "%ld", value);
    add(number);
}
