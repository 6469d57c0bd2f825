// Why an output file was not written, as a kind with the path and the
// system's error number. Each front end words it; the type crosses into the
// exporters' library, so it stays a plain struct.
#pragma once

#include <string>

#include "circuit/done_or_not.h"

namespace vesk {

enum class OutputFailureKind {
    CannotCreate,          // the temporary file next to the path (or its permissions)
    CannotWrite,           // writing or closing the file, or writing standard output
    CannotRename,          // putting the written file in place of the path
    UnknownPictureFormat,  // a picture path that ends neither in .png nor in .svg
    EncodingFailed,        // the image encoder gave no bytes
    NoExporter,            // the exporters' library could not be loaded
};

struct OutputFailure {
    OutputFailureKind kind = OutputFailureKind::CannotWrite;
    std::string path;       // as the user gave it; "-" is standard output
    int error_number = 0;   // errno, for the kinds the system refused
    std::string loader_error;  // for NoExporter: the dynamic loader's own text
};

// Written, or why not.
class OutputResult : public DoneOrNot<OutputFailure> {
public:
    using DoneOrNot::DoneOrNot;
    const OutputFailure& failure() const { return why(); }
};

}  // namespace vesk
