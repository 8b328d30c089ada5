/*
 * Plays a script of commands against the game running in the same process. `Run` starts the host
 * and passes each command to `Execute`, which looks up its handler by name; a handler reports
 * failure by throwing, and the first failure ends the run with 1. Game time moves only when a
 * handler asks for frames, nearly all of them through `RunFrames` at a fixed step, so a script's
 * timing does not depend on the speed of the machine. Handlers share a little state between
 * commands: the links opened, a finger held down, and the arguments for a restart. `Restart`
 * replaces the process itself, so anything that must outlive it has to travel in those arguments.
 */
#include "Driver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>

#include "Tree.h"
#include "data/save/SaveManager.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/DiskFaults.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "level/GamePlayController.h"
#include "local/LocalAccounts.h"
#include "local/LocalAds.h"
#include "local/LocalAnalytics.h"
#include "local/LocalAndroidBridge.h"
#include "local/LocalDatabase.h"
#include "local/LocalDependencyCheck.h"
#include "local/LocalFileStorage.h"
#include "local/LocalLinks.h"
#include "local/LocalRemoteConfig.h"
#include "local/LocalStore.h"
#include "local/LocalWeb.h"
#include "local/ScriptedOutcomes.h"
#include "meta/energy/EnergyManager.h"
#include "shell/buttons/GameQuitButton.h"

namespace driver {

// Reads an argument as a duration. Zero is accepted, a negative number is not; use `ParseNumber`
// where a sign makes sense.
double ParseSeconds(const Command& command, size_t index) {
    double seconds = 0;
    // The index is tested first, so a missing argument fails with the same message as a malformed
    // one and is never read.
    if (index >= command.args.size() || !engine::text::ParseFloat(command.args[index], seconds) || seconds < 0)
        throw CommandFailed(fmt::format("{} needs a number of seconds", command.name));
    return seconds;
}

// Both bounds are inclusive, so equal bounds ask for an exact count. Handlers call this before
// they index `args`, which is what makes those accesses valid.
void NeedArgs(const Command& command, size_t minimum, size_t maximum, const char* usage) {
    if (command.args.size() < minimum || command.args.size() > maximum)
        throw CommandFailed(fmt::format("usage: {} {}", command.name, usage));
}

Driver::Driver(app::Options options, std::string selfPath, std::vector<std::string> relaunchArgs,
               std::string firstDevice)
    : options_(std::move(options)),
      selfPath_(std::move(selfPath)),
      relaunchArgs_(std::move(relaunchArgs)),
      firstDevice_(std::move(firstDevice)) {
    // The text is written by its length, without adding a line end, so callers of `Print` supply
    // their own.
    output_ = [](const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); };
    // One command a line, so that a new one is one new line.
    // clang-format off
    handlers_ = {
        {"wait", &Driver::Wait},
        {"until", &Driver::Until},
        {"expect", &Driver::Expect},
        {"expect-not", &Driver::ExpectNot},
        {"tree", &Driver::Tree},
        {"shot", &Driver::Shot},
        {"tap", &Driver::Tap},
        {"swipe", &Driver::Swipe},
        {"type", &Driver::Type},
        {"back", &Driver::Back},
        {"pref", &Driver::Pref},
        {"expect-pref", &Driver::ExpectPref},
        {"set-pref", &Driver::SetPref},
        {"expect-report", &Driver::ExpectReport},
        {"expect-no-report", &Driver::ExpectNoReport},
        {"cloud-file", &Driver::CloudFile},
        {"install-app", &Driver::InstallApp},
        {"expect-link", &Driver::ExpectLink},
        {"clock", &Driver::Clock},
        {"away", &Driver::Away},
        {"relaunch", &Driver::Relaunch},
        {"device", &Driver::Device},
        {"monkey", &Driver::Monkey},
        {"service", &Driver::Service},
        {"show", &Driver::Show},
        {"level", &Driver::Level},
        {"autoplay", &Driver::Autoplay},
        {"upgrade", &Driver::Upgrade},
        {"tappables", &Driver::Tappables},
        {"remote", &Driver::Remote},
        {"campaign", &Driver::Campaign},
        {"call", &Driver::Call},
        {"auth", &Driver::Auth},
        {"internet", &Driver::Internet},
        {"until-x", &Driver::UntilX},
        {"expect-time-scale", &Driver::ExpectTimeScale},
        {"silent-buttons", &Driver::SilentButtons},
        {"memory", &Driver::Memory},
        {"disk", &Driver::Disk},
        {"reach-map", &Driver::ReachMap},
        {"ledger", &Driver::Ledger},
        {"expect-sprite", &Driver::ExpectSprite},
        {"expect-pref-has", &Driver::ExpectPrefHas},
        {"hold", &Driver::Hold},
        {"release", &Driver::Release},
    };
    // clang-format on
}

Driver::~Driver() = default;

void Driver::Print(const std::string& text) {
    output_(text);
}

