"""Every number of vesk.freq and vesk.wave equals the command line's
(`vesk freq --csv`, `--touchstone`, `vesk wave --csv`) bit for bit."""

import warnings

import pytest

import vesk
from conftest import (AGREEMENT_FILES, ALL_COLUMNS, assert_frequency_columns, assert_same_bits,
                      assert_touchstone_s_parameters, csv_columns, run_vesk)

LOG_SWEEP = (10.0, 1e6, 2001)


def read_quietly(path):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", vesk.VeskWarning)
        return vesk.read(path)


def freq_quietly(circuit, *args, **kwargs):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", vesk.VeskWarning)
        return vesk.freq(circuit, *args, **kwargs)


def cli_csv(*args):
    run = run_vesk(*args, "--csv", "-")
    assert run.returncode == 0, run.stderr
    return csv_columns(run.stdout)


@pytest.fixture(params=AGREEMENT_FILES + ["sections", "samples"],
                ids=lambda p: getattr(p, "name", p))
def circuit_file(request, large_files):
    """Each circuit file of the agreement, the largest inputs last."""
    return large_files.get(request.param, request.param)


def test_freq_over_the_files_sweep_equals_the_command_line(circuit_file):
    columns = cli_csv("freq", circuit_file, "--columns", ALL_COLUMNS)
    assert_frequency_columns(freq_quietly(read_quietly(circuit_file)), columns)


def test_freq_over_a_log_sweep_equals_the_command_line(circuit_file):
    start, stop, points = LOG_SWEEP
    columns = cli_csv("freq", circuit_file, "--columns", ALL_COLUMNS, "--sweep", "log",
                      "--from", start, "--to", stop, "--points", points)
    f = vesk.sweep(start, stop, points, log=True)
    assert_frequency_columns(freq_quietly(read_quietly(circuit_file), f), columns)


@pytest.mark.parametrize("start, stop, points", [(0.0, 5e4, 777), (9e4, 3.0, 2), (-100.0, 100.0, 1001)])
def test_sweep_gives_the_command_lines_linear_points(start, stop, points):
    columns = cli_csv("freq", AGREEMENT_FILES[0], "--from", start, "--to", stop, "--points", points)
    assert_same_bits(vesk.sweep(start, stop, points), columns["frequency_hz"], "frequency_hz")


@pytest.mark.parametrize("z0", [50.0, 75.0, 1e-3])
def test_s_parameters_equal_the_touchstone_file(circuit_file, z0):
    run = run_vesk("freq", circuit_file, "--touchstone", "-", "--z0", z0)
    if "--touchstone needs a sweep whose frequencies rise" in run.stderr:
        pytest.skip("the file's sweep falls, which a Touchstone file cannot hold")
    assert run.returncode == 0, run.stderr
    assert_touchstone_s_parameters(freq_quietly(read_quietly(circuit_file), z0=z0).s, run.stdout)


def test_wave_equals_the_command_line(circuit_file):
    run = run_vesk("wave", circuit_file, "--csv", "-")
    circuit = read_quietly(circuit_file)
    if run.returncode != 0:
        with pytest.raises(vesk.RefusedError) as refused, warnings.catch_warnings():
            warnings.simplefilter("ignore", vesk.VeskWarning)
            vesk.wave(circuit)
        assert str(refused.value) == run.stderr.splitlines()[-1]
        return
    columns = csv_columns(run.stdout)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", vesk.VeskWarning)
        t, x, y = vesk.wave(circuit)
    assert_same_bits(t, columns["time_us"], "time_us")
    assert_same_bits(x, columns["input"], "input")
    assert_same_bits(y, columns["output"], "output")


def test_a_changed_section_is_analysed_as_the_file_written_with_it(tmp_path):
    circuit = vesk.read(AGREEMENT_FILES[0])
    circuit.sections[2].L1 *= 1.05
    circuit.settings.gain_hosei = 3.0
    changed = tmp_path / "changed.txt"
    circuit.write(changed)
    assert_frequency_columns(vesk.freq(circuit), cli_csv("freq", changed, "--columns", ALL_COLUMNS))
