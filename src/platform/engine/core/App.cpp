/*
 * Answers the game's questions about the desktop it runs on and passes quitting and frame rate on
 * to Engine and Time. The language comes from the environment, the device model from a system
 * file, and links go to a separate opener process. The locale and the opener can each be replaced
 * through state held in this file, which has no lock, so calls belong on the main thread.
 */
#include "App.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>  // environ

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Log.h"
#include "Time.h"

namespace engine {

namespace {

constexpr const char* kOpener = "xdg-open";
// Kept in lower case with the separator included; IsOpenableUrl compares them without regard to
// case.
constexpr std::string_view kOpenableSchemes[] = {"http://", "https://", "mailto:"};

constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},   {"fi", "Finnish"},
    {"fo", "Faroese"},    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},     {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"nb", "Norwegian"},  {"nl", "Dutch"},     {"no", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},   {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sr", "Serbian"},    {"sv", "Swedish"},    {"th", "Thai"},      {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

std::optional<std::string> localeOverride;
std::function<bool(const std::string&)> urlOpener;
std::vector<pid_t> openers;  // started openers not yet reaped

// The first variable that is set and not empty wins: with LC_ALL empty and LANG "tr_TR.UTF-8", the
// result is the latter.
std::string SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "";
}

// Changes ASCII letters only, so the result does not depend on the process locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) { return Lower(a) == Lower(b); });
}

// waitpid gives 0 while a child still runs, so that one stays listed; a finished child is
// collected and dropped, as is one that gives an error. Without this, finished openers would
// remain as zombies.
void ReapOpeners() {
    std::erase_if(openers, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// Starts the desktop's opener with the link as its one argument: no shell ever reads it.
bool SpawnOpener(const std::string& url) {
    ReapOpeners();
    // posix_spawnp wants writable argument strings, so both are copied into locals.
    std::string program = kOpener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error comes back as the return value, not through errno.
    if (const int error = posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ); error != 0) {
        Log::Warning("cannot start {} to open {}: {}", kOpener, url, std::strerror(error));
        return false;
    }
    openers.push_back(pid);
    // True says that the opener started, not that it managed to open the link.
    return true;
}

}  // namespace

std::string App::DeviceModel() {
    std::ifstream product("/sys/class/dmi/id/product_name");
    std::string model;
    std::getline(product, model);
    while (!model.empty() && std::isspace(static_cast<unsigned char>(model.back()))) model.pop_back();
    // A file that cannot be opened also leaves the model empty, so it ends here as well.
    return model.empty() ? "Desktop" : model;
}

std::string App::OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0) return "Unknown";
    return std::string(system.sysname) + " " + system.release;
}

std::string App::Identifier() {
    return "com.quorvex.grillmont";
}

std::string App::ProductName() {
    return "Grillmont";
}

std::string App::Version() {
    return GRILLMONT_VERSION;
}

std::string App::LanguageCode() {
    // Tests whether an override was set, not whether it has text: an empty one gives "en" and does
    // not return to the system's locale.
    return LanguageOfLocale(localeOverride ? *localeOverride : SystemLocale());
}

std::string App::LanguageName() {
    return NameOfLanguage(LanguageCode());
}

void App::SetLocale(std::string_view locale) {
    localeOverride = std::string(locale);
}

// Cuts at the first separator and lowers the rest: "pt_BR.UTF-8" gives "pt", "C.UTF-8" gives "c"
// and so "en". With no separator the whole text is the code.
std::string App::LanguageOfLocale(std::string_view locale) {
    const size_t end = locale.find_first_of("_-.@");
    std::string code(locale.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(), Lower);
    if (code.empty() || code == "c" || code == "posix") return "en";
    return code;
}

// Expects a lower-case code, as LanguageOfLocale returns; "TR" would be "Unknown".
std::string App::NameOfLanguage(std::string_view code) {
    for (const auto& [known, name] : kLanguageNames)
        if (known == code) return std::string(name);
    return "Unknown";
}

bool App::IsOpenableUrl(std::string_view url) {
    // Refuses spaces and control characters anywhere in the link. The unsigned cast matters: where
    // char is signed, UTF-8 bytes would be negative and refused too.
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; }))
        return false;
    for (std::string_view scheme : kOpenableSchemes)
        if (StartsWithIgnoringCase(url, scheme)) return url.size() > scheme.size();
    return false;
}

// Works byte by byte, so a UTF-8 letter becomes several escapes: "a b&é" gives "a+b%26%C3%A9".
std::string App::EscapeUrl(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The range test keeps bytes of 0x80 and above from passing as letters under some locales.
        if ((byte < 0x80 && std::isalnum(byte)) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += c;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += '%';
            escaped += kDigits[byte >> 4];
            escaped += kDigits[byte & 0xF];
        }
    }
    return escaped;
}

bool App::OpenUrl(std::string_view url) {
    // Checked before either opener is chosen, so a replacement set by SetUrlOpener gets no refused
    // links.
    if (!IsOpenableUrl(url)) {
        Log::Warning("refused to open \"{}\": only http, https and mailto links open", url);
        return false;
    }
    return urlOpener ? urlOpener(std::string(url)) : SpawnOpener(std::string(url));
}

void App::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    urlOpener = std::move(opener);
}

void App::Quit() {
    Engine::RequestQuit();
}

int App::TargetFrameRate() {
    return Time::TargetFrameRate();
}

void App::SetTargetFrameRate(int framesPerSecond) {
    Time::SetTargetFrameRate(framesPerSecond);
}

void App::SetScreenMaySleep(bool maySleep) {
    // Listeners hear of real changes only; the new state is stored before the event is raised, so
    // a listener that asks ScreenMaySleep gets the new answer.
    if (maySleep == screenMaySleep_) return;
    screenMaySleep_ = maySleep;
    ScreenSleepChanged.Raise(maySleep);
}

}  // namespace engine