// Starts at index `first`, which lets a restarted process carry on in the middle of the script.
// Returns 0 when the commands all pass and 1 when the host does not start or a command fails.
int Driver::Run(const std::vector<Command>& commands, size_t first) {
    host_ = std::make_unique<app::GameHost>(options_);
    // Links never leave the driver: they are printed and remembered.
    engine::App::SetUrlOpener([this](const std::string& url) {
        Print(fmt::format("link: {}\n", url));
        openedLinks_.push_back(url);
        // Only a flag is set here, because the game calls the opener from within its own work.
        // `RunFrames` raises the pause and the return once the frame is over.
        leftForLink_ = true;
        return true;
    });
    if (!host_->Start()) return 1;
    // Only the address is kept, so the caller's vector has to stay alive and unchanged while the
    // script runs.
    commands_ = &commands;
    // The position is a member and not a local because `Restart` needs it to tell the next process
    // where to go on.
    for (current_ = first; current_ < commands.size(); ++current_) {
        const Command& command = commands[current_];
        // The count is taken before each command so that an engine error is charged to the command
        // that caused it. A command can therefore fail although its handler returned normally.
        const int errorsBefore = engine::Log::EngineErrorCount();
        try {
            Execute(command);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s: %s\n", command.Where().c_str(), command.name.c_str(), error.what());
            return 1;
        }
        if (engine::Log::EngineErrorCount() > errorsBefore) {
            std::fprintf(stderr, "%s: %s: the game reported an engine error (see above)\n", command.Where().c_str(),
                         command.name.c_str());
            return 1;
        }
    }
    host_->Shutdown();
    return 0;
}

// Throws for an unknown name too, so a misspelt command ends the run like any other failure, with
// the known names in the message.
void Driver::Execute(const Command& command) {
    auto handler = handlers_.find(command.name);
    if (handler == handlers_.end()) {
        std::string known;
        for (const auto& [name, unused] : handlers_) known += (known.empty() ? "" : ", ") + name;
        throw CommandFailed(fmt::format("unknown command; the commands are {}", known));
    }
    (this->*handler->second)(command);
}

// Advances the game by `count` fixed steps; zero or less runs nothing. The step does not depend on
// how long a frame takes to compute: that real duration only goes to `frameTimer_`, when one is
// set.
void Driver::RunFrames(long count) {
    for (long i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        host_->Frame(kFrameSeconds);
        if (frameTimer_) frameTimer_(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The absence is played after the frame that opened the link, and its own frame is neither
        // timed nor taken from `count`.
        if (leftForLink_) ReturnFromLink();
    }
}

// An opened link takes the player out of the game for a moment, as a browser or mail program
// would: the game hears the pause and the loss of focus, then its return.
void Driver::ReturnFromLink() {
    // Cleared before the frame below, so a link opened while the game is paused sets it again and
    // gets its own absence after the next frame of `RunFrames`.
    leftForLink_ = false;
    // The return mirrors the leaving: focus goes first and comes back last, with one frame run
    // while the game is paused.
    engine::App::Focused.Raise(false);
    engine::App::Paused.Raise(true);
    host_->Frame(kFrameSeconds);
    engine::App::Paused.Raise(false);
    engine::App::Focused.Raise(true);
}

// Rounds to the nearest whole frame, so a time shorter than half a frame runs none.
void Driver::PassSeconds(double seconds) {
    RunFrames(std::lround(seconds / kFrameSeconds));
}

// Takes the first match when several objects are showing. The two messages tell a name that is not
// in the scene from an object that is there but hidden.
engine::Object& Driver::Target(const std::string& target) {
    auto showing = FindShowing(target);
    if (!showing.empty()) return *showing.front();
    if (FindAny(target).empty()) throw CommandFailed(fmt::format("no object {} in the scene", target));
    throw CommandFailed(fmt::format("{} is not showing", target));
}

void Driver::Wait(const Command& command) {
    NeedArgs(command, 1, 1, "SECONDS");
    PassSeconds(ParseSeconds(command, 0));
}

void Driver::Until(const Command& command) {
    NeedArgs(command, 1, 2, "TARGET [SECONDS]");
    const double limit = command.args.size() > 1 ? ParseSeconds(command, 1) : kDefaultUntilSeconds;
    const long frames = std::lround(limit / kFrameSeconds);
    // The target is looked for once more than frames are run: a limit of 3 frames gives 4 looks
    // with 3 frames between them. A limit of 0 looks once and runs nothing, and a target that
    // shows on the last frame still counts.
    for (long i = 0; i <= frames; ++i) {
        if (!FindShowing(command.args[0]).empty()) return;
        if (i < frames) RunFrames(1);
    }
    throw CommandFailed(fmt::format("{} did not show within {} s", command.args[0], limit));
}

// With one argument it only checks that the target is showing; with two, the shown text must be
// equal to the second, not merely contain it.
void Driver::Expect(const Command& command) {
    NeedArgs(command, 1, 2, "TARGET [TEXT]");
    engine::Object& object = Target(command.args[0]);
    if (command.args.size() < 2) return;
    const std::string* text = ShownText(object);
    if (!text) throw CommandFailed(fmt::format("{} shows no text", command.args[0]));
    if (*text != command.args[1])
        throw CommandFailed(fmt::format("{} shows \"{}\", not \"{}\"", command.args[0], *text, command.args[1]));
}

// Passes both when the object is hidden and when no such object exists, so a misspelt target
// passes as well.
void Driver::ExpectNot(const Command& command) {
    NeedArgs(command, 1, 1, "TARGET");
    if (!FindShowing(command.args[0]).empty()) throw CommandFailed(fmt::format("{} is showing", command.args[0]));
}

void Driver::Tree(const Command& command) {
    NeedArgs(command, 0, 1, "[TARGET]");
    Print(PrintTree(command.args.empty() ? nullptr : &Target(command.args[0])));
}

}  // namespace driver

