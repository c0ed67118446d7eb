"""The catalogue converter's reductions against published worked examples:
precession with proper motion (Meeus, Astronomical Algorithms, 2nd ed.,
example 21.b) and the reduction of a comet's elements to another ecliptic and
equinox (example 24.a)."""
import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import make_catalogue as m  # noqa: E402

ARCSEC = 1.0 / 3600.0


class Reductions(unittest.TestCase):
    def test_precession_of_theta_persei_with_its_proper_motion(self):
        # Example 21.b: theta Per, J2000 2h 44m 11.986s, +49 13' 42.48", proper
        # motion +0.03425 s and -0.0895" a year, to 2028 Nov 13.19 TD (JD
        # 2462088.69): 2h 46m 11.331s, +49 20' 54.54" (41.547214, +49.348483).
        years = (2462088.69 - m.J2000) / 365.25
        ra = 2 + 44 / 60 + (11.986 + 0.03425 * years) / 3600
        dec = 49 + 13 / 60 + (42.48 - 0.0895 * years) / 3600
        ra, dec = m.precess(ra, dec, m.J2000, 2462088.69)
        self.assertAlmostEqual(ra * 15, 41.547214, delta=0.02 * ARCSEC * 15)
        self.assertAlmostEqual(dec, 49.348483, delta=0.02 * ARCSEC)

    def test_elements_of_the_comet_of_1744_to_the_equinox_b1950(self):
        # Example 24.a: i 47.1220, w 151.4486, node 45.7481 for B1744.0 (JD
        # 2358042.5305) give i 47.1380, w 151.4782, node 48.6037 for B1950.0
        # (JD 2433282.4235).
        i, w, node = m.reduce_elements(47.1220, 151.4486, 45.7481, 2358042.5305, 2433282.4235)
        for got, published in ((i, 47.1380), (w, 151.4782), (node, 48.6037)):
            self.assertAlmostEqual(got, published, delta=0.00006)


class PrecisePlaces(unittest.TestCase):
    def test_each_kstars_place_is_carried_to_j2000_from_the_epoch_it_is_given_for(self):
        # Sirius: Hipparcos (ESA 1997) at J1991.25 101.28854105 -16.71314306,
        # -546.01 and -1223.08 mas a year; at J2000 (SIMBAD) 101.2871553
        # -16.7161159. KStars holds the Hipparcos place of some stars and a
        # J2000 one of others: the Bright Star Catalogue's J2000 place
        # (0.1 s, 1") tells which, and either way the J2000 place comes out.
        bsc = {"ra": "6.7525", "dec": "-16.7161"}
        hipparcos = {"ra": 101.28854105 / 15, "dec": -16.71314306, "pm_ra": -546.01,
                     "pm_dec": -1223.08, "parallax": 379.21}
        at_j2000 = dict(hipparcos, ra=101.2871553 / 15, dec=-16.7161159)
        for kstar in (hipparcos, at_j2000):
            ra, dec, pm_ra, pm_dec, parallax, velocity = m.precise_star_place(
                dict(bsc, kstar=kstar))
            self.assertLess(m.separation_degrees((ra, dec), (101.2871553, -16.7161159)),
                            0.05 * ARCSEC)
            self.assertAlmostEqual(pm_ra, -546.01, delta=0.05)
            self.assertAlmostEqual(pm_dec, -1223.08, delta=0.05)
            self.assertEqual((parallax, velocity), (379.21, 0.0))
        # A star KStars lacks keeps the catalogue's place, without motion.
        self.assertEqual(m.precise_star_place(dict(bsc, kstar=None)),
                         (6.7525 * 15, -16.7161, 0.0, 0.0, 0.0, 0.0))

    def test_a_right_ascension_that_rounds_to_360_is_written_as_0(self):
        # The reader refuses 360 and more: it is 0 there.
        self.assertEqual(m.precise_line(7, (359.999999999, 1.5, -0.001, 0.0, 0.0, -0.01)),
                         "7 0.00000000 1.50000000 0.00 0.00 0.00 0.0\n")

if __name__ == "__main__":
    unittest.main()
