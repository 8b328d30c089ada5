#pragma once
// Runs the real game with no display on a virtual clock, one script command at a time.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "Script.h"
#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "engine/core/Object.h"
#include "engine/storage/DiskFaults.h"

namespace engine {
class Random;
}  // namespace engine

namespace level {
class GamePlayController;
}  // namespace level

namespace driver {

// A command that failed; the driver reports it with the script line and exits 1.
class CommandFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command's argument at `index` as a number of seconds, not negative; throws otherwise.
double ParseSeconds(const Command& command, size_t index);
// Throws the command's usage unless it has from `minimum` to `maximum` arguments.
void NeedArgs(const Command& command, size_t minimum, size_t maximum, const char* usage);

// Plays a script against the game. Frames last exactly 1/60 s of virtual time.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr double kDefaultUntilSeconds = 10.0;
    // How near, in canvas units, `until-x` must see its target.
    static constexpr float kUntilXTolerance = 6;

    Driver(app::Options options, std::string selfPath, std::vector<std::string> relaunchArgs,
           std::string firstDevice = {});
    ~Driver();

    // Runs the commands from `first` on; returns the process's exit code.
    int Run(const std::vector<Command>& commands, size_t first = 0);
    // The disk fault of `disk` and `--disk`: "full", "read-only" or "ok".
    static std::optional<engine::DiskFaults::Fault> DiskFaultOf(std::string_view name);
    // Where printed output goes (standard output by default).
    void SetOutput(std::function<void(const std::string&)> output) { output_ = std::move(output); }
    // Hears the wall time of every frame the script runs, for tools that time them.
    void SetFrameTimer(std::function<void(double seconds)> timer) { frameTimer_ = std::move(timer); }

private:
    friend class CampaignRun;
    using Handler = void (Driver::*)(const Command&);

    void Execute(const Command& command);
    void RunFrames(long count);
    void ReturnFromLink();
    void PassSeconds(double seconds);
    engine::Object& Target(const std::string& target);
    void Print(const std::string& text);

    void Wait(const Command& command);
    void Until(const Command& command);
    void Expect(const Command& command);
    void ExpectNot(const Command& command);
    void Tree(const Command& command);
    void Shot(const Command& command);
    void Tap(const Command& command);
    void Swipe(const Command& command);
    // Presses on the target and moves the finger by DX, DY; returns where it rests.
    glm::vec2 DragFinger(const Command& command);
    // A drag that keeps the finger down where it ends, until `release`.
    void Hold(const Command& command);
    void Release(const Command& command);
    void Type(const Command& command);
    void Back(const Command& command);
    void Pref(const Command& command);
    void ExpectPref(const Command& command);
    // The service's analytics file holds a line with every given text, or none.
    bool HasReport(const Command& command) const;
    void ExpectReport(const Command& command);
    void ExpectNoReport(const Command& command);
    // Puts a file of the repository, relative to the script, into the cloud folder.
    void CloudFile(const Command& command);
    // Installs an app on the device, by its package name.
    void InstallApp(const Command& command);
    // The game has opened this link.
    void ExpectLink(const Command& command);
    void SetPref(const Command& command);
    void Clock(const Command& command);
    void Internet(const Command& command);
    void Disk(const Command& command);
    void Service(const Command& command);
    void Remote(const Command& command);
    void Away(const Command& command);
    void Relaunch(const Command& command);
    void Device(const Command& command);
    [[noreturn]] void Restart(std::vector<std::string> args);
    void Monkey(const Command& command);
    void Show(const Command& command);
    void Call(const Command& command);
    void UntilX(const Command& command);
    void ExpectTimeScale(const Command& command);
    // Prints the process's resident memory now and at its highest, from /proc.
    void Memory(const Command& command);
    void ExpectSprite(const Command& command);
    void ExpectPrefHas(const Command& command);
    void Level(const Command& command);
    void Upgrade(const Command& command);
    void Autoplay(const Command& command);
    void Tappables(const Command& command);
    void SilentButtons(const Command& command);
    void Campaign(const Command& command);
    // Finds the way to the world map as a player would; fails when it stays out of reach.
    void ReachMap(const Command& command);
    // Prints what the save holds of money, restaurants, upgrades and store purchases.
    void Ledger(const Command& command);
    void PrintLedger(const std::string& moment);
    // An account operation that the game does not offer, expected to succeed or be refused.
    void Auth(const Command& command);
    // A tap at a pixel: press, one frame, release, one frame.
    void TapAt(glm::vec2 pixel);
    // One tap, or two a moment apart; returns the frames they took.
    long TapOnceOrTwice(glm::vec2 pixel, bool twice);
    // A press at `from`, a stroke to `to` and a lift, over a few frames.
    void StrokeFrom(glm::vec2 from, glm::vec2 to);
    // A press on the cook's hand that follows it while it shows a swipe.
    void FollowStroke(glm::vec2 from);
    // Where a player following the cook taps during a guided step, if anywhere.
    static std::optional<glm::vec2> GuidedTapPixel(const level::GamePlayController& level);
    bool FollowTheCook(engine::Random& random);

    // While watching, looks at the tap targets now and keeps what it finds.
    void WatchTappables();

    // Runs frames until `done` holds; fails with `what` after `limit` seconds.
    void PassUntil(const std::function<bool()>& done, double limit, const std::string& what);

    app::Options options_;
    std::string selfPath_;
    std::vector<std::string> relaunchArgs_;
    std::string firstDevice_;
    std::unique_ptr<app::GameHost> host_;
    std::map<std::string, Handler, std::less<>> handlers_;
    std::function<void(const std::string&)> output_;
    std::function<void(double)> frameTimer_;
    std::vector<std::string> openedLinks_;
    bool leftForLink_ = false;
    const std::vector<Command>* commands_ = nullptr;
    size_t current_ = 0;
    // Set by `tappables watch`: autoplay checks the tap targets as the level goes on.
    bool watchingTappables_ = false;
    std::map<std::string, std::string> watchedFaults_;
    std::map<std::string, std::string> lastTappableLook_;
    // Where the finger of `hold` rests, in canvas units, until `release`.
    std::optional<glm::vec2> held_;
};

}  // namespace driver
