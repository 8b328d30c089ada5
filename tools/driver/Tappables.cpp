// The driver's tap-target check: everything a player taps is finger-sized and uncovered.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "Driver.h"
#include "TappableCheck.h"
#include "Tree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "shell/buttons/ButtonType.h"

namespace driver {

namespace {

std::string Describe(const std::map<std::string, std::string>& faults) {
    std::string text;
    for (const auto& [path, problem] : faults) text += fmt::format("  {}: {}\n", path, problem);
    return text;
}

// The showing buttons a player can press that would make no click: no ButtonType sounds them.
void CollectSilent(const engine::Object& object, std::vector<std::string>& silent) {
    if (!object.ActiveInHierarchy()) return;
    const auto* button = object.Get<engine::Button>();
    if (button && button->IsInteractable() && !object.Get<shell::ButtonType>() && Showing(object))
        silent.push_back(object.Path());
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (!engine::Canvas::OwnTurn(object.Child(i))) CollectSilent(object.Child(i), silent);
}

}  // namespace

void Driver::SilentButtons(const Command& command) {
    if (!command.args.empty()) throw CommandFailed("usage: silent-buttons");
    std::vector<std::string> silent;
    for (engine::Canvas* canvas : engine::Canvas::InDrawingOrder()) CollectSilent(canvas->GetObject(), silent);
    // A canvas inside another is walked from both.
    std::sort(silent.begin(), silent.end());
    silent.erase(std::unique(silent.begin(), silent.end()), silent.end());
    std::string text = fmt::format("silent-buttons: {} showing buttons make no click\n", silent.size());
    for (const std::string& path : silent) text += "  " + path + "\n";
    Print(text);
    if (!silent.empty()) throw CommandFailed("some buttons make no click");
}

void Driver::Tappables(const Command& command) {
    if (command.args.size() > 1 || (command.args.size() == 1 && command.args[0] != "watch"))
        throw CommandFailed("usage: tappables [watch]");
    if (!command.args.empty()) {
        watchingTappables_ = true;
        watchedFaults_.clear();
        lastTappableLook_.clear();
        return;
    }
    // After a watched level, what was seen while it was played; otherwise what shows now.
    std::map<std::string, std::string> faults = std::move(watchedFaults_);
    watchedFaults_.clear();
    const bool watched = watchingTappables_;
    watchingTappables_ = false;
    size_t checked = 0;
    if (!watched) {
        TappableCheck check;
        for (auto& fault : check.Run()) faults.try_emplace(fault.path, fault.problem);
        if (std::getenv("GRILLMONT_BOT_TRACE"))
            for (const auto& target : check.Targets()) Print("  checked " + target + "\n");
        checked = check.Checked();
    }
    Print(watched ? fmt::format("tappables while the bot played: {} at fault\n{}", faults.size(), Describe(faults))
                  : fmt::format("tappables: {} tap targets showing, {} at fault\n{}", checked, faults.size(),
                                Describe(faults)));
    if (!faults.empty()) throw CommandFailed("some tap targets are too small, off the screen or covered");
}

void Driver::WatchTappables() {
    if (!watchingTappables_) return;
    // Items swell and settle as they arrive: a fault counts once two looks in a row see it.
    TappableCheck check;
    std::map<std::string, std::string> seen;
    for (auto& fault : check.Run()) {
        if (lastTappableLook_.contains(fault.path)) watchedFaults_.try_emplace(fault.path, fault.problem);
        seen.try_emplace(fault.path, fault.problem);
    }
    lastTappableLook_ = std::move(seen);
}

}  // namespace driver
