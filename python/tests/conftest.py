"""What the tests of the module share: the vesk program of the same build,
the circuits they compare on, and comparing numbers bit for bit."""

import os
import subprocess
from pathlib import Path

import numpy as np
import pytest

SOURCE_DIR = Path(os.environ.get("VESK_SOURCE_DIR", Path(__file__).resolve().parents[2]))
PROGRAM = os.environ.get("VESK_PROGRAM", "vesk")

# Circuit files whose every output the module must give exactly as the
# command line does: the examples and test circuits of every section kind,
# a deep stop band, a sweep from 0 Hz and value words read by their digits.
AGREEMENT_FILES = sorted(SOURCE_DIR.glob("examples/*.txt")) + [
    SOURCE_DIR / "tests/data/ngspice/every_section.txt",
    SOURCE_DIR / "tests/data/ngspice/lc_lowpass.txt",
    SOURCE_DIR / "tests/data/cli/deep_stopband.txt",
    SOURCE_DIR / "tests/data/cli/highpass_from_dc.txt",
    SOURCE_DIR / "tests/data/cli/leading_digits.txt",
    SOURCE_DIR / "tests/data/cli/resistive_divider.txt",
    SOURCE_DIR / "tests/data/resonance/tank_at_sweep_point.txt",
]


def run_vesk(*args):
    """The vesk program's run: exit status, standard output and error."""
    return subprocess.run([PROGRAM, *map(str, args)], capture_output=True, text=True, check=False)


# The options' names on the command line.
OPTION_NAMES = {"z0": "--z0", "terminations": "--terminations", "inductor_q": "--inductor-q",
                "capacitor_q": "--capacitor-q", "ideal": "--ideal"}


def as_command_line_words(message):
    """A keyword's message as the command line words it: options for keywords."""
    return " ".join(OPTION_NAMES.get(word, word) for word in message.split(" "))


def csv_columns(text):
    """The columns of the command line's CSV by header, as float64 arrays."""
    lines = text.splitlines()
    headers = lines[0].split(",")
    rows = [[float(word) for word in line.split(",")] for line in lines[1:]]
    values = np.array(rows, dtype=np.float64).reshape(len(rows), len(headers))
    return {header: values[:, i] for i, header in enumerate(headers)}


def same_bits(actual, expected):
    """Whether two float64 arrays hold the same numbers, the sign of zero
    included; any NaN equals any NaN, as the CSV's "nan" holds no payload."""
    actual = np.asarray(actual, dtype=np.float64)
    expected = np.asarray(expected, dtype=np.float64)
    if actual.shape != expected.shape:
        return False
    both_nan = np.isnan(actual) & np.isnan(expected)
    same = (actual == expected) & (np.signbit(actual) == np.signbit(expected))
    return bool(np.all(both_nan | same))


def first_difference(actual, expected):
    """Where two columns differ first, for the failure message."""
    for b, (a, e) in enumerate(zip(actual, expected)):
        if not same_bits([a], [e]):
            return f"entry {b}: {a!r} != {e!r}"
    return f"shapes {np.shape(actual)} and {np.shape(expected)}"


def assert_same_bits(actual, expected, what):
    assert same_bits(actual, expected), f"{what}: {first_difference(actual, expected)}"


# The columns of `vesk freq --csv` that vesk.FrequencyResponse holds.
ALL_COLUMNS = "level,phase,delay,zin,abcd"


def assert_frequency_columns(response, columns):
    """Every array of the response against the CSV's columns, bit for bit."""
    assert_same_bits(response.frequency_hz, columns["frequency_hz"], "frequency_hz")
    assert_same_bits(response.level_db, columns["level_db"], "level_db")
    assert_same_bits(response.phase_deg, columns["phase_deg"], "phase_deg")
    assert_same_bits(response.group_delay_s, columns["group_delay_s"], "group_delay_s")
    assert_same_bits(response.zin.real, columns["zin_real_ohm"], "zin real")
    assert_same_bits(response.zin.imag, columns["zin_imag_ohm"], "zin imag")
    for entry, (row, column) in zip("abcd", [(0, 0), (0, 1), (1, 0), (1, 1)]):
        assert_same_bits(response.abcd[:, row, column].real, columns[f"{entry}_re"], f"{entry}_re")
        assert_same_bits(response.abcd[:, row, column].imag, columns[f"{entry}_im"], f"{entry}_im")


def assert_touchstone_s_parameters(s, touchstone):
    """The n x 2 x 2 S-parameters against the rows of a Touchstone file's text."""
    rows = np.array([[float(word) for word in line.split()] for line in touchstone.splitlines()
                     if not line.startswith(("!", "#"))])
    for i, (row, column) in enumerate([(0, 0), (1, 0), (0, 1), (1, 1)]):  # S11 S21 S12 S22
        assert_same_bits(s[:, row, column].real, rows[:, 1 + 2 * i], f"S{row + 1}{column + 1} re")
        assert_same_bits(s[:, row, column].imag, rows[:, 2 + 2 * i], f"S{row + 1}{column + 1} im")


@pytest.fixture(scope="session")
def large_files(tmp_path_factory):
    """The largest inputs: 1000 sections of every kind, and 100000 samples."""
    folder = tmp_path_factory.mktemp("large")
    settings = "f_min 10\nf_max 100000\nY_max 120\nY_memori 20\ngain_hosei 0\nsampling_period 1\n"
    sections = folder / "sections.txt"
    sections.write_text(settings + "".join(
        f"begin\ntype {i % 8 + 1}\nR 50\nL1 1e-3\nC1 1e-6\nend\n" for i in range(1000)))
    samples = folder / "samples.txt"
    samples.write_text(
        settings
        + "begin\ntype 2\nR 50\nend\nbegin\ntype 4\nL1 1e-3\nend\nbegin\ntype 3\nC1 1e-6\nend\n"
        + "begin\ntype 1\nR 50\nend\nbegin_hakei_data\n"
        + "".join("1\n" if (n // 500) % 2 == 0 else "-1\n" for n in range(100000))
        + "end\n")
    return {"sections": sections, "samples": samples}
