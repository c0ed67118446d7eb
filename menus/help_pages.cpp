#include "menus/help_pages.h"


#include <cstdio>
#include <vector>

#include "platform/console.h"
#include "services/colours.h"
#include "services/console_services.h"
#include "services/key_codes.h"
#include "menus/menu_setup.h"
#include "services/mouse_services.h"
#include "sky/graphics_layer.h"
#include "telura_version.h"
#include "timecal/clock_dst.h"

namespace {

const int CHORD_LEFT_RIGHT = 3;

// One piece of a page: a colour and a text, or a key row.
struct Piece {
    int colour;
    const char* text;
    const char* key = nullptr;       // a key row: the key name, the action in `text`
    const char* second = nullptr;    // the action's second line
    const char* chord = nullptr;
    const char* chord2 = nullptr;
};

Piece text(int colour, const char* t) { return {colour, t}; }
Piece row(const char* key, const char* action, const char* chord = nullptr,
          const char* chord2 = nullptr) {
    return {CYAN, action, key, nullptr, chord, chord2};
}
Piece row2(const char* key, const char* action, const char* second, const char* chord) {
    return {CYAN, action, key, second, chord, nullptr};
}

const char* const HEADING = "                CONTROL KEYS for this display are:\n\r";
const char* const PAUSE = "Pause the Updating of the Display";
const char* const PICK = "and Enter Pick mode.";
const char* const SELECT = "Select Object at Cursor (In Pick Mode)";
const char* const OUTLINES = "Toggle Outlines of the Constellations (Pick Mode)";
const char* const TRAILS = "Toggles whether objects leave a trail as they move";
const char* const FIND = "Find an object by name and point to it";
const char* const SIDEREAL = "Toggles between Sidereal time and Local time";
const char* const PRINT = "Print Current Display to Print Device";
const char* const EXIT_CHORD = "( L-R )";

using Page = std::vector<Piece>;

// Built when the help is shown.
std::vector<Page> pages() {
    return {
        {text(LIGHT_GREEN, "\n\n\r                          Mouse Button Notation\n\r"),
         text(LIGHT_GREEN, "\n\n  The display descriptions which will follow, show the Mouse Buttons used\n\r"),
         text(LIGHT_GREEN, "  to activate features on each display type.  The following notation is used\n\r"),
         text(LIGHT_GREEN, "  to describe which button or combination of buttons must be pressed.\n\r"),
         text(LIGHT_GREEN, "\n  On color displays, Mouse Buttons are shown in light green and are\n\r"),
         text(LIGHT_GREEN, "  enclosed in parentheses.  The single letters L,R and C stand for Left\n\r"),
         text(LIGHT_GREEN, "  Right and Center buttons respectively.  Combination button presses are\n\r"),
         text(LIGHT_GREEN, "  shown by the individual button letters separated by a dash. \n\r"),
         text(LIGHT_GREEN, "\n  eg. (L-R) means the Left AND Right button should be pressed at the\n\r"),
         text(LIGHT_GREEN, "      SAME time.\n\r"),
         text(LIGHT_GREEN, "\n  On the MAIN MENU screen, the mouse can be used to select a display from\n\r"),
         text(LIGHT_GREEN, "  the top half of the screen by moving the mouse to the desired selection and\n\r"),
         text(LIGHT_GREEN, "  pressing the Left button.  To access the Setup SubMenus, pressing the Right\n\r"),
         text(LIGHT_GREEN, "  button has the same effect as pressing the TAB key.  Pressing the (L-R)\n\r"),
         text(LIGHT_GREEN, "  button combination has the same effect as pressing the RETRN key.\n\r"),
         text(LIGHT_GREY, "\n\r")},

        {text(LIGHT_CYAN, "                             Horizon Display\n\r"),
         text(CYAN, "\n\r      This display represents the quarter sphere you would see by looking at\n\r"),
         text(CYAN, "        the horizon.  The top of the arc would be over your head, the sides\n\r"),
         text(CYAN, "        of the arc would be over your shoulders.\n\n\r"),
         text(LIGHT_CYAN, HEADING),
         row2("p", PAUSE, PICK, "( L )"),
         row("Enter", SELECT, "( L )"),
         row("o", OUTLINES, "( C )"),
         row("t", TRAILS),
         row("f", FIND),
         row("s", SIDEREAL),
         row("l", PRINT),
         row("Left / Right Arrows", "Scroll View Direction left/right", "( L-C )", "( C-R )"),
         row("ESC", "Exit  Pick Mode / Horizon Display", EXIT_CHORD),
         text(LIGHT_GREY, "\n\n\n\n\n\n\r")},

        {text(LIGHT_CYAN, "                             Zenith  Display\n\r"),
         text(CYAN, "\n\r      This display is used to view objects that are over head.  The Zenith\n\r"),
         text(CYAN, "        View Angle uses a reference of 0-HORIZON and 90-ZENITH.  If Zero is\n\r"),
         text(CYAN, "        entered all objects with an altitude greater than zero(horizon) are\n\r"),
         text(CYAN, "        included in the display.  In contrast, if 89 is entered as the view\n\r"),
         text(CYAN, "        angle, then only objects within One degree of Zenith will be displayed.\n\r"),
         text(CYAN, "        45 is typical value to use.\n\n\r"),
         text(LIGHT_CYAN, "                      The Orientation of the Display is:\n\r"),
         text(CYAN, "             North - UP   South - DOWN  East - LEFT  West - RIGHT\n\n\r"),
         text(LIGHT_CYAN, HEADING),
         row2("p", PAUSE, PICK, "( L )"),
         row("Enter", SELECT, "( L )"),
         row("o", OUTLINES, "( C )"),
         row("t", TRAILS),
         row("f", FIND),
         row("s", SIDEREAL),
         row("l", PRINT),
         row("ESC", "Exit  Pick Mode / Zenith Display", EXIT_CHORD),
         text(LIGHT_GREY, "\n\r")},

        {text(LIGHT_CYAN, "                             Sky Map Display\n\r"),
         text(CYAN, "\n\r      This display creates a Sky Map located at a given Right Ascension and \n\r"),
         text(CYAN, "        Declination.  All objects within the boundary of the map are displayed.\n\r"),
         text(CYAN, "        This display is useful for 'zooming' in on a region of the sky.\n\n\r"),
         text(LIGHT_CYAN, HEADING),
         row("Left / Right Arrows", "Pan Display Window Left / Right", "( L-C )", "( C-R )"),
         row("Up / Down Arrows", "Pan Display Window Up / Down   ", "( L-C )", "( C-R )"),
         row("+", "Zooms in on the Center of the Window", "( C )"),
         row("-", "Zooms out from Center of the Window", "( R )"),
         row("m", "Toggle Between Current View and Full-Map View"),
         row("s", SIDEREAL),
         row("f", FIND),
         row2("p", PAUSE, PICK, "( L )"),
         row("Enter", SELECT, "( L )"),
         row("o", OUTLINES, "( C )"),
         row("t", TRAILS),
         row("l", PRINT),
         row("ESC", "Exit  Pick Mode / Sky Map Display", EXIT_CHORD),
         text(LIGHT_GREEN, "\n ( L-C-R ): Changes ( L-C ) ( C-R ) buttons between left/right and up/down\n\r"),
         text(LIGHT_GREY, "\r")},

        {text(LIGHT_CYAN, "\n\n\r                             Orbital (zenith) Display\n\r"),
         text(CYAN, "\n\r      This display represents the view of the solar system as seen from above.\n\n\r"),
         text(LIGHT_CYAN, HEADING),
         row2("p", PAUSE, PICK, "( L )"),
         row("Enter", SELECT, "( L )"),
         row("t", "Toggles whether planets leave a trail as they move", "( C )"),
         row("+", "Zooms in on the Sun", "( L-C )"),
         row("-", "Zooms out from the Sun", "( C-R )"),
         row("*", "Zooms out from the Sun (x10)"),
         row("r", "Return to Default Zoom Factor", "( L-C-R )"),
         row("l", PRINT),
         row("ESC", "Exit the Orbit Display", EXIT_CHORD),
         text(LIGHT_GREY, "\n\n\n\n\n\n\r")},

        {text(LIGHT_CYAN, "\n\n\r                        Orbital (ecliptic) Display\n\r"),
         text(CYAN, "\n\r      This display represents the view of the solar system as seen edge on."),
         text(CYAN, "\n\r       The edge on view is from the bottom direction of the ORBIT display.\n\n\r"),
         text(LIGHT_CYAN, HEADING),
         row("p", PAUSE),
         row("t", "Toggles whether planets leave a trail as they move", "( C )"),
         row("+", "Zooms in on the Sun", "( L-C )"),
         row("-", "Zooms out from the Sun", "( C-R )"),
         row("*", "Zooms out from the Sun (x10)"),
         row("r", "Return to Default Zoom Factor", "( L-C-R )"),
         row("l", PRINT),
         row("ESC", "Exit the Ecliptic Orbit Display", EXIT_CHORD),
         text(LIGHT_GREY, "\n\n\n\n\n\r")},

        {text(LIGHT_CYAN, "\n\n\r                            Jupiter's Moons Display\n\r"),
         text(CYAN, "\n\r            This display represents the orbiting moons of Jupiter\n\r"),
         text(CYAN, "            as they would appear through a telescope.\n\n\n\r"),
         text(LIGHT_CYAN, HEADING),
         row("Up Arrow", "View moves from moon-orbit-plane to above Jupiter", "( L )"),
         row("Down Arrow", "View moves from above Jupiter to moon-orbit-plane", "( R )"),
         row("t", "Toggles whether moons leave a trail as they move", "( C )"),
         row("o", "Toggles whether moons have orbital paths shown"),
         row("+", "Zooms in on Jupiter", "( L-C )"),
         row("-", "Zooms out from Jupiter", "( C-R )"),
         row("*", "Zooms out from Jupiter (x2)"),
         row("r", "Return to Default Zoom Factor", "( L-C-R )"),
         row("l", PRINT),
         row("ESC", "Exit the Orbit Display", EXIT_CHORD),
         text(LIGHT_GREY, "\n\n\n\n\r")},

        {text(LIGHT_CYAN, "\n\n\r                               Size Display\n\r"),
         text(CYAN, "\n\r      This display shows the relative size between two Planets,\n\r"),
         text(CYAN, "      Moons or Stars.  Each Body is labeled with its name at the\n\r"),
         text(CYAN, "      bottom of the screen. Above each body is it diameter in Miles.\n\r"),
         text(CYAN, "      Between the two bodies is the ratio of their diameters.\n\n\n\n\r"),
         text(CYAN, "       Io, Europa, Ganymede, Callisto  are moons of Jupiter.\n\r"),
         text(CYAN, "       Titan, Rhea, Phoebe, Iapetus    are moons of Saturn.\n\r"),
         text(CYAN, "       Miranda, Oberon, Ariel, 1986 U8 are moons of Uranus.\n\r"),
         text(CYAN, "       Tritan, Nereid, 1989 N1         are moons of Neptune.\n\r"),
         text(CYAN, "       Charon                          is a moon of Pluto.\n\n\r"),
         text(CYAN, "       (1986 U8  and  1989 N1  were discovered by Voyager Space Craft)\n\n\n\r"),
         text(CYAN, "       NOTE: A Size Ratio written in Red indicates that the screen\n\r"),
         text(CYAN, "             resolution limits would not allow true scaling.\n\r"),
         text(LIGHT_GREY, "\n\r")},
    };
}

void write(int colour, const char* t) {
    pc::textcolor(colour);
    pc::cputs(t);
}

void write_piece(const Piece& p) {
    if (!p.key) {
        write(p.colour, p.text);
        return;
    }
    pc::textcolor(LIGHT_RED);
    pc::cprintf("%19s", p.key);
    pc::textcolor(CYAN);
    pc::cprintf(": %s", p.text);
    if (p.second) pc::cprintf("\n\r                      %s", p.second);
    if (p.chord) {
        pc::textcolor(LIGHT_GREEN);
        pc::cprintf("  %s", p.chord);
        if (p.chord2) pc::cprintf(" %s", p.chord2);
    }
    pc::cputs("\n\r");
}

}  // namespace

