#!/usr/bin/python3
"""Measures the precise ephemeris against PyEphem (Debian python3-ephem).

Random moments from 1901 to 2100 for several observers: the apparent
topocentric places of the Sun, the Moon and the planets (sky separation in
arc minutes) and the magnitudes; and for random dates the rise and set of each
body, compared in minutes where both give one, and counted where only one of
the two does. Prints median / 95th percentile / maximum per body.

    tools/precise_accuracy.py BUILD_DIR/tools/precise_dump [MOMENTS] [DATES]

PyEphem is run without refraction (pressure 0) and with the standard
altitudes of the almanacs: -0 34' at the upper limb of the Sun and the Moon
(the centre of the Sun at -0 50'; for the Moon the same as +0.7275 parallax
- 0 34' geocentric), -0 34' at the centre of the planets.
"""
import math
import random
import subprocess
import sys

import ephem

DAY_ZERO_DJD = ephem.Date('1979/12/31 00:00')   # day number 0.0 (1 January 1980 is 1.0)
OBSERVERS = [  # name, latitude, longitude (positive west as in TELURA)
    ('Greenwich', 51.48, 0.0),
    ('Boston', 42.36, 71.06),
    ('Sydney', -33.87, -151.21),
    ('Quito', -0.22, 78.51),
    ('Tokyo', 35.68, -139.69),
    ('Helsinki', 60.17, -24.94),
]
NAMES = ['Sun', 'Mercury', 'Venus', None, 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune',
         'Pluto', 'Moon']


def body(index):
    return getattr(ephem, NAMES[index])()


def observer(lat, lon, djd):
    o = ephem.Observer()
    o.lat = str(lat)
    o.lon = str(-lon)
    o.elevation = 0
    o.pressure = 0
    o.date = djd
    o.epoch = djd
    return o


def day_number(djd):
    return float(djd) - float(DAY_ZERO_DJD)


def figures(values):
    v = sorted(values)
    if not v:
        return '-'
    return '%.3f / %.3f / %.3f' % (v[len(v) // 2], v[min(len(v) - 1, int(0.95 * len(v)))], v[-1])


def run_dump(dump, lines):
    out = subprocess.run([dump], input=''.join(lines), capture_output=True, text=True, check=True)
    return out.stdout.split('\n')


def main():
    dump = sys.argv[1]
    moments = int(sys.argv[2]) if len(sys.argv) > 2 else 2000
    dates = int(sys.argv[3]) if len(sys.argv) > 3 else 300
    rng = random.Random(1980)
    start, end = ephem.Date('1901/1/1'), ephem.Date('2100/12/31')

    # Places.
    requests = []
    for _ in range(moments):
        djd = ephem.Date(start + rng.random() * (end - start))
        name, lat, lon = rng.choice(OBSERVERS)
        requests.append((djd, lat, lon))
    out = run_dump(dump, ['P %.9f %.6f %.6f\n' % (day_number(d), la, lo) for d, la, lo in requests])
    errors = {i: [] for i in range(11) if i != 3}
    mags = {i: [] for i in range(11) if i != 3}
    k = 0
    for djd, lat, lon in requests:
        o = observer(lat, lon, djd)
        for i in range(11):
            if i == 3:
                continue
            b, ra, dec, mag = out[k].split()
            k += 1
            ref = body(i)
            ref.compute(o)
            sep = ephem.separation((float(ra) * math.pi / 12, float(dec) * math.pi / 180),
                                   (ref.ra, ref.dec))
            errors[i].append(sep * 180 / math.pi * 60)
            mags[i].append(abs(float(mag) - ref.mag))

    print('Places: %d moments 1901-2100, %d observers; separation from PyEphem, arc minutes'
          % (moments, len(OBSERVERS)))
    print('| Body | median / 95% / max (\') | magnitude difference median / 95% / max |')
    print('|---|---|---|')
    for i in errors:
        print('| %s | %s | %s |' % (NAMES[i], figures(errors[i]), figures(mags[i])))

    # Rise and set.
    requests = []
    for _ in range(dates):
        djd = ephem.Date(math.floor(start + rng.random() * (end - start) - 0.5) + 0.5)   # 0h UT
        name, lat, lon = rng.choice(OBSERVERS)
        requests.append((djd, lat, lon))
    out = run_dump(dump, ['R %.9f %.6f %.6f\n' % (day_number(d), la, lo) for d, la, lo in requests])
    diffs = {i: [] for i in errors}
    disagree = {i: 0 for i in errors}
    events = {i: 0 for i in errors}
    k = 0
    for djd, lat, lon in requests:
        for i in range(11):
            if i == 3:
                continue
            fields = out[k].split()
            k += 1
            for which, mine in (('rising', fields[1]), ('setting', fields[2])):
                o = observer(lat, lon, djd)
                ref = body(i)
                if i in (0, 10):
                    o.horizon = '-0:34'
                else:
                    o.horizon = '-0:34'
                use_center = i not in (0, 10)
                try:
                    t = getattr(o, 'next_' + which)(ref, use_center=use_center)
                    theirs = day_number(t) if t < djd + 1 else None
                except (ephem.AlwaysUpError, ephem.NeverUpError):
                    theirs = None
                mine_v = None if mine == '-' else float(mine)
                events[i] += 1
                if (mine_v is None) != (theirs is None):
                    # An event within a minute of the end of the day may fall
                    # on either side of it.
                    edge = mine_v if mine_v is not None else theirs
                    if not (abs(edge - day_number(djd)) < 2 / 1440 or
                            abs(edge - day_number(djd) - 1) < 2 / 1440):
                        disagree[i] += 1
                elif mine_v is not None:
                    diffs[i].append(abs(mine_v - theirs) * 1440)
    print()
    print('Rise and set: %d dates 1901-2100, %d observers (|latitude| up to 60.2); minutes'
          % (dates, len(OBSERVERS)))
    print('| Body | median / 95% / max (min) | events | event on one side only |')
    print('|---|---|---|---|')
    for i in errors:
        print('| %s | %s | %d | %d |' % (NAMES[i], figures(diffs[i]), events[i], disagree[i]))


if __name__ == '__main__':
    main()
