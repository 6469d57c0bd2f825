// Numbers as a person types them in an option: plain decimal ("1000",
// "1e3", "0.5") or with one SI prefix letter after the digits ("1k", "2.2M",
// "10m"), meaning the decimal value written out ("2.2M" is 2.2e6 rounded
// once, not 2.2 times 1e6). Read without the C locale.
#pragma once

#include <optional>
#include <string_view>

namespace vesk {

// The value of the whole text, finite; nothing for anything else.
std::optional<double> ParseSiNumber(std::string_view text);

}  // namespace vesk
