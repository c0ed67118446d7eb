#!/usr/bin/python3
"""Measures the precise ephemeris against PyEphem (Debian python3-ephem).

Random moments from 1901 to 2100 for several observers: the apparent
topocentric places of the Sun, the Moon and the planets (sky separation in
arc minutes) and the magnitudes; stars of the equinox 1980.0 at random places
of the sky; the comets of the comet file within two years of their
perihelion; and for random dates the rise and set of each body, compared in
minutes where both give one, and counted where only one of the two does.
Prints median / 95th percentile / maximum.

    tools/precise_accuracy.py BUILD_DIR/tools/precise_dump [MOMENTS] [DATES] [COMET_FILE]
    tools/precise_accuracy.py --de405 BUILD_DIR/tools/precise_dump [MOMENTS]

With --de405 the reference is JPL's DE405 instead (Debian
casacore-data-jpl-de405, read with python3-casacore; reduced with python3-erfa
by tools/precise_reference.py) over its span 1960-2059: apparent topocentric
places (arc seconds) and distances (AU; the Moon in km) of the Sun, the Moon
and the planets, and the stars with the largest proper motions against
ERFA's reduction of their Hipparcos places at 1901, 2000 and 2100 (the
catalogue in the folder TELURA names, data/ by default).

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
POLAR_OBSERVERS = [
    ('Tromso', 69.65, -18.96),
    ('McMurdo', -77.85, -166.67),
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
    """TELURA's day number of a moment: days since 0h GMT on 31 December
    1979, with leap days counted by the every-fourth-year rule between 1980
    and the date (the calendar's count from 1901 to 2100; a day apart for each
    century year 1900, 1800, 2100, ... beyond)."""
    true_day = float(djd) - float(DAY_ZERO_DJD)
    year = ephem.Date(djd).triple()[0]
    skipped = lambda y: y % 100 == 0 and y % 400 != 0
    if year < 1901:
        true_day -= sum(1 for y in range(year, 1980) if skipped(y))
    elif year > 2100:
        true_day += sum(1 for y in range(1980, year) if skipped(y))
    return true_day


def figures(values):
    v = sorted(values)
    if not v:
        return '-'
    return '%.3f / %.3f / %.3f' % (v[len(v) // 2], v[min(len(v) - 1, int(0.95 * len(v)))], v[-1])


def run_dump(dump, lines, comet_file=None):
    args = [dump] + ([comet_file] if comet_file else [])
    out = subprocess.run(args, input=''.join(lines), capture_output=True, text=True, check=True)
    return out.stdout.split('\n')


def sep_arcmin(ra_hours, dec_degrees, body):
    s = ephem.separation((ra_hours * math.pi / 12, dec_degrees * math.pi / 180),
                         (body.ra, body.dec))
    return s * 180 / math.pi * 60


EQUINOX_1980 = ephem.Date('1980/1/1 12:00')   # J1980.0


def perihelion_date(year_and_fraction):
    """The comet file's date: the year and the fraction of it (of 365 or
    366 days) elapsed at perihelion."""
    year = math.floor(year_and_fraction)
    days = 366 if (year % 4 == 0 and year % 100 != 0) or year % 400 == 0 else 365
    return ephem.Date(ephem.Date('%d/1/1' % year) + (year_and_fraction - year) * days)


def read_comets(path):
    comets = []
    for line in open(path):
        f = line.split()
        if not f or line.startswith('*') or len(f) < 6:
            continue
        if f[0].upper() == 'P':
            date, peri, node, period, a, e, inc = map(float, f[1:8])
            b = ephem.EllipticalBody()
            b._a, b._e, b._inc, b._Om, b._om = a, e, inc, node, (peri - node) % 360
            b._M, b._epoch_M = 0.0, perihelion_date(date)
        else:
            date, q, arg, node, inc = map(float, f[1:6])
            b = ephem.ParabolicBody()
            b._q, b._inc, b._Om, b._om = q, inc, node, arg
            b._epoch_p = perihelion_date(date)
        b._epoch = EQUINOX_1980
        comets.append((b, perihelion_date(date)))
    return comets


# The Hipparcos Catalogue (ESA 1997): proper motions (mas/yr, the one in RA
# times cos Dec) and parallaxes (mas); ICRS places at the epoch J2000.0 as
# SIMBAD gives them; the index of each in the star file.
HIPPARCOS_STARS = [
    ("Sirius", 2485, 101.2871553, -16.7161159, -546.01, -1223.08, 379.21),
    ("Procyon", 2936, 114.8254979, 5.2249875, -716.57, -1034.58, 285.93),
    ("Arcturus", 5331, 213.9153003, 19.1824092, -1093.45, -1999.40, 88.85),
    ("Alpha Centauri", 5450, 219.9020583, -60.8339927, -3678.19, 481.84, 742.12),
    ("61 Cygni", 8072, 316.7247482, 38.7494367, 4107.40, 3143.72, 287.18),
]


def de405_main(dump, moments):
    import os
    import precise_reference
    reference = precise_reference.Reference()
    rng = random.Random(405)
    start = reference.eph.start + 1.0
    end = reference.eph.end - 1.0
    requests = []
    for _ in range(moments):
        jd = start + rng.random() * (end - start)
        name, lat, lon = rng.choice(OBSERVERS)
        requests.append((jd, lat, lon))
    out = run_dump(dump, ['P %.9f %.6f %.6f\n' % (day_number(ephem.Date(jd - 2415020.0)), la, lo)
                          for jd, la, lo in requests])
    places = {i: [] for i in range(11) if i != 3}
    distances = {i: [] for i in places}
    k = 0
    for jd, lat, lon in requests:
        for i in range(11):
            if i == 3:
                continue
            fields = out[k].split()
            k += 1
            ra, dec, distance = float(fields[1]), float(fields[2]), float(fields[4])
            ref_ra, ref_dec, ref_distance = reference.place(i, jd, lat, lon)
            s = ephem.separation((ra * math.pi / 12, math.radians(dec)),
                                 (ref_ra * math.pi / 12, math.radians(ref_dec)))
            places[i].append(math.degrees(s) * 3600)
            scale = reference.au if i == 10 else 1.0
            distances[i].append(abs(distance - ref_distance) * scale)
    print('Places against DE405: %d moments %s-%s, %d observers (median / 95%% / max)'
          % (moments, ephem.Date(start - 2415020.0).triple()[0],
             ephem.Date(end - 2415020.0).triple()[0], len(OBSERVERS)))
    print('| Body | place (") | distance (AU; the Moon km) |')
    print('|---|---|---|')
    for i in places:
        d = sorted(distances[i])
        print('| %s | %s | %.2g / %.2g / %.2g |' % (NAMES[i], figures(places[i]), d[len(d) // 2],
                                                 d[min(len(d) - 1, int(0.95 * len(d)))], d[-1]))

    os.environ.setdefault('TELURA', os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                 '..', 'data'))
    lines, cases = [], []
    for name, index, ra, dec, pm_ra, pm_dec, parallax in HIPPARCOS_STARS:
        for year in (1901, 2000, 2100):
            jd = ephem.Date('%d/1/1 12:00' % year) + 2415020.0
            obs_name, lat, lon = OBSERVERS[len(cases) % len(OBSERVERS)]
            lines.append('N %.9f %.6f %.6f %d\n' % (day_number(ephem.Date(jd - 2415020.0)),
                                                    lat, lon, index))
            cases.append((name, year, reference.star(jd, lat, lon, ra, dec, pm_ra, pm_dec,
                                                     parallax)))
    out = run_dump(dump, lines)
    print()
    print('Stars of the largest proper motions against ERFA\'s reduction of their Hipparcos places:')
    print('| Star | 1901 (") | 2000 (") | 2100 (") |')
    print('|---|---|---|---|')
    row = {}
    for (name, year, (ref_ra, ref_dec)), line in zip(cases, out):
        ra, dec = map(float, line.split())
        s = ephem.separation((ra * math.pi / 12, math.radians(dec)),
                             (ref_ra * math.pi / 12, math.radians(ref_dec)))
        row.setdefault(name, []).append('%.3f' % (math.degrees(s) * 3600))
    for name, values in row.items():
        print('| %s | %s |' % (name, ' | '.join(values)))


def main():
    if sys.argv[1] == '--de405':
        de405_main(sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 1000)
        return
    dump = sys.argv[1]
    moments = int(sys.argv[2]) if len(sys.argv) > 2 else 2000
    dates = int(sys.argv[3]) if len(sys.argv) > 3 else 300
    comet_file = sys.argv[4] if len(sys.argv) > 4 else None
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
            b, ra, dec, mag = out[k].split()[:4]
            k += 1
            ref = body(i)
            ref.compute(o)
            errors[i].append(sep_arcmin(float(ra), float(dec), ref))
            mags[i].append(abs(float(mag) - ref.mag))

    print('Places: %d moments 1901-2100, %d observers; separation from PyEphem, arc minutes'
          % (moments, len(OBSERVERS)))
    print('| Body | median / 95% / max (\') | magnitude difference median / 95% / max |')
    print('|---|---|---|')
    for i in errors:
        print('| %s | %s | %s |' % (NAMES[i], figures(errors[i]), figures(mags[i])))

    # Stars of the equinox 1980.0, geocentric (no parallax).
    requests = []
    for _ in range(moments):
        djd = ephem.Date(start + rng.random() * (end - start))
        ra, dec = rng.random() * 24, math.degrees(math.asin(2 * rng.random() - 1))
        requests.append((djd, ra, dec))
    out = run_dump(dump, ['S %.9f 0 0 %.9f %.9f\n' % (day_number(d), ra, dec)
                          for d, ra, dec in requests])
    star_errors = []
    for (djd, ra, dec), line in zip(requests, out):
        star = ephem.FixedBody()
        star._ra, star._dec, star._epoch = ra * math.pi / 12, math.radians(dec), EQUINOX_1980
        star.compute(observer(0, 0, djd))
        mine_ra, mine_dec = map(float, line.split())
        s = ephem.separation((mine_ra * math.pi / 12, math.radians(mine_dec)), (star.g_ra, star.g_dec))
        star_errors.append(math.degrees(s) * 60)
    print()
    print('Stars: %d places of the equinox 1980.0 at moments 1901-2100: %s (\')'
          % (moments, figures(star_errors)))

    # Comets, within two years of their perihelion passage.
    if comet_file:
        comets = read_comets(comet_file)
        requests = []
        for _ in range(max(1, moments // 10)):
            index = rng.randrange(len(comets))
            djd = ephem.Date(comets[index][1] + (rng.random() * 4 - 2) * 365.25)
            name, lat, lon = rng.choice(OBSERVERS)
            requests.append((index, djd, lat, lon))
        out = run_dump(dump, ['C %.9f %.6f %.6f\n' % (day_number(d), la, lo)
                              for _, d, la, lo in requests], comet_file)
        comet_errors = []
        for n, (index, djd, lat, lon) in enumerate(requests):
            _, ra, dec = out[n * len(comets) + index].split()
            comet = comets[index][0]
            comet.compute(observer(lat, lon, djd))
            comet_errors.append(sep_arcmin(float(ra), float(dec), comet))
        print('Comets: %d places of the comets of %s within two years of perihelion: %s (\')'
              % (len(requests), comet_file, figures(comet_errors)))

    # Rise and set, up to 60 degrees of latitude and at polar sites.
    rise_set_table(dump, rng, start, end, dates, OBSERVERS, 'up to 60.2')
    rise_set_table(dump, rng, start, end, dates, POLAR_OBSERVERS, '69.6 N and 77.8 S')


def rise_set_table(dump, rng, start, end, dates, observers, latitudes):
    requests = []
    for _ in range(dates):
        djd = ephem.Date(math.floor(start + rng.random() * (end - start) - 0.5) + 0.5)   # 0h UT
        name, lat, lon = rng.choice(observers)
        requests.append((djd, lat, lon))
    out = run_dump(dump, ['R %.9f %.6f %.6f\n' % (day_number(d), la, lo) for d, la, lo in requests])
    bodies = [i for i in range(11) if i != 3]
    diffs = {i: [] for i in bodies}
    disagree = {i: 0 for i in bodies}
    found = {i: 0 for i in bodies}
    checks = {i: 0 for i in bodies}
    k = 0
    for djd, lat, lon in requests:
        for i in bodies:
            fields = out[k].split()
            k += 1
            for which, mine in (('rising', fields[1]), ('setting', fields[2])):
                o = observer(lat, lon, djd)
                o.horizon = '-0:34'
                try:
                    # The upper limb of the Sun and the Moon, the centre of the others.
                    t = getattr(o, 'next_' + which)(body(i), use_center=i not in (0, 10))
                    theirs = day_number(t) if t < djd + 1 else None
                except (ephem.AlwaysUpError, ephem.NeverUpError):
                    theirs = None
                mine_v = None if mine == '-' else float(mine)
                checks[i] += 1
                if (mine_v is None) != (theirs is None):
                    # An event within two minutes of the ends of the day may
                    # fall on either side of them.
                    edge = mine_v if mine_v is not None else theirs
                    if not (abs(edge - day_number(djd)) < 2 / 1440 or
                            abs(edge - day_number(djd) - 1) < 2 / 1440):
                        disagree[i] += 1
                elif mine_v is not None:
                    found[i] += 1
                    diffs[i].append(abs(mine_v - theirs) * 1440)
    print()
    print('Rise and set: %d dates 1901-2100, %d observers (latitude %s); minutes'
          % (dates, len(observers), latitudes))
    print('| Body | median / 95% / max (min) | rises and sets looked for | found by both | by one only |')
    print('|---|---|---|---|---|')
    for i in bodies:
        print('| %s | %s | %d | %d | %d |' % (NAMES[i], figures(diffs[i]), checks[i], found[i],
                                             disagree[i]))

if __name__ == '__main__':
    main()
