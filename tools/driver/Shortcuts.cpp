// The driver's shortcuts: commands that take a script straight to a screen or a level.

#include <fmt/format.h>

#include <cmath>

#include "Driver.h"
#include "Tree.h"
#include "engine/core/Scene.h"
#include "shell/menus/MenuSystem.h"

namespace driver {

namespace {

constexpr double kMenuSettleSeconds = 5.0;

shell::MenuSystem& MenuStack() {
    engine::Scene* scene = engine::Scenes::Active();
    auto* menus = scene ? scene->Root().FindInChildren<shell::MenuSystem>(true) : nullptr;
    if (!menus) throw CommandFailed("this scene has no menu stack");
    return *menus;
}

}  // namespace

void Driver::PassUntil(const std::function<bool()>& done, double limit, const std::string& what) {
    const long frames = std::lround(limit / kFrameSeconds);
    for (long i = 0; i <= frames; ++i) {
        if (done()) return;
        if (i < frames) RunFrames(1);
    }
    throw CommandFailed(fmt::format("{} within {} s", what, limit));
}

void Driver::Show(const Command& command) {
    if (command.args.size() != 1) throw CommandFailed("usage: show SCREEN");
    const std::string& name = command.args[0];
    shell::MenuSystem& menus = MenuStack();
    if (!menus.GetScreen(name)) throw CommandFailed(fmt::format("the menu stack has no screen {}", name));
    PassUntil([&] { return !menus.MenuChangeLock(); }, kMenuSettleSeconds, "the menus did not settle");
    menus.ShowScreenByName(name);
    PassUntil([&] { return !menus.MenuChangeLock() && !FindShowing(name).empty(); }, kMenuSettleSeconds,
              fmt::format("{} did not show", name));
}

}  // namespace driver
