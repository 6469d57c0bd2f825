// The quantities a frequency analysis yields, one row each: the word that
// names it on the command line, its CSV headers, its unit, whether it needs
// the chain, and how its numbers at one sweep point are read. The CSV writer,
// the --columns words, the views' panels and the window's readout all take
// their quantities from these rows; a new quantity is one more row here.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "analysis/frequency_analysis.h"

namespace vesk {

// The most numbers a quantity holds at one point (abcd: four complex entries).
inline constexpr std::size_t kMostQuantityNumbers = 8;
using QuantityNumbers = std::array<double, kMostQuantityNumbers>;

struct FrequencyQuantity {
    std::string_view word;     // as --columns names it
    std::string_view headers;  // its CSV columns, comma-separated, one per number
    std::string_view unit;     // of its numbers, as the readout writes it
    bool needs_chain = false;  // FrequencyRequest::chain
    bool uses_ports = false;   // a quantity of the ports (FrequencyAnalysis::ports)
    std::size_t count = 1;     // numbers per sweep point
    // The sweep points the analysis holds it at (none without the chain).
    std::size_t (*points)(const FrequencyAnalysis& analysis) = nullptr;
    // Puts the `count` numbers at sweep point b into the first entries.
    void (*read)(const FrequencyAnalysis& analysis, std::size_t b, QuantityNumbers& numbers) = nullptr;
};

inline constexpr FrequencyQuantity kLevelQuantity{
    .word = "level", .headers = "level_db", .unit = "dB", .needs_chain = false, .count = 1,
    .points = [](const FrequencyAnalysis& a) { return a.levels.size(); },
    .read = [](const FrequencyAnalysis& a, std::size_t b, QuantityNumbers& n) { n[0] = a.levels[b]; }};

inline constexpr FrequencyQuantity kPhaseQuantity{
    .word = "phase", .headers = "phase_deg", .unit = "\u00B0", .needs_chain = true, .count = 1,
    .points = [](const FrequencyAnalysis& a) { return a.phase_deg.size(); },
    .read = [](const FrequencyAnalysis& a, std::size_t b, QuantityNumbers& n) { n[0] = a.phase_deg[b]; }};

inline constexpr FrequencyQuantity kDelayQuantity{
    .word = "delay", .headers = "group_delay_s", .unit = "s", .needs_chain = true, .count = 1,
    .points = [](const FrequencyAnalysis& a) { return a.group_delay_s.size(); },
    .read = [](const FrequencyAnalysis& a, std::size_t b, QuantityNumbers& n) { n[0] = a.group_delay_s[b]; }};

inline constexpr FrequencyQuantity kZinQuantity{
    .word = "zin", .headers = "zin_real_ohm,zin_imag_ohm", .unit = "\u03A9", .needs_chain = true, .count = 2,
    .points = [](const FrequencyAnalysis& a) { return a.input_impedance.size(); },
    .read = [](const FrequencyAnalysis& a, std::size_t b, QuantityNumbers& n) {
        n[0] = a.input_impedance[b].re;
        n[1] = a.input_impedance[b].im;
    }};

// A and D have no unit, B is in ohms and C in siemens.
inline constexpr FrequencyQuantity kAbcdQuantity{
    .word = "abcd", .headers = "a_re,a_im,b_re,b_im,c_re,c_im,d_re,d_im", .unit = "", .needs_chain = true, .count = 8,
    .points = [](const FrequencyAnalysis& a) { return a.chains.size(); },
    .read = [](const FrequencyAnalysis& a, std::size_t b, QuantityNumbers& n) {
        const ChainMatrix& m = a.chains[b];
        n = {m.A.re, m.A.im, m.B.re, m.B.im, m.C.re, m.C.im, m.D.re, m.D.im};
    }};

// The S-parameters at sweep point b, with the analysis' ports.
SParameters SParametersAt(const FrequencyAnalysis& analysis, std::size_t b);

// 20*log10|s| and arg s in degrees.
void PutDbAndDegrees(Complex s, QuantityNumbers& numbers);

// (1 + |S11|) / (1 - |S11|) at the input.
double Vswr(Complex s11);

inline constexpr FrequencyQuantity kS11Quantity{
    .word = "s11", .headers = "s11_db,s11_deg", .unit = "dB", .needs_chain = true, .uses_ports = true, .count = 2,
    .points = [](const FrequencyAnalysis& a) { return a.chains.size(); },
    .read = [](const FrequencyAnalysis& a, std::size_t b, QuantityNumbers& n) {
        PutDbAndDegrees(SParametersAt(a, b).s11, n);
    }};

inline constexpr FrequencyQuantity kS21Quantity{
    .word = "s21", .headers = "s21_db,s21_deg", .unit = "dB", .needs_chain = true, .uses_ports = true, .count = 2,
    .points = [](const FrequencyAnalysis& a) { return a.chains.size(); },
    .read = [](const FrequencyAnalysis& a, std::size_t b, QuantityNumbers& n) {
        PutDbAndDegrees(SParametersAt(a, b).s21, n);
    }};

inline constexpr FrequencyQuantity kVswrQuantity{
    .word = "vswr", .headers = "vswr", .unit = "", .needs_chain = true, .uses_ports = true, .count = 1,
    .points = [](const FrequencyAnalysis& a) { return a.chains.size(); },
    .read = [](const FrequencyAnalysis& a, std::size_t b, QuantityNumbers& n) {
        n[0] = Vswr(SParametersAt(a, b).s11);
    }};

// Every quantity, in the order the usage text and the completion list them.
inline constexpr std::array<const FrequencyQuantity*, 8> kFrequencyQuantities{
    &kLevelQuantity, &kPhaseQuantity, &kDelayQuantity, &kZinQuantity, &kAbcdQuantity,
    &kS11Quantity,   &kS21Quantity,   &kVswrQuantity};

// The quantity a --columns word names; nothing for an unknown word.
const FrequencyQuantity* FrequencyQuantityNamed(std::string_view word);

// True when the analysis holds the quantity at every sweep point.
bool HoldsQuantity(const FrequencyAnalysis& analysis, const FrequencyQuantity& quantity);

// How one number per point is taken from a quantity's numbers, for a graph's
// panel and the readout.
enum class Reading {
    kValue,            // its first number
    kNegated,          // minus its first number
    kMagnitude,        // |re + j im| of its first two numbers
    kArgumentDegrees,  // arg(re + j im) of its first two numbers, in degrees
};

struct QuantityReading {
    const FrequencyQuantity* quantity = nullptr;
    Reading reading = Reading::kValue;
};

// The reading at sweep point b.
double ReadingAt(const QuantityReading& reading, const FrequencyAnalysis& analysis, std::size_t b);

// The unit of the reading: the quantity's, or degrees for an argument.
std::string_view ReadingUnit(const QuantityReading& reading);

}  // namespace vesk
