"""Apparent topocentric places from JPL's DE405, reduced with ERFA's full
models (pyerfa, Debian python3-erfa): the reference of
tools/precise_accuracy.py --de405.

For a moment of UT and an observer: the observer's barycentric position and
velocity (the Earth from DE405, the site on the WGS84 ellipsoid turned by
the IAU 2006/2000A celestial-to-intermediate matrix and the Earth rotation
angle), the body's barycentric position at the emission time by iterating
the light time, light deflection by the Sun (not for the Sun and the Moon),
aberration in the observer's barycentric velocity, and the IAU 2006/2000A
precession-nutation to the true equator and equinox of date. The distance is
that of the body at the emission time from the observer, in AU (the Moon's
from its geocentric place).

Stars: ERFA's own chain (eraEpv00 Earth, eraApco, eraAtciq) for a catalogue
place, proper motion and parallax.
"""
import math
import warnings

import erfa
import numpy

import de405

# ERFA warns of dates past 2100 for its own Earth; the stars at 2100 are meant.
warnings.filterwarnings("ignore", category=erfa.ErfaWarning)

C_AU_PER_DAY = 173.1446326846693   # speed of light
BODIES = {0: "sun", 1: "mercury", 2: "venus", 4: "mars", 5: "jupiter", 6: "saturn",
          7: "uranus", 8: "neptune", 9: "pluto", 10: "moon"}


def long_term(y):
    u = (y - 1820.0) / 100.0
    return -20.0 + 32.0 * u * u


def delta_t_seconds(y):
    """TT - UT as the program takes it (Espenak and Meeus), 1900-2150."""
    def poly(x, c):
        return sum(k * x ** n for n, k in enumerate(c))
    if y < 1900.0:
        raise ValueError("year %.1f before the reference's span" % y)
    if y < 1920.0:
        return poly(y - 1900.0, (-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197))
    if y < 1941.0:
        return poly(y - 1920.0, (21.20, 0.84493, -0.076100, 0.0020936))
    if y < 1961.0:
        return poly(y - 1950.0, (29.07, 0.407, -1.0 / 233.0, 1.0 / 2547.0))
    if y < 1986.0:
        return poly(y - 1975.0, (45.45, 1.067, -1.0 / 260.0, -1.0 / 718.0))
    if y < 2005.0:
        return poly(y - 2000.0, (63.86, 0.3345, -0.060374, 0.0017275, 0.000651814,
                                 0.00002373599))
    if y < 2050.0:
        return poly(y - 2000.0, (62.92, 0.32217, 0.005589))
    return long_term(y) - 0.5628 * (2150.0 - y)


def times(jd_ut):
    """(UT1, TT) Julian dates of a UT one."""
    year = 2000.0 + (jd_ut - 2451545.0) / 365.25
    return jd_ut, jd_ut + delta_t_seconds(year) / 86400.0


class Reference:
    def __init__(self):
        self.eph = de405.Ephemeris()
        self.au = self.eph.au

    def barycentric(self, name, jd_tt):
        if name == "moon":
            e, ev = self.eph.state("earth", jd_tt)
            m, mv = self.eph.state("moon", jd_tt)
            p, v = [e[i] + m[i] for i in range(3)], [ev[i] + mv[i] for i in range(3)]
        else:
            p, v = self.eph.state(name, jd_tt)
        return numpy.array(p) / self.au, numpy.array(v) / self.au

    def observer(self, jd_ut, jd_tt, latitude, longitude_west):
        """Barycentric position (AU) and velocity (AU/day) of the observer."""
        earth, earth_v = self.barycentric("earth", jd_tt)
        theta = erfa.era00(jd_ut, 0.0)
        pv = erfa.pvtob(math.radians(-longitude_west), math.radians(latitude), 0.0, 0.0, 0.0,
                        0.0, theta)
        pos, vel = (pv["p"], pv["v"]) if pv.dtype.names else (pv[0], pv[1])
        c2i = erfa.c2i06a(jd_tt, 0.0)
        gpos = c2i.T @ numpy.array(pos) / (self.au * 1000.0)
        gvel = c2i.T @ numpy.array(vel) / (self.au * 1000.0) * 86400.0
        return earth + gpos, earth_v + gvel

    def place(self, body, jd_ut, latitude, longitude_west):
        """(RA hours, Dec degrees, distance AU) of date, topocentric."""
        jd_ut, jd_tt = times(jd_ut)
        name = BODIES[body]
        obs, obs_v = self.observer(jd_ut, jd_tt, latitude, longitude_west)
        sun = self.barycentric("sun", jd_tt)[0]
        tau = 0.0
        for _ in range(4):
            b = self.barycentric(name, jd_tt - tau)[0]
            tau = numpy.linalg.norm(b - obs) / C_AU_PER_DAY
        b = self.barycentric(name, jd_tt - tau)[0]
        p = b - obs
        distance = numpy.linalg.norm(p)
        if name == "moon":
            # The Moon's distance from the observer as it travels with the
            # Earth: of its geocentric place at the emission time (within
            # 0.1 km of the geometric distance of the moment), not of the
            # barycentric one, which the Earth's own motion over the 1.3 s
            # of light time lengthens by up to 40 km.
            moon = numpy.array(self.eph.state("moon", jd_tt - tau)[0]) / self.au
            distance = numpy.linalg.norm(moon - (obs - self.barycentric("earth", jd_tt)[0]))
        u = p / distance
        eh = obs - sun
        em = numpy.linalg.norm(eh)
        if name not in ("sun", "moon"):
            q = b - self.barycentric("sun", jd_tt - tau)[0]
            q /= numpy.linalg.norm(q)
            u = erfa.ld(1.0, u, q, eh / em, em, 1e-9)
        v = obs_v / C_AU_PER_DAY
        bm1 = math.sqrt(1.0 - v @ v)
        u = erfa.ab(u, v, em, bm1)
        tod = erfa.pnm06a(jd_tt, 0.0) @ u
        ra, dec = erfa.c2s(tod)
        return math.degrees(erfa.anp(ra)) / 15.0, math.degrees(dec), distance

    def star(self, jd_ut, latitude, longitude_west, ra_deg, dec_deg, pm_ra, pm_dec, parallax):
        """ERFA's apparent topocentric place of date of a J2000 catalogue star
        (proper motion in mas/yr, the one in RA times cos Dec; parallax mas)."""
        jd_ut, jd_tt = times(jd_ut)
        ehpv, ebpv = erfa.epv00(jd_tt, 0.0)
        x, y, s = erfa.xys06a(jd_tt, 0.0)
        theta = erfa.era00(jd_ut, 0.0)
        astrom = erfa.apco(jd_tt, 0.0, ebpv, ehpv["p"] if ehpv.dtype.names else ehpv[0], x, y, s,
                           theta, math.radians(-longitude_west), math.radians(latitude), 0.0,
                           0.0, 0.0, 0.0, 0.0, 0.0)
        dc = math.radians(dec_deg)
        ri, di = erfa.atciq(math.radians(ra_deg), dc, pm_ra / 1000.0 * erfa.DAS2R / math.cos(dc),
                            pm_dec / 1000.0 * erfa.DAS2R, parallax / 1000.0, 0.0, astrom)
        eo = erfa.eors(erfa.pnm06a(jd_tt, 0.0), s)
        return math.degrees(erfa.anp(ri - eo)) / 15.0, math.degrees(di)
