#pragma once
// What the game asks of the application around it: its version, the system language, the network,
// links, quitting, pause and focus notices, frame rate, screen sleep and the data folder.

#include <functional>
#include <string>
#include <string_view>

#include "Event.h"

namespace engine {

// A notice of the application's state that the app raises: true when paused (or focused).
// Components that follow it hear it only while active and enabled, as with any lifecycle call.
class AppNotice {
public:
    template <class T>
    int Add(T* component, void (T::*method)(bool)) {
        return event_.Add(
            [component, method](bool state) {
                if (component->ActiveAndEnabled()) (component->*method)(state);
            },
            component->LifeFlag());
    }
    int Add(std::function<void(bool)> call) { return event_.Add(std::move(call)); }
    void Remove(int id) { event_.Remove(id); }
    void Raise(bool state) { event_.Raise(state); }
    size_t Count() const { return event_.Count(); }

private:
    Event<bool> event_;
};

// Application services, all static and on the main thread.
class App {
public:
    static std::string Version();
    // The application's identifier on the stores and the device ("com.quorvex.grillmont").
    static std::string Identifier();
    // The game's name as players see it ("Grillmont").
    static std::string ProductName();
    // The device's model ("ThinkPad X1 Carbon", or "Desktop" when the firmware does not say) and
    // its operating system with release ("Linux 6.1.0-18-amd64"), as analytics report them.
    static std::string DeviceModel();
    static std::string OperatingSystem();

    // The system language as an ISO 639 code ("tr") and as its English name ("Turkish"), read
    // from LC_ALL, LC_MESSAGES or LANG; the driver's locale overrides them.
    static std::string LanguageCode();
    static std::string LanguageName();
    static void SetLocale(std::string_view locale);
    // The language named by a locale such as "pt_BR.UTF-8": "pt"; "en" for C and POSIX.
    static std::string LanguageOfLocale(std::string_view locale);
    static std::string NameOfLanguage(std::string_view code);

    // Whether the network can be reached; the local services flip it to play offline.
    static bool InternetReachable() { return internet_; }
    static void SetInternetReachable(bool reachable) { internet_ = reachable; }

    // Opens an http, https or mailto link with the desktop's opener; other schemes are refused.
    // False when refused or when the opener cannot be started.
    static bool OpenUrl(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);
    // A text as part of a link, form-encoded: letters, digits and "-_.~" stay, a space becomes a
    // plus sign, every other byte %XX.
    static std::string EscapeUrl(std::string_view text);
    // Replaces the desktop's opener (the driver records links instead); empty restores it.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    static void Quit();

    static inline AppNotice Paused;
    static inline AppNotice Focused;

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Whether the display may dim and sleep while the game runs.
    static bool ScreenMaySleep() { return screenMaySleep_; }
    static void SetScreenMaySleep(bool maySleep);
    static inline Event<bool> ScreenSleepChanged;

    // The folder of the player's saved state and downloads.
    static const std::string& DataFolder() { return dataFolder_; }
    static void SetDataFolder(std::string folder) { dataFolder_ = std::move(folder); }

private:
    static inline bool internet_ = true;
    static inline bool screenMaySleep_ = true;
    static inline std::string dataFolder_;
};

}  // namespace engine
