"""Every number of vesk.freq and vesk.wave equals the command line's
(`vesk freq --csv`, `--touchstone`, `vesk wave --csv`) bit for bit."""

import warnings

import numpy as np
import pytest

import vesk
from conftest import AGREEMENT_FILES, assert_same_bits, csv_columns, run_vesk

ALL_COLUMNS = "level,phase,delay,zin,abcd"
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


def assert_frequency_columns(response, columns):
    assert_same_bits(response.frequency_hz, columns["frequency_hz"], "frequency_hz")
    assert_same_bits(response.level_db, columns["level_db"], "level_db")
    assert_same_bits(response.phase_deg, columns["phase_deg"], "phase_deg")
    assert_same_bits(response.group_delay_s, columns["group_delay_s"], "group_delay_s")
    assert_same_bits(response.zin.real, columns["zin_real_ohm"], "zin real")
    assert_same_bits(response.zin.imag, columns["zin_imag_ohm"], "zin imag")
    for entry, (row, column) in zip("abcd", [(0, 0), (0, 1), (1, 0), (1, 1)]):
        assert_same_bits(response.abcd[:, row, column].real, columns[f"{entry}_re"], f"{entry}_re")
        assert_same_bits(response.abcd[:, row, column].imag, columns[f"{entry}_im"], f"{entry}_im")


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
    rows = np.array([[float(word) for word in line.split()] for line in run.stdout.splitlines()
                     if not line.startswith(("!", "#"))])
    s = freq_quietly(read_quietly(circuit_file), z0=z0).s
    for i, (row, column) in enumerate([(0, 0), (1, 0), (0, 1), (1, 1)]):  # S11 S21 S12 S22
        assert_same_bits(s[:, row, column].real, rows[:, 1 + 2 * i], f"S{row + 1}{column + 1} re")
        assert_same_bits(s[:, row, column].imag, rows[:, 2 + 2 * i], f"S{row + 1}{column + 1} im")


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
