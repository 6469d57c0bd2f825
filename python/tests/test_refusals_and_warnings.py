"""What the command line refuses raises vesk.RefusedError with its message;
what it warns about is a vesk.VeskWarning with its line; wrong types raise
TypeError."""

import warnings
from pathlib import Path

import numpy as np
import pytest

import vesk
from conftest import SOURCE_DIR, run_vesk

CLI_DATA = SOURCE_DIR / "tests/data/cli"
TEST_DATA = Path(__file__).parent / "data"


def analyse(function, path):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", vesk.VeskWarning)
        function(vesk.read(path))


@pytest.mark.parametrize("command, path, call", [
    ("freq", CLI_DATA / "malformed.txt", vesk.read),
    ("freq", CLI_DATA / "missing.txt", vesk.read),
    ("freq", SOURCE_DIR / "tests", vesk.read),
    ("freq", CLI_DATA / "bad_type.txt", lambda p: analyse(vesk.freq, p)),
    ("wave", CLI_DATA / "bad_type.txt", lambda p: analyse(vesk.wave, p)),
    ("wave", CLI_DATA / "resistive_divider.txt", lambda p: analyse(vesk.wave, p)),
    ("wave", CLI_DATA / "no_elements.txt", lambda p: analyse(vesk.wave, p)),
], ids=["malformed line", "missing file", "folder", "freq bad type", "wave bad type", "no samples",
        "no elements"])
def test_a_refusal_raises_with_the_command_lines_message(command, path, call):
    run = run_vesk(command, path, "--csv", "-")
    assert run.returncode == 1
    with pytest.raises(vesk.RefusedError) as refused:
        call(path)
    assert str(refused.value) == run.stderr.splitlines()[-1]
    assert isinstance(refused.value, ValueError)


@pytest.mark.parametrize("start, stop", [(-5.0, 100.0), (10.0, 0.0), (0.0, -1.0)])
def test_a_log_sweep_below_zero_hz_raises_the_command_lines_message(start, stop):
    run = run_vesk("freq", CLI_DATA / "resistive_divider.txt", "--sweep", "log", "--from", start, "--to", stop)
    assert run.returncode == 2
    with pytest.raises(vesk.RefusedError) as refused:
        vesk.sweep(start, stop, 11, log=True)
    assert str(refused.value) == run.stderr.splitlines()[0]


@pytest.mark.parametrize("call", [
    lambda: vesk.sweep(1.0, 2.0, 1),
    lambda: vesk.sweep(1.0, 2.0, 1000002),
    lambda: vesk.sweep(float("inf"), 2.0),
    lambda: vesk.sweep(1.0, float("nan")),
    lambda: vesk.freq(vesk.Circuit(), [1.0], z0=0.0),
    lambda: vesk.freq(vesk.Circuit(), [1.0], z0=float("inf")),
    lambda: vesk.freq(vesk.Circuit(), [[1.0, 2.0]]),
    lambda: vesk.Circuit(waveform=np.zeros((2, 2))),
], ids=["1 point", "too many points", "infinite start", "NaN stop", "z0 0", "z0 inf", "2-D f", "2-D waveform"])
def test_an_impossible_argument_raises_value_error(call):
    with pytest.raises(ValueError):
        call()


def test_a_value_a_file_cannot_hold_is_refused_on_writing(tmp_path):
    circuit = vesk.Circuit(sections=[vesk.Section(2, R=50.0), vesk.Section(1, R=float("nan"))])
    with pytest.raises(vesk.RefusedError, match=r"^cannot write R of section 2: it is not a number \(NaN\)$"):
        circuit.write(tmp_path / "nan.txt")
    assert not (tmp_path / "nan.txt").exists()
    too_many = vesk.Circuit(sections=[vesk.Section(2)] * 1001)
    with pytest.raises(vesk.RefusedError, match="at most 1000"):
        too_many.write(tmp_path / "many.txt")


def test_a_file_that_cannot_be_written_raises_os_error(tmp_path):
    with pytest.raises(OSError, match="cannot write"):
        vesk.Circuit().write(tmp_path / "no such folder" / "c.txt")


@pytest.mark.parametrize("call", [
    lambda c: vesk.freq("circuit.txt"),
    lambda c: vesk.freq(c, "not numbers"),
    lambda c: vesk.freq(c, [object(), 1.0]),
    lambda c: vesk.freq(c, z0="50"),
    lambda c: vesk.wave(None),
    lambda c: vesk.read(3),
    lambda c: vesk.sweep("1", 2.0),
    lambda c: vesk.Section(1.5),
    lambda c: vesk.Section(2, R="50"),
    lambda c: vesk.Circuit(sections=[1, 2]),
    lambda c: vesk.Circuit(settings=3),
    lambda c: setattr(c, "sections", [vesk.Section(2), "R"]),
    lambda c: setattr(c.settings, "f_min", "10"),
    lambda c: setattr(c.sections[0], "kind", 2.5),
    lambda c: c.write(None),
], ids=["circuit str", "f str", "f object entry", "z0 str", "wave None", "read int", "sweep str", "kind float",
        "R str", "sections ints", "settings int", "sections assigned", "setting str", "kind set float",
        "write None"])
def test_a_wrong_type_raises_type_error(call):
    circuit = vesk.read(SOURCE_DIR / "examples/butterworth_lowpass.txt")
    with pytest.raises(TypeError):
        call(circuit)


def test_a_section_appended_that_is_no_section_is_caught_at_the_analysis():
    circuit = vesk.read(SOURCE_DIR / "examples/butterworth_lowpass.txt")
    circuit.sections.append(2.0)
    with pytest.raises(TypeError, match="vesk.Section objects, not float"):
        vesk.freq(circuit)


def cli_warnings(command, path):
    run = run_vesk(command, path, "--csv", "-")
    return [line for line in run.stderr.splitlines() if line]


@pytest.mark.parametrize("command, name, call", [
    ("freq", "leading_digits.txt", vesk.read),
    ("freq", "no_sweep_range.txt", lambda p: vesk.freq(vesk.read(p))),
    ("wave", "odd_samples.txt", lambda p: vesk.wave(vesk.read(p))),
], ids=["number words", "no frequency range", "odd sample count"])
def test_a_warning_of_the_command_line_is_a_vesk_warning(command, name, call):
    path = (CLI_DATA if name != "odd_samples.txt" else TEST_DATA) / name
    expected = cli_warnings(command, path)
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        try:
            call(path)
        except vesk.RefusedError as refused:
            expected.remove(str(refused))
    assert [str(w.message) for w in caught] == expected
    assert expected and all(w.category is vesk.VeskWarning for w in caught)


def test_a_warning_made_an_error_raises_it():
    with warnings.catch_warnings():
        warnings.simplefilter("error", vesk.VeskWarning)
        with pytest.raises(vesk.VeskWarning, match="'100Hz' is read as 100"):
            vesk.read(CLI_DATA / "leading_digits.txt")
