// The constellation figures: written by tools/make_catalogue.py from the
// figure segments of xplanet and the star positions of the Bright Star
// Catalogue, for the equinox 1980.0 like the star file. Run the tool again
// rather than editing this file.
#include "catalogue/constellations.h"

namespace {
constexpr OutlinePoint BREAK = OUTLINE_BREAK;
}

const ConstellationOutline CONSTELLATION_OUTLINES[CONSTELLATION_OUTLINE_COUNT] = {
    // Pegasus: Eps Peg, The Peg, Zet Peg, Xi Peg, Alp Peg, Gam Peg, Alp And, Bet Peg, Alp Peg, Bet Peg, Eta Peg
    {"Pegasus", 11,
     {{21.7200f, 9.7827f}, {22.1532f, 6.0989f}, {22.6744f, 10.7267f}, {22.7615f, 12.0699f},
      {23.0628f, 15.0974f}, {0.2034f, 15.0724f}, {0.1225f, 28.9802f}, {23.0467f, 27.9741f},
      {23.0628f, 15.0974f}, {23.0467f, 27.9741f}, {22.7010f, 30.1165f}}},
    // Pisces2: Tau Psc, Ups Psc, Phi Psc, Eta Psc, Omi Psc, Alp Psc, Nu Psc, Mu Psc
    {"Pisces2", 8,
     {{1.1759f, 29.9838f}, {1.3060f, 27.1594f}, {1.2109f, 24.4780f}, {1.5068f, 15.2431f},
      {1.7390f, 9.0576f}, {2.0168f, 2.6675f}, {1.6731f, 5.3867f}, {1.4856f, 6.0412f}}},
    // Aries: 41 Ari, Alp Ari, Bet Ari, Gam2 Ari
    {"Aries", 4,
     {{2.8134f, 27.1789f}, {2.1008f, 23.3685f}, {1.8922f, 20.7108f}, {1.8739f, 19.1961f}}},
    // Cassiopeia: Eps Cas, Del Cas, Gam Cas, Alp Cas, Bet Cas
    {"Cassiopeia", 5,
     {{1.8824f, 63.5721f}, {1.4083f, 60.1318f}, {0.9248f, 60.6087f}, {0.6560f, 56.4277f},
      {0.1351f, 59.0394f}}},
    // Ursa Minor: Alp UMi, Del UMi, Eps UMi, Zet UMi, Bet UMi, Gam UMi, Eta UMi, Zet UMi
    {"Ursa Minor", 8,
     {{2.1960f, 89.1735f}, {17.6437f, 86.5980f}, {16.7995f, 82.0721f}, {15.7457f, 77.8565f},
      {14.8458f, 74.2374f}, {15.3459f, 71.9051f}, {16.3013f, 75.8019f}, {15.7457f, 77.8565f}}},
    // Cetus: Gam Cet, Nu Cet, Xi2 Cet, Mu Cet, Lam Cet, Alp Cet, Gam Cet, Del Cet, Omi Cet, Zet Cet, |, Eta Cet, Tau Cet, Zet Cet, The Cet, Eta Cet, Bet Cet
    {"Cetus", 17,
     {{2.7044f, 3.1522f}, {2.5804f, 5.5067f}, {2.4515f, 8.3710f}, {2.7309f, 10.0304f},
      {2.9773f, 8.8286f}, {3.0205f, 4.0120f}, {2.7044f, 3.1522f}, {2.6410f, 0.2430f},
      {2.3055f, -3.0677f}, {1.8412f, -10.4334f}, BREAK, {1.1264f, -10.2879f},
      {1.7190f, -16.0424f}, {1.8412f, -10.4334f}, {1.3837f, -8.2862f}, {1.1264f, -10.2879f},
      {0.7098f, -18.0964f}}},
    // Perseus: Rho Per, Bet Per, Kap Per, Iot Per, Alp Per, Gam Per, Eta Per
    {"Perseus", 7,
     {{3.0648f, 38.7637f}, {3.1143f, 40.8794f}, {3.1357f, 44.7823f}, {3.1269f, 49.5379f},
      {3.3815f, 49.7910f}, {3.0556f, 53.4291f}, {2.8204f, 55.8136f}}},
    // Taurus2: Gam Tau, Lam Tau, Mu Tau
    {"Taurus2", 3,
     {{4.3109f, 15.5802f}, {3.9928f, 12.4347f}, {4.2408f, 8.8431f}}},
    // Lepus: Eps Lep, HR 1762, Bet Lep, Alp Lep, Zet Lep, HR 2021, Eta Lep, |, Alp Lep, Mu Lep, Lam Lep
    {"Lepus", 11,
     {{5.0769f, -22.3972f}, {5.3266f, -21.2586f}, {5.4564f, -20.7745f}, {5.5308f, -17.8357f},
      {5.7675f, -14.8285f}, {5.8116f, -14.4886f}, {5.9249f, -14.1705f}, BREAK,
      {5.5308f, -17.8357f}, {5.2005f, -16.2284f}, {5.3108f, -13.1964f}}},
    // Auriga: Del Aur, Bet Aur, The Aur, Iot Aur, Eta Aur, Alp Aur, Bet Aur
    {"Auriga", 7,
     {{5.9646f, 54.2848f}, {5.9676f, 44.9469f}, {5.9727f, 37.2124f}, {4.9281f, 33.1357f},
      {5.0852f, 41.2087f}, {5.2535f, 45.9792f}, {5.9676f, 44.9469f}}},
    // Taurus1: Zet Tau, Alp Tau, The2 Tau, Gam Tau, Del1 Tau, Del3 Tau, Eps Tau, Tau Tau, Bet Tau, |, Lam Tau, 5 Tau, Xi Tau, Omi Tau
    {"Taurus1", 14,
     {{5.6075f, 21.1315f}, {4.5795f, 16.4700f}, {4.4586f, 15.8275f}, {4.3109f, 15.5802f},
      {4.3629f, 17.4966f}, {4.4055f, 17.8834f}, {4.4574f, 19.1370f}, {4.6841f, 22.9196f},
      {5.4171f, 28.5918f}, BREAK, {3.9928f, 12.4347f}, {3.4962f, 12.8690f}, {3.4347f, 9.6639f},
      {3.3956f, 8.9593f}}},
    // Orion: given points (J2000), precessed
    {"Orion", 7,
     {{5.7802f, -9.6762f}, {5.6622f, -1.9596f}, {5.9010f, 7.3974f}, {5.4011f, 6.3329f},
      {5.5170f, -0.3138f}, {5.2260f, -8.2222f}, {5.7802f, -9.6762f}}},
    // Canis Major: The CMa, Gam CMa, Iot CMa, Alp CMa, Omi2 CMa, Del CMa, Sig CMa, Eps CMa, Zet CMa
    {"Canis Major", 9,
     {{6.8877f, -12.0126f}, {7.0475f, -15.6029f}, {6.9207f, -17.0274f}, {6.7378f, -16.6877f},
      {7.0365f, -23.8033f}, {7.1263f, -26.3608f}, {7.0153f, -27.9053f}, {6.9640f, -28.9442f},
      {6.3258f, -30.0536f}}},
    // Canis Minor: Alp CMi, Bet CMi
    {"Canis Minor", 2,
     {{7.6376f, 5.2773f}, {7.4344f, 8.3307f}}},
    // Gemini: Eps Gem, Tau Gem, Rho Gem, Alp Gem, Sig Gem, Bet Gem, Kap Gem, Del Gem, Zet Gem, Gam Gem
    {"Gemini", 10,
     {{6.7117f, 25.1521f}, {7.1645f, 30.2793f}, {7.4638f, 31.8253f}, {7.5555f, 31.9335f},
      {7.7011f, 28.9331f}, {7.7349f, 28.0754f}, {7.7207f, 24.4472f}, {7.3155f, 22.0202f},
      {7.0487f, 20.6008f}, {6.6093f, 16.4175f}}},
    // Cancer: Iot Cnc, Gam Cnc, Del Cnc, Alp Cnc, Del Cnc, Bet Cnc
    {"Cancer", 6,
     {{8.7582f, 28.8341f}, {8.7021f, 21.5414f}, {8.7258f, 18.2286f}, {8.9566f, 11.9360f},
      {8.7258f, 18.2286f}, {8.2572f, 9.2481f}}},
    // Leo: Lam Leo, Eps Leo, Mu Leo, Zet Leo, Gam Leo, Eta Leo, Alp Leo, The Leo, Bet Leo, Del Leo, Gam Leo
    {"Leo", 11,
     {{9.5097f, 23.0570f}, {9.7453f, 23.8669f}, {9.8605f, 26.1017f}, {10.2597f, 23.5174f},
      {10.3146f, 19.9434f}, {10.1041f, 16.8609f}, {10.1218f, 12.0655f}, {11.2198f, 15.5390f},
      {11.8007f, 14.6838f}, {11.2174f, 20.6334f}, {10.3146f, 19.9434f}}},
    // Corvus: Eps Crv, Gam Crv, Del Crv, Bet Crv, Eps Crv
    {"Corvus", 5,
     {{12.1515f, -22.5085f}, {12.2462f, -17.4309f}, {12.4804f, -16.4043f}, {12.5555f, -23.2862f},
      {12.1515f, -22.5085f}}},
    // Crux: given points (J2000), precessed
    {"Crux", 5,
     {{12.7763f, -59.5910f}, {12.2341f, -58.6388f}, BREAK, {12.4243f, -62.9893f},
      {12.5004f, -57.0096f}}},
    // Triangulum Austr: Eps TrA, Bet TrA, Alp TrA, Gam TrA
    {"Triangulum Austr", 4,
     {{15.5812f, -66.2510f}, {15.8894f, -63.3703f}, {16.7756f, -68.9930f}, {15.2837f, -68.6069f}}},
    // Virgo: Omi Vir, Nu Vir, Bet Vir, Eta Vir, Gam Vir, The Vir, Alp Vir, Zet Vir, Del Vir, Eps Vir, |, Alp Vir, Kap Vir, Iot Vir
    {"Virgo", 14,
     {{12.0698f, 8.8442f}, {11.7472f, 6.6415f}, {11.8275f, 1.8775f}, {12.3147f, -0.5558f},
      {12.6774f, -1.3402f}, {13.1485f, -5.4324f}, {13.4023f, -11.0574f}, {13.5612f, -0.4940f},
      {12.9099f, 3.5060f}, {13.0197f, 11.0665f}, BREAK, {13.4023f, -11.0574f},
      {14.1971f, -10.1811f}, {14.2494f, -5.9058f}}},
    // Ursa Major: given points (J2000), precessed
    {"Ursa Major", 7,
     {{13.7788f, 49.4194f}, {13.4068f, 55.1038f}, {12.8865f, 56.0583f}, {12.2407f, 57.1411f},
      {11.8796f, 53.8113f}, {11.0111f, 56.4877f}, {11.0415f, 61.8580f}}},
    // Bootes: Alp Boo, Eps Boo, Del Boo, Bet Boo, Gam Boo, Rho Boo, Alp Boo
    {"Bootes", 7,
     {{14.2458f, 19.2861f}, {14.7352f, 27.1580f}, {15.2450f, 33.3887f}, {15.0198f, 40.4690f},
      {14.5212f, 38.3953f}, {14.5161f, 30.4587f}, {14.2458f, 19.2861f}}},
    // Libra: Gam Lib, Bet Lib, Alp Lib, Sig Lib, Bet Lib
    {"Libra", 5,
     {{15.5734f, -14.7236f}, {15.2654f, -9.3101f}, {14.8295f, -15.9593f}, {15.0482f, -25.2041f},
      {15.2654f, -9.3101f}}},
    // Scorpius: Ome1 Sco, Bet Sco, Del Sco, Sig Sco, Alp Sco, Tau Sco, Eps Sco, Mu1 Sco, Zet2 Sco, Eta Sco, The Sco, Iot1 Sco, Kap Sco, Lam Sco
    {"Scorpius", 14,
     {{16.0939f, -20.6160f}, {16.0712f, -19.7518f}, {15.9858f, -22.5657f}, {16.3328f, -25.5459f},
      {16.4696f, -26.3886f}, {16.5773f, -28.1757f}, {16.8145f, -34.2582f}, {16.8419f, -38.0144f},
      {16.8862f, -42.3284f}, {17.1787f, -43.2142f}, {17.5980f, -42.9864f}, {17.7698f, -40.1205f},
      {17.6850f, -39.0210f}, {17.5374f, -37.0906f}}},
    // Draco: Xi Dra, Gam Dra, Bet Dra, Nu1 Dra, Xi Dra, Del Dra, Eps Dra, Chi Dra, Zet Dra, Eta Dra, The Dra, Iot Dra, Alp Dra, Kap Dra
    {"Draco", 14,
     {{17.8863f, 56.8756f}, {17.9356f, 51.4908f}, {17.4997f, 52.3158f}, {17.5297f, 55.1975f},
      {17.8863f, 56.8756f}, {19.2093f, 67.6265f}, {19.8041f, 70.2169f}, {18.3570f, 72.7245f},
      {17.1454f, 65.7393f}, {16.3953f, 61.5593f}, {16.0252f, 58.6184f}, {15.4080f, 59.0358f},
      {14.0641f, 64.4711f}, {12.5440f, 69.8985f}}},
    // Lyra: Alp Lyr, Zet1 Lyr, Bet Lyr, Gam Lyr, Del1 Lyr, Zet1 Lyr
    {"Lyra", 6,
     {{18.6043f, 38.7643f}, {18.7347f, 37.5834f}, {18.8224f, 33.3389f}, {18.9699f, 32.6612f},
      {18.8837f, 36.9460f}, {18.7347f, 37.5834f}}},
    // Sagittarius: Eta Sgr, Eps Sgr, Del Sgr, Gam2 Sgr, |, Del Sgr, Lam Sgr, Phi Sgr, Zet Sgr, Tau Sgr, Sig Sgr, Phi Sgr, Lam Sgr, Mu Sgr
    {"Sagittarius", 14,
     {{18.2712f, -36.7690f}, {18.3808f, -34.3954f}, {18.3286f, -29.8378f}, {18.0754f, -30.4257f},
      BREAK, {18.3286f, -29.8378f}, {18.4456f, -25.4339f}, {18.7401f, -27.0125f},
      {19.0223f, -29.9101f}, {19.0949f, -27.7010f}, {18.9004f, -26.3227f}, {18.7401f, -27.0125f},
      {18.4456f, -25.4339f}, {18.2095f, -21.0653f}}},
    // Cygnus: Bet1 Cyg, Chi Cyg, Eta Cyg, Gam Cyg, Alp Cyg, |, Del Cyg, Gam Cyg
    {"Cygnus", 8,
     {{19.4986f, 27.9169f}, {19.8299f, 32.8629f}, {19.9259f, 35.0295f}, {20.3585f, 40.1921f},
      {20.6791f, 45.2083f}, BREAK, {19.7392f, 45.0814f}, {20.3585f, 40.1921f}}},
    // Aquila: Gam Aql, Alp Aql, Bet Aql, Eta Aql, Iot Aql, Lam Aql, |, Del Aql, Eta Aql, The Aql
    {"Aquila", 10,
     {{19.7552f, 10.5637f}, {19.8301f, 8.8146f}, {19.9055f, 6.3559f}, {19.8576f, 0.9534f},
      {19.5948f, -1.3317f}, {19.0864f, -4.9135f}, BREAK, {19.4082f, 3.0739f},
      {19.8576f, 0.9534f}, {20.1712f, -0.8816f}}},
    // Capricornus: Alp1 Cap, Bet Cap, Psi Cap, Ome Cap, 24 Cap, Zet Cap, Eps Cap, Del Cap, Gam Cap, Iot Cap, The Cap, Bet Cap
    {"Capricornus", 12,
     {{20.2756f, -12.5710f}, {20.3315f, -14.8455f}, {20.7485f, -25.3435f}, {20.8438f, -26.9949f},
      {21.0993f, -25.0865f}, {21.4254f, -22.4987f}, {21.5994f, -19.5564f}, {21.7656f, -16.2186f},
      {21.6498f, -16.7532f}, {21.3523f, -16.9203f}, {21.0804f, -17.3130f}, {20.3315f, -14.8455f}}},
    // Aquarius: Zet Aqr, Gam Aqr, Alp Aqr, Bet Aqr
    {"Aquarius", 4,
     {{22.4634f, -0.1228f}, {22.3437f, -1.4884f}, {22.0793f, -0.4174f}, {21.5085f, -5.6597f}}},
    // Pisces1: Phi Psc, Eta Psc, Omi Psc, Alp Psc, Nu Psc, Mu Psc, Eps Psc, Del Psc, Ome Psc, Iot Psc, The Psc, Gam Psc, Kap Psc, Lam Psc, Iot Psc
    {"Pisces1", 15,
     {{1.2109f, 24.4780f}, {1.5068f, 15.2431f}, {1.7390f, 9.0576f}, {2.0168f, 2.6675f},
      {1.6731f, 5.3867f}, {1.4856f, 6.0412f}, {1.0318f, 7.7826f}, {0.7941f, 7.4763f},
      {23.9714f, 6.7526f}, {23.6486f, 5.5179f}, {23.4492f, 6.2689f}, {23.2688f, 3.1727f},
      {23.4318f, 1.1459f}, {23.6838f, 1.6698f}, {23.6486f, 5.5179f}}},
    // Canes Venatici: Alp CVn, Bet CVn, |
    {"Canes Venatici", 3,
     {{12.9182f, 38.4261f}, {12.5466f, 41.4661f}, BREAK}},
    // Piscis Austrinus: Mu PsA, Bet PsA, Gam PsA, Del PsA, Alp PsA, Eps PsA, Lam PsA
    {"Piscis Austrinus", 7,
     {{22.1203f, -33.0867f}, {22.5062f, -32.4491f}, {22.8569f, -32.9819f}, {22.9141f, -32.6468f},
      {22.9425f, -29.7285f}, {22.6592f, -27.1483f}, {22.2198f, -27.8665f}}},
    // Cephus: Alp Cep, Bet Cep, Gam Cep, Iot Cep, Zet Cep, Alp Cep
    {"Cephus", 6,
     {{21.3018f, 62.5005f}, {21.4735f, 70.4728f}, {23.6419f, 77.5208f}, {22.8161f, 66.0952f},
      {22.1693f, 58.1022f}, {21.3018f, 62.5005f}}},
    // Andromeda: Gam And, Ups And, Bet And, Del And, Alp And, |, Zet And, Eps And, Del And, The And, Iot And
    {"Andromeda", 11,
     {{2.0444f, 42.2343f}, {1.5936f, 41.3060f}, {1.1435f, 35.5149f}, {0.6376f, 30.7515f},
      {0.1225f, 28.9802f}, BREAK, {0.7713f, 24.1586f}, {0.6249f, 29.2033f}, {0.6376f, 30.7515f},
      {0.2674f, 38.5707f}, {23.6192f, 43.1573f}}},
    // Hercules1: Gam Her, Bet Her, Zet Her, Eps Her, Pi Her, Eta Her, Zet Her, |, Bet Her, Alp Her
    {"Hercules1", 10,
     {{16.3506f, 19.1993f}, {16.4894f, 21.5325f}, {16.6755f, 31.6388f}, {16.9920f, 30.9551f},
      {17.2392f, 36.8311f}, {16.7035f, 38.9596f}, {16.6755f, 31.6388f}, BREAK,
      {16.4894f, 21.5325f}, {17.2289f, 14.4122f}}},
    // Hercules2: Phi Her, Sig Her, Eta Her, |, Eps Her, Del Her, Lam Her, Mu Her, Xi Her, Omi Her
    {"Hercules2", 10,
     {{16.1357f, 44.9869f}, {16.5576f, 42.4775f}, {16.7035f, 38.9596f}, BREAK,
      {16.9920f, 30.9551f}, {17.2368f, 24.8620f}, {17.4988f, 26.1249f}, {17.7612f, 27.7315f},
      {17.9497f, 29.2492f}, {18.1127f, 28.7590f}}},
    // Corona Borealis: The CrB, Bet CrB, Alp CrB, Gam CrB, Del CrB, Eps CrB, Iot CrB
    {"Corona Borealis", 7,
     {{15.5353f, 31.4261f}, {15.4500f, 29.1741f}, {15.5640f, 26.7813f}, {15.6984f, 26.3583f},
      {15.8126f, 26.1288f}, {15.9460f, 26.9350f}, {16.0107f, 29.9064f}}},
    // Serpens: Mu Ser, Ome Ser, Eps Ser, Alp Ser, Del Ser, Bet Ser, Gam Ser, Kap Ser, Bet Ser, |, The1 Ser, Eta Ser, Omi Ser, Xi Ser, Nu Ser, |
    {"Serpens", 16,
     {{15.8096f, -3.3699f}, {15.8213f, 2.2566f}, {15.8303f, 4.5372f}, {15.7214f, 6.4877f},
      {15.5641f, 10.6036f}, {15.7544f, 15.4837f}, {15.9255f, 15.7262f}, {15.7973f, 18.2027f},
      {15.7544f, 15.4837f}, BREAK, {18.9204f, 4.1766f}, {18.3379f, -2.9051f},
      {17.6715f, -12.8657f}, {17.6073f, -15.3871f}, {17.3283f, -12.8277f}, BREAK}},
    // Ophiuchus: Sig Oph, Bet Oph, Gam Oph, 67 Oph, 70 Oph, 72 Oph, Alp Oph, Kap Oph, Lam Oph, Del Oph, Eps Oph, Zet Oph, Eta Oph, The Oph, |, Zet Oph, Phi Oph
    {"Ophiuchus", 17,
     {{17.4253f, 4.1567f}, {17.7081f, 4.5746f}, {17.7815f, 2.7137f}, {17.9941f, 2.9317f},
      {18.0741f, 2.5023f}, {18.1067f, 9.5601f}, {17.5667f, 12.5736f}, {16.9453f, 9.4052f},
      {16.4984f, 2.0268f}, {16.2216f, -3.6438f}, {16.2877f, -4.6447f}, {16.6009f, -10.5277f},
      {17.1539f, -15.7010f}, {17.3463f, -24.9806f}, BREAK, {16.6009f, -10.5277f},
      {16.4999f, -16.5702f}}},
    // Hydra: Xi Hya, Nu Hya, Mu Hya, Lam Hya, Ups2 Hya, Ups1 Hya, Alp Hya, Iot Hya, The Hya, Zet Hya, Eta Hya, Sig Hya, Del Hya, Eps Hya, Zet Hya
    {"Hydra", 15,
     {{11.5336f, -31.7470f}, {10.8106f, -16.0886f}, {10.4187f, -16.7339f}, {10.1602f, -12.2549f},
      {10.0692f, -12.9672f}, {9.8420f, -14.7524f}, {9.4434f, -8.5713f}, {9.6473f, -1.0514f},
      {9.2221f, 2.3993f}, {8.9056f, 6.0226f}, {8.7030f, 3.4712f}, {8.6285f, 3.4124f},
      {8.6100f, 5.7742f}, {8.7620f, 6.4931f}, {8.9056f, 6.0226f}}},
};
