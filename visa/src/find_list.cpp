#include "find_list.h"

#include "transport_table.h"

#include <regex>

namespace ondri::visa {
namespace {

// Resources the transports find without being named.
std::vector<std::string> discoverableResources() {
    std::vector<std::string> names;
    for (const TransportType &row : kTransports) {
        if (row.discover) row.discover(names);
    }
    return names;
}

// A VISA search expression in the regular-expression syntax of std::regex: '?' is any one
// character, '.' is literal, and an attribute condition in braces is not part of the name.
bool translateExpression(const std::string &expression, std::string &pattern) {
    std::string name = expression.substr(0, expression.find('{'));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name.empty()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '\\' && i + 1 < name.size()) {
            pattern += '\\';
            pattern += name[++i];
        } else if (c == '?') {
            pattern += '.';
        } else if (c == '.' || c == '^' || c == '$' || c == '{' || c == '}') {
            pattern += '\\';
            pattern += c;
        } else {
            pattern += c;
        }
    }
    return true;
}

} // namespace

bool FindList::next(std::string &name) {
    std::lock_guard lock(mutex_);
    if (position_ >= names_.size()) return false;
    name = names_[position_++];
    return true;
}

ViStatus findResources(const char *expression, std::vector<std::string> &names) {
    std::string pattern;
    if (!expression || !translateExpression(expression, pattern)) return VI_ERROR_INV_EXPR;
    try {
        const std::regex matcher(pattern, std::regex::ECMAScript | std::regex::icase);
        for (const std::string &candidate : discoverableResources()) {
            if (std::regex_match(candidate, matcher)) names.push_back(candidate);
        }
    } catch (const std::regex_error &) {
        return VI_ERROR_INV_EXPR;
    }
    return VI_SUCCESS;
}

} // namespace ondri::visa
