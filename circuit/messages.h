// The texts the window shows its users, ready to display as they are.
#pragma once

#include <string>
#include <string_view>

namespace vesk::messages {

inline constexpr std::string_view kFileOpenError = "file open error";
inline constexpr std::string_view kOddSampleCount = "波形データが奇数個です、偶数にしてください";
inline constexpr std::string_view kNoWaveformData = "波形データが有りません";
inline constexpr std::string_view kNoSamplingPeriod = "サンプル周期が有りません";
// The frequency graph refuses vertical axis settings with which its grid
// would not end or its scale is undefined.
inline constexpr std::string_view kBadVerticalAxis = "縦軸の設定 (Y_max, Y_memori) が正しくありません";

// "error : " and the whole line as read, line feed included. A line that is
// not valid UTF-8 is taken as Windows code page 932 text.
std::string MalformedLine(std::string_view line);

// "type error i=<row, from 0> type=<code>".
std::string TypeError(int index, int code);

// The text as UTF-8: unchanged when it already is, otherwise decoded as
// code page 932 with U+FFFD for bytes that are neither.
std::string DecodeForDisplay(std::string_view text);

}  // namespace vesk::messages
