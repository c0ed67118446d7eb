// Pick mode: the user moves the arrow over a picture, selects, and reads the
// nearest object's details in the information panel.
#pragma once
#include <cstdint>

#include "pick/pick_cursor.h"
#include "sky/display_hooks.h"

constexpr int16_t PICK_KEY_MOUSE_MOVE = 73;

int16_t read_pick_key(int16_t& step_x, int16_t& step_y);
void run_pick_mode(PickCursor& cursor, const PickContext& context);
