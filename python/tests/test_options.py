"""The options of `vesk freq` and `vesk wave` as keywords of vesk.freq,
vesk.wave and vesk.to_network: --terminations, --inductor-q, --capacitor-q
and --ideal give the same numbers bit for bit and the same refusals."""

import ctypes
import ctypes.util
import math

import numpy as np
import pytest

import vesk
from conftest import (ALL_COLUMNS, SOURCE_DIR, as_command_line_words, assert_frequency_columns, assert_same_bits,
                      assert_touchstone_s_parameters, csv_columns, run_vesk)

DATA = SOURCE_DIR / "python/tests/data"
# Every Q form and an explicit Q inf, between a 50 ohm source and a 75 ohm load.
LOSSY = DATA / "lossy_between_ends.txt"
EQUAL_ENDS = SOURCE_DIR / "examples/chebyshev_lowpass.txt"
NO_ENDS = SOURCE_DIR / "tests/data/parts/no_ends.txt"
PORT_COLUMNS = ALL_COLUMNS + ",s11,s21,vswr"
LOG_SWEEP = ("--sweep", "log", "--from", 5.0, "--to", 1e5, "--points", 1501)

# The C library's functions the CSV's dB and degrees are worked out with.
LIBM = ctypes.CDLL(ctypes.util.find_library("m"))
for _name in ("hypot", "log10", "atan2"):
    getattr(LIBM, _name).restype = ctypes.c_double
    getattr(LIBM, _name).argtypes = [ctypes.c_double] * (1 if _name == "log10" else 2)


def db_and_degrees(s):
    """20*log10|s| and arg s in degrees, as the CSV's s11 and s21 columns."""
    magnitude = [LIBM.hypot(z.real, z.imag) for z in s]
    db = [20.0 * LIBM.log10(m) for m in magnitude]
    degrees = [LIBM.atan2(z.imag, z.real) * (180.0 / math.pi) for z in s]
    return np.array(db), np.array(degrees), np.array(magnitude)


def assert_port_columns(response, columns):
    s11_db, s11_deg, s11_magnitude = db_and_degrees(response.s[:, 0, 0])
    s21_db, s21_deg, _ = db_and_degrees(response.s[:, 1, 0])
    assert_same_bits(s11_db, columns["s11_db"], "s11_db")
    assert_same_bits(s11_deg, columns["s11_deg"], "s11_deg")
    assert_same_bits(s21_db, columns["s21_db"], "s21_db")
    assert_same_bits(s21_deg, columns["s21_deg"], "s21_deg")
    assert_same_bits((1.0 + s11_magnitude) / (1.0 - s11_magnitude), columns["vswr"], "vswr")


OPTION_CASES = [
    (["--terminations"], {"terminations": True}),
    (["--inductor-q", "80"], {"inductor_q": 80}),
    (["--inductor-q", "80@1k"], {"inductor_q": (80, 1e3)}),
    (["--capacitor-q", "250"], {"capacitor_q": 250.0}),
    (["--capacitor-q", "400@15k"], {"capacitor_q": (400.0, 15e3)}),
    (["--inductor-q", "inf", "--capacitor-q", "inf"], {"inductor_q": math.inf, "capacitor_q": math.inf}),
    (["--terminations", "--inductor-q", "30@2k", "--capacitor-q", "90"],
     {"terminations": True, "inductor_q": (30, 2e3), "capacitor_q": 90}),
    (["--ideal"], {"ideal": True}),
    (["--ideal", "--terminations"], {"ideal": True, "terminations": True}),
    (["--z0", "75"], {"z0": 75.0}),
]
OPTION_IDS = ["terminations", "inductor Q", "inductor Q at", "capacitor Q", "capacitor Q at", "Q inf",
              "terminations and both Qs", "ideal", "ideal between terminations", "z0"]


@pytest.mark.parametrize("arguments, keywords", OPTION_CASES, ids=OPTION_IDS)
@pytest.mark.parametrize("sweep", ["file", "log"])
def test_freq_with_options_equals_the_command_line(arguments, keywords, sweep):
    sweep_arguments = LOG_SWEEP if sweep == "log" else ()
    run = run_vesk("freq", LOSSY, *arguments, *sweep_arguments, "--columns", PORT_COLUMNS, "--csv", "-")
    assert run.returncode == 0, run.stderr
    columns = csv_columns(run.stdout)
    f = vesk.sweep(*LOG_SWEEP[3::2], log=True) if sweep == "log" else None
    response = vesk.freq(vesk.read(LOSSY), f, **keywords)
    assert_frequency_columns(response, columns)
    assert_port_columns(response, columns)