namespace driver {

namespace {

constexpr int kSwipeSteps = 6;
// At 4 actions a second, `monkey 30` makes 120 turns, with a quarter of a second of frames after
// each ordinary one.
constexpr double kMonkeyActionsPerSecond = 4;
// One action in this many follows the cook's pointer, when it shows.
constexpr int kMonkeyFollowOneIn = 8;
constexpr long kMonkeyDoubleTapGapFrames = 6;

// Corners 0 and 2 are taken as opposite ones, so their midpoint is the centre even when the object
// is rotated.
glm::vec2 CentrePixel(const engine::Object& object) {
    auto corners = object.WorldCorners();
    glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
    return engine::Screen::ToPixels(centre);
}

// Accepts a hit in both directions of the hierarchy: a label inside the target button may take the
// tap, and so may the button around a target label.
bool Related(const engine::Object& hit, const engine::Object& target) {
    return &hit == &target || hit.IsChildOf(target) || target.IsChildOf(hit);
}

// The canvas point of the target's centre, after checking that a tap there reaches it.
glm::vec2 Reachable(const engine::Object& target, const std::string& name) {
    // The hit test works on canvas points while the input calls take pixels, so callers convert
    // the returned point back before they press.
    glm::vec2 point = engine::Screen::ToCanvas(CentrePixel(target));
    engine::Graphic* hit = engine::Input::Hit(point);
    if (!hit) throw CommandFailed(fmt::format("nothing at {} takes a tap", name));
    if (!Related(hit->GetObject(), target))
        throw CommandFailed(fmt::format("{} is covered by {}", name, hit->GetObject().Path()));
    return point;
}

// The cast drops any part finer than a tick of `DateSpan` and keeps the sign, so a negative number
// gives a span back in time.
engine::DateSpan SecondsSpan(double seconds) {
    return std::chrono::duration_cast<engine::DateSpan>(std::chrono::duration<double>(seconds));
}

// The monkey never presses the button that quits the game.
bool WouldQuit(glm::vec2 pixel) {
    // Looks up from whatever would take the tap, so an icon or label inside the quit button counts
    // as the button. A point where nothing takes taps cannot quit.
    const engine::Graphic* hit = engine::Input::Hit(engine::Screen::ToCanvas(pixel));
    return hit && hit->GetObject().FindInParents<shell::GameQuitButton>();
}

// The monkey plays on when the energy runs out, as if the player had waited for it.
void RefillEmptyEnergy() {
    // Energy is touched only when it is at zero and not unlimited; a partly used amount stays, so
    // levels still cost energy during a run.
    if (data::SaveManager::GetMoneyCount(data::MoneyType::Health) > 0 || meta::EnergyManager::HasUnlimitedEnergy())
        return;
    // There may be no manager at the moment, in which case the default maximum is used.
    const meta::EnergyManager* energy = meta::EnergyManager::Instance();
    data::SaveManager::SetMoneyCount(data::MoneyType::Health,
                                     energy ? energy->MaxEnergyCount() : meta::EnergyManager::kDefaultMaxEnergyCount);
}

// Unlike `ParseSeconds` it accepts negative numbers, which drags to the left and clock moves into
// the past need. The message counts from 1: index 1 is reported as argument 2.
double ParseNumber(const Command& command, size_t index) {
    double value = 0;
    if (index >= command.args.size() || !engine::text::ParseFloat(command.args[index], value))
        throw CommandFailed(fmt::format("argument {} of {} must be a number", index + 1, command.name));
    return value;
}

}  // namespace

void Driver::Shot(const Command& command) {
    NeedArgs(command, 1, 1, "FILE.png");
    RunFrames(1);  // draw what the last command changed
    if (!host_->Screenshot(command.args[0])) throw CommandFailed("the picture could not be written");
}

void Driver::Tap(const Command& command) {
    NeedArgs(command, 1, 1, "TARGET");
    engine::Object& target = Target(command.args[0]);
    // The pixel is worked out once, before any frame runs. The release then lands where the press
    // did, and `target` is not touched again after frames that may have moved or destroyed it.
    const glm::vec2 pixel = engine::Screen::ToPixels(Reachable(target, command.args[0]));
    engine::Input::PointerDown(pixel);
    // This frame lets the game see the finger down before it is lifted; without it press and
    // release would fall into the same frame.
    RunFrames(1);
    engine::Input::PointerUp(pixel);
    RunFrames(1);
}

// Presses on the target and drags by a canvas distance, then returns the end point with the finger
// still down. The caller must lift it there: `Swipe` does so at once, while `Hold` leaves it to
// `Release`.
glm::vec2 Driver::DragFinger(const Command& command) {
    NeedArgs(command, 3, 3, "TARGET DX DY");
    engine::Object& target = Target(command.args[0]);
    const glm::vec2 start = Reachable(target, command.args[0]);
    const glm::vec2 delta(static_cast<float>(ParseNumber(command, 1)), static_cast<float>(ParseNumber(command, 2)));
    engine::Input::PointerDown(engine::Screen::ToPixels(start));
    RunFrames(1);
    for (int step = 1; step <= kSwipeSteps; ++step) {
        // Each step is measured from the start and not from the previous point, so rounding does
        // not add up. A drag of 120 passes 20, 40, 60, 80 and 100 before it ends on 120, with a
        // frame after each move.
        engine::Input::PointerMove(engine::Screen::ToPixels(start + delta * (static_cast<float>(step) / kSwipeSteps)));
        RunFrames(1);
    }
    return start + delta;
}

void Driver::Swipe(const Command& command) {
    const glm::vec2 end = DragFinger(command);
    engine::Input::PointerUp(engine::Screen::ToPixels(end));
    RunFrames(1);
}

void Driver::Hold(const Command& command) {
    if (held_) throw CommandFailed("a finger is already down: release it first");
    // Set only once the drag has succeeded: if the target is missing or covered, `DragFinger`
    // throws before the press and no finger counts as held.
    held_ = DragFinger(command);
}

void Driver::Release(const Command& command) {
    NeedArgs(command, 0, 0, "");
    if (!held_) throw CommandFailed("no finger is down");
    // Lifts the finger where the drag ended, wherever the target is by now.
    engine::Input::PointerUp(engine::Screen::ToPixels(*held_));
    held_.reset();
    RunFrames(1);
}

void Driver::Type(const Command& command) {
    NeedArgs(command, 1, 1, "TEXT");
    engine::Input::TypeText(command.args[0]);
    RunFrames(1);
}

void Driver::Back(const Command& command) {
    NeedArgs(command, 0, 0, "");
    engine::Input::Back();
    RunFrames(1);
}

// Only prints: a key that is not set is reported as such and does not fail the script, unlike in
// `expect-pref`.
void Driver::Pref(const Command& command) {
    NeedArgs(command, 1, 1, "KEY");
    auto value = engine::Preferences::Find(command.args[0]);
    if (!value) {
        Print(fmt::format("{} is not set\n", command.args[0]));
        return;
    }
    Print(fmt::format("{} = {} ({})\n", command.args[0], engine::PreferenceValues::ToText(*value),
                      engine::PreferenceValues::TypeName(*value)));
}

void Driver::ExpectPref(const Command& command) {
    NeedArgs(command, 2, 2, "KEY VALUE");
    auto value = engine::Preferences::Find(command.args[0]);
    if (!value) throw CommandFailed(fmt::format("{} is not set", command.args[0]));
    // The comparison is between texts, whatever the stored type, so a script must write the value
    // exactly as `ToText` does; `pref` prints that form.
    const std::string text = engine::PreferenceValues::ToText(*value);
    if (text != command.args[1])
        throw CommandFailed(fmt::format("{} is {}, not {}", command.args[0], text, command.args[1]));
}

void Driver::SetPref(const Command& command) {
    NeedArgs(command, 3, 3, "KEY TYPE VALUE");
    // No value comes back when the text does not fit the type or the type is unknown, and nothing
    // is stored then.
    auto value = engine::PreferenceValues::Parse(command.args[1], command.args[2]);
    if (!value)
        throw CommandFailed(
            fmt::format("\"{}\" is no {} (types: int, float, long, bool, string)", command.args[2], command.args[1]));
    engine::Preferences::SetValue(command.args[0], std::move(*value));
    engine::Preferences::Flush();
}

// Looks for one line of the service's report file that contains every given text, in any order.
// Texts spread over two lines do not match. A file that does not exist yields no lines and so no
// report, which lets `expect-no-report` pass for a service that has written nothing.
bool Driver::HasReport(const Command& command) const {
    NeedArgs(command, 2, 8, "SERVICE TEXT...");
    const auto file = std::filesystem::path(engine::App::DataFolder()) / "analytics" / (command.args[0] + ".jsonl");
    std::ifstream lines(file);
    // The first argument names the service and its file; only the ones after it are searched for.
    const auto texts = std::span(command.args).subspan(1);
    for (std::string line; std::getline(lines, line);)
        if (std::ranges::all_of(texts,
                                [&line](const std::string& text) { return line.find(text) != std::string::npos; }))
            return true;
    return false;
}

void Driver::ExpectReport(const Command& command) {
    // `HasReport` also checks the number of arguments, so it has to run before the message takes
    // them apart.
    if (!HasReport(command))
        throw CommandFailed(fmt::format("{} has no report with {}", command.args[0],
                                        fmt::join(std::span(command.args).subspan(1), " ")));
}

void Driver::ExpectNoReport(const Command& command) {
    if (HasReport(command))
        throw CommandFailed(fmt::format("{} has a report with {}", command.args[0],
                                        fmt::join(std::span(command.args).subspan(1), " ")));
}

void Driver::CloudFile(const Command& command) {
    NeedArgs(command, 2, 2, "PATH SOURCE");
    // A relative source is looked up beside the script that holds the command, not in the working
    // directory, so a script and its files can be moved together.
    const std::filesystem::path source = std::filesystem::path(command.file).parent_path() / command.args[1];
    const std::filesystem::path target = std::filesystem::path(options_.cloudDir) / command.args[0];
    if (command.args[0].find("..") != std::string::npos || target.filename().empty())
        throw CommandFailed(fmt::format("{} is no path inside the cloud folder", command.args[0]));
    std::error_code error;
    // Both calls share one `error`, and the copy overwrites it. A folder that could not be made
    // therefore shows up as a failed copy.
    std::filesystem::create_directories(target.parent_path(), error);
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, error);
    if (error) throw CommandFailed(fmt::format("{} cannot be copied: {}", source.string(), error.message()));
}

