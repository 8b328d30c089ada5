#pragma once
// The sound bank: which files each named event plays, under which switches, on which bus.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The mixer groups whose volumes the settings control.
enum class Bus { Music, Sfx, Ui };
inline constexpr int kBusCount = 3;

// The files an event plays while its switch has one value; an empty value is the default case.
struct SoundCase {
    std::string value;
    std::vector<std::string> files;  // asset paths, such as "sound/ui/click.ogg"
};

// A named sound to post: one of its files, chosen at random or in turn.
struct SoundEvent {
    enum class Choice { Random, Sequence };
    std::string name;
    Bus bus = Bus::Sfx;
    float volume = 1;
    bool loop = false;
    int fadeInMs = 0;
    Choice choice = Choice::Random;
    std::string switchGroup;  // empty: the event has one case
    std::vector<SoundCase> cases;
    std::string where;  // file and line, for messages
};

// A named event that stops another, on the emitter it is posted on or everywhere.
struct StopEvent {
    std::string name;
    std::string target;
    int fadeMs = 0;
    bool global = false;
    std::string where;
};

// A switch group: the values it may take and the one it has until set.
struct SwitchGroup {
    std::string name;
    std::vector<std::string> values;
    std::string initial;
};

// A real-time parameter: a number between min and max; with a bus it scales that bus's volume
// from silence at min to full at max.
struct SoundParameter {
    std::string name;
    float min = 0;
    float max = 100;
    float initial = 100;
    std::optional<Bus> bus;

    float Level(float value) const;
};

// A parsed bank. Parsing checks every file, switch value and reference and names file and line.
class SoundBank {
public:
    using FileCheck = std::function<bool(const std::string& path)>;

    // `folder` is where the bank's file names start, such as "sound/".
    static SoundBank Parse(std::string_view xml, const std::string& fileName, const std::string& folder,
                           const FileCheck& exists);

    const SoundEvent* FindEvent(std::string_view name) const;
    const StopEvent* FindStop(std::string_view name) const;
    const SwitchGroup* FindSwitch(std::string_view group) const;
    const SoundParameter* FindParameter(std::string_view name) const;
    // Whether something can be posted under this name.
    bool Knows(std::string_view name) const { return FindEvent(name) || FindStop(name); }
    const std::vector<SoundEvent>& Events() const { return events_; }
    const std::vector<SoundParameter>& Parameters() const { return parameters_; }
    const std::vector<SwitchGroup>& Switches() const { return switches_; }
    // Every file the bank plays, each once.
    std::vector<std::string> Files() const;

    // The file an event plays now under the value of its switch: that value's case, else the
    // case without a value, else the case of the group's default value, else none (null). Random choice avoids playing
    // one file twice running.
    const std::string* Choose(const SoundEvent& event, std::string_view switchValue);

private:
    std::vector<SoundEvent> events_;
    std::vector<StopEvent> stops_;
    std::vector<SwitchGroup> switches_;
    std::vector<SoundParameter> parameters_;
    std::vector<int> turns_;  // per event: the last file index played
    std::minstd_rand random_{20240517};
};

}  // namespace engine
