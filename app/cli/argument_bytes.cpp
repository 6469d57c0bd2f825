/*
 * Turns command-line arguments into QStrings without losing bytes. An argument that survives a
 * UTF-8 round trip is kept as decoded. Any other argument has each byte from 0x80 to 0xFF stored
 * as the lone surrogate from U+DC80 to U+DCFF, and PathBytes turns such an argument back into the
 * exact bytes.
 */
#include "app/cli/argument_bytes.h"

#include <QByteArray>

namespace vesk {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // U+DC80..U+DCFF stand for the bytes 0x80..0xFF

bool IsEscapedByte(QChar c) { return c.unicode() >= kEscapeBase + 0x80 && c.unicode() <= kEscapeBase + 0xFF; }

QString ArgumentFromBytes(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    // If re-encoding the decoded text changes the bytes, the argument was not valid UTF-8.
    if (text.toUtf8() == bytes) return text;
    QString escaped;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        // ASCII bytes stay as they are. For example, byte 0x82 becomes U+DC82.
        escaped += value < 0x80 ? QChar(value) : QChar(static_cast<char16_t>(kEscapeBase + value));
    }
    return escaped;
}

}  // namespace

QStringList ArgumentsFromBytes(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << ArgumentFromBytes(QByteArray(argv[i]));
    return arguments;
}

std::string PathBytes(const QString& argument) {
    std::string bytes;
    qsizetype run_start = 0;
    const auto flush_run = [&](qsizetype end) {
        // Plain text between escapes goes back out as UTF-8.
        bytes += argument.mid(run_start, end - run_start).toStdString();
    };
    for (qsizetype i = 0; i < argument.size(); ++i) {
        if (!IsEscapedByte(argument[i])) continue;
        flush_run(i);
        // U+DC82 minus the base gives back byte 0x82.
        bytes += static_cast<char>(argument[i].unicode() - kEscapeBase);
        run_start = i + 1;
    }
    flush_run(argument.size());
    return bytes;
}

}  // namespace vesk
