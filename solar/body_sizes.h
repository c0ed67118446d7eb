// Diameters of the objects the Object Sizes display compares (the settings'
// object numbers 0..28) and the four large moons of Jupiter with their orbits.
#pragma once
#include <cstdint>

struct SizeObject { const char* name; double diameter_km; };
constexpr int SIZE_OBJECT_COUNT = 29;
extern const SizeObject SIZE_OBJECTS[SIZE_OBJECT_COUNT];
constexpr double KM_TO_MILES = 0.62;
constexpr int SIZE_JUPITER = 5;                // Jupiter's entry in SIZE_OBJECTS

// Orbit factor: orbit radius in Jupiter's drawn diameters; period in days;
// angle in radians at the moons' epoch; size: the moon's entry in SIZE_OBJECTS.
struct JupiterMoon { const char* name; int size_object; double orbit_factor, period, epoch_angle;
                     int16_t colour; };
extern const JupiterMoon JUPITER_MOONS[4];     // Io, Europa, Ganymede, Callisto
