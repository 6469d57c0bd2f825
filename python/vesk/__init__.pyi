# Type stub of the package vesk, for editors and type checkers.
from collections.abc import Iterable
from os import PathLike
from typing import Any, Literal, NamedTuple

import numpy as np
import numpy.typing as npt

_Path = str | PathLike[str]
_Reals = npt.ArrayLike
_RealArray = npt.NDArray[np.float64]
_ComplexArray = npt.NDArray[np.complex128]
_Q = float | tuple[float, float]

class RefusedError(ValueError): ...
class VeskWarning(UserWarning): ...

class Settings:
    f_min: float
    f_max: float
    Y_max: float
    Y_memori: float
    gain_hosei: float
    sampling_period: float
    def __init__(self, f_min: float = 0.0, f_max: float = 0.0, Y_max: float = 0.0, Y_memori: float = 0.0,
                 gain_hosei: float = 0.0, sampling_period: float = 0.0) -> None: ...

class Section:
    kind: int
    R: float
    L1: float
    C1: float
    Q_L1: float
    Q_L1_at_hz: float
    Q_C1: float
    Q_C1_at_hz: float
    tol_R: float
    tol_L1: float
    tol_C1: float
    def __init__(self, kind: int, R: float = 0.0, L1: float = 0.0, C1: float = 0.0, Q_L1: float = ...,
                 Q_L1_at_hz: float = 0.0, Q_C1: float = ..., Q_C1_at_hz: float = 0.0, tol_R: float = 0.0,
                 tol_L1: float = 0.0, tol_C1: float = 0.0) -> None: ...

class Circuit:
    settings: Settings
    sections: list[Section]
    waveform: _RealArray
    source: str
    def __init__(self, settings: Settings | None = None, sections: Iterable[Section] = (),
                 waveform: _Reals = (), source: str = "<circuit>") -> None: ...
    def write(self, path: _Path) -> None: ...
    def copy(self) -> Circuit: ...

class FrequencyResponse:
    @property
    def frequency_hz(self) -> _RealArray: ...
    @property
    def level_db(self) -> _RealArray: ...
    @property
    def phase_deg(self) -> _RealArray: ...
    @property
    def group_delay_s(self) -> _RealArray: ...
    @property
    def zin(self) -> _ComplexArray: ...
    @property
    def abcd(self) -> _ComplexArray: ...
    @property
    def s(self) -> _ComplexArray: ...
    @property
    def z0(self) -> float: ...
    @property
    def ports(self) -> tuple[float, float]: ...
    def __len__(self) -> int: ...

class WaveResponse(NamedTuple):
    time_us: _RealArray
    input: _RealArray
    output: _RealArray

class LimitResult(NamedTuple):
    line: int
    quantity: str
    bound: str
    limit: float
    from_hz: float
    to_hz: float
    worst: float
    at_hz: float
    margin: float
    passed: bool

class LimitsResult(NamedTuple):
    passed: bool
    lines: list[LimitResult]

class RunTable(NamedTuple):
    run: npt.NDArray[np.int64]
    passed: npt.NDArray[np.bool_]
    worst: _RealArray
    drawn: _RealArray

class YieldResult(NamedTuple):
    runs: int
    passes: int
    yield_percent: float
    interval: tuple[float, float]
    failures: list[int]
    worst_run: int
    worst_run_lines: list[LimitResult]
    values: list[str]
    table: RunTable | None

class WorstCaseLine(NamedTuple):
    nominal: LimitResult
    corner: str
    worst_case: LimitResult

class WorstCaseResult(NamedTuple):
    passed: bool
    values: list[str]
    lines: list[WorstCaseLine]

def read(path: _Path) -> Circuit: ...
def sweep(start: float, stop: float, points: int = 1001, log: bool = False) -> _RealArray: ...
def freq(circuit: Circuit, f: _Reals | None = None, *, z0: float | None = ..., terminations: bool = False,
         inductor_q: _Q | None = None, capacitor_q: _Q | None = None, ideal: bool = False) -> FrequencyResponse: ...
def wave(circuit: Circuit, *, inductor_q: _Q | None = None, capacitor_q: _Q | None = None,
         ideal: bool = False) -> WaveResponse: ...
def to_network(circuit: Circuit, f: _Reals | None = None, z0: float | None = None, name: str | None = None, *,
               terminations: bool = False, inductor_q: _Q | None = None, capacitor_q: _Q | None = None,
               ideal: bool = False) -> Any: ...
def design(family: Literal["butterworth", "chebyshev", "bessel", "legendre", "elliptic"],
           kind: Literal["lowpass", "highpass", "bandpass", "bandstop"], order: int | None = None,
           stopband: float | None = None, attenuation: float | None = None, cutoff: float | None = None,
           center: float | None = None, bandwidth: float | None = None, ripple: float | None = None,
           source: float = 50.0, load: float | None = None,
           first: Literal["shunt", "series"] = "shunt") -> Circuit: ...
def check_limits(circuit: Circuit, limit_file_path: _Path, z0: float | None = ...,
               terminations: bool = False) -> LimitsResult: ...
def yield_(circuit: Circuit, limit_file_path: _Path, runs: int = 1000, seed: int = 1,
           distribution: Literal["uniform", "normal"] = "uniform", tolerance: str | None = None,
           worst_case: bool = False, z0: float | None = ..., table: bool = False,
           terminations: bool = False) -> YieldResult | WorstCaseResult: ...
