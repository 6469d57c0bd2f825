"""vesk.check_limits and vesk.yield_ against `vesk check --spec --json` and
`vesk yield`: the same numbers bit for bit, the same refusals."""

import json
import re

import numpy as np
import pytest

import vesk
from conftest import SOURCE_DIR, as_command_line_words, assert_same_bits, run_vesk

CIRCUIT = SOURCE_DIR / "examples/chebyshev_lowpass.txt"
LIMITS = SOURCE_DIR / "examples/chebyshev_lowpass.limits"
# A 50 ohm source and a 100 ohm load, whose return loss and VSWR between
# those ends differ from those at ports of any one z0.
UNEQUAL_ENDS = SOURCE_DIR / "tests/data/cli/unequal_ends.txt"
UNEQUAL_ENDS_LIMITS = SOURCE_DIR / "tests/data/cli/unequal_ends.limits"
# Limit lines it meets in some runs of --tolerance L=5%,C=5% only.
UNEQUAL_ENDS_YIELD_LIMITS = SOURCE_DIR / "python/tests/data/unequal_ends_yield.limits"
NO_ENDS = SOURCE_DIR / "tests/data/parts/no_ends.txt"
NUMBER_FIELDS = ("limit", "from_hz", "to_hz", "worst", "at_hz", "margin")


def json_number(value):
    """A number of check's JSON, where infinities and NaN are words."""
    return float(value) if isinstance(value, str) else value


def assert_same_number(actual, expected, what):
    assert_same_bits(np.array([actual]), np.array([expected]), what)


@pytest.fixture
def failing_circuit(tmp_path):
    """The example with every inductor 30 % high: its passband edge drops
    below the limit lines' bands."""
    circuit = vesk.read(CIRCUIT)
    for section in circuit.sections:
        section.L1 *= 1.3
    path = tmp_path / "detuned.txt"
    circuit.write(path)
    return path


# (circuit, limit file, keywords of vesk.check_limits, the command line's options)
CHECKS = [
    ("example", LIMITS, dict(z0=50.0), ["--z0", "50"]),
    ("example", LIMITS, dict(z0=75.0), ["--z0", "75"]),
    ("detuned", LIMITS, dict(z0=50.0), ["--z0", "50"]),
    ("detuned", LIMITS, dict(z0=75.0), ["--z0", "75"]),
    ("example", LIMITS, dict(terminations=True), ["--terminations"]),
    ("unequal ends", UNEQUAL_ENDS_LIMITS, dict(), []),
    ("unequal ends", UNEQUAL_ENDS_LIMITS, dict(terminations=True), ["--terminations"]),
]


@pytest.mark.parametrize("which, limit_file, keywords, options", CHECKS,
                         ids=[f"{which} {' '.join(options)}" for which, _, _, options in CHECKS])
def test_check_limits_equals_the_json_of_check(which, limit_file, keywords, options, failing_circuit):
    path = {"example": CIRCUIT, "detuned": failing_circuit, "unequal ends": UNEQUAL_ENDS}[which]
    cli = run_vesk("check", path, "--spec", limit_file, *options, "--json")
    expected = json.loads(cli.stdout)
    result = vesk.check_limits(vesk.read(path), limit_file, **keywords)
    assert result.passed == expected["pass"] and cli.returncode == (0 if result.passed else 3)
    assert len(result.lines) == len(expected["lines"])
    for line, want in zip(result.lines, expected["lines"]):
        assert (line.line, line.quantity, line.bound, line.passed) == (
            want["line"], want["quantity"], want["bound"], want["pass"])
        for field in NUMBER_FIELDS:
            assert_same_number(getattr(line, field), json_number(want[field]), f"line {line.line} {field}")
    assert which != "detuned" or not result.passed


def test_terminations_read_the_ports_between_the_end_resistors():
    circuit = vesk.read(UNEQUAL_ENDS)
    between_ends = vesk.check_limits(circuit, UNEQUAL_ENDS_LIMITS, terminations=True)
    for z0 in (None, 50.0, 100.0):
        at_z0 = vesk.check_limits(circuit, UNEQUAL_ENDS_LIMITS, z0)
        assert [line.worst for line in at_z0.lines if line.quantity in ("return_loss", "vswr")] != [
            line.worst for line in between_ends.lines if line.quantity in ("return_loss", "vswr")]
        assert [line.worst for line in at_z0.lines if line.quantity == "level"] == [
            line.worst for line in between_ends.lines if line.quantity == "level"]


def test_check_limits_refuses_what_check_refuses(tmp_path):
    circuit = vesk.read(CIRCUIT)
    missing = tmp_path / "missing.limits"
    cli = run_vesk("check", CIRCUIT, "--spec", missing)
    with pytest.raises(vesk.RefusedError) as raised:
        vesk.check_limits(circuit, missing)
    assert str(raised.value) == cli.stderr.splitlines()[0]

    bad = tmp_path / "bad.limits"
    bad.write_text("level max 1 from 0 to 1k\nlevel sideways 3 from 0 to 1k\n")
    cli = run_vesk("check", CIRCUIT, "--spec", bad)
    with pytest.raises(vesk.RefusedError) as raised:
        vesk.check_limits(circuit, bad)
    assert str(raised.value) == cli.stderr.splitlines()[0] and ":2:" in str(raised.value)

    circuit.sections[1].kind = 9
    with pytest.raises(vesk.RefusedError, match="9"):
        vesk.check_limits(circuit, LIMITS)
    with pytest.raises(ValueError, match="z0"):
        vesk.check_limits(vesk.read(CIRCUIT), LIMITS, z0=0.0)


