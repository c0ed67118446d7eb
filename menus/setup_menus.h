// The setup forms shown in the menu windows. Each writes its labels, then walks
// its fields with the field editors until one ends with Esc.
#pragma once
#include "menus/menu_setup.h"

void time_form(MenuSetup& s, int left, int right);
// dimmest_loaded: the dimmest magnitude of the stars loaded.
void stars_form(MenuSetup& s, double dimmest_loaded);
void planets_form(MenuSetup& s, int left, int right);
void location_form(MenuSetup& s);
void view_angle_form(MenuSetup& s);
void map_bounds_form(MenuSetup& s);
void orbit_type_form(MenuSetup& s, int left, int right);
void object_sizes_form(MenuSetup& s, int left, int right);

// The corrections made when a form closes.
void close_time_form(MenuSetup& s);
void close_stars_form(MenuSetup& s, double dimmest_loaded);
void close_location_form(MenuSetup& s);
void close_view_angle_form(MenuSetup& s);
