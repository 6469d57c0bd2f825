"""The module's arrays, threads, scikit-rf networks and documentation."""

import ast
import concurrent.futures
import inspect
import sys
from pathlib import Path

import numpy as np
import pytest

import vesk
from conftest import SOURCE_DIR, same_bits

EXAMPLE = SOURCE_DIR / "examples/butterworth_lowpass.txt"


@pytest.fixture
def circuit():
    return vesk.read(EXAMPLE)


def test_freq_gives_new_arrays_of_one_entry_per_frequency(circuit):
    f = vesk.sweep(10.0, 1e5, 301, log=True)
    response = vesk.freq(circuit, f)
    assert len(response) == 301 and response.z0 == 50.0
    for name, dtype, shape in [("frequency_hz", np.float64, (301,)), ("level_db", np.float64, (301,)),
                               ("phase_deg", np.float64, (301,)), ("group_delay_s", np.float64, (301,)),
                               ("zin", np.complex128, (301,)), ("abcd", np.complex128, (301, 2, 2)),
                               ("s", np.complex128, (301, 2, 2))]:
        array = getattr(response, name)
        assert (array.dtype, array.shape) == (dtype, shape), name
        assert not np.shares_memory(array, f), name
    assert np.array_equal(response.frequency_hz, f)
    assert np.array_equal(response.s[:, 0, 1], response.s[:, 1, 0])


def test_freq_takes_any_array_like_of_frequencies(circuit):
    expected = vesk.freq(circuit, np.array([100.0, 1000.0, 3000.0])).level_db
    for f in ([100, 1000, 3000], (100.0, 1e3, 3e3), np.array([100, 1000, 3000], dtype=np.int32),
              np.array([[100.0, 0.0], [1e3, 0.0], [3e3, 0.0]])[:, 0]):
        assert same_bits(vesk.freq(circuit, f).level_db, expected)


def test_frequencies_in_any_order_give_each_its_own_values(circuit):
    rising = vesk.freq(circuit, [10.0, 1e3, 5e4])
    falling = vesk.freq(circuit, [5e4, 1e3, 10.0])
    assert same_bits(falling.level_db, rising.level_db[::-1])
    assert np.array_equal(falling.abcd, rising.abcd[::-1])
    assert len(vesk.freq(circuit, [])) == 0


def test_two_threads_analyse_side_by_side_with_the_values_of_one(circuit):
    other = circuit.copy()
    other.sections[2].L1 *= 2.0
    f = vesk.sweep(10.0, 1e6, 20001, log=True)
    alone = [vesk.freq(c, f).phase_deg for c in (circuit, other)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        together = list(pool.map(lambda c: vesk.freq(c, f).phase_deg, [circuit, other] * 2))
    assert all(same_bits(t, a) for t, a in zip(together, alone * 2))
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        waves = list(pool.map(lambda c: vesk.wave(c).output, [circuit, other]))
    assert all(same_bits(w, vesk.wave(c).output) for w, c in zip(waves, (circuit, other)))


def test_to_network_holds_the_s_parameters(circuit):
    skrf = pytest.importorskip("skrf")
    f = vesk.sweep(10.0, 1e5, 101, log=True)
    network = vesk.to_network(circuit, f, z0=75.0)
    assert isinstance(network, skrf.Network)
    assert np.array_equal(network.f, f)
    assert np.array_equal(network.s, vesk.freq(circuit, f, z0=75.0).s)
    assert np.all(network.z0 == 75.0) and network.name == str(EXAMPLE)


def test_to_network_without_scikit_rf_names_it(circuit, monkeypatch):
    monkeypatch.setitem(sys.modules, "skrf", None)
    with pytest.raises(ImportError, match="scikit-rf"):
        vesk.to_network(circuit)


def test_every_public_name_has_its_documentation_and_its_stub_line():
    stub = ast.parse((Path(vesk.__file__).parent / "__init__.pyi").read_text())
    stubbed = {node.name for node in stub.body if isinstance(node, (ast.ClassDef, ast.FunctionDef))}
    assert stubbed == set(vesk.__all__)
    for name in vesk.__all__:
        thing = getattr(vesk, name)
        assert inspect.getdoc(thing) and len(inspect.getdoc(thing)) > 40, name
        assert thing.__module__ == "vesk", name
    assert "vesk.read" in inspect.getdoc(vesk)