// The address must match in full. The list lives in this process only, so links opened before a
// `relaunch` or `device` command are no longer in it.
void Driver::ExpectLink(const Command& command) {
    NeedArgs(command, 1, 1, "URL");
    if (std::ranges::find(openedLinks_, command.args[0]) == openedLinks_.end())
        throw CommandFailed(
            fmt::format("{} was not opened; opened: {}", command.args[0], fmt::join(openedLinks_, " ")));
}

void Driver::InstallApp(const Command& command) {
    NeedArgs(command, 1, 1, "PACKAGE");
    local::LocalAndroidBridge::Install(engine::App::DataFolder(), command.args[0]);
}

void Driver::Service(const Command& command) {
    NeedArgs(command, 2, 2, "NAME OUTCOME");
    const std::string& name = command.args[0];
    const std::string& outcome = command.args[1];
    // Stays empty until a name matches, which is how an unknown service is noticed below. A new
    // local service needs a line here before scripts can steer it.
    std::span<const std::string_view> known;
    if (name == local::LocalRemoteConfig::kServiceName) known = local::LocalRemoteConfig::kOutcomes;
    if (name == local::LocalDependencyCheck::kServiceName) known = local::LocalDependencyCheck::kOutcomes;
    if (name == local::LocalFileStorage::kServiceName) known = local::LocalFileStorage::kOutcomes;
    if (name == local::LocalAds::kServiceName) known = local::LocalAds::kOutcomes;
    if (name == local::LocalNetwork::kServiceName) known = local::LocalNetwork::kOutcomes;
    if (name == local::LocalAuth::kServiceName) known = local::LocalAuth::kOutcomes;
    if (name == local::LocalDatabase::kServiceName) known = local::LocalDatabase::kOutcomes;
    if (name == local::LocalStore::kServiceName) known = local::LocalStore::kOutcomes;
    if (name == local::LocalWeb::kServiceName) known = local::LocalWeb::kOutcomes;
    if (name == local::LocalDynamicLinks::kServiceName) known = local::LocalDynamicLinks::kOutcomes;
    // The analytics services share one list of outcomes, since they all play those of
    // `AnalyticsFile`.
    for (const char* analytics : {local::LocalFacebookAppEvents::kServiceName,
                                  local::LocalFirebaseAnalytics::kServiceName, local::LocalGameAnalytics::kServiceName,
                                  local::LocalAppsFlyer::kServiceName, local::LocalFlurry::kServiceName})
        if (name == analytics) known = local::AnalyticsFile::kOutcomes;
    if (known.empty()) throw CommandFailed(fmt::format("no local service \"{}\"", name));
    if (outcome != "normal" && std::ranges::find(known, outcome) == known.end())
        throw CommandFailed(fmt::format("{} plays normal, {}", name, fmt::join(known, ", ")));
    local::ScriptedOutcomes::Set(name, outcome == "normal" ? "" : outcome);
}

