// A limit file as values: limit lines on quantities of the frequency
// characteristic, each over a closed band of frequencies.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vesk {

enum class LimitQuantity { kLevel, kRipple, kDelay, kDelayVariation, kReturnLoss, kVswr };
enum class LimitBound { kMax, kMin };

struct LimitQuantityWord {
    LimitQuantity quantity;
    std::string_view word;  // as the limit file and the reports name it
    std::string_view unit;  // of its values, as the reports write them
};

// Every quantity a limit line may name, in the order the messages list them.
inline constexpr std::array kLimitQuantityWords{
    LimitQuantityWord{LimitQuantity::kLevel, "level", "dB"},
    LimitQuantityWord{LimitQuantity::kRipple, "ripple", "dB"},
    LimitQuantityWord{LimitQuantity::kDelay, "delay", "s"},
    LimitQuantityWord{LimitQuantity::kDelayVariation, "delay_variation", "s"},
    LimitQuantityWord{LimitQuantity::kReturnLoss, "return_loss", "dB"},
    LimitQuantityWord{LimitQuantity::kVswr, "vswr", ""},
};

const LimitQuantityWord& WordOf(LimitQuantity quantity);
std::optional<LimitQuantity> LimitQuantityNamed(std::string_view word);
std::string_view WordOf(LimitBound bound);

struct LimitLine {
    std::int64_t line = 0;  // in the limit file, from 1
    LimitQuantity quantity = LimitQuantity::kLevel;
    LimitBound bound = LimitBound::kMax;
    double limit = 0.0;
    double from_hz = 0.0;  // 0 <= from_hz <= to_hz, both finite
    double to_hz = 0.0;

    friend bool operator==(const LimitLine&, const LimitLine&) = default;
};

struct LimitFile {
    std::vector<LimitLine> lines;  // in file order; never empty once read

    friend bool operator==(const LimitFile&, const LimitFile&) = default;
};

}  // namespace vesk
