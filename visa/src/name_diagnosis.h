// Says in words what is wrong with a resource name the parser refused: the offending part,
// or that its interface is not built into this library.
#pragma once

#include <string>
#include <string_view>

namespace ondri::visa {

std::string diagnoseResourceName(std::string_view name);

} // namespace ondri::visa
