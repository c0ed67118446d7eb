// A fresh emulated PC for each test: text mode, empty keyboard buffer, a
// reset mouse and the headless backend running `script`.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/mouse_model.h"

inline void fresh_pc(const std::string& script = "") {
    std::string why;
    ASSERT_TRUE(pc::start_headless_script(script, why)) << why;
    pc::clear_keys();
    pc::set_mouse_installed(true);
    pc::reset_mouse_model();
    pc::text_mode();
}