void Driver::Remote(const Command& command) {
    NeedArgs(command, 2, 2, "KEY VALUE");
    const auto file = std::filesystem::path(options_.cloudDir) / local::LocalRemoteConfig::kFileName;
    // Opened for appending, so the values that are already in the file stay and repeated commands
    // add up line by line.
    std::ofstream out(file, std::ios::app);
    out << command.args[0] << " = " << command.args[1] << "\n";
    if (!out) throw CommandFailed(fmt::format("cannot write {}", file.string()));
}

void Driver::Internet(const Command& command) {
    NeedArgs(command, 1, 1, "on|off");
    const std::string& state = command.args[0];
    if (state != "on" && state != "off") throw CommandFailed("internet takes on or off");
    engine::App::SetInternetReachable(state == "on");
    RunFrames(1);
}

// An unknown word gives no value, which differs from `Fault::None`, the valid answer for a healthy
// disk.
std::optional<engine::DiskFaults::Fault> Driver::DiskFaultOf(std::string_view name) {
    using Fault = engine::DiskFaults::Fault;
    if (name == "full") return Fault::Full;
    if (name == "read-only") return Fault::ReadOnly;
    if (name == "ok") return Fault::None;
    return std::nullopt;
}

// The disk stays as it was told across a relaunch, as a real one does.
void Driver::Disk(const Command& command) {
    NeedArgs(command, 1, 1, "full|read-only|ok");
    const auto fault = DiskFaultOf(command.args[0]);
    if (!fault) throw CommandFailed("disk takes full, read-only or ok");
    engine::DiskFaults::Set(*fault);
    // At most one `--disk` pair is added by this command, so the old flag and its value go out
    // together before the new pair comes in: after `disk full` and `disk ok` only `--disk ok` is
    // left. The pair goes to the end because `Device` finds its arguments by position.
    const auto kept = std::ranges::find(relaunchArgs_, "--disk");
    if (kept != relaunchArgs_.end()) relaunchArgs_.erase(kept, kept + 2);
    relaunchArgs_.insert(relaunchArgs_.end(), {"--disk", command.args[0]});
    RunFrames(1);
}

