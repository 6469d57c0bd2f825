#!/usr/bin/python3
# Computes anew, outside vesk, the Bessel and Legendre prototype values that
# prototype_test.cpp compares with. Needs mpmath (Debian: python3-mpmath).
# Poles and reflection zeros by mpmath.polyroots at 300 digits, D and N by
# interpolation on the unit circle, the continued fraction in mpmath.
import mpmath as mp
mp.mp.dps = 300

def poly_mul(a, b):
    out = [mp.mpf(0)] * (len(a) + len(b) - 1)
    for i, x in enumerate(a):
        for j, y in enumerate(b):
            out[i + j] += x * y
    return out

def ev(p, s):  # p lowest first
    v = 0
    for c in reversed(p):
        v = v * s + c
    return v

def lhp_factor(q_of_w, lead, mirror):
    # q(w) lowest first; roots w -> s = -sqrt(w)
    zeros = 0
    while q_of_w[zeros] == 0:
        zeros += 1
    q = q_of_w[zeros:]
    roots = [mp.mpc(0)] * zeros
    if len(q) > 1:
        ws = mp.polyroots(list(reversed(q)), maxsteps=500, extraprec=300)
        for w in ws:
            s = -mp.sqrt(w)
            roots.append(-s if mirror else s)
    return lambda s: lead * mp.fprod([s - r for r in roots])

def synth(E, r, first_shunt=True):
    n = len(E) - 1
    lead = mp.sqrt(E[-1])
    K = 4 * r / (1 + r) ** 2
    qd = [(-1) ** k * E[k] for k in range(n + 1)]; qd[0] += 1
    qn = [(-1) ** k * E[k] for k in range(n + 1)]; qn[0] += (0 if r == 1 else 1 - K)
    rr = r if first_shunt else 1 / r
    refl = (1 - rr) / (1 + rr)
    D = lhp_factor(qd, lead, False)
    N = lhp_factor(qn, lead, refl < 0)
    # Coefficients of D and N by interpolation at n + 1 points of the unit circle.
    pts = [mp.expjpi(2 * mp.mpf(k) / (n + 1)) for k in range(n + 1)]
    def coeffs(P):
        vals = [P(z) for z in pts]
        return [(sum(vals[j] * pts[j] ** (-k) for j in range(n + 1)) / (n + 1)).real for k in range(n + 1)]
    d, nn = coeffs(D), coeffs(N)
    num = [a + b for a, b in zip(d, nn)]
    den = [a - b for a, b in zip(d, nn)][:-1]
    gs = []
    for k in range(n):
        g = num[-1] / den[-1]
        gs.append(g)
        rem = num[:]
        for i, c in enumerate(den):
            rem[i + 1] -= g * c
        rem = rem[:max(1, len(den) - 1)]
        num, den = den, rem
    return gs

def bessel_E(n):
    a = [mp.factorial(2 * n - k) / (2 ** (n - k) * mp.factorial(k) * mp.factorial(n - k)) for k in range(n + 1)]
    m = [a[k] * (-1) ** k for k in range(n + 1)]
    p = poly_mul(a, m)
    E = [(-1) ** k * p[2 * k] / a[0] ** 2 for k in range(n + 1)]
    E[0] = mp.mpf(0)
    w3 = mp.findroot(lambda w: ev(E, w) - 1, 1)
    return [E[k] * w3 ** k for k in range(n + 1)]

legendre_E = {
    3: [0, 1, -3, 3],
    4: [0, 0, 3, -8, 6],
    5: [0, 1, -8, 28, -40, 20],
}

for n in (3, 5, 7):
    print("bessel", n, "r=1", [mp.nstr(g, 17) for g in synth(bessel_E(n), mp.mpf(1))])
print("bessel", 4, "r=0.5", [mp.nstr(g, 17) for g in synth(bessel_E(4), mp.mpf(0.5))])
print("bessel", 5, "r=3 series", [mp.nstr(g, 17) for g in synth(bessel_E(5), mp.mpf(3), False)])
print("bessel", 5, "r=3 shunt", [mp.nstr(g, 17) for g in synth(bessel_E(5), mp.mpf(3), True)])
for n, E in legendre_E.items():
    E = [mp.mpf(c) for c in E]
    print("legendre", n, "r=1", [mp.nstr(g, 17) for g in synth(E, mp.mpf(1))])
print("legendre", 4, "r=0.25", [mp.nstr(g, 17) for g in synth([mp.mpf(c) for c in legendre_E[4]], mp.mpf(0.25))])
