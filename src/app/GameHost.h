#pragma once
// Starts the game, runs its frames and shuts it down: the one place that picks the engine's and
// the services' implementations. The game binary and the driver both run through it.

#include <memory>
#include <string>

#include "CommandLine.h"

namespace engine {
class Window;
}

namespace app {

// The running game: data folder, saved values, window, subsystems and the first scene.
class GameHost {
public:
    explicit GameHost(Options options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Opens everything and loads the first scene; false, with the cause logged, on failure.
    bool Start();
    // Runs frames at the display's pace until the game quits or the frame limit is reached.
    int RunInteractive();
    // One frame of the given length in seconds, for the driver's virtual clock.
    void Frame(double seconds);
    void Shutdown();

    const Options& GetOptions() const { return options_; }
    const std::string& DataDir() const { return dataDir_; }
    engine::Window* GetWindow() const { return window_.get(); }
    bool Screenshot(const std::string& path);

    // The scene the game opens with when none is named.
    static constexpr const char* kDefaultScene = "MakerLogo";

private:
    // Makes the data folder; one that cannot be written still lets the game run, without saving.
    void PrepareDataDir();
    bool OpenPreferences();
    bool OpenWindow();
    void InstallSubsystems();
    void InstallServices();
    void InstallAccounts(const std::string& cloudDir);
    void ApplyDriverSettings();

    Options options_;
    std::string dataDir_;
    std::unique_ptr<engine::Window> window_;
    bool started_ = false;
};

}  // namespace app
