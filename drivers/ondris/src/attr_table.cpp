// The signaling attribute table handed to the core: the inherent records first, then the
// driver's groups. The core copies every record into the session and never writes through
// these pointers; its descriptor merely takes them unqualified.
#include <array>

#include "attr_records.h"
#include "ondris_driver.h"

namespace ondris {

namespace {

template <typename... Groups> consteval std::size_t totalSize(const Groups &...groups) {
    return (std::size(groups) + ...);
}

template <std::size_t Count, typename... Groups>
consteval std::array<KvAttrProperties *, Count> pointersTo(const Groups &...groups) {
    std::array<KvAttrProperties *, Count> table{};
    std::size_t next = 0;
    auto append = [&](const auto &group) {
        for (const KvAttrProperties &record : group)
            table[next++] = const_cast<KvAttrProperties *>(&record);
    };
    (append(groups), ...);
    return table;
}

#define ONDRIS_ATTRIBUTE_GROUPS                                                               \
    kvInherentAttributes, attr::kSystemAndRfAttributes, attr::kDirtyTransmitterAttributes,     \
        attr::kSetupAndAudioAttributes, attr::kConnectionAttributes,                           \
        attr::kStateAndEutAttributes, attr::kRxQualityAttributes

constexpr std::size_t kRecordCount = totalSize(ONDRIS_ATTRIBUTE_GROUPS);
static_assert(kRecordCount == kAttributeCount, "the signaling table holds 430 records");

} // namespace

constexpr std::array<KvAttrProperties *, kAttributeCount> kAttributeTable =
    pointersTo<kAttributeCount>(ONDRIS_ATTRIBUTE_GROUPS);

} // namespace ondris
