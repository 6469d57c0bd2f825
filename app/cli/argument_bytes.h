// Command-line arguments are bytes, and a file name need not be UTF-8 (names
// unpacked from archives made on Japanese Windows are often CP932). An
// argument that is not valid UTF-8 keeps each of its non-ASCII bytes as the
// lone surrogate U+DC80 + (byte - 0x80), so that a path converts back to
// exactly the bytes that name the file.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace vesk {

QStringList ArgumentsFromBytes(int argc, char* argv[]);

// The bytes of a path argument made by ArgumentsFromBytes.
std::string PathBytes(const QString& argument);

}  // namespace vesk
