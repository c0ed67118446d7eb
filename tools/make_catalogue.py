#!/usr/bin/env python3
"""Builds TELURA's catalogue from public sources.

Writes, from the Yale Bright Star Catalogue (xplanet), the KStars star and
comet data (kstars-data) and the d3-celestial star names and deep-sky lists:

  data/starfile       the binary star file: a version, then 50-byte records of
                      every bright star (in order of HR number) and the Messier
                      and brightest deep-sky objects
  data/starprec       the same objects in the same order at full precision:
                      J2000 place (ICRS, epoch J2000.0), proper motion,
                      parallax and radial velocity, for the precise ephemeris
  data/cometfil       about thirty bright or famous comets
  data/cometfil.all   every comet of the source
  catalogue/constellation_outlines.cpp
                      the 43 constellation figures, through the catalogue
                      positions of the stars that xplanet's figures join

Positions are for the equinox 1980.0, the frame the program computes the
Sun, Moon, planets and comets in: the J2000 places of the sources are moved
by their proper motion to the epoch 1980.0 and precessed, and the comets'
elements are referred to the ecliptic and equinox of 1980.0.

Only the Python 3 standard library is used, and the same sources always give
the same bytes. Run without arguments to use the installed sources; see
--help for the paths.
"""

import argparse
import json
import math
import os
import re
import struct
import sys
import unicodedata
from decimal import Decimal, ROUND_HALF_UP

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)

STAR_FILE_VERSION = 6.0
RECORD_SIZE = 50
NAME_MAX = 19           # star-file name field: 20 bytes with its NUL
CONSTELLATION_MAX = 16
COMET_NAME_MAX = 21
COMET_LINE_MAX = 132    # with the line end

# IAU abbreviation -> the constellation name as the program's table spells it
# (Carina, Lupus and Lynx are not in the table and keep their Latin names).
CONSTELLATIONS = {
    "And": "Andromeda", "Ant": "Antlia", "Aps": "Apus", "Aqr": "Aquarius",
    "Aql": "Aquila", "Ara": "Altar", "Ari": "Aries", "Aur": "Auriga",
    "Boo": "Bootes", "Cae": "Caelum", "Cam": "Camelopardalis", "Cnc": "Cancer",
    "CVn": "Canes Venatici", "CMa": "Canis Major", "CMi": "Canis Minor",
    "Cap": "Capricornus", "Car": "Carina", "Cas": "Cassiopeia", "Cen": "Centaurus",
    "Cep": "Cepheus", "Cet": "Cetus", "Cha": "Camaeleon", "Cir": "Circinus",
    "Col": "Columba", "Com": "Coma Berenices", "CrA": "Corona Australis",
    "CrB": "Corona Borealis", "Crv": "Corvus", "Crt": "Crater", "Cru": "Crux",
    "Cyg": "Cygnus", "Del": "Delphinus", "Dor": "Dorado", "Dra": "Draco",
    "Equ": "Equuleus", "Eri": "Eridanus", "For": "Fornax", "Gem": "Gemini",
    "Gru": "Grus", "Her": "Hercules", "Hor": "Horologium", "Hya": "Hydra",
    "Hyi": "Hydrus", "Ind": "Indus", "Lac": "Lacerta", "Leo": "Leo",
    "LMi": "Leo Minor", "Lep": "Lepus", "Lib": "Libra", "Lup": "Lupus",
    "Lyn": "Lynx", "Lyr": "Lyra", "Men": "Mensa", "Mic": "Microscopium",
    "Mon": "Monoceros", "Mus": "Musca", "Nor": "Norma", "Oct": "Octans",
    "Oph": "Ophiuchus", "Ori": "Orion", "Pav": "Pavo", "Peg": "Pegasus",
    "Per": "Perseus", "Phe": "Phoenix", "Pic": "Pictor", "Psc": "Pisces",
    "PsA": "Piscis Austrinus", "Pup": "Puppis", "Pyx": "Pyxis", "Ret": "Reticulum",
    "Sge": "Sagitta", "Sgr": "Sagittarius", "Sco": "Scorpius", "Scl": "Sculptor",
    "Sct": "Scutum", "Ser": "Serpens", "Sex": "Sextans", "Tau": "Taurus",
    "Tel": "Telescopium", "Tri": "Triangulum", "TrA": "Triangulum Austr",
    "Tuc": "Tucana", "UMa": "Ursa Major", "UMi": "Ursa Minor", "Vel": "Vela",
    "Vir": "Virgo", "Vol": "Volans", "Vul": "Volpecula",
}

# Boundary file names that differ from the program's spelling.
BOUNDARY_NAMES = {
    "Ara": "Altar", "Chamaeleon": "Camaeleon", "Vulpecula": "Volpecula",
    "Triangulum Australe": "Triangulum Austr", "Serpens Caput": "Serpens",
    "Serpens Cauda": "Serpens",
}

GREEK = {
    "α": "Alp", "β": "Bet", "γ": "Gam", "δ": "Del", "ε": "Eps", "ζ": "Zet",
    "η": "Eta", "θ": "The", "ι": "Iot", "κ": "Kap", "λ": "Lam", "μ": "Mu",
    "ν": "Nu", "ξ": "Xi", "ο": "Omi", "π": "Pi", "ρ": "Rho", "σ": "Sig",
    "τ": "Tau", "υ": "Ups", "φ": "Phi", "χ": "Chi", "ψ": "Psi", "ω": "Ome",
}

GREEK_NAMES = {
    "α": "Alpha", "β": "Beta", "γ": "Gamma", "δ": "Delta", "ε": "Epsilon", "ζ": "Zeta",
    "η": "Eta", "θ": "Theta", "ι": "Iota", "κ": "Kappa", "λ": "Lambda", "μ": "Mu",
    "ν": "Nu", "ξ": "Xi", "ο": "Omicron", "π": "Pi", "ρ": "Rho", "σ": "Sigma",
    "τ": "Tau", "υ": "Upsilon", "φ": "Phi", "χ": "Chi", "ψ": "Psi", "ω": "Omega",
}

# Deep-sky types of d3-celestial -> the program's object type codes.
DSO_TYPES = {
    "gc": "CG", "oc": "CO", "pn": "NP", "snr": "SN", "en": "ND", "rn": "ND",
    "bn": "ND", "sfr": "ND", "dn": "ND", "e": "GE", "i": "GI", "sd": "GP",
    "s": "GS", "s0": "GS", "g": "GS", "gg": "GC",
}

