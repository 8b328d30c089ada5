/*
 * Maps a button's tag to its click event by exact, case-sensitive comparison and posts it straight
 * to the audio layer, so it works without a SoundManagerWwise.
 */
#include "ButtonSounds.h"

#include "engine/audio/Audio.h"

namespace shell {

std::string_view ButtonSounds::ForTag(std::string_view tag) {
    if (tag == "CloseButton") return ui_button_back;
    if (tag == "MenuButton") return ui_menu_open_button;
    if (tag == "TransitionButton") return ui_transition_button;
    return ui_button_pressed;
}

void ButtonSounds::SwitchTheButtonAudio(std::string_view tag) {
    Play(ForTag(tag));
}

void ButtonSounds::Play(std::string_view eventName) {
    engine::Audio::Post(eventName);
}

}  // namespace shell
