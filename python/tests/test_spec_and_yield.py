"""vesk.check_spec and vesk.yield_ against `vesk check --spec --json` and
`vesk yield`: the same numbers bit for bit, the same refusals."""

import json
import re

import numpy as np
import pytest

import vesk
from conftest import SOURCE_DIR, assert_same_bits, run_vesk

CIRCUIT = SOURCE_DIR / "examples/chebyshev_lowpass.txt"
SPEC = SOURCE_DIR / "examples/chebyshev_lowpass.spec"
NUMBER_FIELDS = ("limit", "from_hz", "to_hz", "worst", "at_hz", "margin")


def json_number(value):
    """A number of check's JSON, where infinities and NaN are words."""
    return float(value) if isinstance(value, str) else value


def assert_same_number(actual, expected, what):
    assert_same_bits(np.array([actual]), np.array([expected]), what)


@pytest.fixture
def failing_circuit(tmp_path):
    """The example with every inductor 30 % high, written without its Q
    annotations: its passband edge drops below the limit lines' bands."""
    circuit = vesk.read(CIRCUIT)
    for section in circuit.sections:
        section.L1 *= 1.3
    path = tmp_path / "detuned.txt"
    circuit.write(path)
    return path


@pytest.mark.parametrize("z0", [50.0, 75.0])
@pytest.mark.parametrize("which", ["example", "detuned"])
def test_check_spec_equals_the_json_of_check(which, z0, failing_circuit, tmp_path):
    path = CIRCUIT if which == "example" else failing_circuit
    cli = run_vesk("check", path, "--spec", SPEC, "--z0", z0, "--json")
    expected = json.loads(cli.stdout)
    result = vesk.check_spec(vesk.read(path), SPEC, z0=z0)
    assert result.passed == expected["pass"] and cli.returncode == (0 if result.passed else 3)
    assert len(result.lines) == len(expected["lines"])
    for line, want in zip(result.lines, expected["lines"]):
        assert (line.line, line.quantity, line.bound, line.passed) == (
            want["line"], want["quantity"], want["bound"], want["pass"])
        for field in NUMBER_FIELDS:
            assert_same_number(getattr(line, field), json_number(want[field]), f"line {line.line} {field}")
    assert which == "example" or not result.passed


def test_check_spec_refuses_what_check_refuses(tmp_path):
    circuit = vesk.read(CIRCUIT)
    missing = tmp_path / "missing.spec"
    cli = run_vesk("check", CIRCUIT, "--spec", missing)
    with pytest.raises(vesk.RefusedError) as raised:
        vesk.check_spec(circuit, missing)
    assert str(raised.value) == cli.stderr.splitlines()[0]

    bad = tmp_path / "bad.spec"
    bad.write_text("level max 1 from 0 to 1k\nlevel sideways 3 from 0 to 1k\n")
    cli = run_vesk("check", CIRCUIT, "--spec", bad)
    with pytest.raises(vesk.RefusedError) as raised:
        vesk.check_spec(circuit, bad)
    assert str(raised.value) == cli.stderr.splitlines()[0] and ":2:" in str(raised.value)

    circuit.sections[1].kind = 9
    with pytest.raises(vesk.RefusedError, match="9"):
        vesk.check_spec(circuit, SPEC)
    with pytest.raises(ValueError, match="z0"):
        vesk.check_spec(vesk.read(CIRCUIT), SPEC, z0=0.0)


def summary_of(text):
    """The numbers of yield's summary: runs, passes, the interval's words and
    the rows of its limit line table."""
    rows = {line.split()[0]: line.split(None, 1)[1] for line in text.splitlines() if line.strip()}
    interval = re.search(r"interval (\S+) % to (\S+) %", rows["yield"]).groups()
    lines = [line.split() for line in text.splitlines() if re.match(r"\d+ ", line)]
    return int(rows["runs"]), int(rows["passes"]), rows["yield"].split()[0], interval, int(rows["worst"].split()[1]), lines


def percent(fraction):
    return f"{100.0 * fraction:.2f}"


