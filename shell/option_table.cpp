#include "shell/option_table.h"

#include <cstdio>
#include <cstring>

#include "platform/decimal_numbers.h"

#define SVGA_MODES                    \
    "\t\t1 - 640x400x256  Svga/VESA\n" \
    "\t\t2 - 640x480x256  Svga/VESA\n" \
    "\t\t3 - 800x600x256  Svga/VESA\n" \
    "\t\t4 - 1024x768x256 Svga/VESA\n"

const char* const SVGA_MODE_LINES = SVGA_MODES;

namespace {

constexpr const char* BAD_MAGNITUDE_LOW = "Invalid magnitude limit ( must be >= -1.0 )\n";
constexpr const char* BAD_MAGNITUDE_HIGH = "Invalid magnitude limit ( must be <= 50.0 )\n";
constexpr const char* BAD_STAR_COUNT = "Invalid star count limit ( must be >= 0 )\n";
constexpr const char* BAD_SVGA_MODE = "\tInvalid SVGA mode selected.  Valid SuperVGA modes are:\n" SVGA_MODES;
constexpr const char* BAD_BACKGROUND = " \nMenu Background Color must be between 0 and 6\n\n";
constexpr const char* BAD_PASSES_LOW = "Invalid Printer Pass Count ( must be >= 1 )\n";
constexpr const char* BAD_PASSES_HIGH = "Invalid Printer Pass Count ( must be <= 1000 )\n";
constexpr const char* BAD_MEMORY = "Only 'e' or 'x' valid with -X#\n";
constexpr const char* BAD_SYMBOL_SET =
    "\tInvalid Symbol Set selected.  Valid Symbol Sets are:\n"
    "\t\t0 - Default Symbols/Colors\n"
    "\t\t1 - Alternate Set 1\n"
    "\t\t2 - Alternate Set 2\n";

constexpr OptionBound OPEN = {0.0, nullptr};

using Apply = const char* (*)(MenuSetup&, const char*);

template <DstRule RULE>
const char* set_rule(MenuSetup& s, const char*) {
    // The rule of the whole-hour zone, over a zone by name from the setup file.
    s.dst_rule = RULE;
    s.zone_name[0] = '\0';
    return nullptr;
}

template <ForcedDisplay DISPLAY>
const char* force(MenuSetup& s, const char*) {
    s.forced_display = DISPLAY;
    return nullptr;
}

const char* force_svga(MenuSetup& s, const char*) {
    s.forced_display = s.svga_mode == 0 ? ForcedDisplay::SVGA16 : ForcedDisplay::SVGA256;
    return nullptr;
}

const char* plain_submenus(MenuSetup& s, const char*) {
    s.reverse_submenus = 0;
    return nullptr;
}

const char* memory_switch(MenuSetup& s, const char* value) {
    if (value && value[0] == 'e') {
        s.no_expanded_memory = 1;
    } else if (value && value[0] == 'x') {
        s.no_extended_memory = 1;
    } else {
        return BAD_MEMORY;
    }
    return nullptr;
}

const char* quick_start(MenuSetup& s, const char*) {
    s.quick_start = 1;
    return nullptr;
}

// A flag: no value, no range.
constexpr CommandOption flag(char letter, OptionGroup group, const char* summary, Apply apply,
                   bool listed = true) {
    return {letter, OptionValue::None, group, nullptr, summary, nullptr, nullptr, nullptr, OPEN, OPEN,
            apply, listed};
}

constexpr CommandOption whole(char letter, const char* name, const char* summary, const char* details,
                    int16_t MenuSetup::*field, OptionBound low, OptionBound high,
                    Apply apply = nullptr, OptionGroup group = OptionGroup::None) {
    return {letter, OptionValue::Integer, group, name, summary, details, field, nullptr, low, high,
            apply, true};
}

}  // namespace