void Driver::Clock(const Command& command) {
    NeedArgs(command, 1, 1, "MINUTES");
    // Minutes may be fractional or negative: 1.5 moves the clock on by 90 seconds, and -10 moves
    // it back by ten minutes.
    engine::Clock::Move(SecondsSpan(ParseNumber(command, 0) * 60));
    RunFrames(1);
}

// Unlike `wait`, the time away is not played frame by frame: the clock jumps while the game is
// paused.
void Driver::Away(const Command& command) {
    NeedArgs(command, 1, 1, "SECONDS");
    const double seconds = ParseSeconds(command, 0);
    engine::App::Focused.Raise(false);
    engine::App::Paused.Raise(true);
    // The frame has to come before the clock moves, so that the game handles the pause at the old
    // time. When it resumes, the whole span lies between the two moments.
    RunFrames(1);
    engine::Clock::Move(SecondsSpan(seconds));
    engine::App::Paused.Raise(false);
    engine::App::Focused.Raise(true);
    RunFrames(1);
}

void Driver::Relaunch(const Command& command) {
    NeedArgs(command, 0, 0, "");
    // The list is passed by value, so what `Restart` appends does not pile up in the member.
    Restart(relaunchArgs_);
}

namespace {

// Mixes the name in byte by byte with fixed constants, so the same name gives the same number in
// each run, which `std::hash` does not promise. The cast keeps bytes above 127 from being
// sign-extended where `char` is signed.
uint64_t DeviceSeed(std::string_view name) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

}  // namespace

// Another device of the same player: the game restarts on its own data folder, beside the first
// device's, with the same cloud folder. "first" goes back to the first device.
void Driver::Device(const Command& command) {
    NeedArgs(command, 1, 1, "NAME");
    const std::string& name = command.args[0];
    // The name becomes part of a folder's name, so a slash, which would make it a path, is refused
    // along with an empty name and a leading dot.
    if (name.empty() || name.find('/') != std::string::npos || name.starts_with('.'))
        throw CommandFailed(fmt::format("\"{}\" is no device name", name));
    std::vector<std::string> args = relaunchArgs_;
    // `relaunchArgs_` is addressed by position: entry 1 holds the data folder and entry 5 the
    // seed. Whoever builds that list must keep this order. A device named `b` gets the first
    // device's folder with `.b` added.
    args[1] = name == "first" ? firstDevice_ : firstDevice_ + "." + name;
    // Each device draws its own ids, as real devices do, yet repeats them run after run.
    const std::string& here = options_.dataDir;
    // On another device the current seed already has that device's hash mixed in, and applying XOR
    // with the same hash again takes it out. With first seed 7, device `b` runs on 7 ^ H(b); going
    // on to `c`, this gives back 7 and then 7 ^ H(c). A device thus gets the same seed whichever
    // device the script comes from. The extra 1 in the offset skips the dot.
    uint64_t firstSeed = options_.seed.value_or(0);
    if (here != firstDevice_ && here.starts_with(firstDevice_ + "."))
        firstSeed ^= DeviceSeed(std::string_view(here).substr(firstDevice_.size() + 1));
    args[5] = std::to_string(name == "first" ? firstSeed : firstSeed ^ DeviceSeed(name));
    Restart(std::move(args));
}

// Replaces this process by a fresh one that goes on with the script. It does not return when it
// succeeds.
void Driver::Restart(std::vector<std::string> args) {
    // `execv` runs no destructors and drops unwritten stdio buffers, so the game is shut down and
    // the output flushed by hand first.
    host_->Shutdown();
    std::fflush(stdout);
    args.emplace_back("--first-device");
    args.push_back(firstDevice_);
    // The device's clock runs on across the restart, where the script has moved it.
    args.emplace_back("--now");
    args.push_back(engine::Clock::UtcNow().ToIso());
    args.emplace_back("--resume-at");
    // Resumes after the command that asked for the restart: if that was index 4, the new process
    // starts at 5. Passing 4 would restart for ever.
    args.push_back(std::to_string(current_ + 1));
    std::vector<char*> argv;
    argv.push_back(selfPath_.data());
    // These pointers lead into the strings of `args`, so the list must be complete before this
    // loop and stay untouched until the call.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(selfPath_.c_str(), argv.data());
    // Reached only if `execv` failed, since a successful call never comes back.
    throw CommandFailed(fmt::format("cannot restart {}", selfPath_));
}

