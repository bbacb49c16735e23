// Resource search (viFindRsrc, viFindNext): the names of the resources this system offers
// that match a VISA search expression.
#pragma once

#include "objects.h"

#include <visa/visa.h>

#include <string>
#include <vector>

namespace ondri::visa {

class FindList final : public Object {
public:
    FindList(ViSession manager, std::vector<std::string> names)
        : Object(ObjectKind::FindList, manager), names_(std::move(names)) {}

    std::size_t count() const { return names_.size(); }
    // The next name, or false when all were handed out.
    bool next(std::string &name);

private:
    std::mutex mutex_;
    std::vector<std::string> names_;
    std::size_t position_ = 0;
};

// VI_SUCCESS and the matching names; VI_ERROR_INV_EXPR for a malformed expression.
ViStatus findResources(const char *expression, std::vector<std::string> &names);

} // namespace ondri::visa
