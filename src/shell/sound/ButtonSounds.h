#pragma once
// The click sounds of buttons and tab toggles.

#include <string_view>

namespace shell {

// Picks a button's click sound by the tag of its object and posts it; also the tab sound.
class ButtonSounds {
public:
    static constexpr std::string_view ui_button_back = "BackButton";
    static constexpr std::string_view ui_menu_open_button = "MenuOpenButton";
    static constexpr std::string_view ui_transition_button = "TransitionButton";
    static constexpr std::string_view ui_button_pressed = "ButtonClick";
    static constexpr std::string_view ui_tab_button = "TabButton";

    // The event a button of that tag sounds; every tag but the three special ones clicks.
    static std::string_view ForTag(std::string_view tag);
    static void SwitchTheButtonAudio(std::string_view tag);
    static void Play(std::string_view eventName);
};

}  // namespace shell
