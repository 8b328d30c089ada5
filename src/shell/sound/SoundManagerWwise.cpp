/*
 * Turns game-level requests into switches, parameters and events on the manager's own object.
 * Awake claims the shared reference, loads the bank, sets the starting switches and subscribes to
 * the app's pause and focus signals; OnDestroy undoes the subscriptions and the claim. The music
 * methods follow one order: stop what plays, set the switch, then post, so the new music starts
 * under the new style.
 */
#include "SoundManagerWwise.h"

#include <array>

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "shell/developer/Cheater.h"

namespace shell {

namespace {

// The position is the id callers pass, so reordering changes which style a number selects: 3 is
// "Sushi".
constexpr std::array<std::string_view, 8> kLevelStyles = {"General", "Hamburger", "Italian", "Sushi",
                                                          "Mexico",  "Balikci",   "Swamp",   "Nature"};
constexpr std::array<std::string_view, 3> kMoods = {"Happy", "Annoyed", "Angry"};

// Turns an index outside the array into null, which callers take as "do nothing". The negative
// test must precede the cast to an unsigned type.
template <size_t N>
const std::string_view* At(const std::array<std::string_view, N>& values, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return nullptr;
    return &values[static_cast<size_t>(index)];
}

}  // namespace

ENGINE_TYPE(SoundManagerWwise);

void SoundManagerWwise::Describe(engine::Fields<SoundManagerWwise>& fields) {
    fields.Inherit<AudioMaster>();
}

void SoundManagerWwise::Awake() {
    if (Instance) {
        engine::Destroy(GetObject());
    } else {
        Instance = this;
        engine::Scenes::KeepAcrossLoads(GetObject());
    }
    LoadBank();
    // The starting state is "General", the starting customer and "Happy"; the egg number switch is
    // left unset.
    SwitchTheAudio(0);
    SwitchTheGender(kStartingCustomer);
    SwitchTheStatus(0);
    // IsActive is tested first, so Instance is dereferenced only while the cheater is active.
    if (Cheater::IsActive && Cheater::Instance->CheaterOptions.EnableDemoMode) {
        SetMusicLvl(kDemoVolumeLevel);
        SetSfxLvl(kDemoVolumeLevel);
    }
    pausedListener = engine::App::Paused.Add(this, &SoundManagerWwise::OnAppPaused);
    focusedListener = engine::App::Focused.Add(this, &SoundManagerWwise::OnAppFocused);
}

void SoundManagerWwise::OnDestroy() {
    engine::App::Paused.Remove(pausedListener);
    engine::App::Focused.Remove(focusedListener);
    // Only the manager that holds the reference clears it; a destroyed duplicate must leave the
    // first one in place.
    if (Instance.Get() == this) Instance.Reset();
}

void SoundManagerWwise::OnAppPaused(bool paused) {
    // The end of a pause does nothing here; sound comes back when the app regains focus.
    if (paused) engine::Audio::Suspend();
}

void SoundManagerWwise::OnAppFocused(bool focused) {
    if (focused) engine::Audio::Resume();
}

void SoundManagerWwise::SwitchTheAudio(int switchId) {
    if (const auto* style = At(kLevelStyles, switchId)) engine::Audio::SetSwitch(kLevelSwitch, *style, &GetObject());
}

void SoundManagerWwise::SwitchTheGender(std::string_view gender) {
    engine::Audio::SetSwitch(kCustomerSwitch, gender, &GetObject());
}

void SoundManagerWwise::SwitchTheStatus(int statusId) {
    if (const auto* mood = At(kMoods, statusId)) engine::Audio::SetSwitch(kMoodSwitch, *mood, &GetObject());
}

void SoundManagerWwise::ChangeStarValue(std::string_view value) {
    engine::Audio::SetSwitch(kEggNumberSwitch, value, &GetObject());
}

void SoundManagerWwise::SetMusicLvl(float musicLvl) {
    ChangeRTPCValue(kMusicVolume, musicLvl * kVolumeScale);
}

void SoundManagerWwise::SetSfxLvl(float sfxLvl) {
    ChangeRTPCValue(kSfxVolume, sfxLvl * kVolumeScale);
    // Effects and interface sounds share one setting, so both parameters get the same number.
    ChangeRTPCValue(kUiVolume, sfxLvl * kVolumeScale);
}

void SoundManagerWwise::SetGameOrMenuForLevelMusic(float soundLvl) {
    ChangeRTPCValue(kGameOrMenu, soundLvl);
}

void SoundManagerWwise::ChangeTimePassedValue(float value) {
    ChangeRTPCValue(kTimePassed, value);
}

void SoundManagerWwise::PlayLevelMusic(int switchID) {
    StopEvent(play_level_music, 0, &GetObject());
    // An unknown id keeps the previous style, and the music still restarts.
    SwitchTheAudio(switchID);
    PlayEvent(play_level_music);
}

// The map id is ignored: the ambience is the same event for each map.
void SoundManagerWwise::PlayAmbienceMusic(int) {
    StopEvent(play_ambience, 0, &GetObject());
    StopEvent(play_level_music, 0, &GetObject());
    PlayEvent(play_ambience);
    SetGameOrMenuForLevelMusic(0);
}

// Replaces the ambience with the level music in the given map's style; nothing is held for a later
// resume.
void SoundManagerWwise::PauseAmbienceMusic(int mapID) {
    StopEvent(play_level_music, 0, &GetObject());
    StopEvent(play_ambience, 0, &GetObject());
    SwitchTheAudio(mapID);
    PlayEvent(play_level_music);
    SetGameOrMenuForLevelMusic(kMenuMusicLevel);
}

void SoundManagerWwise::SwitchStarCount(int starCount) {
    static constexpr std::array<std::string_view, 3> kStars = {star_one, star_two, star_three};
    if (const auto* star = At(kStars, starCount)) PlayEvent(*star);
}

void SoundManagerWwise::SwitchTheButtonAudio(std::string_view switchId) {
    if (switchId == "CloseButton") return PlayEvent(ui_button_back);
    if (switchId == "MenuButton") return PlayEvent(ui_menu_open_button);
    if (switchId == "TransitionButton") return PlayEvent(ui_transition_button);
    PlayEvent(ui_button_pressed);
}

std::string SoundManagerWwise::StoryEventName(int index) {
    // Pads to two digits: 3 gives "Intro_03", 12 gives "Intro_12" and 123 gives "Intro_123".
    return fmt::format("{}_{:02d}", story_prefix, index);
}

void SoundManagerWwise::PlayStorySound(int index, const engine::Object* gameObj) {
    PlayEvent(StoryEventName(index), gameObj);
}

}  // namespace shell
