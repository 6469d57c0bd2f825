#!/usr/bin/env python3
"""What the Python module costs over the core, and how two threads share the
machine, on the longest ladder: 1000 sections x 100001 frequencies.

    PYTHONPATH=build/release/python python3 bench/python_overhead.py \\
        [build/release/bench/vesk_bench_frequency_analysis_time] [REPEATS]

Prints, each the fastest of REPEATS runs (default 5):
- core: the C++ program's AnalyseFrequency with the chain quantities, the
  work `vesk freq` does for the phase, delay, impedance and chain columns;
- vesk.freq: the same frequencies through the module, numpy arrays out, and
  the S-parameters besides; its ratio to the core's time;
- two threads: vesk.freq of two circuits in two threads at once, and its
  ratio to one vesk.freq (1.0 when the threads run fully side by side).
"""

import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

import vesk

POINTS = 100001
SECTIONS = 1000


def longest_ladder(inductance):
    """Every kind of section in turn, 1000 of them, as bench_records.h builds."""
    sections = [vesk.Section(i % 8 + 1, R=50.0, L1=inductance, C1=1e-6) for i in range(SECTIONS)]
    return vesk.Circuit(vesk.Settings(f_min=10.0, f_max=20000.0, Y_max=60.0, Y_memori=10.0), sections)


def fastest(repeats, work):
    times = []
    for _ in range(repeats):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return min(times)


def in_two_threads(first, second):
    threads = [threading.Thread(target=work) for work in (first, second)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()


def main():
    default_program = Path(__file__).resolve().parent.parent / "build/release/bench/vesk_bench_frequency_analysis_time"
    program = sys.argv[1] if len(sys.argv) > 1 else str(default_program)
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    one, other = longest_ladder(1e-3), longest_ladder(1.1e-3)
    f = vesk.sweep(one.settings.f_min, one.settings.f_max, POINTS)

    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "longest_ladder.txt"
        one.write(path)
        core = float(subprocess.run([program, str(path), str(POINTS), str(repeats)], check=True,
                                    capture_output=True, text=True).stdout)
    module = fastest(repeats, lambda: vesk.freq(one, f))
    both = fastest(repeats, lambda: in_two_threads(lambda: vesk.freq(one, f), lambda: vesk.freq(other, f)))

    print(f"{SECTIONS} sections x {POINTS} points, fastest of {repeats}")
    print(f"core AnalyseFrequency:  {core:.3f} s")
    print(f"vesk.freq:              {module:.3f} s  ({module / core:.3f} x the core)")
    print(f"two threads, vesk.freq: {both:.3f} s  ({both / module:.3f} x one)")


if __name__ == "__main__":
    main()