# The comets of data/cometfil: the name in the source and the short name the
# file gives it.
BRIGHT_COMETS = [
    ("1P/Halley", "1P/Halley"),
    ("2P/Encke", "2P/Encke"),
    ("3D/Biela", "3D/Biela"),
    ("9P/Tempel 1", "9P/Tempel_1"),
    ("12P/Pons-Brooks", "12P/Pons-Brooks"),
    ("17P/Holmes", "17P/Holmes"),
    ("21P/Giacobini-Zinner", "21P/Giacobini-Zinner"),
    ("46P/Wirtanen", "46P/Wirtanen"),
    ("55P/Tempel-Tuttle", "55P/Tempel-Tuttle"),
    ("67P/Churyumov-Gerasimenko", "67P/Churyumov-G"),
    ("81P/Wild 2", "81P/Wild_2"),
    ("103P/Hartley 2", "103P/Hartley_2"),
    ("109P/Swift-Tuttle", "109P/Swift-Tuttle"),
    ("C/1680 V1", "Kirch_1680"),
    ("C/1811 F1 (Great comet)", "Great_Comet_1811"),
    ("C/1843 D1 (Great March comet)", "Great_March_1843"),
    ("C/1858 L1 (Donati)", "Donati_1858"),
    ("C/1861 J1 (Great comet)", "Great_Comet_1861"),
    ("C/1882 R1-A (Great September comet)", "Great_September_1882"),
    ("C/1910 A1 (Great January comet)", "Great_January_1910"),
    ("C/1956 R1 (Arend-Roland)", "Arend-Roland_1956"),
    ("C/1965 S1-A (Ikeya-Seki)", "Ikeya-Seki_1965"),
    ("C/1969 Y1 (Bennett)", "Bennett_1969"),
    ("C/1973 E1 (Kohoutek)", "Kohoutek_1973"),
    ("C/1975 V1-A (West)", "West_1975"),
    ("C/1995 O1 (Hale-Bopp)", "Hale-Bopp_1995"),
    ("C/1996 B2 (Hyakutake)", "Hyakutake_1996"),
    ("C/2006 P1 (McNaught)", "McNaught_2006"),
    ("C/2011 W3 (Lovejoy)", "Lovejoy_2011"),
    ("C/2012 S1 (ISON)", "ISON_2012"),
    ("C/2020 F3 (NEOWISE)", "NEOWISE_2020"),
    ("C/2021 A1 (Leonard)", "Leonard_2021"),
]

# The outline figures, in table order with their point counts. Each figure is
# a walk along xplanet's figure segments through catalogue stars ("Alp Peg"
# by Bayer letter, "Gam2 Ari" with its component, "41 Ari" by Flamsteed
# number, "HR 1762"); "|" lifts the pen. Three figures are given as points.
OUTLINES = [
    ("Pegasus", 11, "Eps Peg, The Peg, Zet Peg, Xi Peg, Alp Peg, Gam Peg, Alp And, Bet Peg,"
                    " Alp Peg, Bet Peg, Eta Peg"),
    ("Pisces2", 8, "Tau Psc, Ups Psc, Phi Psc, Eta Psc, Omi Psc, Alp Psc, Nu Psc, Mu Psc"),
    ("Aries", 4, "41 Ari, Alp Ari, Bet Ari, Gam2 Ari"),
    ("Cassiopeia", 5, "Eps Cas, Del Cas, Gam Cas, Alp Cas, Bet Cas"),
    ("Ursa Minor", 8, "Alp UMi, Del UMi, Eps UMi, Zet UMi, Bet UMi, Gam UMi, Eta UMi, Zet UMi"),
    ("Cetus", 17, "Gam Cet, Nu Cet, Xi2 Cet, Mu Cet, Lam Cet, Alp Cet, Gam Cet, Del Cet, Omi Cet,"
                  " Zet Cet, |, Eta Cet, Tau Cet, Zet Cet, The Cet, Eta Cet, Bet Cet"),
    ("Perseus", 7, "Rho Per, Bet Per, Kap Per, Iot Per, Alp Per, Gam Per, Eta Per"),
    ("Taurus2", 3, "Gam Tau, Lam Tau, Mu Tau"),
    ("Lepus", 11, "Eps Lep, HR 1762, Bet Lep, Alp Lep, Zet Lep, HR 2021, Eta Lep, |, Alp Lep,"
                  " Mu Lep, Lam Lep"),
    ("Auriga", 7, "Del Aur, Bet Aur, The Aur, Iot Aur, Eta Aur, Alp Aur, Bet Aur"),
    ("Taurus1", 14, "Zet Tau, Alp Tau, The2 Tau, Gam Tau, Del1 Tau, Del3 Tau, Eps Tau, Tau Tau,"
                    " Bet Tau, |, Lam Tau, 5 Tau, Xi Tau, Omi Tau"),
    ("Orion", 7, [(5.796, -9.67), (5.679, -1.95), (5.919, 7.40), (5.419, 6.35), (5.534, -0.30),
                  (5.242, -8.20), (5.796, -9.67)]),
    ("Canis Major", 9, "The CMa, Gam CMa, Iot CMa, Alp CMa, Omi2 CMa, Del CMa, Sig CMa, Eps CMa,"
                       " Zet CMa"),
    ("Canis Minor", 2, "Alp CMi, Bet CMi"),
    ("Gemini", 10, "Eps Gem, Tau Gem, Rho Gem, Alp Gem, Sig Gem, Bet Gem, Kap Gem, Del Gem,"
                   " Zet Gem, Gam Gem"),
    ("Cancer", 6, "Iot Cnc, Gam Cnc, Del Cnc, Alp Cnc, Del Cnc, Bet Cnc"),
    ("Leo", 11, "Lam Leo, Eps Leo, Mu Leo, Zet Leo, Gam Leo, Eta Leo, Alp Leo, The Leo, Bet Leo,"
                " Del Leo, Gam Leo"),
    ("Corvus", 5, "Eps Crv, Gam Crv, Del Crv, Bet Crv, Eps Crv"),
    ("Crux", 5, [(12.796, -59.70), (12.252, -58.75), None, (12.443, -63.10), (12.519, -57.12)]),
    ("Triangulum Austr", 4, "Eps TrA, Bet TrA, Alp TrA, Gam TrA"),
    ("Virgo", 14, "Omi Vir, Nu Vir, Bet Vir, Eta Vir, Gam Vir, The Vir, Alp Vir, Zet Vir, Del Vir,"
                  " Eps Vir, |, Alp Vir, Kap Vir, Iot Vir"),
    ("Ursa Major", 7, [(13.792, 49.32), (13.420, 55.00), (12.901, 55.95), (12.257, 57.03),
                       (11.897, 53.70), (11.031, 56.38), (11.062, 61.75)]),
    ("Bootes", 7, "Alp Boo, Eps Boo, Del Boo, Bet Boo, Gam Boo, Rho Boo, Alp Boo"),
    ("Libra", 5, "Gam Lib, Bet Lib, Alp Lib, Sig Lib, Bet Lib"),
    ("Scorpius", 14, "Ome1 Sco, Bet Sco, Del Sco, Sig Sco, Alp Sco, Tau Sco, Eps Sco, Mu1 Sco,"
                     " Zet2 Sco, Eta Sco, The Sco, Iot1 Sco, Kap Sco, Lam Sco"),
    ("Draco", 14, "Xi Dra, Gam Dra, Bet Dra, Nu1 Dra, Xi Dra, Del Dra, Eps Dra, Chi Dra, Zet Dra,"
                  " Eta Dra, The Dra, Iot Dra, Alp Dra, Kap Dra"),
    ("Lyra", 6, "Alp Lyr, Zet1 Lyr, Bet Lyr, Gam Lyr, Del1 Lyr, Zet1 Lyr"),
    ("Sagittarius", 14, "Eta Sgr, Eps Sgr, Del Sgr, Gam2 Sgr, |, Del Sgr, Lam Sgr, Phi Sgr,"
                        " Zet Sgr, Tau Sgr, Sig Sgr, Phi Sgr, Lam Sgr, Mu Sgr"),
    ("Cygnus", 8, "Bet1 Cyg, Chi Cyg, Eta Cyg, Gam Cyg, Alp Cyg, |, Del Cyg, Gam Cyg"),
    ("Aquila", 10, "Gam Aql, Alp Aql, Bet Aql, Eta Aql, Iot Aql, Lam Aql, |, Del Aql, Eta Aql,"
                   " The Aql"),
    ("Capricornus", 12, "Alp1 Cap, Bet Cap, Psi Cap, Ome Cap, 24 Cap, Zet Cap, Eps Cap, Del Cap,"
                        " Gam Cap, Iot Cap, The Cap, Bet Cap"),
    ("Aquarius", 4, "Zet Aqr, Gam Aqr, Alp Aqr, Bet Aqr"),
    ("Pisces1", 15, "Phi Psc, Eta Psc, Omi Psc, Alp Psc, Nu Psc, Mu Psc, Eps Psc, Del Psc,"
                    " Ome Psc, Iot Psc, The Psc, Gam Psc, Kap Psc, Lam Psc, Iot Psc"),
    ("Canes Venatici", 3, "Alp CVn, Bet CVn, |"),
    ("Piscis Austrinus", 7, "Mu PsA, Bet PsA, Gam PsA, Del PsA, Alp PsA, Eps PsA, Lam PsA"),
    ("Cephus", 6, "Alp Cep, Bet Cep, Gam Cep, Iot Cep, Zet Cep, Alp Cep"),
    ("Andromeda", 11, "Gam And, Ups And, Bet And, Del And, Alp And, |, Zet And, Eps And, Del And,"
                      " The And, Iot And"),
    ("Hercules1", 10, "Gam Her, Bet Her, Zet Her, Eps Her, Pi Her, Eta Her, Zet Her, |, Bet Her,"
                      " Alp Her"),
    ("Hercules2", 10, "Phi Her, Sig Her, Eta Her, |, Eps Her, Del Her, Lam Her, Mu Her, Xi Her,"
                      " Omi Her"),
    ("Corona Borealis", 7, "The CrB, Bet CrB, Alp CrB, Gam CrB, Del CrB, Eps CrB, Iot CrB"),
    ("Serpens", 16, "Mu Ser, Ome Ser, Eps Ser, Alp Ser, Del Ser, Bet Ser, Gam Ser, Kap Ser,"
                    " Bet Ser, |, The1 Ser, Eta Ser, Omi Ser, Xi Ser, Nu Ser, |"),
    ("Ophiuchus", 17, "Sig Oph, Bet Oph, Gam Oph, 67 Oph, 70 Oph, 72 Oph, Alp Oph, Kap Oph,"
                      " Lam Oph, Del Oph, Eps Oph, Zet Oph, Eta Oph, The Oph, |, Zet Oph, Phi Oph"),
    ("Hydra", 15, "Xi Hya, Nu Hya, Mu Hya, Lam Hya, Ups2 Hya, Ups1 Hya, Alp Hya, Iot Hya,"
                  " The Hya, Zet Hya, Eta Hya, Sig Hya, Del Hya, Eps Hya, Zet Hya"),
]
OUTLINE_POINTS = 386


