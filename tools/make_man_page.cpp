// Writes the manual page from its template, with the OPTIONS and ENVIRONMENT
// sections made from the program's own tables, so that the page, --help and
// the option checks cannot disagree.
//   make_man_page TEMPLATE OUTPUT [NAME=VALUE]...   (replaces @NAME@ by VALUE)
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/environment.h"
#include "shell/long_options.h"
#include "shell/option_table.h"

namespace {

// Text as roff shows it: dashes as minus signs, backslashes escaped.
std::string roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '-') {
            out += "\\-";
        } else if (c == '\\') {
            out += "\\e";
        } else {
            out += c;
        }
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

// Text as input lines of at most 78 characters, broken at spaces, each
// sentence on a line of its own as roff wants it.
std::string wrapped(const std::string& text) {
    std::string out, line, word;
    std::istringstream words(text);
    while (words >> word) {
        if (!line.empty() && line.size() + 1 + word.size() > 78) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        if (word.back() == '.') {
            out += line + "\n";
            line.clear();
        }
    }
    if (!line.empty()) out += line + "\n";
    return out;
}

// A summary of the tables as a sentence: capital first letter, full stop.
std::string sentence(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
    return text + ".";
}

// One entry of a list: the name in bold, the summary as a sentence.
std::string tagged(const std::string& name, const std::string& summary) {
    return ".TP\n.B " + roff(name) + "\n" + wrapped(roff(sentence(summary)));
}

std::string option_tag(const CommandOption& option) {
    const std::string letter = roff(std::string("-") + option.letter);
    if (option.value == OptionValue::None) return ".B " + letter;
    if (option.value == OptionValue::Letter) {
        std::string tag = ".BR";
        for (const char* c = option.value_name; *c; ++c)
            tag += (c == option.value_name ? " " : " \", \" ") + letter + *c;
        return tag;
    }
    return ".BI " + letter + " " + option.value_name;
}

std::string options_section() {
    std::ostringstream out;
    for (std::size_t i = 0; i < COMMAND_OPTION_COUNT; ++i) {
        const CommandOption& option = COMMAND_OPTIONS[i];
        out << ".TP\n" << option_tag(option) << "\n";
        std::string text = option.summary;
        const std::string range = option_range_text(option);
        if (!range.empty()) text += " (" + range + ")";
        out << wrapped(roff(sentence(text)));
        if (option.details) out << wrapped(roff(option.details));
        if (!option.listed) out << "The usage text does not list this option.\n";
    }
    out << tagged("-?", USAGE_TEXT_SUMMARY);
    for (int i = 0; i < LONG_OPTION_COUNT; ++i) {
        const LongOption& option = LONG_OPTIONS[i];
        if (!option.value_name) {
            out << tagged(option.name, option.summary);
            continue;
        }
        out << ".TP\n.BI " << roff(option.name) << "= " << option.value_name << "\n"
            << wrapped(roff(sentence(option.summary)));
    }
    std::string text = out.str();
    text.pop_back();
    return text;
}

std::string environment_section() {
    std::string text = wrapped(roff("A bad value is reported on the error output in one line that names the "
                                    "variable, the value and the default used, and the run goes on with the "
                                    "default; only a value the run cannot go on without ends it."));
    for (int i = 0; i < ENVIRONMENT_VARIABLE_COUNT; ++i) {
        const EnvironmentVariable& v = ENVIRONMENT_VARIABLES[i];
        text += tagged(v.name, v.summary);
        text += wrapped(roff("Values: " + variable_values(v) + "; default: " + v.default_text + "."));
    }
    text.pop_back();
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::cerr << "usage: make_man_page TEMPLATE OUTPUT [NAME=VALUE]...\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "make_man_page: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string page = buffer.str();
    std::vector<std::pair<std::string, std::string>> values = {
        {"OPTIONS", options_section()}, {"ENVIRONMENT", environment_section()}};
    for (int i = 3; i < argc; ++i) {
        const std::string pair = argv[i];
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos) values.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    }
    for (const auto& [name, value] : values) {
        const std::string key = "@" + name + "@";
        for (std::size_t at; (at = page.find(key)) != std::string::npos;) page.replace(at, key.size(), value);
    }
    if (page.find('@') != std::string::npos) {
        std::cerr << "make_man_page: a placeholder is left in " << argv[1] << "\n";
        return 1;
    }
    std::ofstream out(argv[2]);
    out << page;
    out.close();
    if (!out) {
        std::cerr << "make_man_page: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
