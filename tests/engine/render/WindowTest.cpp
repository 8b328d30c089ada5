#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/render/Window.h"

using namespace engine;

namespace {

// With nowhere to show it, a window is refused with a message rather than opened unseen; the
// video drivers that show nothing still serve when asked for by name.
TEST(WindowTest, NoDisplayIsAClearErrorUnlessAnUnseenDriverIsAskedFor) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");
    try {
        Window window({.size = {320, 180}});
        FAIL() << "a window opened with no display";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("no display"), std::string::npos) << error.what();
    }
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_NO_THROW(Window({.size = {320, 180}}));
}

}  // namespace
