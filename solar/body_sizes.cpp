// The size list of the Object Sizes display and Jupiter's moons.
#include "solar/body_sizes.h"

// Indexed by the object numbers of the Object Sizes form.
const SizeObject SIZE_OBJECTS[SIZE_OBJECT_COUNT] = {
    {"Sun", 1392000.0},        {"Mercury", 4878.0},       {"Venus", 12100.0},
    {"Earth", 12756.0},        {"Mars", 6796.0},          {"Jupiter", 143800.0},
    {"Saturn", 120000.0},      {"Uranus", 50800.0},       {"Neptune", 49500.0},
    {"Pluto", 5800.0},         {"Moon", 3000.0},          {"Auriga B", 2800000000.0},
    {"Betelgeuse", 700000000.0}, {"Io", 3632.0},          {"Europa", 3126.0},
    {"Ganymede", 5276.0},      {"Callisto", 4820.0},      {"Titan", 5150.0},
    {"Rhea", 1530.0},          {"Phoebe", 160.0},         {"Iapetus", 1440.0},
    {"Miranda", 500.0},        {"Oberon", 1600.0},        {"Ariel", 1200.0},
    {"1986 U8", 30.0},         {"Triton", 2700.0},        {"Nereid", 500.0},
    {"1989 N1", 150.0},        {"Charon", 1590.0},
};

// In drawing order; each is drawn as a diamond in its colour.
const JupiterMoon JUPITER_MOONS[4] = {
    {"Io", 13, 5.5, 1.76986049, 0.8533, 13},
    {"Europa", 14, 9.0, 3.55409417, -1.4482, 10},
    {"Ganymede", 15, 14.25, 7.16638722, 5.2447, 3},
    {"Callisto", 16, 25.0, 16.75355227, 1.3642, 12},
};
