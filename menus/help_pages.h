// The help displays (key 0) and the program information window (key I).
#pragma once

void show_help_displays();           // eight pages; Esc or the Left-and-Right chord leaves
void help_prompt();
void show_program_info();            // inside the window the main menu opened
