#include "menus/main_menu.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "menus/help_pages.h"
#include "menus/menu_windows.h"
#include "menus/setup_files.h"
#include "menus/setup_menus.h"
#include "platform/console.h"
#include "platform/pc_system.h"
#include "services/colours.h"
#include "services/console_services.h"
#include "services/key_codes.h"
#include "services/mouse_services.h"
#include "services/multitasker.h"

namespace {

const char* const FORM_TITLE = " Esc=Proceed  Tab=next field  Retrn=set value ";

struct Entry {
    int left, right, row;
    const char* help;
};

const Entry ENTRIES[10] = {
    {2, 17, 22, "Press Retrn to Setup Display Time/Updating Parameters"},
    {17, 33, 22, "Press Retrn to Setup Star Display Paramters"},
    {33, 49, 22, "Press Retrn to Setup Planet Display Parameters"},
    {49, 65, 22, "Press Retrn to Change Observers Location on Earth"},
    {65, 79, 22, "Press Retrn to Toggle whether 'Trails are left by Moving Bodies'"},
    {2, 17, 24, "Press Retrn to Advance View Direction for Horizon Display"},
    {17, 33, 24, "Press Retrn to Change View Angle for Zenith Display"},
    {33, 49, 24, "Press Retrn to Change Map Coordinates for Sky Map Display"},
    {49, 65, 24, "Press Retrn to Save Menu Parameters to SAVE File"},
    {65, 79, 24, "Press Retrn to Restore Menu Parameters from SAVE File"},
};

const char* const DIRECTIONS[8] = {" N", "NE", " E", "SE", " S", "SW", " W", "NW"};

void put_row(int row, int first, int middle, int divider, int last, bool dividers) {
    pc::gotoxy(2, row);
    for (int x = 2; x <= 79; ++x) {
        int ch = middle;
        if (x == 2) ch = first;
        else if (x == 79) ch = last;
        else if (dividers && (x == 18 || x == 34 || x == 50 || x == 66)) ch = divider;
        pc::putch(ch);
    }
}

// Waits for a key or a mouse chord; chords become keys.
int wait_menu_input() {
    mouse_show();
    int key = -1;
    while (key < 0 && !key_ready()) {
        MousePress left;
        const int chord = mouse_state().present ? mouse_chord(left) : 0;
        if (chord == 1)
            key = display_click_key(left.x, left.y);
        else if (chord == 2)
            key = KEY_TAB;
        else if (chord == 3 || chord == 4)
            key = KEY_RETURN;
        else if (chord == 0) {
            multitasker_pause();
            pc::idle();
        }
    }
    if (key < 0) key = pc::getch();
    mouse_hide();
    return key;
}

}  // namespace

int next_entry(int entry, int key) {
    switch (key) {
    case KEY_TAB:
    case KEY_RIGHT: return (entry < 0 || entry >= 9) ? 0 : entry + 1;
    case KEY_LEFT: return entry <= 0 ? 9 : entry - 1;
    case KEY_UP:
    case KEY_DOWN: return entry < 0 ? 0 : entry <= 4 ? entry + 5 : entry - 5;
    default: return entry;
    }
}

int display_click_key(int x, int y) {
    static const int KEYS[4][3] = {{'1', '2', '3'}, {'4', '5', '6'}, {'7', '8', '9'},
                                   {'0', 'i', KEY_ESC}};
    const int row = y / 8 + 1;
    if (row < 9 || row > 15 || row % 2 == 0) return ' ';
    const int column = x < 232 ? 0 : x < 408 ? 1 : 2;
    return KEYS[(row - 9) / 2][column];
}

namespace {

// The main menu screen over the settings it changes.
class MainMenu {
public:
    MainMenu(MenuSetup& settings, const SetupFolder& folder, const Ephemeris& ephemeris,
             const Catalogue& catalogue, const GraphicsContext& graphics)
        : settings_(settings), folder_(folder), ephemeris_(ephemeris), catalogue_(catalogue),
          graphics_(graphics) {}