namespace {

// No level lasts this long, even with a pause or two: a play still running after it is stuck.
constexpr double kLongestPlaySeconds = 900;

// Follows the level plays that random input starts and ends: how many, and how long the running
// one has lasted, paused or not.
class PlayWatch {
public:
    using Controller = level::GamePlayController;

    // Each entry keeps the event with the id that `Add` returned, because the destructor needs
    // both to unsubscribe.
    PlayWatch() {
        listeners_ = {
            {&Controller::OnGameStart, Controller::OnGameStart.Add([this] { Begin(); })},
            {&Controller::OnGameRestart, Controller::OnGameRestart.Add([this] { Over(restarted_); })},
            {&Controller::OnGameQuit, Controller::OnGameQuit.Add([this] { Over(left_); })},
            {&Controller::OnGameBeforeEndOfGame, Controller::OnGameBeforeEndOfGame.Add([this] { Over(ended_); })},
            {&Controller::OnEndOfGame, Controller::OnEndOfGame.Add([this] { Over(ended_); })}};
        // A play already under way when the monkey starts counts from now.
        running_ = Controller::Instance && !Controller::Instance->isGameFinished;
    }
    // The callbacks hold `this`, and the events live on after the watch, so every one must be
    // removed here, also when `Monkey` leaves by an exception.
    ~PlayWatch() {
        for (auto [notice, id] : listeners_) notice->Remove(id);
    }
    // A copy would remove the same listeners a second time, while the callbacks would still point
    // at the original.
    PlayWatch(const PlayWatch&) = delete;
    PlayWatch& operator=(const PlayWatch&) = delete;

    void Frames(long count) {
        if (running_) runningFrames_ += count;
    }
    double RunningSeconds() const { return running_ ? runningFrames_ * Driver::kFrameSeconds : 0; }
    // A play that was already running at the start is not among the started ones, so the text may
    // read 0 started and 1 ended.
    std::string Summary() const {
        return fmt::format("{} plays started, {} ended, {} left, {} restarted", started_, ended_, left_, restarted_);
    }

private:
    void Begin() {
        ++started_;
        running_ = true;
        runningFrames_ = 0;
    }
    // Ends the running play and adds it to the given counter. Later notices for the same play are
    // ignored, so the two events at the end of a level count as one ended play.
    void Over(int& count) {
        if (!running_) return;
        ++count;
        running_ = false;
    }

    std::vector<std::pair<Controller::GamePlayEvent*, int>> listeners_;
    bool running_ = false;
    long runningFrames_ = 0;
    int started_ = 0, ended_ = 0, left_ = 0, restarted_ = 0;
};

}  // namespace

// Now and then the monkey does what the cook points at, twice quickly as a lesson on the bin
// asks, so that a lesson does not hold a level for ever.
bool Driver::FollowTheCook(engine::Random& random) {
    // Returns false without running a frame when there is no level, the draw says no or nothing is
    // pointed at; the caller then makes its ordinary random move. The draw happens only inside a
    // level.
    auto* level = level::GamePlayController::Instance.Get();
    const auto guided = level && random.Range(0, kMonkeyFollowOneIn) == 0 ? GuidedTapPixel(*level) : std::nullopt;
    if (!guided) return false;
    TapAt(*guided);
    RunFrames(kMonkeyDoubleTapGapFrames);
    // The second tap goes to the same pixel, without asking again where the cook points after the
    // first.
    TapAt(*guided);
    RunFrames(std::lround(1.0 / (kMonkeyActionsPerSecond * kFrameSeconds)));
    return true;
}

void Driver::Monkey(const Command& command) {
    NeedArgs(command, 1, 1, "SECONDS");
    // The argument sets the number of turns, not an exact duration: the frames of the presses come
    // on top of the pauses between them.
    const long actions = std::lround(ParseSeconds(command, 0) * kMonkeyActionsPerSecond);
    const long framesBetween = std::lround(1.0 / (kMonkeyActionsPerSecond * kFrameSeconds));
    // The actions come from the shared generator, so one more or one fewer draw in this loop
    // changes all the actions after it for the same seed.
    engine::Random& random = engine::Random::Shared();
    const glm::vec2 size = engine::Screen::PixelSize();
    PlayWatch plays;
    for (long i = 0; i < actions; ++i) {
        // The turn is charged in advance at its usual length, the pause plus two frames for press
        // and release. This is an estimate, as a back press or a skipped turn runs fewer, which is
        // enough for a limit of many minutes.
        plays.Frames(framesBetween + 2);
        if (plays.RunningSeconds() > kLongestPlaySeconds)
            throw CommandFailed(
                fmt::format("a level has run for {:.0f} s without ending ({})", kLongestPlaySeconds, plays.Summary()));
        RefillEmptyEnergy();
        // A guided turn has already run its own frames, so the random move is left out.
        if (FollowTheCook(random)) continue;
        const glm::vec2 pixel(random.Range(0.0f, size.x - 1), random.Range(0.0f, size.y - 1));
        // 0 presses back, 1 and 2 also move the finger sideways while it is down, and the other
        // values tap.
        const int choice = random.Range(0, 10);
        // A back press touches no pixel, so only the other choices are checked. A refused turn
        // still lets its time pass and uses up one action.
        if (choice != 0 && WouldQuit(pixel)) {
            RunFrames(framesBetween);
            continue;
        }
        // Setting the variable to any value turns the trace on. It names what lies under the
        // finger before the press, as the press may change the screen.
        if (std::getenv("GRILLMONT_BOT_TRACE")) {
            const engine::Graphic* hit = engine::Input::Hit(engine::Screen::ToCanvas(pixel));
            std::fprintf(stderr, "monkey %ld: %s\n", i,
                         choice == 0 ? "back"
                         : hit       ? hit->GetObject().Path().c_str()
                                     : "nothing");
        }
        if (choice == 0) {
            engine::Input::Back();
        } else {
            engine::Input::PointerDown(pixel);
            RunFrames(1);
            if (choice < 3) engine::Input::PointerMove(pixel + glm::vec2(random.Range(-200.0f, 200.0f), 0));
            RunFrames(1);
            engine::Input::PointerUp(pixel);
        }
        RunFrames(framesBetween);
    }
    std::printf("monkey: %s\n", plays.Summary().c_str());
}

