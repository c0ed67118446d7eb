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


if __name__ == "__main__":
    unittest.main()