# (keywords of vesk.yield_, the command line's options)
YIELDS = [
    (dict(runs=2000, tolerance="L=2%,C=2%"), ["--runs", "2000", "--tolerance", "L=2%,C=2%"]),
    (dict(runs=500, seed=7, distribution="normal", tolerance="L=5%,C=5%"),
     ["--runs", "500", "--seed", "7", "--distribution", "normal", "--tolerance", "L=5%,C=5%"]),
    (dict(runs=300, seed=3, tolerance="L=1%,C=10%", z0=75.0),
     ["--runs", "300", "--seed", "3", "--tolerance", "L=1%,C=10%", "--z0", "75"]),
]


@pytest.mark.parametrize("keywords, options", YIELDS, ids=range(len(YIELDS)))
def test_yield_equals_the_command_lines_yield(keywords, options, tmp_path):
    csv = tmp_path / "runs.csv"
    cli = run_vesk("yield", CIRCUIT, "--spec", SPEC, *options, "--csv", csv)
    assert cli.returncode == 0
    runs, passes, yield_words, interval, worst_run, lines = summary_of(cli.stdout)
    result = vesk.yield_(vesk.read(CIRCUIT), SPEC, table=True, **keywords)
    assert (result.runs, result.passes, result.worst_run) == (runs, passes, worst_run)
    assert 0 < result.passes < result.runs
    assert f"{result.yield_percent:.2f}" == yield_words
    assert (percent(result.interval[0]), percent(result.interval[1])) == interval
    assert result.failures == [int(line[6]) for line in lines]
    for got, words in zip(result.worst_run_lines, lines):
        assert (got.line, got.quantity, got.bound) == (int(words[0]), words[1], words[2])
        assert_same_number(got.worst, float(words[7]), "worst run's worst")
        assert_same_number(got.at_hz, float(words[8]), "worst run's at_hz")
        assert got.passed == (words[9] == "pass")

    header, *rows = csv.read_text().splitlines()
    columns = np.array([[float(word) for word in row.split(",")] for row in rows])
    names = header.split(",")
    table = result.table
    assert np.array_equal(table.run, columns[:, 0]) and np.array_equal(table.passed, columns[:, 1] == 1)
    assert_same_bits(table.worst, columns[:, 2:2 + len(result.failures)], "worst per line")
    assert_same_bits(table.drawn, columns[:, 2 + len(result.failures):], "drawn values")
    assert result.values == names[2 + len(result.failures):]


def test_yield_keeps_no_table_unless_asked():
    result = vesk.yield_(vesk.read(CIRCUIT), SPEC, runs=10, tolerance="L=2%")
    assert result.table is None and result.runs == 10


def test_worst_case_equals_the_command_lines_corners():
    cli = run_vesk("yield", CIRCUIT, "--spec", SPEC, "--tolerance", "L=2%,C=2%", "--worst-case")
    result = vesk.yield_(vesk.read(CIRCUIT), SPEC, tolerance="L=2%,C=2%", worst_case=True)
    assert cli.returncode == (0 if result.passed else 3)
    assert cli.stdout.splitlines()[0].endswith(" ".join(result.values))
    rows = [line.split() for line in cli.stdout.splitlines() if re.match(r"\d+ ", line)]
    assert len(rows) == len(result.lines)
    for got, words in zip(result.lines, rows):
        assert got.nominal.line == int(words[0]) and got.corner == words[7]
        assert_same_number(got.nominal.worst, float(words[6]), "nominal")
        for value, word in zip((got.worst_case.worst, got.worst_case.at_hz, got.worst_case.margin), words[8:11]):
            assert_same_number(value, float(word), "worst case")
        assert got.worst_case.passed == (words[11] == "pass")


@pytest.mark.parametrize("keywords, message", [
    (dict(runs=0), "runs needs a whole number from 1 to 10000000"),
    (dict(runs=10_000_001), "runs needs"),
    (dict(distribution="gaussian"), "distribution needs uniform or normal"),
    (dict(tolerance="Q=1%"), "tolerance needs a comma-separated list"),
    (dict(z0=-50.0), "z0 needs"),
])
def test_yield_rejects_bad_arguments(keywords, message):
    with pytest.raises(ValueError, match=message):
        vesk.yield_(vesk.read(CIRCUIT), SPEC, **keywords)
