// How one control step moves a component value: by 1 %, by 0.1 %, or to the
// next value of a standard series, up or down.
#pragma once

namespace vesk {

enum class StepKind {
    kPercent,  // times 1.01, or divided by it
    kTenth,    // times 1.001, or divided by it
    kE24,      // the next E24 value above or below
    kE96,      // the next E96 value above or below
};

// `value` moved one step of `kind`, up for a positive `direction`, down for a
// negative one. A value that cannot move (0 or below for a series, or one
// whose step would not be finite) stays as it is.
double SteppedValue(double value, int direction, StepKind kind);

}  // namespace vesk
