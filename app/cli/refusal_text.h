// The command line's English for refusals and warnings: one line for
// standard error, without its line feed, prefixed "FILE:LINE: " where it
// concerns a line of the file and "FILE: " where it concerns the file, FILE
// as the user gave it.
#pragma once

#include <string>

#include "analysis/read_and_analyse.h"
#include "app/cli/output_failure.h"
#include "circuit/circuit_writer.h"
#include "circuit/refusal.h"
#include "circuit/value_edit.h"

namespace vesk {

std::string CommandLineText(const std::string& file, const Refusal& refusal);
std::string CommandLineText(const std::string& file, const Warning& warning);
std::string CommandLineText(const std::string& file, const Notice& notice);

// Why a circuit text cannot be written, or the value at `target` set in one:
// one line naming the value, without a file.
std::string CommandLineText(const WriteRefusal& refusal);
std::string CommandLineText(const EditTarget& target, const EditRefusal& refusal);

// Why an output file was not written: "cannot write PATH: REASON", or the
// loader's own text when the exporters are missing. The window shows the
// same English.
std::string OutputFailureText(const OutputFailure& failure);

// A refusal of the options the user gave rather than of the file: the
// command line shows it as a usage error.
bool RefusesAnOption(const Refusal& refusal);

}  // namespace vesk
