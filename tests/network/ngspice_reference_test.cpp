// Compares the ladder's A entry with AC sweeps of the same ladders made by
// ngspice (tests/data/ngspice: the netlists, the circuit files and the
// regenerate.sh that wrote the CSV files).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "circuit/circuit_reader.h"
#include "network/ladder.h"

namespace vesk {
namespace {

struct SweepPoint {
    double frequency;
    Complex v_out;  // output voltage for 1 V at the input
};

std::vector<SweepPoint> ReadSweep(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);  // header
    std::vector<SweepPoint> points;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        row.imbue(std::locale::classic());
        SweepPoint p{};
        char comma = 0;
        row >> p.frequency >> comma >> p.v_out.re >> comma >> p.v_out.im;
        points.push_back(p);
    }
    return points;
}

class NgspiceReference : public ::testing::TestWithParam<const char*> {};

TEST_P(NgspiceReference, AIsTheInverseOfTheOpenCircuitOutputVoltage) {
    const std::string base = std::string(VESK_TEST_DATA_DIR) + "/ngspice/" + GetParam();
    auto record = std::make_unique<CircuitDescription>();
    ASSERT_TRUE(ReadCircuitFile(base + ".txt", *record).ok());
    ASSERT_FALSE(FindTypeError(*record));
    const std::vector<SweepPoint> sweep = ReadSweep(base + ".csv");
    ASSERT_EQ(sweep.size(), 41u);

    for (const SweepPoint& p : sweep) {
        const Complex a = ComputeLadderA(*record, p.frequency);
        // A * v_out must be 1: the ladder's 2*pi constant and the simulator's
        // solver differ only far below this tolerance.
        const double re = a.re * p.v_out.re - a.im * p.v_out.im;
        const double im = a.re * p.v_out.im + a.im * p.v_out.re;
        EXPECT_NEAR(re, 1.0, 1e-9) << "f = " << p.frequency;
        EXPECT_NEAR(im, 0.0, 1e-9) << "f = " << p.frequency;
    }
}

INSTANTIATE_TEST_SUITE_P(Ladders, NgspiceReference, ::testing::Values("every_section", "lc_lowpass"));

}  // namespace
}  // namespace vesk
