#pragma once

namespace vesk {

// The program's value of 2*pi: this decimal constant, a little smaller than
// the full-precision 2*pi. Angular frequencies and transform angles use it so
// that results match the established numbers of the tool bit for bit.
inline constexpr double TwoPi = 6.283185307178;

}  // namespace vesk
