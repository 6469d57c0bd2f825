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
    r = vesk.freq(c, terminations=True, inductor_q=(80, 1e3))  # the options of `vesk freq`
    t, x, y = vesk.wave(c)                               # time in microseconds, input, output
    c.write("out.txt")                                   # Q, at, tol too: vesk.read("out.txt") == c
    net = vesk.to_network(c, f, z0=50)                   # a skrf.Network (needs scikit-rf)
    d = vesk.design("chebyshev", "lowpass", order=5, cutoff=1e3, ripple=0.5)   # a vesk.Circuit
    vesk.check_limits(d, "limit_file.txt").passed                # each limit line: worst value, margin
    vesk.check_limits(d, "limit_file.txt", terminations=True)    # return loss between the end resistors
    vesk.yield_(d, "limit_file.txt", runs=1000, seed=1)        # Monte Carlo yield of toleranced parts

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
    LimitsResult,
    VeskWarning,
    WaveResponse,
    WorstCaseLine,
    WorstCaseResult,
    YieldResult,
    check_limits,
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
    "LimitsResult",
    "VeskWarning",
    "WaveResponse",
    "WorstCaseLine",
    "WorstCaseResult",
    "YieldResult",
    "check_limits",
    "design",
    "freq",
    "read",
    "sweep",
    "to_network",
    "wave",
    "yield_",
]


def to_network(circuit, f=None, z0=None, name=None, *, terminations=False, inductor_q=None,
               capacitor_q=None, ideal=False):
    """The circuit's S-parameters at the frequencies f as a skrf.Network.

    f, z0 (None: 50 ohms), terminations, inductor_q, capacitor_q and ideal
    are those of vesk.freq; with terminations the network's port impedances
    are the end resistors. Its name is the circuit's source unless name is
    given. Needs scikit-rf (Debian: python3-scikit-rf); raises ImportError
    naming it when it is not installed.
    """
    try:
        import skrf
    except ImportError as error:
        raise ImportError(
            "vesk.to_network needs scikit-rf (pip install scikit-rf, or the Debian "
            "package python3-scikit-rf)", name="skrf") from error
    response = freq(circuit, f, z0=z0, terminations=terminations, inductor_q=inductor_q,
                    capacitor_q=capacitor_q, ideal=ideal)
    frequency = skrf.Frequency.from_f(response.frequency_hz, unit="hz")
    return skrf.Network(frequency=frequency, s=response.s, z0=list(response.ports),
                        name=circuit.source if name is None else name)
