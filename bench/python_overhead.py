#!/usr/bin/env python3
"""What the Python module costs over the core, and how two threads share the
machine, on the longest ladder: 1000 sections x 100001 frequencies.

    PYTHONPATH=build/release/python python3 bench/python_overhead.py \\
        [build/release/bench/vesk_bench_frequency_analysis_time] [REPEATS]

Prints, each the least of REPEATS runs (default 5), as wall-clock and as
processor time (which a busy machine disturbs less):
- core: the C++ program's AnalyseFrequency with the chain quantities, the
  work `vesk freq` does for the phase, delay, impedance and chain columns;
- vesk.freq: the same frequencies through the module, numpy arrays out, and
  the S-parameters besides; its ratio to the core's time;
- two threads: vesk.freq of two circuits in two threads at once, and its
  wall-clock ratio to one vesk.freq (1.0 when the threads run fully side by
  side on two free cores, 2.0 when one waits for the other), and the share
  of that time both threads were inside vesk.freq (0 if the GIL were held).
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
    """The least wall-clock and the least processor time of the runs."""
    walls, processors = [], []
    for _ in range(repeats):
        processor_start = time.process_time()
        start = time.perf_counter()
        work()
        walls.append(time.perf_counter() - start)
        processors.append(time.process_time() - processor_start)
    return min(walls), min(processors)


def in_two_threads(first, second):
    """Runs both at once; returns the share of the time both were at work,
    which is near 1 only when neither holds the GIL while it works, however
    busy the machine."""
    spans = []

    def timed(work):
        start = time.perf_counter()
        work()
        spans.append((start, time.perf_counter()))

    threads = [threading.Thread(target=timed, args=(work,)) for work in (first, second)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    (start_1, end_1), (start_2, end_2) = spans
    return max(0.0, min(end_1, end_2) - max(start_1, start_2)) / (max(end_1, end_2) - min(start_1, start_2))


def main():
    default_program = Path(__file__).resolve().parent.parent / "build/release/bench/vesk_bench_frequency_analysis_time"
    program = sys.argv[1] if len(sys.argv) > 1 else str(default_program)
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    one, other = longest_ladder(1e-3), longest_ladder(1.1e-3)
    f = vesk.sweep(one.settings.f_min, one.settings.f_max, POINTS)

    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "longest_ladder.txt"
        one.write(path)
        core = subprocess.run([program, str(path), str(POINTS), str(repeats)], check=True,
                              capture_output=True, text=True).stdout.split()
    core_wall, core_processor = map(float, core)
    wall, processor = fastest(repeats, lambda: vesk.freq(one, f))
    overlaps = []
    both, _ = fastest(repeats, lambda: overlaps.append(
        in_two_threads(lambda: vesk.freq(one, f), lambda: vesk.freq(other, f))))

    print(f"{SECTIONS} sections x {POINTS} points, least of {repeats} runs")
    print(f"core AnalyseFrequency:  {core_wall:.3f} s wall, {core_processor:.3f} s processor")
    print(f"vesk.freq:              {wall:.3f} s wall, {processor:.3f} s processor"
          f"  ({wall / core_wall:.3f} x and {processor / core_processor:.3f} x the core)")
    print(f"two threads, vesk.freq: {both:.3f} s wall  ({both / wall:.3f} x one),"
          f" both at work {min(overlaps):.0%} of the time")


if __name__ == "__main__":
    main()
