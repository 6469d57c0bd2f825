// What the window's analyses keep from one request to the next: the transform
// buffers of the waveform response and their FFT plans. The window's owner
// creates one on the heap and hands it to the main dialog by reference; only
// the dialog's worker thread uses it. Each file is read into a record of its
// own, never into one kept here.
#pragma once

#include "network/transform_workspace.h"

namespace vesk {

struct AnalysisState {
    TransformWorkspace workspace;
};

}  // namespace vesk
