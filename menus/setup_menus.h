// The setup forms shown in the menu windows. Each writes its labels, then walks
// its fields with the field editors until one ends with Esc.
#pragma once
#include "services/menu_setup.h"

void time_form(int left, int right);
void stars_form();
void planets_form(int left, int right);
void location_form();
void view_angle_form();
void map_bounds_form();
void orbit_type_form(int left, int right);
void object_sizes_form(int left, int right);

// The corrections made when a form closes.
void close_time_form(MenuSetup& s);
void close_stars_form(MenuSetup& s, double dimmest_loaded);
void close_location_form(MenuSetup& s);
void close_view_angle_form(MenuSetup& s);
