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

# Elliptic: the modulus from the nomes (mpmath.qfrom, mpmath.kfrom), R's zeros
# by mpmath.ellipfun('cd'), D by mpmath.polyroots, the ladder by zero
# shifting in mpmath, the transmission zeros taken in rising order.
def elliptic(n, ripple, att):
    eps = mp.sqrt(mp.power(10, mp.mpf(ripple) / 10) - 1)
    k1 = eps / mp.sqrt(mp.power(10, mp.mpf(att) / 10) - 1)
    k = mp.kfrom(q=mp.qfrom(k=k1) ** (mp.mpf(1) / n))
    K = mp.ellipk(k ** 2)
    zs = [mp.ellipfun('cd', (2 * i - 1) * K / n, m=k ** 2) for i in range(1, (n - 1) // 2 + 1)]
    R = lambda x: x * mp.fprod([(x * x - z * z) / (1 - k * k * z * z * x * x) for z in zs])
    c = 1 / R(mp.mpf(1))
    # In x^2: P = prod (1 - k^2 z^2 x^2)^2, A = P + eps^2 c^2 x^2 prod (x^2 - z^2)^2.
    P, Z = [mp.mpf(1)], [mp.mpf(1)]
    for z in zs:
        P = poly_mul(P, [mp.mpf(1), -k * k * z * z])
        Z = poly_mul(Z, [-z * z, mp.mpf(1)])
    P = poly_mul(P, P)
    X = [mp.mpf(0)] + poly_mul(Z, Z)
    A = [(P[i] if i < len(P) else 0) + eps * eps * c * c * X[i] for i in range(n + 1)]
    lead = mp.sqrt(A[-1])
    D = lhp_factor([(-1) ** i * A[i] for i in range(n + 1)], lead, False)
    N = lambda s: lead * s * mp.fprod([s * s + z * z for z in zs])
    pts = [mp.expjpi(2 * mp.mpf(j) / (n + 1)) for j in range(n + 1)]
    def coeffs(F):
        vals = [F(p) for p in pts]
        return [(sum(vals[j] * pts[j] ** (-i) for j in range(n + 1)) / (n + 1)).real for i in range(n + 1)]
    d, nn = coeffs(D), coeffs(N)
    num = [a + b for a, b in zip(d, nn)]
    den = [a - b for a, b in zip(d, nn)][:-1]
    def at(p, w):
        return sum(c * (1j * w) ** i for i, c in enumerate(p))
    def divide(p, w2):  # p / (s^2 + w2)
        rest, q = p[:], [mp.mpf(0)] * (len(p) - 2)
        for i in range(len(p) - 1, 1, -1):
            q[i - 2] = rest[i]
            rest[i - 2] -= w2 * rest[i]
        return q
    def less_s(p, a, q):  # p - a s q
        out = p[:] + [mp.mpf(0)] * max(0, len(q) + 1 - len(p))
        for i, c in enumerate(q):
            out[i + 1] -= a * c
        return out
    out = []
    for w in sorted(1 / (k * z) for z in zs):
        plain = (at(num, w) / at(den, w)).imag / w
        m = divide(less_s(num, plain, den), w * w)
        r = (at(den, w) / at(m, w)).imag / w
        out += [plain, r / (w * w), 1 / r]
        num, den = m, divide(less_s(den, r, m), w * w)
    out.append(num[-1] / den[-1])
    return k, zs, out

for n, rp, at in ((3, 0.5, 60), (5, 0.5, 60), (7, 0.1, 80)):
    k, zs, values = elliptic(n, rp, at)
    print("elliptic", n, rp, at, mp.nstr(k, 20), [mp.nstr(z, 20) for z in zs])
    print("  g and companions", [mp.nstr(v, 17) for v in values])

# The closed forms for unequal terminations (Takahasi's recursion) at high
# orders, in mpmath.
def rec(n, s, t, sine):
    a = lambda k: mp.sin((2 * k - 1) * mp.pi / (2 * n))
    g = [2 * a(1) / (s - t)]
    for k in range(1, n):
        ang = k * mp.pi / n
        sn = mp.sin(ang) if sine else 0
        g.append(4 * a(k) * a(k + 1) / ((s * s + t * t + sn * sn - 2 * s * t * mp.cos(ang)) * g[-1]))
    return g
def refl(r, shunt):
    rr = r if shunt else 1 / r
    return (1 - rr) / (1 + rr)
def bw(n, r, shunt):
    d = refl(mp.mpf(r), shunt)
    t = mp.sign(d) * abs(d) ** (mp.mpf(1) / n)
    return rec(n, mp.mpf(1), t, False)
def cheb(n, ripple, r, shunt):
    eps = mp.sqrt(mp.power(10, mp.mpf(ripple) / 10) - 1)
    s = mp.sinh(mp.asinh(1 / eps) / n)
    t = mp.sinh(mp.asinh(refl(mp.mpf(r), shunt) / eps) / n)
    return rec(n, s, t, True)
print("bw 15 1.5 series", [mp.nstr(x, 17) for x in bw(15, 1.5, False)])
print("bw 20 0.2 shunt", [mp.nstr(x, 17) for x in bw(20, 0.2, True)])
print("cheb 19 0.5 7 shunt", [mp.nstr(x, 17) for x in cheb(19, 0.5, 7, True)])
print("cheb 17 0.1 0.3 series", [mp.nstr(x, 17) for x in cheb(17, 0.1, 0.3, False)])