def fail(message):
    sys.exit("make_catalogue: " + message)


def ascii_text(text):
    """Folds a text to printable ASCII: accents dropped, typographic quotes plain."""
    text = text.replace("\u00b4", "'").replace("\u2019", "'").replace("\u2018", "'")
    text = text.replace("\u2009", " ").replace("\u200e", "")
    folded = unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode("ascii")
    return "".join(c for c in folded if 32 <= ord(c) < 127).strip()


def round_half_up(value):
    return int(Decimal(value).quantize(Decimal(1), rounding=ROUND_HALF_UP))


# ---------------------------------------------------------------- sources

def read_bsc(path):
    """The Bright Star Catalogue as xplanet lists it, one dict a star."""
    pattern = re.compile(r'\s*(\S+)\s+(\S+)\s+(\S+)\s+"(.{10})"\s+(\d+)\s+(\d+)\s+(\d+)')
    stars = []
    with open(path, encoding="ascii") as source:
        for line in source:
            if line.startswith("#") or not line.strip():
                continue
            match = pattern.match(line)
            if not match:
                fail("%s: unreadable line %r" % (path, line))
            dec, ra, mag, designation, hr, hd, _ = match.groups()
            stars.append({
                "dec": dec, "ra": ra, "mag": mag, "hr": int(hr), "hd": int(hd),
                "flamsteed": designation[0:3].strip(), "bayer": designation[3:6].strip(),
                "component": designation[6].strip(), "abbr": designation[7:10].strip(),
            })
    stars.sort(key=lambda s: s["hr"])
    return stars


def read_kstars_stars(path):
    """Star records of a KStars binary star file: HD number, spectral type,
    flags, position (hours, degrees, J2000), magnitude and proper motion."""
    with open(path, "rb") as source:
        data = source.read()
    if data[124:126] not in (b"SK", b"KS"):
        fail("%s: not a KStars star file" % path)
    endian = "<" if data[124:126] == b"SK" else ">"
    field_count = struct.unpack_from(endian + "H", data, 127)[0]
    offset = 129
    fields = []
    for _ in range(field_count):
        name = data[offset:offset + 10].split(b"\0")[0].decode("ascii")
        size, kind = data[offset + 10], data[offset + 11]
        scale = struct.unpack_from(endian + "i", data, offset + 12)[0]
        fields.append((name, size, kind, scale))
        offset += 16
    codes = {(4, 5): "i", (2, 3): "h", (2, 7): "2s", (1, 0): "B", (4, 6): "I", (2, 4): "H",
             (1, 1): "b"}
    try:
        layout = endian + "".join(codes[(size, kind)] for _, size, kind, _ in fields)
    except KeyError:
        fail("%s: unknown field kind" % path)
    names = [name for name, _, _, _ in fields]
    scales = {name: scale for name, _, _, scale in fields}
    for needed in ("RA", "Dec", "HD", "mag", "spec_type", "flags"):
        if needed not in names:
            fail("%s: no field %s" % (path, needed))
    record_size = struct.calcsize(layout)
    trixels = struct.unpack_from(endian + "I", data, offset)[0]
    offset += 4
    stars = []
    for t in range(trixels):
        _, start, count = struct.unpack_from(endian + "III", data, offset + 12 * t)
        for k in range(count):
            values = dict(zip(names, struct.unpack_from(layout, data, start + record_size * k)))
            spectral = values["spec_type"].split(b"\0")[0].decode("ascii", "ignore")
            stars.append({
                "hd": values["HD"], "flags": values["flags"],
                "spectral": "".join(c for c in spectral if c.isalnum())[:2],
                "ra": values["RA"] / scales["RA"], "dec": values["Dec"] / scales["Dec"],
                "mag": values["mag"] / scales["mag"],
                # Proper motion in mas a year, the one in RA times cos Dec.
                "pm_ra": values["dRA"] / scales["dRA"] if "dRA" in values else 0.0,
                "pm_dec": values["dDec"] / scales["dDec"] if "dDec" in values else 0.0,
                "parallax": values["parallax"] / scales["parallax"] if "parallax" in values else 0.0,
            })
    return stars


