/*
 * Waits while the menu system is uninitialized or mid-change, then opens the screen if the menus
 * still exist.
 */
#include "MenuRequests.h"

namespace meta {

engine::Routine ShowWhenFree(engine::Ref<shell::MenuSystem> menus, std::string screenName, float fade) {
    auto locked = [&menus] { return menus && (!menus->IsInitialized() || menus->MenuChangeLock()); };
    if (locked()) co_await engine::While(locked);
    if (menus) menus->ShowScreen(screenName, fade, nullptr);
}

}  // namespace meta
