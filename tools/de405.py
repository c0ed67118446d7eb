"""JPL's DE405 planetary and lunar ephemeris as Debian ships it for casacore
(casacore-data-jpl-de405, read with python3-casacore): barycentric positions
and velocities of the planets, the Sun and the Earth-Moon barycentre, and
the geocentric Moon, in km and km a day, ICRF axes, for a Julian date of TDB
within 1960-2059 (the span of the package's table).

    import de405
    eph = de405.Ephemeris()
    pos, vel = eph.state("mars", 2451545.0)
"""
import math

TABLE = "/usr/share/casacore/data/ephemerides/DE405"

# Offset (1-based, in a record that starts with its two dates), coefficients
# a component and subintervals of each body's Chebyshev series.
LAYOUT = {
    "mercury": (3, 14, 4), "venus": (171, 10, 2), "emb": (231, 13, 2), "mars": (309, 11, 1),
    "jupiter": (342, 8, 1), "saturn": (366, 7, 1), "uranus": (387, 6, 1),
    "neptune": (405, 6, 1), "pluto": (423, 6, 1), "moon": (441, 13, 8), "sun": (753, 11, 2),
}
MJD_OFFSET = 2400000.5


class Ephemeris:
    def __init__(self, path=TABLE):
        import casacore.tables
        table = casacore.tables.table(path, ack=False)
        keywords = table.getkeywords()
        # Each row's MJD is the start of the 32 days it covers.
        mjd = table.getcol("MJD")
        self.start = mjd[0] + MJD_OFFSET
        self.span = keywords["dMJD"]
        if any(abs(mjd[k] - mjd[0] - k * self.span) > 1e-9 for k in range(len(mjd))):
            raise ValueError("%s: rows not 32 days apart" % path)
        self.au = keywords["AU"]
        self.emrat = keywords["EMRAT"]
        self.records = table.getcol("x")
        table.close()
        self.end = self.start + self.span * len(self.records)

    def state(self, body, jd):
        """Position (km) and velocity (km/day) of a body at a TDB Julian date."""
        if body == "earth":
            emb, emb_v = self.state("emb", jd)
            moon, moon_v = self.state("moon", jd)
            f = 1.0 / (1.0 + self.emrat)
            return ([emb[i] - f * moon[i] for i in range(3)],
                    [emb_v[i] - f * moon_v[i] for i in range(3)])
        if not self.start <= jd < self.end:
            raise ValueError("JD %.1f outside DE405's table" % jd)
        offset, count, parts = LAYOUT[body]
        record = int((jd - self.start) // self.span)
        x = (jd - self.start) / self.span - record
        part = min(int(x * parts), parts - 1)
        tau = 2.0 * (x * parts - part) - 1.0
        coefficients = self.records[record]
        base = offset - 3 + part * 3 * count
        length = self.span / parts
        pos, vel = [], []
        for component in range(3):
            c = coefficients[base + component * count:base + (component + 1) * count]
            t = [1.0, tau]
            d = [0.0, 1.0]
            for n in range(2, count):
                t.append(2.0 * tau * t[-1] - t[-2])
                d.append(2.0 * t[n - 1] + 2.0 * tau * d[-1] - d[-2])
            pos.append(sum(c[n] * t[n] for n in range(count)))
            vel.append(sum(c[n] * d[n] for n in range(count)) * 2.0 / length)
        return pos, vel

    def heliocentric_au(self, body, jd):
        """A body's position from the Sun in AU."""
        p, _ = self.state(body, jd)
        s, _ = self.state("sun", jd)
        return [(p[i] - s[i]) / self.au for i in range(3)]
