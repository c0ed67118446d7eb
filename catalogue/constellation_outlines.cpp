// The constellation figures: written by tools/make_catalogue.py from the
// figure segments of xplanet and the star positions (J2000) of the Bright
// Star Catalogue. Run the tool again rather than editing this file.
#include "catalogue/constellations.h"

namespace {
constexpr OutlinePoint BREAK = OUTLINE_BREAK;
}

const ConstellationOutline CONSTELLATION_OUTLINES[CONSTELLATION_OUTLINE_COUNT] = {
    // Pegasus: Eps Peg, The Peg, Zet Peg, Xi Peg, Alp Peg, Gam Peg, Alp And, Bet Peg, Alp Peg, Bet Peg, Eta Peg
    {"Pegasus", 11,
     {{21.7364f, 9.8750f}, {22.1700f, 6.1978f}, {22.6910f, 10.8314f}, {22.7782f, 12.1728f},
      {23.0794f, 15.2053f}, {0.2206f, 15.1836f}, {0.1398f, 29.0906f}, {23.0629f, 28.0828f},
      {23.0794f, 15.2053f}, {23.0629f, 28.0828f}, {22.7167f, 30.2214f}}},
    // Pisces2: Tau Psc, Ups Psc, Phi Psc, Eta Psc, Omi Psc, Alp Psc, Nu Psc, Mu Psc
    {"Pisces2", 8,
     {{1.1943f, 30.0897f}, {1.3244f, 27.2642f}, {1.2291f, 24.5836f}, {1.5247f, 15.3458f},
      {1.7566f, 9.1578f}, {2.0341f, 2.7636f}, {1.6905f, 5.4875f}, {1.5031f, 6.1439f}}},
    // Aries: 41 Ari, Alp Ari, Bet Ari, Gam2 Ari
    {"Aries", 4,
     {{2.8331f, 27.2606f}, {2.1196f, 23.4625f}, {1.9107f, 20.8081f}, {1.8922f, 19.2936f}}},
    // Cassiopeia: Eps Cas, Del Cas, Gam Cas, Alp Cas, Bet Cas
    {"Cassiopeia", 5,
     {{1.9066f, 63.6700f}, {1.4303f, 60.2353f}, {0.9451f, 60.7167f}, {0.6751f, 56.5372f},
      {0.1530f, 59.1497f}}},
    // Ursa Minor: Alp UMi, Del UMi, Eps UMi, Zet UMi, Bet UMi, Gam UMi, Eta UMi, Zet UMi
    {"Ursa Minor", 8,
     {{2.5302f, 89.2642f}, {17.5369f, 86.5864f}, {16.7661f, 82.0372f}, {15.7343f, 77.7944f},
      {14.8451f, 74.1556f}, {15.3455f, 71.8339f}, {16.2918f, 75.7553f}, {15.7343f, 77.7944f}}},
    // Cetus: Gam Cet, Nu Cet, Xi2 Cet, Mu Cet, Lam Cet, Alp Cet, Gam Cet, Del Cet, Omi Cet, Zet Cet, |, Eta Cet, Tau Cet, Zet Cet, The Cet, Eta Cet, Bet Cet
    {"Cetus", 17,
     {{2.7217f, 3.2358f}, {2.5979f, 5.5933f}, {2.4693f, 8.4600f}, {2.7490f, 10.1142f},
      {2.9952f, 8.9075f}, {3.0380f, 4.0897f}, {2.7217f, 3.2358f}, {2.6581f, 0.3286f},
      {2.3224f, -2.9775f}, {1.8577f, -10.3350f}, BREAK, {1.1432f, -10.1822f},
      {1.7345f, -15.9375f}, {1.8577f, -10.3350f}, {1.4004f, -8.1833f}, {1.1432f, -10.1822f},
      {0.7265f, -17.9867f}}},
    // Perseus: Rho Per, Bet Per, Kap Per, Iot Per, Alp Per, Gam Per, Eta Per
    {"Perseus", 7,
     {{3.0863f, 38.8403f}, {3.1361f, 40.9556f}, {3.1583f, 44.8572f}, {3.1511f, 49.6133f},
      {3.4054f, 49.8611f}, {3.0799f, 53.5064f}, {2.8449f, 55.8956f}}},
    // Taurus2: Gam Tau, Lam Tau, Mu Tau
    {"Taurus2", 3,
     {{4.3299f, 15.6275f}, {4.0113f, 12.4903f}, {4.2589f, 8.8922f}}},
    // Lepus: Eps Lep, HR 1762, Bet Lep, Alp Lep, Zet Lep, HR 2021, Eta Lep, |, Alp Lep, Mu Lep, Lam Lep
    {"Lepus", 11,
     {{5.0910f, -22.3711f}, {5.3408f, -21.2394f}, {5.4707f, -20.7594f}, {5.5455f, -17.8222f},
      {5.7826f, -14.8219f}, {5.8268f, -14.4836f}, {5.9401f, -14.1678f}, BREAK,
      {5.5455f, -17.8222f}, {5.2155f, -16.2056f}, {5.3262f, -13.1767f}}},
    // Auriga: Del Aur, Bet Aur, The Aur, Iot Aur, Eta Aur, Alp Aur, Bet Aur
    {"Auriga", 7,
     {{5.9921f, 54.2847f}, {5.9921f, 44.9475f}, {5.9954f, 37.2125f}, {4.9499f, 33.1661f},
      {5.1086f, 41.2344f}, {5.2782f, 45.9981f}, {5.9921f, 44.9475f}}},
    // Taurus1: Zet Tau, Alp Tau, The2 Tau, Gam Tau, Del1 Tau, Del3 Tau, Eps Tau, Tau Tau, Bet Tau, |, Lam Tau, 5 Tau, Xi Tau, Omi Tau
    {"Taurus1", 14,
     {{5.6274f, 21.1425f}, {4.5987f, 16.5092f}, {4.4777f, 15.8708f}, {4.3299f, 15.6275f},
      {4.3822f, 17.5425f}, {4.4248f, 17.9281f}, {4.4769f, 19.1803f}, {4.7041f, 22.9569f},
      {5.4382f, 28.6075f}, BREAK, {4.0113f, 12.4903f}, {3.5146f, 12.9367f}, {3.4528f, 9.7328f},
      {3.4136f, 9.0289f}}},
    // Orion: given points
    {"Orion", 7,
     {{5.796f, -9.67f}, {5.679f, -1.95f}, {5.919f, 7.4f}, {5.419f, 6.35f}, {5.534f, -0.3f},
      {5.242f, -8.2f}, {5.796f, -9.67f}}},
    // Canis Major: The CMa, Gam CMa, Iot CMa, Alp CMa, Omi2 CMa, Del CMa, Sig CMa, Eps CMa, Zet CMa
    {"Canis Major", 9,
     {{6.9032f, -12.0386f}, {7.0626f, -15.6333f}, {6.9356f, -17.0542f}, {6.7525f, -16.7161f},
      {7.0504f, -23.8333f}, {7.1399f, -26.3933f}, {7.0286f, -27.9347f}, {6.9771f, -28.9722f},
      {6.3386f, -30.0633f}}},
    // Canis Minor: Alp CMi, Bet CMi
    {"Canis Minor", 2,
     {{7.6550f, 5.2250f}, {7.4525f, 8.2894f}}},
    // Gemini: Eps Gem, Tau Gem, Rho Gem, Alp Gem, Sig Gem, Bet Gem, Kap Gem, Del Gem, Zet Gem, Gam Gem
    {"Gemini", 10,
     {{6.7322f, 25.1311f}, {7.1857f, 30.2453f}, {7.4852f, 31.7844f}, {7.5767f, 31.8883f},
      {7.7219f, 28.8836f}, {7.7553f, 28.0261f}, {7.7408f, 24.3981f}, {7.3354f, 21.9822f},
      {7.0685f, 20.5703f}, {6.6285f, 16.3992f}}},
    // Cancer: Iot Cnc, Gam Cnc, Del Cnc, Alp Cnc, Del Cnc, Bet Cnc
    {"Cancer", 6,
     {{8.7783f, 28.7600f}, {8.7214f, 21.4686f}, {8.7447f, 18.1542f}, {8.9748f, 11.8578f},
      {8.7447f, 18.1542f}, {8.2753f, 9.1856f}}},
    // Leo: Lam Leo, Eps Leo, Mu Leo, Zet Leo, Gam Leo, Eta Leo, Alp Leo, The Leo, Bet Leo, Del Leo, Gam Leo
    {"Leo", 11,
     {{9.5287f, 22.9681f}, {9.7642f, 23.7742f}, {9.8794f, 26.0069f}, {10.2782f, 23.4172f},
      {10.3329f, 19.8417f}, {10.1222f, 16.7628f}, {10.1395f, 11.9672f}, {11.2373f, 15.4294f},
      {11.8177f, 14.5719f}, {11.2351f, 20.5236f}, {10.3329f, 19.8417f}}},
    // Corvus: Eps Crv, Gam Crv, Del Crv, Bet Crv, Eps Crv
    {"Corvus", 5,
     {{12.1687f, -22.6197f}, {12.2634f, -17.5419f}, {12.4977f, -16.5156f}, {12.5731f, -23.3967f},
      {12.1687f, -22.6197f}}},
    // Crux: given points
    {"Crux", 5,
     {{12.796f, -59.7f}, {12.252f, -58.75f}, BREAK, {12.443f, -63.1f}, {12.519f, -57.12f}}},
    // Triangulum Austr: Eps TrA, Bet TrA, Alp TrA, Gam TrA
    {"Triangulum Austr", 4,
     {{15.6120f, -66.3169f}, {15.9190f, -63.4306f}, {16.8111f, -69.0278f}, {15.3152f, -68.6794f}}},
    // Virgo: Omi Vir, Nu Vir, Bet Vir, Eta Vir, Gam Vir, The Vir, Alp Vir, Zet Vir, Del Vir, Eps Vir, |, Alp Vir, Kap Vir, Iot Vir
    {"Virgo", 14,
     {{12.0868f, 8.7331f}, {11.7643f, 6.5294f}, {11.8449f, 1.7647f}, {12.3318f, -0.6669f},
      {12.6943f, -1.4494f}, {13.1658f, -5.5389f}, {13.4199f, -11.1614f}, {13.5782f, -0.5958f},
      {12.9267f, 3.3975f}, {13.0363f, 10.9592f}, BREAK, {13.4199f, -11.1614f},
      {14.2149f, -10.2736f}, {14.2669f, -6.0006f}}},
    // Ursa Major: given points
    {"Ursa Major", 7,
     {{13.792f, 49.32f}, {13.42f, 55.0f}, {12.901f, 55.95f}, {12.257f, 57.03f}, {11.897f, 53.7f},
      {11.031f, 56.38f}, {11.062f, 61.75f}}},
    // Bootes: Alp Boo, Eps Boo, Del Boo, Bet Boo, Gam Boo, Rho Boo, Alp Boo
    {"Bootes", 7,
     {{14.2610f, 19.1825f}, {14.7498f, 27.0742f}, {15.2584f, 33.3147f}, {15.0324f, 40.3906f},
      {14.5346f, 38.3083f}, {14.5305f, 30.3714f}, {14.2610f, 19.1825f}}},
    // Libra: Gam Lib, Bet Lib, Alp Lib, Sig Lib, Bet Lib
    {"Libra", 5,
     {{15.5921f, -14.7894f}, {15.2834f, -9.3831f}, {14.8480f, -16.0417f}, {15.0678f, -25.2819f},
      {15.2834f, -9.3831f}}},
    // Scorpius: Ome1 Sco, Bet Sco, Del Sco, Sig Sco, Alp Sco, Tau Sco, Eps Sco, Mu1 Sco, Zet2 Sco, Eta Sco, The Sco, Iot1 Sco, Kap Sco, Lam Sco
    {"Scorpius", 14,
     {{16.1134f, -20.6692f}, {16.0906f, -19.8056f}, {16.0056f, -22.6217f}, {16.3531f, -25.5928f},
      {16.4901f, -26.4319f}, {16.5981f, -28.2161f}, {16.8361f, -34.2933f}, {16.8645f, -38.0475f},
      {16.9097f, -42.3614f}, {17.2026f, -43.2392f}, {17.6220f, -42.9978f}, {17.7931f, -40.1269f},
      {17.7081f, -39.0300f}, {17.5601f, -37.1039f}}},
    // Draco: Xi Dra, Gam Dra, Bet Dra, Nu1 Dra, Xi Dra, Del Dra, Eps Dra, Chi Dra, Zet Dra, Eta Dra, The Dra, Iot Dra, Alp Dra, Kap Dra
    {"Draco", 14,
     {{17.8921f, 56.8728f}, {17.9434f, 51.4889f}, {17.5072f, 52.3014f}, {17.5363f, 55.1842f},
      {17.8921f, 56.8728f}, {19.2093f, 67.6617f}, {19.8029f, 70.2678f}, {18.3509f, 72.7328f},
      {17.1464f, 65.7147f}, {16.3999f, 61.5142f}, {16.0315f, 58.5653f}, {15.4155f, 58.9661f},
      {14.0731f, 64.3758f}, {12.5581f, 69.7883f}}},
    // Lyra: Alp Lyr, Zet1 Lyr, Bet Lyr, Gam Lyr, Del1 Lyr, Zet1 Lyr
    {"Lyra", 6,
     {{18.6156f, 38.7836f}, {18.7462f, 37.6050f}, {18.8347f, 33.3628f}, {18.9824f, 32.6894f},
      {18.8954f, 36.9717f}, {18.7462f, 37.6050f}}},
    // Sagittarius: Eta Sgr, Eps Sgr, Del Sgr, Gam2 Sgr, |, Del Sgr, Lam Sgr, Phi Sgr, Zet Sgr, Tau Sgr, Sig Sgr, Phi Sgr, Lam Sgr, Mu Sgr
    {"Sagittarius", 14,
     {{18.2938f, -36.7617f}, {18.4029f, -34.3847f}, {18.3499f, -29.8281f}, {18.0968f, -30.4242f},
      BREAK, {18.3499f, -29.8281f}, {18.4662f, -25.4217f}, {18.7609f, -26.9908f},
      {19.0435f, -29.8803f}, {19.1157f, -27.6706f}, {18.9211f, -26.2967f}, {18.7609f, -26.9908f},
      {18.4662f, -25.4217f}, {18.2294f, -21.0589f}}},
    // Cygnus: Bet1 Cyg, Chi Cyg, Eta Cyg, Gam Cyg, Alp Cyg, |, Del Cyg, Gam Cyg
    {"Cygnus", 8,
     {{19.5120f, 27.9597f}, {19.8427f, 32.9142f}, {19.9384f, 35.0833f}, {20.3705f, 40.2567f},
      {20.6905f, 45.2803f}, BREAK, {19.7496f, 45.1308f}, {20.3705f, 40.2567f}}},
    // Aquila: Gam Aql, Alp Aql, Bet Aql, Eta Aql, Iot Aql, Lam Aql, |, Del Aql, Eta Aql, The Aql
    {"Aquila", 10,
     {{19.7710f, 10.6133f}, {19.8464f, 8.8683f}, {19.9219f, 6.4067f}, {19.8746f, 1.0056f},
      {19.6120f, -1.2864f}, {19.1041f, -4.8825f}, BREAK, {19.4250f, 3.1147f},
      {19.8746f, 1.0056f}, {20.1884f, -0.8214f}}},
    // Capricornus: Alp1 Cap, Bet Cap, Psi Cap, Ome Cap, 24 Cap, Zet Cap, Eps Cap, Del Cap, Gam Cap, Iot Cap, The Cap, Bet Cap
    {"Capricornus", 12,
     {{20.2941f, -12.5083f}, {20.3502f, -14.7814f}, {20.7682f, -25.2708f}, {20.8637f, -26.9192f},
      {21.1188f, -25.0058f}, {21.4444f, -22.4114f}, {21.6180f, -19.4661f}, {21.7840f, -16.1272f},
      {21.6682f, -16.6622f}, {21.3708f, -16.8344f}, {21.0991f, -17.2328f}, {20.3502f, -14.7814f}}},
    // Aquarius: Zet Aqr, Gam Aqr, Alp Aqr, Bet Aqr
    {"Aquarius", 4,
     {{22.4806f, -0.0200f}, {22.3609f, -1.3872f}, {22.0964f, -0.3197f}, {21.5260f, -5.5711f}}},
    // Pisces1: Phi Psc, Eta Psc, Omi Psc, Alp Psc, Nu Psc, Mu Psc, Eps Psc, Del Psc, Ome Psc, Iot Psc, The Psc, Gam Psc, Kap Psc, Lam Psc, Iot Psc
    {"Pisces1", 15,
     {{1.2291f, 24.5836f}, {1.5247f, 15.3458f}, {1.7566f, 9.1578f}, {2.0341f, 2.7636f},
      {1.6905f, 5.4875f}, {1.5031f, 6.1439f}, {1.0491f, 7.8900f}, {0.8114f, 7.5850f},
      {23.9885f, 6.8633f}, {23.6658f, 5.6264f}, {23.4661f, 6.3789f}, {23.2861f, 3.2822f},
      {23.4489f, 1.2556f}, {23.7008f, 1.7800f}, {23.6658f, 5.6264f}}},
    // Canes Venatici: Alp CVn, Bet CVn, |
    {"Canes Venatici", 3,
     {{12.9338f, 38.3183f}, {12.5624f, 41.3575f}, BREAK}},
    // Piscis Austrinus: Mu PsA, Bet PsA, Gam PsA, Del PsA, Alp PsA, Eps PsA, Lam PsA
    {"Piscis Austrinus", 7,
     {{22.1397f, -32.9886f}, {22.5251f, -32.3461f}, {22.8754f, -32.8756f}, {22.9325f, -32.5397f},
      {22.9609f, -29.6222f}, {22.6776f, -27.0436f}, {22.2386f, -27.7669f}}},
    // Cephus: Alp Cep, Bet Cep, Gam Cep, Iot Cep, Zet Cep, Alp Cep
    {"Cephus", 6,
     {{21.3097f, 62.5856f}, {21.4777f, 70.5608f}, {23.6558f, 77.6325f}, {22.8280f, 66.2006f},
      {22.1809f, 58.2011f}, {21.3097f, 62.5856f}}},
    // Andromeda: Gam And, Ups And, Bet And, Del And, Alp And, |, Zet And, Eps And, Del And, The And, Iot And
    {"Andromeda", 11,
     {{2.0650f, 42.3297f}, {1.6133f, 41.4056f}, {1.1622f, 35.6206f}, {0.6555f, 30.8608f},
      {0.1398f, 29.0906f}, BREAK, {0.7890f, 24.2672f}, {0.6426f, 29.3117f}, {0.6555f, 30.8608f},
      {0.2849f, 38.6817f}, {23.6356f, 43.2681f}}},
    // Hercules1: Gam Her, Bet Her, Zet Her, Eps Her, Pi Her, Eta Her, Zet Her, |, Bet Her, Alp Her
    {"Hercules1", 10,
     {{16.3653f, 19.1531f}, {16.5037f, 21.4897f}, {16.6881f, 31.6031f}, {17.0048f, 30.9264f},
      {17.2508f, 36.8092f}, {16.7149f, 38.9222f}, {16.6881f, 31.6031f}, BREAK,
      {16.5037f, 21.4897f}, {17.2441f, 14.3903f}}},
    // Hercules2: Phi Her, Sig Her, Eta Her, |, Eps Her, Del Her, Lam Her, Mu Her, Xi Her, Omi Her
    {"Hercules2", 10,
     {{16.1462f, 44.9350f}, {16.5684f, 42.4369f}, {16.7149f, 38.9222f}, BREAK,
      {17.0048f, 30.9264f}, {17.2505f, 24.8392f}, {17.5123f, 26.1106f}, {17.7743f, 27.7206f},
      {17.9627f, 29.2478f}, {18.1257f, 28.7625f}}},
    // Corona Borealis: The CrB, Bet CrB, Alp CrB, Gam CrB, Del CrB, Eps CrB, Iot CrB
    {"Corona Borealis", 7,
     {{15.5488f, 31.3592f}, {15.4638f, 29.1058f}, {15.5781f, 26.7147f}, {15.7124f, 26.2956f},
      {15.8266f, 26.0683f}, {15.9598f, 26.8778f}, {16.0241f, 29.8511f}}},
    // Serpens: Mu Ser, Ome Ser, Eps Ser, Alp Ser, Del Ser, Bet Ser, Gam Ser, Kap Ser, Bet Ser, |, The1 Ser, Eta Ser, Omi Ser, Xi Ser, Nu Ser, |
    {"Serpens", 16,
     {{15.8270f, -3.4303f}, {15.8382f, 2.1964f}, {15.8469f, 4.4778f}, {15.7378f, 6.4256f},
      {15.5800f, 10.5375f}, {15.7698f, 15.4219f}, {15.9409f, 15.6617f}, {15.8123f, 18.1417f},
      {15.7698f, 15.4219f}, BREAK, {18.9370f, 4.2036f}, {18.3552f, -2.8989f},
      {17.6902f, -12.8753f}, {17.6264f, -15.3986f}, {17.3471f, -12.8469f}, BREAK}},
    // Ophiuchus: Sig Oph, Bet Oph, Gam Oph, 67 Oph, 70 Oph, 72 Oph, Alp Oph, Kap Oph, Lam Oph, Del Oph, Eps Oph, Zet Oph, Eta Oph, The Oph, |, Zet Oph, Phi Oph
    {"Ophiuchus", 17,
     {{17.4419f, 4.1403f}, {17.7246f, 4.5672f}, {17.7982f, 2.7072f}, {18.0108f, 2.9317f},
      {18.0909f, 2.4994f}, {18.1225f, 9.5639f}, {17.5822f, 12.5600f}, {16.9611f, 9.3750f},
      {16.5152f, 1.9839f}, {16.2391f, -3.6944f}, {16.3054f, -4.6925f}, {16.6193f, -10.5672f},
      {17.1730f, -15.7247f}, {17.3668f, -24.9994f}, BREAK, {16.6193f, -10.5672f},
      {16.5190f, -16.6128f}}},
    // Hydra: Xi Hya, Nu Hya, Mu Hya, Lam Hya, Ups2 Hya, Ups1 Hya, Alp Hya, Iot Hya, The Hya, Zet Hya, Eta Hya, Sig Hya, Del Hya, Eps Hya, Zet Hya
    {"Hydra", 15,
     {{11.5500f, -31.8578f}, {10.8271f, -16.1936f}, {10.4348f, -16.8364f}, {10.1765f, -12.3542f},
      {10.0854f, -13.0647f}, {9.8580f, -14.8467f}, {9.4598f, -8.6586f}, {9.6643f, -1.1428f},
      {9.2394f, 2.3142f}, {8.9232f, 5.9456f}, {8.7204f, 3.3986f}, {8.6459f, 3.3414f},
      {8.6276f, 5.7036f}, {8.7796f, 6.4189f}, {8.9232f, 5.9456f}}},
};
