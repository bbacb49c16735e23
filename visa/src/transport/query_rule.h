// Which messages end with a query, by their text alone: what a VXI-11 read-ahead follows.
#pragma once

#include <string_view>

namespace ondri::visa {

// True when the message's last program message unit is a query: its last byte that is not
// white space, outside quoted strings and blocks, is '?'. A message whose quoted string or
// block is still open at its end is no query here.
bool endsWithQuery(std::string_view message);

} // namespace ondri::visa