def limit_file_refusal(command, *arguments):
    """The first line of the command line's refusal, without its program name."""
    run = run_vesk(command, *arguments)
    assert run.returncode in (1, 2), run.stderr
    return run.stderr.splitlines()[0].removeprefix("vesk: ")


def check_or_yield(command):
    return vesk.check_limits if command == "check" else vesk.yield_


@pytest.mark.parametrize("command", ["check", "yield"])
def test_z0_with_terminations_is_refused_as_the_command_line_refuses_it(command):
    message = "z0 and terminations both set the ports: terminations takes the file's end resistors"
    with pytest.raises(ValueError) as raised:
        check_or_yield(command)(vesk.read(UNEQUAL_ENDS), UNEQUAL_ENDS_LIMITS, z0=50.0, terminations=True)
    assert str(raised.value) == message and not isinstance(raised.value, vesk.RefusedError)
    cli = limit_file_refusal(command, UNEQUAL_ENDS, "--spec", UNEQUAL_ENDS_LIMITS, "--z0", "50", "--terminations")
    assert cli == as_command_line_words(message)


@pytest.mark.parametrize("command", ["check", "yield"])
@pytest.mark.parametrize("which", ["no ends", "bad type"])
def test_terminations_without_such_ends_raise_the_command_lines_refusal(command, which, tmp_path):
    path = NO_ENDS
    if which == "bad type":  # told first, as the command line tells it
        path = tmp_path / "bad_type.txt"
        path.write_text(NO_ENDS.read_text().replace("type 3", "type 12"))
    with pytest.raises(vesk.RefusedError) as refused:
        check_or_yield(command)(vesk.read(path), tmp_path / "missing.limits", terminations=True)
    assert str(refused.value) == limit_file_refusal(command, path, "--spec", tmp_path / "missing.limits", "--terminations")
    assert ("type 12" in str(refused.value)) == (which == "bad type")


def summary_of(text):
    """The numbers of yield's summary: runs, passes, the interval's words and
    the rows of its limit line table."""
    rows = {line.split()[0]: line.split(None, 1)[1] for line in text.splitlines() if line.strip()}
    interval = re.search(r"interval (\S+) % to (\S+) %", rows["yield"]).groups()
    lines = [line.split() for line in text.splitlines() if re.match(r"\d+ ", line)]
    return int(rows["runs"]), int(rows["passes"]), rows["yield"].split()[0], interval, int(rows["worst"].split()[1]), lines


def percent(fraction):
    return f"{100.0 * fraction:.2f}"


# (circuit, limit file, keywords of vesk.yield_, the command line's options)
YIELDS = [
    (CIRCUIT, LIMITS, dict(runs=2000, tolerance="L=2%,C=2%"), ["--runs", "2000", "--tolerance", "L=2%,C=2%"]),
    (CIRCUIT, LIMITS, dict(runs=500, seed=7, distribution="normal", tolerance="L=5%,C=5%"),
     ["--runs", "500", "--seed", "7", "--distribution", "normal", "--tolerance", "L=5%,C=5%"]),
    (CIRCUIT, LIMITS, dict(runs=300, seed=3, tolerance="L=1%,C=10%", z0=75.0),
     ["--runs", "300", "--seed", "3", "--tolerance", "L=1%,C=10%", "--z0", "75"]),
    (UNEQUAL_ENDS, UNEQUAL_ENDS_YIELD_LIMITS, dict(runs=300, tolerance="L=5%,C=5%", terminations=True),
     ["--runs", "300", "--tolerance", "L=5%,C=5%", "--terminations"]),
]


@pytest.mark.parametrize("circuit, limit_file, keywords, options", YIELDS, ids=range(len(YIELDS)))
def test_yield_equals_the_command_lines_yield(circuit, limit_file, keywords, options, tmp_path):
    csv = tmp_path / "runs.csv"
    cli = run_vesk("yield", circuit, "--spec", limit_file, *options, "--csv", csv)
    assert cli.returncode == 0
    runs, passes, yield_words, interval, worst_run, lines = summary_of(cli.stdout)
    result = vesk.yield_(vesk.read(circuit), limit_file, table=True, **keywords)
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
    result = vesk.yield_(vesk.read(CIRCUIT), LIMITS, runs=10, tolerance="L=2%")
    assert result.table is None and result.runs == 10


@pytest.mark.parametrize("circuit, limit_file, keywords, options", [
    (CIRCUIT, LIMITS, dict(), []),
    (UNEQUAL_ENDS, UNEQUAL_ENDS_LIMITS, dict(terminations=True), ["--terminations"]),
], ids=["z0", "terminations"])
def test_worst_case_equals_the_command_lines_corners(circuit, limit_file, keywords, options):
    cli = run_vesk("yield", circuit, "--spec", limit_file, "--tolerance", "L=2%,C=2%", "--worst-case", *options)
    result = vesk.yield_(vesk.read(circuit), limit_file, tolerance="L=2%,C=2%", worst_case=True, **keywords)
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
        vesk.yield_(vesk.read(CIRCUIT), LIMITS, **keywords)
