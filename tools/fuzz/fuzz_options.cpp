// The command-line options on any words (the input split at line feeds and
// NULs), applied to fresh settings without ending the run.
#include <cstdint>
#include <string>
#include <vector>

#include "menus/menu_setup.h"
#include "shell/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words{"telura"};
    std::string word;
    for (size_t i = 0; i < size && words.size() < 64; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n' || c == '\0') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (words.size() < 64) words.push_back(word);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(&w[0]);
    argv.push_back(nullptr);
    MenuSetup setup;
    const char* message = nullptr;
    apply_options(static_cast<int>(words.size()), argv.data(), setup, message);
    return 0;
}
