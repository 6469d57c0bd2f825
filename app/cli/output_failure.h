// Why an output file was not written, as a kind with the path and the
// system's error number. Each front end words it; the type crosses into the
// exporters' library, so it stays a plain struct.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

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
class OutputResult {
public:
    OutputResult() = default;                                                  // written
    OutputResult(OutputFailure failure) : failure_(std::move(failure)) {}     // NOLINT: implicit on purpose

    bool ok() const { return !failure_.has_value(); }
    const OutputFailure& failure() const {
        assert(!ok());
        return *failure_;
    }

private:
    std::optional<OutputFailure> failure_;
};

}  // namespace vesk
