// Pick mode: the user moves the arrow over a picture, selects, and reads the
// nearest object's details in the information panel.
#pragma once
#include <cstdint>

#include "timecal/civil_time.h"

enum PickView : int16_t { PICK_HORIZON = 0, PICK_ZENITH = 1, PICK_SKY_MAP = 2, PICK_ORBIT_TOP = 3 };

// What the calling display hands over; pick mode changes none of it.
struct PickContext {
    int16_t view = PICK_HORIZON;
    double horizon_azimuth = 0, latitude = 0, longitude = 0;
    DayNumber day_number = 0;
    double gmt_hours = 0;
    const int16_t* body_on = nullptr;    // 11 flags by BodyId
    double map_left_ra = 0, map_right_ra = 0, map_top_dec = 0, map_bottom_dec = 0;
    int16_t enlarged_stars = 0;
    int16_t orbit_scale = 0;
};

constexpr int16_t PICK_KEY_MOUSE_MOVE = 73;

int16_t read_pick_key(int16_t& step_x, int16_t& step_y);
void run_pick_mode(const PickContext& context);