def test_the_options_change_the_numbers_and_leave_the_circuit_as_it_is():
    circuit = vesk.read(LOSSY)
    before = circuit.copy()
    plain = vesk.freq(circuit)
    for _, keywords in OPTION_CASES:
        if keywords.get("inductor_q") == math.inf:
            continue
        assert not np.array_equal(vesk.freq(circuit, **keywords).s, plain.s), keywords
    assert circuit == before and [s.Q_L1 for s in circuit.sections] == [s.Q_L1 for s in before.sections]


def test_a_default_q_takes_the_place_of_a_q_of_inf_in_a_circuit_not_read():
    sections = [vesk.Section(2, R=50.0), vesk.Section(4, L1=0.01), vesk.Section(3, C1=1e-6),
                vesk.Section(1, R=50.0)]
    built = vesk.Circuit(vesk.Settings(f_min=10.0, f_max=1e4), sections)
    given = built.copy()
    given.sections[1].Q_L1, given.sections[1].Q_L1_at_hz = 40.0, 3e3
    given.sections[2].Q_C1 = 120.0
    defaulted = vesk.freq(built, inductor_q=(40.0, 3e3), capacitor_q=120.0)
    assert np.array_equal(defaulted.abcd, vesk.freq(given).abcd)
    assert np.array_equal(vesk.freq(given, inductor_q=5.0, capacitor_q=5.0).abcd, vesk.freq(given).abcd)
    assert np.array_equal(vesk.freq(given, ideal=True).abcd, vesk.freq(built).abcd)


def test_terminations_give_the_touchstone_files_s_parameters_and_ports():
    run = run_vesk("freq", EQUAL_ENDS, "--terminations", "--touchstone", "-")
    assert run.returncode == 0, run.stderr
    assert run.stdout.splitlines()[1] == "# HZ S RI R 50"
    response = vesk.freq(vesk.read(EQUAL_ENDS), terminations=True)
    assert_touchstone_s_parameters(response.s, run.stdout)
    assert (response.z0, response.ports) == (50.0, (50.0, 50.0))
    unequal = vesk.freq(vesk.read(LOSSY), [1e3], terminations=True)
    assert (unequal.z0, unequal.ports) == (50.0, (50.0, 75.0))
    assert repr(unequal) == "<vesk.FrequencyResponse: 1 frequencies, ports=(50.0, 75.0)>"


def test_s_parameters_at_0_hz_between_unequal_ends_are_their_limits():
    """A series C between a 50 ohm source and a 100 ohm load is open at 0 Hz:
    both ports see an open end (S11 = S22 = 1) and nothing passes, as the
    command line's columns give it."""
    circuit_file = SOURCE_DIR / "tests/data/cli/series_c_between_ends.txt"
    run = run_vesk("freq", circuit_file, "--terminations", "--from", 0.0, "--to", 1e3, "--points", 3,
                   "--columns", PORT_COLUMNS, "--csv", "-")
    assert run.returncode == 0, run.stderr
    response = vesk.freq(vesk.read(circuit_file), [0.0, 500.0, 1e3], terminations=True)
    assert response.s[0].tolist() == [[1, 0], [0, 1]]
    assert_port_columns(response, csv_columns(run.stdout))


def cli_refusal(*arguments):
    run = run_vesk("freq", *arguments, "--csv", "-")
    assert run.returncode in (1, 2), run.stderr
    return run.stderr.splitlines()[-1]


@pytest.mark.parametrize("f", [None, [10.0, 100.0]], ids=["file's sweep", "frequencies"])
def test_terminations_without_such_ends_raise_the_command_lines_refusal(f, tmp_path):
    with pytest.raises(vesk.RefusedError) as refused:
        vesk.freq(vesk.read(NO_ENDS), f, terminations=True)
    assert str(refused.value) == cli_refusal(NO_ENDS, "--terminations")
    # A bad section type is told first, as the command line tells it.
    bad_type = tmp_path / "bad_type.txt"
    bad_type.write_text(NO_ENDS.read_text().replace("type 3", "type 12"))
    with pytest.raises(vesk.RefusedError) as refused:
        vesk.freq(vesk.read(bad_type), f, terminations=True)
    assert str(refused.value) == cli_refusal(bad_type, "--terminations")


def cli_usage_problem(*arguments):
    run = run_vesk("freq", LOSSY, *arguments, "--columns", "s11", "--csv", "-")
    assert run.returncode == 2
    return run.stderr.splitlines()[0].removeprefix("vesk: ")


Q_MESSAGE = ("{} needs Q or (Q, HZ), Q above 0 (inf: lossless) and HZ finite above 0, as in 80 or (500, 10e3), "
             "not {}")


