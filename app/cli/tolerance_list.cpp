/*
 * Parses the --tolerance list one item at a time, splitting at each comma and then at the item's
 * first '='. SlotOf picks the R, L or C field, and Fraction reads the number, dividing it by 100
 * when it ends in %. One bad item refuses the whole list: "R=1%,C=0.05" gives R 0.01 and C 0.05,
 * while "R=1%,R=2%", a trailing comma or an empty text gives nothing.
 */
#include "app/cli/tolerance_list.h"

#include <cmath>

#include "circuit/si_number.h"

namespace vesk {
namespace {

std::optional<double>* SlotOf(ToleranceDefaults& defaults, std::string_view kind) {
    if (kind == "R") return &defaults.R;
    if (kind == "L") return &defaults.L;
    if (kind == "C") return &defaults.C;
    return nullptr;
}

std::optional<double> Fraction(std::string_view number) {
    const bool percent = number.ends_with('%');
    if (percent) number.remove_suffix(1);
    const auto value = ParseSiNumber(number);
    if (!value || !std::isfinite(*value) || *value < 0.0) return std::nullopt;
    return percent ? *value / 100.0 : *value;
}

}  // namespace

std::optional<ToleranceDefaults> ToleranceList(std::string_view text) {
    ToleranceDefaults defaults;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        std::optional<double>* slot = SlotOf(defaults, item.substr(0, equals));
        const auto fraction = Fraction(item.substr(equals + 1));
        if (slot == nullptr || slot->has_value() || !fraction) return std::nullopt;
        *slot = fraction;
        if (comma == std::string_view::npos) return defaults;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace vesk