def read_boundaries(path):
    """Constellation boundaries (J2000): a list of (name, [(ra, dec), ...])."""
    polygons = []
    with open(path, encoding="ascii") as source:
        for line in source:
            line = line.rstrip("\n")
            if line.startswith(":"):
                name = line[1:].strip()
                polygons.append((BOUNDARY_NAMES.get(name, name), []))
            elif line.strip():
                ra, dec = line.split()[:2]
                polygons[-1][1].append((float(ra) % 24.0, float(dec)))
    known = set(CONSTELLATIONS.values())
    for name, _ in polygons:
        if name not in known:
            fail("%s: unknown constellation %r" % (path, name))
    return polygons


def wrap_hours(value):
    """A difference of right ascensions brought into -12 .. +12 hours."""
    return (value + 12.0) % 24.0 - 12.0


class Boundaries:
    """Which constellation holds a position: a ray from the point to the north
    pole crosses the boundary of the constellation holding it an odd number of
    times (even for the one around the pole itself)."""

    def __init__(self, polygons):
        self.polygons = []
        for name, points in polygons:
            turn = sum(wrap_hours(points[(i + 1) % len(points)][0] - points[i][0])
                       for i in range(len(points)))
            mean_dec = sum(dec for _, dec in points) / len(points)
            around_pole = abs(turn) > 12.0 and mean_dec > 0
            encircles = abs(turn) > 12.0
            lowest = -90.0 if encircles and mean_dec < 0 else min(dec for _, dec in points)
            highest = 90.0 if encircles and mean_dec > 0 else max(dec for _, dec in points)
            self.polygons.append((name, points, around_pole, lowest, highest))

    def constellation(self, ra, dec):
        for name, points, around_pole, lowest, highest in self.polygons:
            if not lowest <= dec <= highest:
                continue
            crossings = 0
            for i in range(len(points)):
                ra1, dec1 = points[i]
                ra2, dec2 = points[(i + 1) % len(points)]
                d1, d2 = wrap_hours(ra1 - ra), wrap_hours(ra2 - ra)
                if (d1 > 0) == (d2 > 0) or abs(d1 - d2) > 12.0:
                    continue
                crossing = dec1 + (dec2 - dec1) * (0.0 - d1) / (d2 - d1)
                if crossing > dec:
                    crossings += 1
            if (crossings % 2 == 1) != around_pole:
                return name
        fail("no constellation holds RA %.4f Dec %.4f" % (ra, dec))


def read_json(path):
    with open(path, encoding="utf-8") as source:
        return json.load(source)


def read_arcs(path):
    """xplanet's figure segments: pairs of (ra hours, dec degrees)."""
    segments = []
    with open(path, encoding="ascii") as source:
        for line in source:
            fields = line.split("#")[0].split()
            if len(fields) >= 4:
                dec1, ra1, dec2, ra2 = map(float, fields[:4])
                segments.append(((ra1, dec1), (ra2, dec2)))
    return segments


# ---------------------------------------------------------------- equinox

# The program computes the Sun, Moon, planets and comets in the frame of the
# equinox 1980.0 (its obliquity and mean elements are for 1980 January 0.0);
# the sources give J2000 places and elements. Stars and deep-sky objects are
# precessed to that equinox, stars first moved by their proper motion to the
# epoch 1980.0; the comets' angular elements are referred to the ecliptic and
# equinox of 1980.0. Both reductions are the rigorous IAU 1976 ones (Lieske
# 1977), in the form of Meeus, Astronomical Algorithms, chapters 21 and 24.
J2000 = 2451545.0
EQUINOX = 2444238.5     # 1980 January 0.0
EQUINOX_NAME = "1980.0"
ARCSEC = math.pi / (180.0 * 3600.0)


def centuries(jd0, jd):
    """T, the start from J2000, and t, the interval, in Julian centuries."""
    return (jd0 - J2000) / 36525.0, (jd - jd0) / 36525.0


def precess(ra_hours, dec_degrees, jd0=J2000, jd=EQUINOX):
    """A mean place for the equinox jd0 referred to the equinox jd (hours, degrees)."""
    T, t = centuries(jd0, jd)
    base = 2306.2181 + 1.39656 * T - 0.000139 * T * T
    zeta = (base * t + (0.30188 - 0.000344 * T) * t * t + 0.017998 * t ** 3) * ARCSEC
    z = (base * t + (1.09468 + 0.000066 * T) * t * t + 0.018203 * t ** 3) * ARCSEC
    theta = ((2004.3109 - 0.85330 * T - 0.000217 * T * T) * t
             - (0.42665 + 0.000217 * T) * t * t - 0.041833 * t ** 3) * ARCSEC
    ra, dec = math.radians(ra_hours * 15.0), math.radians(dec_degrees)
    a = math.cos(dec) * math.sin(ra + zeta)
    b = (math.cos(theta) * math.cos(dec) * math.cos(ra + zeta)
         - math.sin(theta) * math.sin(dec))
    c = (math.sin(theta) * math.cos(dec) * math.cos(ra + zeta)
         + math.cos(theta) * math.sin(dec))
    ra = math.degrees(math.atan2(a, b) + z) % 360.0
    return ra / 15.0, math.degrees(math.atan2(c, math.hypot(a, b)))


def move_by_proper_motion(ra_hours, dec_degrees, pm_ra, pm_dec, years):
    """A place moved along the great circle of its proper motion (mas a year,
    the one in RA times cos Dec) for a number of Julian years."""
    if not pm_ra and not pm_dec:
        return ra_hours, dec_degrees
    ra, dec = math.radians(ra_hours * 15.0), math.radians(dec_degrees)
    east = (-math.sin(ra), math.cos(ra), 0.0)
    north = (-math.sin(dec) * math.cos(ra), -math.sin(dec) * math.sin(ra), math.cos(dec))
    here = (math.cos(dec) * math.cos(ra), math.cos(dec) * math.sin(ra), math.sin(dec))
    scale = years * ARCSEC / 1000.0
    x, y, z = (here[k] + scale * (pm_ra * east[k] + pm_dec * north[k]) for k in range(3))
    return (math.degrees(math.atan2(y, x)) % 360.0 / 15.0,
            math.degrees(math.atan2(z, math.hypot(x, y))))


