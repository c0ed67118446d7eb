// One comet of the comet file: its orbital elements, kind, name and where its
// symbol was last drawn. The list keeps the order of the file.
#pragma once
#include <cstdint>

struct CometRecord {
    uint8_t comet_kind;            // 16 periodic, 17 parabolic
    double perihelion_date;        // decimal year
    double perihelion_longitude;   // degrees: node longitude + argument of perihelion
    double node_longitude;         // degrees
    double period_years;           // periodic only
    double semi_major_axis;        // AU, periodic only
    double eccentricity;           // periodic only, below 1
    double inclination;            // degrees
    double perihelion_distance;    // AU, parabolic only
    char comet_name[22];           // at most 21 characters
    int16_t screen_x, screen_y;    // -1: not drawn
    CometRecord* next;
};
