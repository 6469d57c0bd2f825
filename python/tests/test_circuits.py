"""Circuits as values: read fresh, changed, copied, written and read back."""

import copy
import math

import numpy as np
import pytest

import vesk
from conftest import SOURCE_DIR, run_vesk, same_bits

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


# Every annotation form: Q, Q at, tol, both in either order, on L1 and C1,
# Q inf and tol 0%.
ANNOTATED = SOURCE_DIR / "python/tests/data/every_annotation.txt"


def check_json(path):
    run = run_vesk("check", path, "--json")
    assert run.returncode == 0, run.stderr
    return run.stdout


def test_a_written_file_keeps_every_annotation(tmp_path):
    circuit = vesk.read(ANNOTATED)
    out = tmp_path / "out.txt"
    circuit.write(out)
    assert vesk.read(out) == circuit
    assert check_json(out) == check_json(ANNOTATED)


# (section, attribute, value, the L1, C1 or R line of that section in the written file)
CHANGES = [
    (6, "Q_L1", 80.0, "L1 0.022 Q 80 at 1e+06"),
    (6, "Q_L1_at_hz", 0.0, "L1 0.022 Q 50"),
    (0, "tol_R", 0.02, "R 50 tol 2%"),
    (1, "tol_C1", -1.0, "C1 1.2e-06 Q 400 tol 0%"),
    (1, "tol_C1", 0.0, "C1 1.2e-06 Q 400"),
    (1, "Q_C1", math.inf, "C1 1.2e-06 Q 1e999 tol 5%"),  # the file gave a Q: it stays one
    (5, "Q_C1", 250.0, "C1 1e-06 Q 250 tol 7.000000000000001%"),
    (5, "Q_C1_at_hz", 1e3, "C1 1e-06 Q 1e999 at 1000 tol 7.000000000000001%"),
    (4, "kind", 5, "L1 0.00047 tol 10%"),  # no longer the file's section: Q inf is no Q
]


@pytest.mark.parametrize("index, attribute, value, line", CHANGES,
                         ids=[f"{attribute}={value} in section {index + 1}" for index, attribute, value, _ in CHANGES])
def test_a_change_made_in_python_is_written(index, attribute, value, line, tmp_path):
    circuit = vesk.read(ANNOTATED)
    setattr(circuit.sections[index], attribute, value)
    out = tmp_path / "out.txt"
    circuit.write(out)
    assert vesk.read(out) == circuit
    blocks = out.read_text().split("begin\n")[1:]
    assert line in blocks[index].splitlines()


def test_a_new_section_is_written_with_its_losses_and_tolerances(tmp_path):
    circuit = vesk.read(ANNOTATED)
    circuit.sections.insert(1, vesk.Section(4, L1=1e-3, Q_L1=60.0, Q_L1_at_hz=2e3, tol_L1=0.05, tol_R=-1.0))
    out = tmp_path / "out.txt"
    circuit.write(out)
    assert vesk.read(out) == circuit
    assert "R 0 tol 0%\nL1 0.001 Q 60 at 2000 tol 5%\n" in out.read_text()


@pytest.mark.parametrize("attribute, value, reason", [
    ("Q_L1", 0.0, "a Q is a number above 0 (inf for lossless), not 0.0"),
    ("Q_C1", -80.0, "a Q is a number above 0 (inf for lossless), not -80.0"),
    ("Q_L1", math.nan, "a Q is a number above 0 (inf for lossless), not nan"),
    ("Q_L1_at_hz", -1e3, "Q holds at a finite number of hertz above 0, or 0 at every frequency, not -1000.0"),
    ("Q_C1_at_hz", math.inf, "Q holds at a finite number of hertz above 0, or 0 at every frequency, not inf"),
    ("tol_R", 1.0, "a tolerance is a fraction above 0 and below 1, 0 (none given) or -1 (exact), not 1.0"),
    ("tol_L1", -0.05, "a tolerance is a fraction above 0 and below 1, 0 (none given) or -1 (exact), not -0.05"),
    ("tol_C1", math.nan, "a tolerance is a fraction above 0 and below 1, 0 (none given) or -1 (exact), not nan"),
])
def test_a_loss_or_tolerance_no_annotation_states_is_refused(attribute, value, reason, tmp_path):
    circuit = vesk.read(ANNOTATED)
    setattr(circuit.sections[3], attribute, value)
    out = tmp_path / "out.txt"
    with pytest.raises(vesk.RefusedError) as refused:
        circuit.write(out)
    assert str(refused.value) == f"cannot write {attribute} of section 4: {reason}"
    assert not out.exists()


def test_a_tolerance_no_percentage_gives_is_written_as_the_nearest_with_a_warning(tmp_path):
    circuit = vesk.read(ANNOTATED)
    circuit.sections[5].tol_C1 = 0.013
    out = tmp_path / "out.txt"
    with pytest.warns(vesk.VeskWarning) as warned:
        circuit.write(out)
    assert [str(w.message) for w in warned] == [
        "tol_C1 of section 6 is 0.013, which no percentage gives: it is written as the nearest, "
        "which reads back as 0.013000000000000001"]
    assert vesk.read(out).sections[5].tol_C1 == 0.013000000000000001
    assert "C1 1e-06 tol 1.3%\n" in out.read_text()