def star_place(ra_hours, dec_degrees, pm_ra=0.0, pm_dec=0.0):
    """A J2000 catalogue place as the program wants it: at the epoch and for
    the equinox 1980.0."""
    ra, dec = move_by_proper_motion(ra_hours, dec_degrees, pm_ra, pm_dec,
                                    (EQUINOX - J2000) / 365.25)
    return precess(ra, dec)


def reduce_elements(inclination, argument, node, jd0=J2000, jd=EQUINOX):
    """Inclination, argument of perihelion and node (degrees) referred to the
    ecliptic and equinox of jd0, brought to those of jd."""
    T, t = centuries(jd0, jd)
    eta = ((47.0029 - 0.06603 * T + 0.000598 * T * T) * t
           + (-0.03302 + 0.000598 * T) * t * t + 0.000060 * t ** 3) * ARCSEC
    big_pi = (math.radians(174.876384)
           + (3289.4789 * T + 0.60622 * T * T - (869.8089 + 0.50491 * T) * t
              + 0.03536 * t * t) * ARCSEC)
    p = ((5029.0966 + 2.22226 * T - 0.000042 * T * T) * t
         + (1.11113 - 0.000042 * T) * t * t - 0.000006 * t ** 3) * ARCSEC
    i0, w0, om0 = (math.radians(v) for v in (inclination, argument, node))
    # a, b: sin i sin(node - Pi - p) and sin i cos(node - Pi - p). An orbit in
    # the old ecliptic (i0 = 0) gets its node where the two ecliptics cross.
    a = math.sin(i0) * math.sin(om0 - big_pi)
    b = -math.sin(eta) * math.cos(i0) + math.cos(eta) * math.sin(i0) * math.cos(om0 - big_pi)
    i = math.atan2(math.hypot(a, b),
                   math.cos(i0) * math.cos(eta)
                   + math.sin(i0) * math.sin(eta) * math.cos(om0 - big_pi))
    om = big_pi + p + math.atan2(a, b)
    dw = math.atan2(-math.sin(eta) * math.sin(om0 - big_pi),
                    math.sin(i0) * math.cos(eta)
                    - math.cos(i0) * math.sin(eta) * math.cos(om0 - big_pi))
    return (math.degrees(i), math.degrees(w0 + dw) % 360.0, math.degrees(om) % 360.0)


# ---------------------------------------------------------------- stars

def angular_distance(a, b):
    """Degrees between two (ra hours, dec degrees) positions."""
    ra1, dec1 = math.radians(a[0] * 15.0), math.radians(a[1])
    ra2, dec2 = math.radians(b[0] * 15.0), math.radians(b[1])
    c = (math.sin(dec1) * math.sin(dec2) +
         math.cos(dec1) * math.cos(dec2) * math.cos(ra1 - ra2))
    return math.degrees(math.acos(max(-1.0, min(1.0, c))))


class StarIndex:
    """KStars stars by HD number, and by position for stars without one."""

    def __init__(self, stars):
        self.by_hd = {}
        self.zones = {}
        for star in stars:
            if star["hd"] > 0:
                self.by_hd.setdefault(star["hd"], star)
            if star["mag"] < 8.0:
                self.zones.setdefault(int(math.floor(star["dec"])), []).append(star)

    def find(self, hd, ra, dec, mag):
        if hd in self.by_hd:
            return self.by_hd[hd]
        best = None
        for zone in (int(math.floor(dec)) - 1, int(math.floor(dec)), int(math.floor(dec)) + 1):
            for star in self.zones.get(zone, []):
                if abs(star["mag"] - mag) > 0.5:
                    continue
                d = angular_distance((star["ra"], star["dec"]), (ra, dec))
                if d < 0.02 and (best is None or d < best[0]):
                    best = (d, star)
        return best[1] if best else None


def proper_names(starnames):
    """Proper names by HD number, where they fit the name field."""
    names = {}
    for key in sorted(starnames, key=lambda k: int(k) if k.isdigit() else 0):
        entry = starnames[key]
        name = ascii_text(entry.get("name", ""))
        hd = re.sub(r"\D", "", entry.get("hd", ""))
        if name and hd and len(name) <= NAME_MAX:
            names.setdefault(int(hd), name)
    return names


def star_name(star, names):
    if star["hd"] in names:
        return names[star["hd"]]
    if star["bayer"]:
        return "%s%s %s" % (star["bayer"], star["component"], star["abbr"])
    if star["flamsteed"]:
        return "%s %s" % (star["flamsteed"], star["abbr"])
    return "HR %d" % star["hr"]


def star_type(kstar):
    if kstar is None:
        return "SS"
    if kstar["flags"] & 0x04:
        return "SV"
    if kstar["flags"] & 0x02:
        return "SD"
    return "SS"


def encode_record(ra_hours, dec_degrees, magnitude, constellation, name, object_type,
                  spectral_type, spare=0):
    """One 50-byte star-file record. Positions and magnitude come as decimal
    texts or numbers and are rounded half up."""
    ra_code = round_half_up(Decimal(str(ra_hours)) * 2000) % 48000
    dec_code = round_half_up(Decimal(str(dec_degrees)) * 100)
    magnitude_code = round_half_up((Decimal(str(magnitude)) + Decimal("1.46")) * 10)
    magnitude_code = max(0, min(255, magnitude_code))
    for text, width in ((constellation, CONSTELLATION_MAX), (name, NAME_MAX),
                        (object_type, 2), (spectral_type, 2)):
        if len(text.encode("ascii")) > width:
            fail("text %r longer than %d" % (text, width))
    return struct.pack("<HHh17s20sB3s3s", spare & 0xFFFF, ra_code, dec_code,
                       constellation.encode("ascii"), name.encode("ascii"), magnitude_code,
                       object_type.encode("ascii"), spectral_type.encode("ascii"))


def join_kstars(bsc, kstars):
    """Gives every catalogue star its KStars record (or None) and its place
    for the equinox 1980.0, moved by the KStars proper motion."""
    for star in bsc:
        ra, dec = float(star["ra"]), float(star["dec"])
        kstar = kstars.find(star["hd"], ra, dec, float(star["mag"]))
        star["kstar"] = kstar
        star["place"] = star_place(ra, dec, kstar["pm_ra"], kstar["pm_dec"]) if kstar else \
            star_place(ra, dec)