void help_prompt() {
    write(LIGHT_GREY, "\n\r   Any key ");
    write(LIGHT_GREEN, "( L )");
    write(LIGHT_GREY, " Continues or ESC ");
    write(LIGHT_GREEN, "( L-R )");
    write(LIGHT_GREY, " to Exit ...");
}

void show_help_displays() {
    for (const Page& page : pages()) {
        pc::clrscr();
        for (const Piece& p : page) write_piece(p);
        help_prompt();
        const int answer = wait_key();
        if (answer == KEY_ESC || answer == CHORD_LEFT_RIGHT) return;
    }
}

void show_program_info(const MenuSetup& settings, const Ephemeris& ephemeris,
                       const Catalogue& catalogue, const GraphicsContext& graphics) {
    static const char* const COPROCESSORS[4] = {"NONE", "8087", "80287", "80387"};
    // Every processor this program runs on computes in hardware floating point,
    // as a 387-class coprocessor does.
    const int coprocessor = 3;
    auto line = [](int y) { pc::gotoxy(2, y); };

    line(1);
    pc::cprintf("          Program Information");
    line(3);
    pc::cprintf("Telura Version        :%s", TELURA_VERSION_TEXT);
    line(4);
    pc::cprintf("Graphics Resolution   :%s", graphics.mode_name);
    line(5);
    pc::cprintf("Graphics Colors       :%d ", graphics.colour_count);
    line(6);
    pc::cprintf("Math Processor        :%s", COPROCESSORS[coprocessor]);
    line(7);
    if (const MouseState mouse = mouse_state(); mouse.present)
        pc::cprintf("Mouse                 :%d Button", mouse.buttons);
    else
        pc::cprintf("Mouse                 :%s", "NONE");
    line(8);
    const int rule = settings.dst_rule >= 0 && settings.dst_rule <= 3 ? settings.dst_rule : 0;
    pc::cprintf("Daylight Savings Time :%s",
                settings.zone_name[0] ? settings.zone_name : DST_RULE_NAMES[rule]);
    line(9);
    pc::cprintf("Extended Memory       :%s", settings.no_extended_memory ? "DISABLED" : "NONE");
    line(10);
    pc::cprintf("Expanded Memory       :%s", settings.no_expanded_memory ? "DISABLED" : "NONE");
    line(11);
    pc::cprintf("Comets Loaded         :%d", catalogue.comets_loaded);
    line(12);
    pc::cprintf("Stars Loaded          :%d", catalogue.stars_loaded);
    line(13);
    if (catalogue.brightest_star_magnitude < 99.0)
        pc::cprintf("Brightest Star Loaded :%+1.2f", catalogue.brightest_star_magnitude);
    else
        pc::cprintf("Brightest Star Loaded :Nothing Loaded");
    line(14);
    if (catalogue.dimmest_star_magnitude > -99.0)
        pc::cprintf("Dimmest Star Loaded   :%+1.2f", catalogue.dimmest_star_magnitude);
    else
        pc::cprintf("Dimmest Star Loaded   :Nothing Loaded");
    line(15);
    pc::cprintf("Ephemeris             :%s", ephemeris.name());
    line(16);
    pc::cprintf("           Press ESC to Exit");
    while (read_menu_key() != KEY_ESC) {
    }
}
