// Find: type a wild-card name, confirm one of the comets, bodies or stars
// that match, and aim the sky display at it with the pick cursor on it.
#pragma once
#include <cstdint>

#include "pick/find_box.h"
#include "pick/pick_cursor.h"
#include "pick/find_view.h"
#include "pick/name_pattern.h"
#include "sky/display_hooks.h"

// context.view: 0 Horizon, 1 Zenith, 2 Sky Map; its moment places the object.
// Returns 0 when nothing was chosen or shown, 1 when the cursor was placed on
// the object, 2 when context.sky was also changed (the Horizon's direction,
// the zenith angle or the map window) for the display to take over.
int16_t find_object(PickCursor& cursor, PickContext& context);
