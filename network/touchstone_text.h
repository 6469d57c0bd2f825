// The S-parameters of a frequency sweep as Touchstone 1.1 text (.s2p).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "network/complex.h"
#include "network/ladder_model.h"

namespace vesk {

// A comment line naming the circuit file and the program, the option line
// "# HZ S RI R <z0>", then one line a point: the frequency, then the real and
// imaginary parts of S11, S21, S12 and S22 (SParametersAt of the ladder with
// reference impedance z0 at both ports: their limits where the product has
// none), separated by single spaces, every
// number in its shortest round-trip form. Lines end with "\n". The format
// wants increasing frequencies, so a downward sweep is written from its last
// point. Characters of the file name outside printable ASCII become '?'.
// frequencies and chains have one entry per point.
std::string FormatTouchstone(std::string_view circuit_file_name, double z0, const Ladder& ladder,
                             std::span<const double> frequencies, std::span<const ChainMatrix> chains);

}  // namespace vesk
