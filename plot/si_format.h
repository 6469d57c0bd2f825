// Numbers with an SI prefix and no unit, for axis labels and the title line:
// "10", "1k", "2.5M", "100m", "1μ".
#pragma once

#include <string>
#include <string_view>

namespace vesk {

// The value rounded to `significant` digits (1 to 17), written with the
// prefix from y (1e-24) to Y (1e24) that leaves one to three digits before
// the point, trailing zeros dropped: 2.5e6 -> "2.5M", 0.1 -> "100m",
// 999.96 with 4 digits -> "1k", 0 -> "0", -1500 -> "-1.5k". Values beyond
// the prefixes keep the outermost one ("1000Y", "0.001y"); "nan", "inf" and
// "-inf" for the values that are not finite. Micro is U+03BC, the letter
// the waveform graph's caption uses.
std::string FormatSi(double value, int significant = 6);

// The same with a unit, a space between the number and the prefixed unit:
// "1 MHz", "10 Hz", "2.5 kHz", "100 mHz".
std::string FormatSiWithUnit(double value, std::string_view unit, int significant = 6);

// A value read off a graph with its unit: prefixed as above where the unit
// takes a prefix ("1.0023 kHz", "789.49 μs", "5 Ω"), in plain digits for a
// ratio or an angle ("-3.0606 dB", "-45 °") and a value without a unit
// ("0.25", "1.5e-07"), rounded to `significant` digits.
std::string FormatReading(double value, std::string_view unit, int significant);

}  // namespace vesk