    int run() {
        selected_entry = -1;
        draw_main_menu();
        mouse_x_range(40, 584);
        mouse_y_range(64, 112);
        for (;;) {
            const int key = wait_menu_input();
            if (key >= '0' && key <= '9') {
                if (key == '4')
                    run_form(9, 5, 63, 16, FORM_TITLE, [&] { orbit_type_form(settings_, 9, 63); });
                if (key == '6')
                    run_form(9, 5, 63, 23, FORM_TITLE, [&] { object_sizes_form(settings_, 9, 63); });
                pc::textbackground(BLACK);
                pc::clrscr();
                return key - '0';
            }
            switch (key) {
            case KEY_TAB:
            case KEY_RIGHT:
            case KEY_LEFT:
            case KEY_UP:
            case KEY_DOWN:
                heading_or_plain();
                highlight(next_entry(selected_entry, key));
                break;
            case KEY_RETURN: act_on_entry(); break;
            case KEY_ESC:
                if (exit_confirmed()) {
                    pc::textbackground(BLACK);
                    pc::clrscr();
                    return -1;
                }
                break;
            case 'I':
            case 'i': program_info(); break;
            case '^': command_shell(); break;
            default: break;
            }
        }
    }

private:
    void draw_main_menu() {
        multitasker_begin_critical();
        const double steps = std::trunc(settings_.horizon_azimuth / 45.0);
        view_index = (steps > -100.0 && steps < 100.0) ? static_cast<int>(steps) : -1;
        write_trails_value();
        write_view_dir_value();
        write_view_angle_value();

        pc::window(1, 1, 80, 25);
        pc::textbackground(settings_.menu_background);
        pc::textcolor(WHITE);
        cursor_show(false);
        pc::clrscr();

        put_row(1, 201, 205, 205, 187, false);
        for (int y = 2; y <= 24; ++y) {
            pc::gotoxy(2, y);
            pc::putch(186);
            pc::gotoxy(79, y);
            pc::putch(186);
        }
        put_row(25, 200, 205, 207, 188, true);
        put_row(21, 199, 205, 209, 182, true);
        put_row(23, 199, 205, 216, 182, true);
        put_row(22, 186, ' ', 179, 186, true);
        put_row(24, 186, ' ', 179, 186, true);

        draw_single_box(5, 8, 75, 16);
        center_text(5, 75, "1 - Horizon           2 - Zenith             3 - Sky Map     ", 9);
        center_text(5, 75, "4 - Solar Orbits      5 - Jupiter's Moons    6 - Object Sizes", 11);
        center_text(5, 75, "7 - Distances         8 - Rise/Set Times     9 - Positions   ", 13);
        center_text(5, 75, "0 - Help Displays     I - Program Info       Esc to Exit     ", 15);

        for (int i = 0; i < 10; ++i) draw_entry(i, false);

        center_text(2, 79, "T E L U R A", 3);
        center_text(2, 79, "Planetarium Simulator", 4);
        center_text(2, 79, "Press one of these keys to Select a Displays", 7);
        center_text(2, 79, "OR", 17);
        center_text(2, 79, "Use Arrow Keys to Select a Setup Menu Listed Below", 20);
        multitasker_end_critical();
    }

    void draw_entry(int entry, bool highlighted) {
        const Entry& e = ENTRIES[entry];
        pc::textcolor(highlighted ? LIGHT_RED + BLINK : WHITE);
        center_text(e.left, e.right, labels[entry].c_str(), e.row);
        pc::textcolor(WHITE);
    }

    void show_entry_help(int entry) {
        pc::gotoxy(3, 20);
        for (int x = 3; x <= 78; ++x) pc::putch(' ');
        center_text(2, 79, ENTRIES[entry].help, 20);
    }

    void put_value(int entry, std::size_t position, const std::string& value) {
        labels[entry] = labels[entry].substr(0, position) + value;
    }

    void write_trails_value() { put_value(4, 7, settings_.trails_on ? "On " : "Off"); }

    void write_view_dir_value() {
        if (view_index >= 0 && view_index <= 7) put_value(5, 10, DIRECTIONS[view_index]);
    }

    void write_view_angle_value() {
        char text[40];
        std::snprintf(text, sizeof text, "%4.1lf", settings_.zenith_angle);
        put_value(6, 11, text);
    }

    void heading_or_plain() {
        if (selected_entry < 0)
            center_text(2, 79, "Setup Selections", 19);
        else
            draw_entry(selected_entry, false);
    }

