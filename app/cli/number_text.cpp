#include "app/cli/number_text.h"

#include <charconv>
#include <cmath>

namespace vesk {

void AppendShortest(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "inf" : "-inf";
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

std::string Shortest(double value) {
    std::string out;
    AppendShortest(out, value);
    return out;
}

}  // namespace vesk
