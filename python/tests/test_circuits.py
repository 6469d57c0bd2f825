"""Circuits as values: read fresh, changed, copied, written and read back."""

import copy
import math

import numpy as np
import pytest

import vesk
from conftest import SOURCE_DIR, same_bits

EXAMPLE = SOURCE_DIR / "examples/butterworth_lowpass.txt"


def test_read_gives_the_files_values():
    circuit = vesk.read(EXAMPLE)
    assert circuit.settings == vesk.Settings(f_min=10.0, f_max=10000.0, Y_max=80.0, Y_memori=10.0,
                                             gain_hosei=6.0206, sampling_period=10.0)
    assert [s.kind for s in circuit.sections] == [2, 3, 4, 3, 4, 3, 1]
    assert circuit.sections[2] == vesk.Section(4, L1=12.8759e-3)
    assert repr(circuit.sections[2]) == "vesk.Section(kind=4, R=0.0, L1=0.0128759, C1=0.0)"
    assert circuit.waveform.dtype == np.float64 and circuit.waveform.shape == (200,)
    assert circuit.source == str(EXAMPLE)


def test_every_read_starts_from_a_fresh_record(tmp_path):
    vesk.read(EXAMPLE)
    sparse = tmp_path / "sparse.txt"
    sparse.write_text("f_max 5\nbegin\ntype 2\nend\n")
    circuit = vesk.read(sparse)
    assert circuit.settings == vesk.Settings(f_max=5.0)
    assert circuit.sections == [vesk.Section(2)]
    assert circuit.waveform.size == 0


def test_a_change_goes_into_the_circuit_and_no_other():
    circuit = vesk.read(EXAMPLE)
    other = vesk.read(EXAMPLE)
    twin = circuit.copy()
    circuit.sections[2].L1 *= 1.05
    circuit.settings.f_max = 2e4
    circuit.waveform[0] = -3.0
    assert circuit.sections[2].L1 == 12.8759e-3 * 1.05
    assert (circuit.settings.f_max, circuit.waveform[0]) == (2e4, -3.0)
    assert twin == other and copy.deepcopy(other) == other and circuit != other
    assert circuit != "circuit" and circuit.settings != 0 and circuit.sections[0] != None  # noqa: E711


@pytest.mark.parametrize("value", [0.0, -0.0, 5e-324, -1.7976931348623157e308, math.inf, -math.inf, 0.1, 1 / 3])
def test_write_and_read_give_back_every_value(tmp_path, value):
    sections = [vesk.Section(kind, R=value, L1=-value, C1=value) for kind in range(1, 9)]
    circuit = vesk.Circuit(vesk.Settings(value, value, value, value, value, value), sections,
                           [value, -value, 1.0])
    path = tmp_path / "c.txt"
    circuit.write(path)
    back = vesk.read(path)
    assert back == circuit
    assert same_bits([back.sections[0].R, back.settings.gain_hosei, back.waveform[1]], [value, value, -value])


def test_a_written_example_reads_back_equal(tmp_path):
    circuit = vesk.read(EXAMPLE)
    circuit.sections[2].L1 *= 1.05
    circuit.write(tmp_path / "out.txt")
    assert vesk.read(tmp_path / "out.txt") == circuit


def test_a_circuit_takes_any_array_like_as_its_waveform():
    expected = np.array([1.0, -1.0, 0.5])
    for samples in ([1, -1, 0.5], (1.0, -1.0, 0.5), np.array([1.0, -1.0, 0.5], dtype=np.float32),
                    np.array([[1.0, 9.0], [-1.0, 9.0], [0.5, 9.0]])[:, 0]):
        circuit = vesk.Circuit(waveform=samples)
        assert circuit.waveform.dtype == np.float64 and np.array_equal(circuit.waveform, expected)


def test_a_section_shows_the_attributes_of_a_real_part_when_set():
    section = vesk.Section(5, L1=1e-3, C1=1e-6, Q_L1=100.0, Q_L1_at_hz=1e3, tol_C1=0.05)
    assert repr(section) == ("vesk.Section(kind=5, R=0.0, L1=0.001, C1=1e-06, Q_L1=100.0, "
                             "Q_L1_at_hz=1000.0, tol_C1=0.05)")
    assert math.isinf(vesk.Section(5).Q_C1) and vesk.Section(5).tol_C1 == 0.0
