"""Vesk: passive ladder networks from Python.

Vesk analyses a ladder of series and shunt sections (R, L, C, L-C pairs) read
from a circuit file. This module calls the same core as the ``vesk`` program,
so its numbers equal the command line's bit for bit, without a process or CSV
in between.

    import numpy as np, vesk
    c = vesk.read("examples/butterworth_lowpass.txt")   # vesk.Circuit
    c.sections[2].L1 *= 1.05                             # circuits are values one may change
    f = vesk.sweep(10, 1e6, 2001, log=True)              # the command line's points
    r = vesk.freq(c, f)                                  # r.level_db, r.phase_deg, r.group_delay_s,
                                                         # r.zin, r.abcd, r.s (numpy arrays)
    t, x, y = vesk.wave(c)                               # time in microseconds, input, output
    c.write("out.txt")                                   # vesk.read("out.txt") == c
    net = vesk.to_network(c, f, z0=50)                   # a skrf.Network (needs scikit-rf)
    d = vesk.design("chebyshev", "lowpass", order=5, cutoff=1e3, ripple=0.5)   # a vesk.Circuit
    vesk.check_spec(d, "spec.txt").passed                # each limit line: worst value, margin
    vesk.yield_(d, "spec.txt", runs=1000, seed=1)        # Monte Carlo yield of toleranced parts

What the command line refuses raises vesk.RefusedError (a ValueError) with the
message it prints; what it warns about is a warning of class vesk.VeskWarning.
Arguments of the wrong type raise TypeError. The analyses, the design, the
check and the yield release the GIL, so threads work side by side.
"""

from vesk._vesk import (
    Circuit,
    FrequencyResponse,
    LimitResult,
    RefusedError,
    RunTable,
    Section,
    Settings,
    SpecResult,
    VeskWarning,
    WaveResponse,
    WorstCaseLine,
    WorstCaseResult,
    YieldResult,
    check_spec,
    design,
    freq,
    read,
    sweep,
    wave,
    yield_,
)

__all__ = [
    "Circuit",
    "FrequencyResponse",
    "LimitResult",
    "RefusedError",
    "RunTable",
    "Section",
    "Settings",
    "SpecResult",
    "VeskWarning",
    "WaveResponse",
    "WorstCaseLine",
    "WorstCaseResult",
    "YieldResult",
    "check_spec",
    "design",
    "freq",
    "read",
    "sweep",
    "to_network",
    "wave",
    "yield_",
]


def to_network(circuit, f=None, z0=50.0, name=None):
    """The circuit's S-parameters at the frequencies f as a skrf.Network.

    f and z0 are those of vesk.freq; the network's name is the circuit's
    source unless name is given. Needs scikit-rf (Debian: python3-scikit-rf);
    raises ImportError naming it when it is not installed.
    """
    try:
        import skrf
    except ImportError as error:
        raise ImportError(
            "vesk.to_network needs scikit-rf (pip install scikit-rf, or the Debian "
            "package python3-scikit-rf)", name="skrf") from error
    response = freq(circuit, f, z0)
    frequency = skrf.Frequency.from_f(response.frequency_hz, unit="hz")
    return skrf.Network(frequency=frequency, s=response.s, z0=z0,
                        name=circuit.source if name is None else name)