// In the order of the usage text, then the options it does not list.
constexpr CommandOption COMMAND_OPTIONS[] = {
    flag('n', OptionGroup::DaylightRule, "do not correct for daylight saving time",
         set_rule<DST_DISABLED>),
    flag('d', OptionGroup::DaylightRule, "use the European daylight saving time dates",
         set_rule<DST_EUROPEAN>),
    flag('A', OptionGroup::DaylightRule, "use the Australian daylight saving time dates",
         set_rule<DST_AUSTRALIAN>),
    {'l', OptionValue::Real, OptionGroup::None, "MAG",
     "load only stars of magnitude MAG and fainter",
     "MAG is also added to the three magnitude cut-offs that choose how stars are drawn.",
     nullptr, &MenuSetup::star_magnitude_limit, {-1.0, BAD_MAGNITUDE_LOW},
     {50.0, BAD_MAGNITUDE_HIGH}, nullptr, true},
    whole('x', "N", "load at most N stars", nullptr, &MenuSetup::star_count_limit,
          {0, BAD_STAR_COUNT}, OPEN),
    whole('V', "MODE",
          "force the SuperVGA mode MODE",
          "MODE 1 is 640x400, 2 640x480, 3 800x600 and 4 1024x768, each with 256 colours; "
          "0 selects the 16-colour SuperVGA driver.",
          &MenuSetup::svga_mode, {0, BAD_SVGA_MODE}, {4, BAD_SVGA_MODE}, force_svga,
          OptionGroup::Graphics),
    flag('v', OptionGroup::Graphics, "force VGA graphics (640x480, 16 colours)",
         force<ForcedDisplay::VGA>),
    flag('e', OptionGroup::Graphics, "force EGA graphics (640x350, 16 colours)",
         force<ForcedDisplay::EGA>),
    flag('E', OptionGroup::Graphics, "force EGA mono graphics (640x350, 2 colours)",
         force<ForcedDisplay::EGAMono>),
    flag('c', OptionGroup::Graphics, "force CGA graphics (320x200, 4 colours, palette 1)",
         force<ForcedDisplay::CGA>),
    flag('m', OptionGroup::Graphics, "force CGA mono graphics (640x200, 2 colours)",
         force<ForcedDisplay::CGAMono>),
    flag('h', OptionGroup::Graphics, "force Hercules graphics (720x348, 2 colours)",
         force<ForcedDisplay::Hercules>),
    whole('C', "COLOUR",
          "menu background colour",
          "COLOUR 0 is black, 1 blue, 2 green, 3 cyan, 4 red, 5 violet and 6 brown.",
          &MenuSetup::menu_background, {0, BAD_BACKGROUND}, {6, BAD_BACKGROUND}),
    flag('M', OptionGroup::None, "do not show the submenus in reverse colours", plain_submenus),
    whole('P', "N", "strike each printed line N times", nullptr, &MenuSetup::printer_passes,
          {1, BAD_PASSES_LOW}, {1000, BAD_PASSES_HIGH}),
    {'X', OptionValue::Letter, OptionGroup::None, "ex",
     "turn off the use of expanded (e) or extended (x) memory",
     "Accepted and kept as on the PC; this machine has no such memory to turn off.", nullptr,
     nullptr, OPEN, OPEN, memory_switch, true},
    whole('S', "SET", "symbol set",
          "SET 0 is the default symbols and colours, 1 and 2 the alternate sets.",
          &MenuSetup::symbol_set, {0, BAD_SYMBOL_SET}, {2, BAD_SYMBOL_SET}),
    flag('i', OptionGroup::Graphics, "force 8514 graphics, low resolution",
         force<ForcedDisplay::IBM8514Low>, false),
    flag('I', OptionGroup::Graphics, "force 8514 graphics, high resolution",
         force<ForcedDisplay::IBM8514High>, false),
    flag('s', OptionGroup::None, "quick start: no pause at the end of the start-up screen",
         quick_start, false),
};
const std::size_t COMMAND_OPTION_COUNT = sizeof COMMAND_OPTIONS / sizeof COMMAND_OPTIONS[0];

const CommandOption* find_command_option(int letter) {
    for (const CommandOption& option : COMMAND_OPTIONS)
        if (option.letter == letter) return &option;
    return nullptr;
}

const char* apply_command_option(const CommandOption& option, const char* value, MenuSetup& s) {
    // The value is stored before it is checked.
    double number = 0.0;
    if (option.value == OptionValue::Integer) {
        s.*option.whole_field = pc::decimal_int16(value);
        number = s.*option.whole_field;
    } else if (option.value == OptionValue::Real) {
        s.*option.real_field = pc::decimal_real(value);
        number = s.*option.real_field;
    }
    if (option.low.message && number < option.low.limit) return option.low.message;
    if (option.high.message && number > option.high.limit) return option.high.message;
    return option.apply ? option.apply(s, value) : nullptr;
}

namespace {
std::string number_text(const CommandOption& option, double value) {
    char text[32];
    std::snprintf(text, sizeof text, option.value == OptionValue::Real ? "%.1f" : "%.0f", value);
    return text;
}
}  // namespace

std::string option_synopsis(const CommandOption& option) {
    const std::string letter = std::string("-") + option.letter;
    if (option.value != OptionValue::Letter) return letter + (option.value_name ? option.value_name : "");
    std::string text;   // each value letter as its own option: "-Xe, -Xx"
    for (const char* c = option.value_name; *c; ++c) text += (text.empty() ? "" : ", ") + letter + *c;
    return text;
}

std::string option_range_text(const CommandOption& option) {
    const bool low = option.low.message != nullptr, high = option.high.message != nullptr;
    if (!low && !high) return "";
    if (low && high)
        return number_text(option, option.low.limit) + " to " + number_text(option, option.high.limit);
    if (low) return "at least " + number_text(option, option.low.limit);
    return "at most " + number_text(option, option.high.limit);
}
