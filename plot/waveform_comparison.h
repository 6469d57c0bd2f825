// Waveform responses of several files in one picture, in the engineering
// frame: the inputs in the upper panel, the outputs in the lower one, over a
// time axis spanning the first file's record, each value axis over every
// file's values; the first file's curves in black, each further file's in a
// colour of its own (kCurveColors) over them, and a legend naming the files.
#pragma once

#include <span>
#include <string_view>

#include "plot/canvas.h"

namespace vesk {

struct WaveformCurves {
    std::string_view file_name;
    double sampling_period = 0.0;    // microseconds between two samples
    std::span<const double> input;   // the samples
    std::span<const double> output;  // the ladder's output, one value per sample
};

// `files` holds the first file and at most eight more.
void DrawWaveformComparison(std::span<const WaveformCurves> files, Canvas& canvas);

}  // namespace vesk
