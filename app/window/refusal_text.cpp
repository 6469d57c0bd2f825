/*
 * Turns each refusal and warning into the window's Japanese text. An overload of Text exists for
 * each kind, and std::visit picks the one matching the type the variant holds. Some overloads
 * return a fixed text from messages; others build one from the kind's fields and add the line
 * number where one is known. A new variant kind without a matching overload stops the visit from
 * compiling unless an existing overload accepts it.
 */
#include "app/window/refusal_text.h"

#include <cstdint>
#include <variant>

#include "circuit/messages.h"
#include "circuit/number_text.h"

namespace vesk {
namespace {

std::string AtLine(std::int64_t line_number) { return " (" + std::to_string(line_number) + " 行目)"; }

// "始点 0 Hz" for an end set in the window, "始点 0 Hz: ファイルの f_min" for
// one taken from the file.
std::string SweepEndText(const refused::SweepEnd& end, const char* name, const char* setting) {
    std::string text = std::string(name) + ' ' + Shortest(end.hz) + " Hz";
    // Only an end taken from the file names the file's setting.
    if (end.from_record) text += std::string(": ファイルの ") + setting;
    return text;
}

std::string Text(const refused::FileOpen&) { return std::string(messages::kFileOpenError); }

std::string Text(const refused::MalformedLine& r) { return messages::MalformedLine(r.text); }

// The window says that the line's annotation (Q, at, tol) is malformed and
// shows the word at fault; the command line's text tells the details.
std::string Text(const refused::BadAnnotation& r) {
    // The word is passed through DecodeForDisplay before it is quoted.
    return r.keyword + " の注記 (Q, at, tol) が正しくありません: '" + messages::DecodeForDisplay(r.word) + "'" +
           AtLine(r.line_number);
}

std::string Text(const refused::TooManyElements& r) {
    return "素子ブロックが多すぎます。素子は " + std::to_string(r.limit) + " 個までです" + AtLine(r.line_number);
}

std::string Text(const refused::TooManySamples& r) {
    return "波形データが多すぎます。波形データは " + std::to_string(r.limit) + " 個までです" +
           AtLine(r.line_number);
}

std::string Text(const refused::ReadError&) { return "ファイルを最後まで読み込めませんでした"; }

std::string Text(const refused::BadElementType& r) { return messages::TypeError(r.index, r.code); }

std::string Text(const refused::NoWaveformData&) { return std::string(messages::kNoWaveformData); }

std::string Text(const refused::NoSamplingPeriod&) { return std::string(messages::kNoSamplingPeriod); }

std::string Text(const refused::BadVerticalAxis&) { return std::string(messages::kBadVerticalAxis); }

std::string Text(const refused::LogSweepEnds& r) {
    std::string text = "対数の掃引には両端とも 0 Hz より大きい有限の周波数が必要です (";
    if (r.start_bad) text += SweepEndText(r.start, "始点", "f_min");
    // The separator appears only when both ends are bad; with neither flag set the parentheses
    // stay empty.
    if (r.start_bad && r.stop_bad) text += "、";
    if (r.stop_bad) text += SweepEndText(r.stop, "終点", "f_max");
    return text + ")";
}

std::string Text(const refused::NoTerminations&) {
    return "終端には最初の素子が直列抵抗 (type 2)、最後の素子が並列抵抗 (type 1) である必要があります";
}

std::string Text(const warned::OddSampleCount&) { return std::string(messages::kOddSampleCount); }

std::string Text(const warned::NumberWord& w) {
    const std::string value = Shortest(w.value);
    // An empty word means the keyword had no value, so the keyword is named instead of the word.
    if (w.word.empty()) return w.keyword + " に値がないので " + value + " として読みました" + AtLine(w.line_number);
    return "'" + messages::DecodeForDisplay(w.word) + "' を " + value + " として読みました" + AtLine(w.line_number);
}

std::string Text(const warned::MoreNumberWords& w) {
    return "ほかに " + std::to_string(w.count) + " 個の値を先頭の数字だけで読みました";
}

std::string Text(const warned::NoFrequencyRange&) { return "f_min と f_max がともに 0 です"; }

}  // namespace

std::string WindowText(const Refusal& refusal) {
    // The generic lambda makes Text resolve per alternative at compile time.
    return std::visit([](const auto& kind) { return Text(kind); }, refusal);
}

std::string WindowText(const Warning& warning) {
    return std::visit([](const auto& kind) { return Text(kind); }, warning);
}

}  // namespace vesk