def star_records(bsc, names, boundaries):
    records = []
    for star in bsc:
        ra, dec = float(star["ra"]), float(star["dec"])
        kstar = star["kstar"]
        if star["abbr"]:
            if star["abbr"] not in CONSTELLATIONS:
                fail("HR %d: unknown constellation %r" % (star["hr"], star["abbr"]))
            constellation = CONSTELLATIONS[star["abbr"]]
        else:
            # The boundaries are drawn for J2000.
            constellation = boundaries.constellation(ra, dec)
        records.append(encode_record(star["place"][0], star["place"][1], star["mag"], constellation,
                                     star_name(star, names), star_type(kstar),
                                     kstar["spectral"] if kstar else "", star["hr"]))
    return records


def greek_designation(text):
    """A designation with its Greek letter spelled as the catalogue does ("Chi Per")."""
    return ascii_text("".join(GREEK.get(c, c) for c in text))


def dso_name(common_names, fallback):
    for name in common_names:
        name = ascii_text("".join(GREEK_NAMES.get(c, c) for c in name or ""))
        if name and len(name) <= NAME_MAX:
            return name
    return fallback


def dso_type(kind, morphology, number=None):
    if kind == "pos":
        return "SD" if number == 40 else "CO"
    code = DSO_TYPES.get(kind)
    if code is None:
        fail("unknown deep-sky type %r" % kind)
    if code == "GS" and morphology.startswith("SB"):
        return "BS"
    return code


def dso_position(feature):
    """The J2000 place of a deep-sky object (hours, degrees); the source's
    longitude may be negative."""
    lon, lat = feature["geometry"]["coordinates"]
    return float(lon) % 360.0 / 15.0, float(lat)


def deep_sky_records(messier, bright, dso_names, boundaries):
    """The deep-sky records and the J2000 place (degrees) of each."""
    records, places = [], []
    for feature in messier["features"]:
        props = feature["properties"]
        number = int(feature["id"][1:])
        alt = ascii_text(props.get("alt", ""))
        common = dso_names.get(props.get("desig", ""), {}).get("name", "")
        # The source's own short name first, unless the fuller common name
        # only adds to it ("Andromeda" -> "Andromeda Galaxy").
        choices = [common, alt] if alt and ascii_text(common).startswith(alt) else [alt]
        ra, dec = dso_position(feature)
        place = precess(ra, dec)
        places.append((ra * 15.0, dec, 0.0, 0.0, 0.0, 0.0))
        records.append(encode_record(
            place[0], place[1], props["mag"], boundaries.constellation(ra, dec),
            dso_name(choices, "M %d" % number), dso_type(props["type"], props.get("cl", ""), number),
            ""))
    for feature in bright["features"]:
        props = feature["properties"]
        designation = props.get("desig", "")
        if designation.startswith("M ") or props["type"] == "pos":
            continue
        ra, dec = dso_position(feature)
        place = precess(ra, dec)
        places.append((ra * 15.0, dec, 0.0, 0.0, 0.0, 0.0))
        fallback = greek_designation(designation)
        records.append(encode_record(
            place[0], place[1], props["mag"], boundaries.constellation(ra, dec),
            dso_name([dso_names.get(feature["id"], {}).get("name", "")], fallback),
            dso_type(props["type"], props.get("morph", "")), ""))
    return records, places


def write_star_file(path, records):
    with open(path, "wb") as out:
        out.write(struct.pack("<f", STAR_FILE_VERSION))
        for record in records:
            assert len(record) == RECORD_SIZE
            out.write(record)


# ---------------------------------------------------------------- precise places

PRECISE_HEADER = "TELURA-STARPREC 1"
# KStars gives Hipparcos places at the Hipparcos epoch J1991.25 for most
# stars and Tycho-2 places at J2000.0 for some; the Bright Star Catalogue's
# J2000 place (0.1" to 5") tells which, where the star moves enough between
# the two epochs for it to see.
HIPPARCOS_EPOCH = 1991.25


def unit_vector(ra_degrees, dec_degrees):
    ra, dec = math.radians(ra_degrees), math.radians(dec_degrees)
    return (math.cos(dec) * math.cos(ra), math.cos(dec) * math.sin(ra), math.sin(dec))


def space_motion(ra_degrees, dec_degrees, pm_ra, pm_dec, years):
    """A place (degrees) and its proper motion (mas a year, the one in RA
    times cos Dec) carried along a straight line through space for a number
    of Julian years (no radial velocity is known: the star keeps its
    distance along the line of sight, as ERFA's eraStarpm does with none)."""
    ra, dec = math.radians(ra_degrees), math.radians(dec_degrees)
    here = unit_vector(ra_degrees, dec_degrees)
    east = (-math.sin(ra), math.cos(ra), 0.0)
    north = (-math.sin(dec) * math.cos(ra), -math.sin(dec) * math.sin(ra), math.cos(dec))
    rate = [(pm_ra * east[k] + pm_dec * north[k]) * ARCSEC / 1000.0 for k in range(3)]
    there = [here[k] + rate[k] * years for k in range(3)]
    length = math.sqrt(sum(v * v for v in there))
    ra2 = math.atan2(there[1], there[0])
    dec2 = math.atan2(there[2], math.hypot(there[0], there[1]))
    east2 = (-math.sin(ra2), math.cos(ra2), 0.0)
    north2 = (-math.sin(dec2) * math.cos(ra2), -math.sin(dec2) * math.sin(ra2), math.cos(dec2))
    scale = 1000.0 / ARCSEC / length
    return (math.degrees(ra2) % 360.0, math.degrees(dec2),
            sum(rate[k] * east2[k] for k in range(3)) * scale,
            sum(rate[k] * north2[k] for k in range(3)) * scale)


def separation_degrees(a, b):
    u, v = unit_vector(*a), unit_vector(*b)
    cross = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
    return math.degrees(math.atan2(math.sqrt(sum(c * c for c in cross)),
                                   sum(u[k] * v[k] for k in range(3))))


# Motions of the Hipparcos Catalogue (ESA 1997, SP-1200) for the stars whose
# KStars record carries another kind of motion, by HD number: proper motion in
# RA times cos Dec and in Dec (mas a year), parallax (mas). The two stars of
# 61 Cygni have the FK5 motions there, a mean over a century of their
# 680-year orbit about each other, which leaves 61 Cyg A 0.12" a year from
# where it moves now; the Hipparcos motions are those of the epoch of the
# places, and they hold the star within 1" for the century either side.
HIPPARCOS_MOTIONS = {
    201091: (4107.40, 3143.72, 287.18),   # 61 Cyg A, HIP 104214
    201092: (4105.76, 3155.76, 285.42),   # 61 Cyg B, HIP 104217
}