void Driver::UntilX(const Command& command) {
    NeedArgs(command, 2, 3, "TARGET X [SECONDS]");
    const float x = static_cast<float>(ParseNumber(command, 1));
    const double limit = command.args.size() > 2 ? ParseSeconds(command, 2) : kDefaultUntilSeconds;
    const long frames = std::lround(limit / kFrameSeconds);
    for (long i = 0; i <= frames; ++i) {
        // The target is looked up anew on each pass, since the object may be replaced while frames
        // run. It must be showing the whole time: `Target` throws at once otherwise, where `until`
        // would keep waiting.
        if (std::abs(Target(command.args[0]).WorldPosition().x - x) <= kUntilXTolerance) return;
        if (i < frames) RunFrames(1);
    }
    throw CommandFailed(fmt::format("{} did not come to x {} within {} s", command.args[0], x, limit));
}

void Driver::ExpectTimeScale(const Command& command) {
    NeedArgs(command, 1, 1, "SCALE");
    const double scale = ParseNumber(command, 0);
    // A small tolerance, because the typed decimal and the computed scale may differ in their last
    // digits.
    if (std::abs(engine::Time::Scale() - scale) > 1e-6)
        throw CommandFailed(fmt::format("the time scale is {}, not {}", engine::Time::Scale(), scale));
}

void Driver::Memory(const Command& command) {
    NeedArgs(command, 0, 0, "");
    std::ifstream status("/proc/self/status");
    // -1 marks a line that was not found, so a missing figure fails instead of being printed as
    // zero.
    long nowKiB = -1, peakKiB = -1;
    for (std::string line; std::getline(status, line);) {
        // Both labels are six characters long, which is what the offset skips. `atol` then passes
        // over the blanks and stops at the unit: `VmRSS:  204800 kB` gives 204800, printed as
        // 200.0 MiB.
        if (line.starts_with("VmRSS:")) nowKiB = std::atol(line.c_str() + 6);
        if (line.starts_with("VmHWM:")) peakKiB = std::atol(line.c_str() + 6);
    }
    if (nowKiB < 0 || peakKiB < 0) throw CommandFailed("/proc/self/status gives no resident memory");
    constexpr double kKiBPerMiB = 1024;
    Print(fmt::format("memory: {:.1f} MiB now, {:.1f} MiB at most\n", nowKiB / kKiBPerMiB, peakKiB / kKiBPerMiB));
}

}  // namespace driver

namespace driver {

void Driver::ExpectSprite(const Command& command) {
    NeedArgs(command, 2, 2, "TARGET SPRITE");
    const engine::Object& target = Target(command.args[0]);
    const auto* image = target.Get<engine::Image>();
    // An object without an image fails with its own message; an image without a sprite goes on to
    // the comparison and is reported as showing none.
    if (!image) throw CommandFailed(fmt::format("{} has no image", command.args[0]));
    if (image->sprite.value != command.args[1])
        throw CommandFailed(fmt::format("{} shows {}, not {}", command.args[0],
                                        image->sprite.Empty() ? "no sprite" : image->sprite.value, command.args[1]));
}

}  // namespace driver

namespace driver {

// Looks for a part of the value's text, for values too long or too variable to compare whole with
// `expect-pref`. A key that is not set fails as well.
void Driver::ExpectPrefHas(const Command& command) {
    NeedArgs(command, 2, 2, "KEY TEXT");
    auto value = engine::Preferences::Find(command.args[0]);
    if (!value) throw CommandFailed(fmt::format("{} is not set", command.args[0]));
    const std::string text = engine::PreferenceValues::ToText(*value);
    if (text.find(command.args[1]) == std::string::npos)
        throw CommandFailed(fmt::format("{} is {}, without {}", command.args[0], text, command.args[1]));
}

}  // namespace driver