    void highlight(int entry) {
        selected_entry = entry;
        draw_entry(entry, true);
        show_entry_help(entry);
    }

    // A form in its window.
    template <class Form>
    void run_form(int left, int top, int right, int bottom, const char* title, Form form) {
        MenuWindow w = open_menu_window(settings_, left, top, right, bottom, title);
        form();
        close_menu_window(settings_, w);
    }

    void act_on_entry() {
        switch (selected_entry) {
        case 0: run_form(7, 4, 77, 23, FORM_TITLE, [&] { time_form(settings_, 7, 77); }); break;
        case 1:
            run_form(7, 5, 77, 23, FORM_TITLE,
                     [&] { stars_form(settings_, catalogue_.dimmest_star_magnitude); });
            break;
        case 2: run_form(9, 5, 59, 22, FORM_TITLE, [&] { planets_form(settings_, 9, 59); }); break;
        case 3: run_form(9, 5, 59, 23, FORM_TITLE, [&] { location_form(settings_); }); break;
        case 4:
            settings_.trails_on = !settings_.trails_on;
            write_trails_value();
            draw_entry(4, true);
            break;
        case 5:
            view_index = (view_index >= 0 && view_index < 7) ? view_index + 1 : 0;
            settings_.horizon_azimuth = view_index * 45.0;
            write_view_dir_value();
            draw_entry(5, true);
            break;
        case 6:
            run_form(9, 7, 61, 15, FORM_TITLE, [&] { view_angle_form(settings_); });
            write_view_angle_value();
            draw_entry(6, true);
            break;
        case 7: run_form(9, 7, 58, 16, FORM_TITLE, [&] { map_bounds_form(settings_); }); break;
        case 8: run_form(5, 8, 76, 14, "", [&] { save_setup_file(settings_, folder_); }); break;
        case 9:
            run_form(5, 7, 76, 14, "", [&] { restore_setup_file(settings_, folder_, false); });
            draw_main_menu();
            draw_entry(9, true);
            break;
        default: break;
        }
    }

    bool exit_confirmed() {
        MenuWindow w = open_menu_window(settings_, 10, 10, 35, 16, "");
        pc::gotoxy(2, 2);
        pc::cprintf("  Exit Telura? (Y/N)");
        pc::gotoxy(2, 4);
        pc::cprintf("Left-Right Button = Y");
        const int answer = wait_key();
        close_menu_window(settings_, w);
        return answer == 'Y' || answer == 'y' || answer == 3;
    }

    void program_info() {
        MenuWindow w = open_menu_window(settings_, 8, 6, 56, 23, "");
        show_program_info(settings_, ephemeris_, catalogue_, graphics_);
        close_menu_window(settings_, w);
    }

    // The nested command interpreter: COMSPEC, else SHELL, else /bin/sh.
    void command_shell() {
        pc::textbackground(BLACK);
        pc::clrscr();
        pc::out_printf("Type EXIT to return to TELURA\n\n");
        const std::string interpreter = pc::command_interpreter();
        std::string why;
        if (!pc::run_shell(interpreter, why)) {
            pc::out_printf("The command shell cannot run: %s\n\nPress any key to return to TELURA ...",
                           why.c_str());
            wait_key();
        }
        pc::clrscr();
        draw_main_menu();
    }


    MenuSetup& settings_;
    const SetupFolder& folder_;
    const Ephemeris& ephemeris_;
    const Catalogue& catalogue_;
    const GraphicsContext& graphics_;
    // The label texts; the placeholders of entries 4, 5 and 6 take the values.
    std::string labels[10] = {"Time",    "Stars",      "Planets",         "Location",
                              "Trails ???", "View Dir -??", "View Angle ????", "Map Bounds",
                              "Menu Save", "Restore"};
    int selected_entry = -1;           // highlighted setup entry 0..9, -1 none
    int view_index = 4;                // Horizon view direction in 45-degree steps
};

}  // namespace

int run_main_menu(MenuSetup& settings, const SetupFolder& folder, const Ephemeris& ephemeris,
                  const Catalogue& catalogue, const GraphicsContext& graphics) {
    MainMenu menu(settings, folder, ephemeris, catalogue, graphics);
    return menu.run();
}
