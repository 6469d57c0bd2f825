#!/usr/bin/env python3
"""The fifth-order Butterworth low-pass with its first inductor changed from
-30 % to +30 %: the level and the group delay of each, one curve per value.

    PYTHONPATH=build/release/python python3 examples/inductor_sweep.py [OUT.png]

writes the family of curves to OUT.png (docs/inductor_sweep.png by default).
"""

import sys
from pathlib import Path

import matplotlib

matplotlib.use("Agg")  # no display needed
import matplotlib.pyplot as plt
import numpy as np

import vesk

here = Path(__file__).resolve().parent
out = Path(sys.argv[1]) if len(sys.argv) > 1 else here.parent / "docs" / "inductor_sweep.png"

circuit = vesk.read(here / "butterworth_lowpass.txt")
inductor = 2  # sections: source R, C, L, C, L, C, load R
nominal = circuit.sections[inductor].L1
f = vesk.sweep(100, 1e4, 2001, log=True)

figure, (level_axes, delay_axes) = plt.subplots(2, 1, sharex=True, figsize=(8, 7))
colours = plt.cm.viridis(np.linspace(0.0, 0.9, 7))
for factor, colour in zip(np.linspace(0.7, 1.3, 7), colours):
    circuit.sections[inductor].L1 = nominal * factor
    response = vesk.freq(circuit, f)
    label = f"L = {circuit.sections[inductor].L1 * 1e3:.2f} mH"
    level_axes.semilogx(f, response.level_db, color=colour, label=label)
    delay_axes.semilogx(f, response.group_delay_s * 1e3, color=colour)

level_axes.set(ylabel="level 20·log10|A| (dB)", ylim=(-2, 60),
               title="Butterworth low-pass, 1 kHz: its first inductor from -30 % to +30 %")
level_axes.legend(fontsize="small", loc="upper left")
delay_axes.set(xlabel="frequency (Hz)", ylabel="group delay (ms)")
for axes in (level_axes, delay_axes):
    axes.grid(True, which="both", alpha=0.3)
figure.tight_layout()
figure.savefig(out, dpi=80)
print(f"wrote {out}")