def precise_star_place(star):
    """(ra, dec degrees, ICRS epoch J2000.0, pm_ra, pm_dec mas a year,
    parallax mas, radial velocity km/s) of a catalogue star: from its KStars
    record where it has one, else the Bright Star Catalogue's place."""
    bsc = (float(star["ra"]) * 15.0, float(star["dec"]))
    kstar = star["kstar"]
    if kstar is None:
        return bsc + (0.0, 0.0, 0.0, 0.0)
    ra, dec = kstar["ra"] * 15.0, kstar["dec"]
    moved = space_motion(ra, dec, kstar["pm_ra"], kstar["pm_dec"], 2000.0 - HIPPARCOS_EPOCH)
    if separation_degrees(moved[:2], bsc) < separation_degrees((ra, dec), bsc):
        place = moved
    else:
        place = (ra, dec, kstar["pm_ra"], kstar["pm_dec"])
    parallax = max(0.0, kstar["parallax"])
    if star.get("hd") in HIPPARCOS_MOTIONS:
        # The place at J2000.0 as KStars gives it (it agrees with the
        # Hipparcos one), with the motions of Hipparcos.
        pm_ra, pm_dec, parallax = HIPPARCOS_MOTIONS[star["hd"]]
        place = place[:2] + (pm_ra, pm_dec)
    return place + (parallax, 0.0)


def precise_line(index, place):
    ra, dec, pm_ra, pm_dec, parallax, velocity = place
    ra = round(ra % 360.0, 8) % 360.0   # never 360.00000000
    text = "%d %.8f %.8f %.2f %.2f %.2f %.1f\n" % (index, ra, dec, pm_ra, pm_dec,
                                                   parallax, velocity)
    return text.replace("-0.00 ", "0.00 ").replace(" -0.0\n", " 0.0\n")


def write_precise_star_file(path, places):
    """The star file's objects in its order, one line each: the 1-based index,
    RA and Dec (degrees, ICRS, epoch J2000.0), proper motion in RA times
    cos Dec and in Dec (mas a year), parallax (mas), radial velocity (km/s);
    zero where the sources give none."""
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("* TELURA's stars and deep-sky objects at full precision, in the order of\n"
                  "* the star file: index, RA, Dec (degrees, ICRS, epoch J2000.0), proper\n"
                  "* motion in RA x cos Dec and in Dec (mas/yr), parallax (mas), radial\n"
                  "* velocity (km/s, none known: 0). Stars from the KStars star data\n"
                  "* (Hipparcos and Tycho-2), else the Bright Star Catalogue; deep-sky\n"
                  "* objects from d3-celestial. Written by tools/make_catalogue.py.\n")
        out.write("%s %d\n" % (PRECISE_HEADER, len(places)))
        for index, place in enumerate(places, 1):
            out.write(precise_line(index, place))


# ---------------------------------------------------------------- comets

def gregorian_of_jd(jd):
    """(year, month, day, day fraction) of a Julian date, in the Gregorian
    calendar carried back before 1582 as the program counts its days."""
    days = math.floor(jd + 0.5)
    fraction = jd + 0.5 - days
    # Fliegel and Van Flandern: the proleptic Gregorian date of a day number.
    l = days + 68569
    n = 4 * l // 146097
    l = l - (146097 * n + 3) // 4
    i = 4000 * (l + 1) // 1461001
    l = l - 1461 * i // 4 + 31
    j = 80 * l // 2447
    day = l - 2447 * j // 80
    l = j // 11
    month = j + 2 - 12 * l
    year = 100 * (n - 49) + i + l
    return year, month, day, fraction


def is_leap(year):
    return year % 4 == 0 and (year % 100 != 0 or year % 400 == 0)


def jd_of_gregorian(year, month, day):
    a = (14 - month) // 12
    y = year + 4800 - a
    m = month + 12 * a - 3
    return day + (153 * m + 2) // 5 + 365 * y + y // 4 - y // 100 + y // 400 - 32045 - 0.5


def decimal_year(jd):
    """The year plus the fraction of it elapsed at jd, counted in its own 365
    or 366 days."""
    year, _, _, _ = gregorian_of_jd(jd)
    start = jd_of_gregorian(year, 1, 1)
    return year + (jd - start) / (366.0 if is_leap(year) else 365.0)


def number(value, decimals):
    text = "%.*f" % (decimals, value)
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def comet_file_name(full_name):
    """The one-word name of a comet of the source: spaces become "_"; a name
    too long loses its parentheses, then its end."""
    name = ascii_text(full_name).replace(" ", "_")
    if len(name) > COMET_NAME_MAX:
        name = name.replace("(", "").replace(")", "")
    return name[:COMET_NAME_MAX]


def comet_line(row, name):
    q, e = float(row["q"]), float(row["e"])
    inclination, argument, node = reduce_elements(float(row["i"]), float(row["w"]),
                                                  float(row["om"]))
    date = number(decimal_year(float(row["tp"])), 8)
    if e < 1.0:
        axis = q / (1.0 - e)
        period = float(row["per.y"]) if row.get("per.y") else axis ** 1.5
        line = "P %s %s %s %s %s %s %s %s" % (
            date, number((node + argument) % 360.0, 5), number(node, 5), number(period, 5),
            number(axis, 6), number(e, 10), number(inclination, 5), name)
    else:
        line = "H %s %s %s %s %s %s" % (
            date, number(q, 8), number(argument, 5), number(node, 5), number(inclination, 5), name)
    if len(line) + 1 > COMET_LINE_MAX or " " in name:
        fail("comet line too long or name not one word: %r" % line)
    return line


def comet_rows(comets):
    fields = comets["fields"]
    return [dict(zip(fields, values)) for values in comets["data"]]


def epoch_text(row):
    mjd = float(row["epoch.mjd"])
    year, month, day, _ = gregorian_of_jd(mjd + 2400000.5)
    return "%04d-%02d-%02d" % (year, month, day)


COMET_HEADER = """\
* TELURA comet file: one comet a line.
*   P date  perihelion-longitude  node  period  semi-major-axis  eccentricity  inclination  name
*   H date  perihelion-distance  argument-of-perihelion  node  inclination  name
* Dates are the year and the fraction of it elapsed at perihelion; angles are
* degrees, distances AU, periods years. "P" lines are elliptic orbits, "H"
* lines parabolic or hyperbolic ones, drawn as parabolas.
* Elements from the JPL Small-Body Database (NASA/JPL), as shipped in the
* KStars data files; each comet's elements osculate at the epoch given below.
* Inclination, node and argument or longitude of perihelion are referred to
* the ecliptic and mean equinox of %s, reduced from those of J2000 (IAU 1976
* precession).
""" % EQUINOX_NAME