@pytest.mark.parametrize("keywords, arguments, message", [
    ({"z0": 50.0, "terminations": True}, ["--z0", "50", "--terminations"],
     "z0 and terminations both set the ports: terminations takes the file's end resistors"),
    ({"ideal": True, "inductor_q": 80}, ["--ideal", "--inductor-q", "80"],
     "ideal ignores every Q: it goes without inductor_q and capacitor_q"),
    ({"ideal": True, "capacitor_q": (80, 1e3)}, ["--ideal", "--capacitor-q", "80@1k"],
     "ideal ignores every Q: it goes without inductor_q and capacitor_q"),
    ({"inductor_q": 0}, ["--inductor-q", "0"], Q_MESSAGE.format("inductor_q", "0.0")),
    ({"inductor_q": -80.0}, ["--inductor-q", "-80"], Q_MESSAGE.format("inductor_q", "-80.0")),
    ({"capacitor_q": math.nan}, ["--capacitor-q", "nan"], Q_MESSAGE.format("capacitor_q", "nan")),
    ({"inductor_q": (80.0, 0.0)}, ["--inductor-q", "80@0"], Q_MESSAGE.format("inductor_q", "(80.0, 0.0)")),
    ({"capacitor_q": (80, math.inf)}, ["--capacitor-q", "80@inf"], Q_MESSAGE.format("capacitor_q", "(80.0, inf)")),
    ({"capacitor_q": (0.0, 1e3)}, ["--capacitor-q", "0@1k"], Q_MESSAGE.format("capacitor_q", "(0.0, 1000.0)")),
], ids=["z0 with terminations", "ideal with inductor_q", "ideal with capacitor_q", "Q 0", "Q below 0", "Q NaN",
        "at 0 Hz", "at inf Hz", "Q 0 at 1 kHz"])
def test_a_bad_option_raises_value_error_with_the_command_lines_message(keywords, arguments, message):
    with pytest.raises(ValueError) as raised:
        vesk.freq(vesk.read(LOSSY), **keywords)
    assert str(raised.value) == message and not isinstance(raised.value, vesk.RefusedError)
    # The command line's words, but for the names and the form of the value.
    refused = cli_usage_problem(*arguments)
    if message.startswith(("z0", "ideal")):
        assert refused == as_command_line_words(message)
    else:
        assert refused.startswith(arguments[0] + " needs Q or Q@HZ, Q above 0 (inf: lossless) and HZ finite")


@pytest.mark.parametrize("keywords", [{"inductor_q": "80"}, {"capacitor_q": (80, 1e3, 2)}, {"inductor_q": [80]},
                                      {"ideal": "yes"}, {"z0": "50"}])
def test_a_keyword_of_a_wrong_type_raises_type_error(keywords):
    with pytest.raises(TypeError):
        vesk.freq(vesk.read(LOSSY), **keywords)


def test_the_keywords_go_by_name_only():
    with pytest.raises(TypeError):
        vesk.freq(vesk.read(LOSSY), None, 50.0)


@pytest.mark.parametrize("arguments, keywords", [(["--terminations", "--inductor-q", "40@1k"],
                                                  {"terminations": True, "inductor_q": (40, 1e3)}),
                                                 (["--ideal"], {"ideal": True})], ids=["terminations", "ideal"])
def test_to_network_takes_the_keywords_of_freq(arguments, keywords):
    skrf = pytest.importorskip("skrf")
    f = vesk.sweep(10.0, 1e5, 101, log=True)
    network = vesk.to_network(vesk.read(LOSSY), f, **keywords)
    response = vesk.freq(vesk.read(LOSSY), f, **keywords)
    assert isinstance(network, skrf.Network) and np.array_equal(network.s, response.s)
    assert np.all(network.z0 == np.array(response.ports))


@pytest.mark.parametrize("arguments, keywords", [
    (["--inductor-q", "50@2k", "--capacitor-q", "300"], {"inductor_q": (50, 2e3), "capacitor_q": 300}),
    (["--ideal"], {"ideal": True}),
], ids=["both Qs", "ideal"])
def test_wave_with_options_equals_the_command_line(arguments, keywords):
    run = run_vesk("wave", LOSSY, *arguments, "--csv", "-")
    assert run.returncode == 0, run.stderr
    columns = csv_columns(run.stdout)
    t, x, y = vesk.wave(vesk.read(LOSSY), **keywords)
    assert_same_bits(t, columns["time_us"], "time_us")
    assert_same_bits(y, columns["output"], "output")
    assert not np.array_equal(y, vesk.wave(vesk.read(LOSSY)).output)