def write_comet_files(data_dir, comets):
    rows = comet_rows(comets)
    by_name = {row["full_name"].strip(): row for row in rows}
    chosen = []
    for source_name, name in BRIGHT_COMETS:
        if source_name in by_name:
            chosen.append((by_name[source_name], name))
        else:
            print("make_catalogue: comet %s is not in the source; left out" % source_name,
                  file=sys.stderr)
    with open(os.path.join(data_dir, "cometfil"), "w", encoding="ascii", newline="\n") as out:
        out.write(COMET_HEADER)
        out.write("* Bright and famous comets, with the epochs of their elements:\n")
        for row, name in chosen:
            out.write("*   %-22s %-38s epoch %s\n" % (name, row["full_name"].strip(), epoch_text(row)))
        out.write("*\n")
        for row, name in chosen:
            out.write(comet_line(row, name) + "\n")
    with open(os.path.join(data_dir, "cometfil.all"), "w", encoding="ascii", newline="\n") as out:
        out.write(COMET_HEADER)
        epochs = sorted(float(row["epoch.mjd"]) for row in rows)
        first = gregorian_of_jd(epochs[0] + 2400000.5)
        last = gregorian_of_jd(epochs[-1] + 2400000.5)
        out.write("* Every comet of the source (%d), in its order; epochs of the elements\n"
                  "* from %04d-%02d-%02d to %04d-%02d-%02d.\n*\n"
                  % (len(rows), first[0], first[1], first[2], last[0], last[1], last[2]))
        for row in rows:
            out.write(comet_line(row, comet_file_name(row["full_name"])) + "\n")


# ---------------------------------------------------------------- outlines

def find_star(bsc, reference):
    """The star a figure names: "Alp Peg", "Gam2 Ari", "41 Ari" or "HR 1762"."""
    words = reference.split()
    if len(words) != 2:
        fail("bad star reference %r" % reference)
    if words[0] == "HR":
        matches = [s for s in bsc if s["hr"] == int(words[1])]
    elif words[0].isdigit():
        matches = [s for s in bsc if s["flamsteed"] == words[0] and s["abbr"] == words[1]]
    else:
        letter, component = re.match(r"([A-Za-z]+)(\d?)$", words[0]).groups()
        matches = [s for s in bsc if s["bayer"] == letter and s["abbr"] == words[1]
                   and (not component or s["component"] == component)]
    if not matches:
        fail("no catalogue star %r" % reference)
    return min(matches, key=lambda s: (float(s["mag"]), s["hr"]))


def is_segment(segments, a, b, tolerance=0.05):
    for p, q in segments:
        if ((angular_distance(p, a) < tolerance and angular_distance(q, b) < tolerance) or
                (angular_distance(p, b) < tolerance and angular_distance(q, a) < tolerance)):
            return True
    return False


def outline_points(bsc, segments, name, figure):
    """Points of one figure for the equinox 1980.0: (ra, dec, text) or None
    for a break. Given points are J2000 places, precessed like the stars."""
    if not isinstance(figure, str):
        return [None if p is None else precess(p[0], p[1]) + (None,) for p in figure]
    points = []
    previous = None
    for reference in (r.strip() for r in figure.split(",")):
        if reference == "|":
            points.append(None)
            previous = None
            continue
        star = find_star(bsc, reference)
        here = (float(star["ra"]), float(star["dec"]))
        if previous and not is_segment(segments, previous, here):
            fail("%s: %s is not joined to the star before it" % (name, reference))
        points.append((star["place"][0], star["place"][1], reference))
        previous = here
    return points


def write_outline_source(path, bsc, segments):
    entries = []
    total = 0
    for name, count, figure in OUTLINES:
        points = outline_points(bsc, segments, name, figure)
        if len(points) != count or not 1 <= count <= 17 or len(name) > 16:
            fail("%s: %d points, the table wants %d" % (name, len(points), count))
        total += count
        cells = ["BREAK" if p is None else "{%.4ff, %.4ff}" % (p[0], p[1]) for p in points]
        stars = figure if isinstance(figure, str) else "given points (J2000), precessed"
        lines = ["    // %s: %s" % (name, stars),
                 '    {"%s", %d,' % (name, count)]
        row = "     {"
        for i, cell in enumerate(cells):
            piece = cell + (", " if i + 1 < len(cells) else "")
            if len(row) + len(piece) > 98:
                lines.append(row.rstrip())
                row = "      "
            row += piece
        lines.append(row + "}},")
        entries.append("\n".join(lines))
    if len(OUTLINES) != 43 or total != OUTLINE_POINTS:
        fail("outline table: %d entries, %d points" % (len(OUTLINES), total))
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("// The constellation figures: written by tools/make_catalogue.py from the\n"
                  "// figure segments of xplanet and the star positions of the Bright Star\n"
                  "// Catalogue, for the equinox %s like the star file. Run the tool again\n"
                  "// rather than editing this file.\n" % EQUINOX_NAME)
        out.write('#include "catalogue/constellations.h"\n\n'
                  "namespace {\nconstexpr OutlinePoint BREAK = OUTLINE_BREAK;\n}\n\n"
                  "const ConstellationOutline CONSTELLATION_OUTLINES[CONSTELLATION_OUTLINE_COUNT] = {\n")
        out.write("\n".join(entries))
        out.write("\n};\n")


# ---------------------------------------------------------------- main

def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--bsc", default="/usr/share/xplanet/stars/BSC")
    parser.add_argument("--arcs", default="/usr/share/xplanet/arcs/constellations")
    parser.add_argument("--kstars", default="/usr/share/kstars",
                        help="folder of namedstars.dat, unnamedstars.dat, comets.dat, cbounds.dat")
    parser.add_argument("--celestial", default="/tmp/package/data",
                        help="the data folder of the d3-celestial npm package")
    parser.add_argument("--data-dir", default=os.path.join(REPO, "data"))
    parser.add_argument("--outlines", default=os.path.join(REPO, "catalogue",
                                                           "constellation_outlines.cpp"),
                        help="the outline table to write; empty to leave it")
    args = parser.parse_args(argv)

    bsc = read_bsc(args.bsc)
    kstar_list = []
    for name in ("namedstars.dat", "unnamedstars.dat"):
        kstar_list += read_kstars_stars(os.path.join(args.kstars, name))
    boundaries = Boundaries(read_boundaries(os.path.join(args.kstars, "cbounds.dat")))
    names = proper_names(read_json(os.path.join(args.celestial, "starnames.json")))
    join_kstars(bsc, StarIndex(kstar_list))
    records = star_records(bsc, names, boundaries)
    deep_sky, deep_sky_places = deep_sky_records(
        read_json(os.path.join(args.celestial, "messier.json")),
        read_json(os.path.join(args.celestial, "dsos.bright.json")),
        read_json(os.path.join(args.celestial, "dsonames.json")), boundaries)
    records += deep_sky
    os.makedirs(args.data_dir, exist_ok=True)
    write_star_file(os.path.join(args.data_dir, "starfile"), records)
    write_precise_star_file(os.path.join(args.data_dir, "starprec"),
                            [precise_star_place(star) for star in bsc] + deep_sky_places)
    write_comet_files(args.data_dir, read_json(os.path.join(args.kstars, "comets.dat")))
    if args.outlines:
        write_outline_source(args.outlines, bsc, read_arcs(args.arcs))


if __name__ == "__main__":
    main()
