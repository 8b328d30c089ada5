/*
 * Turns a sound bank's XML into switches, parameters, events and stops, then picks which file an
 * event plays. Parse walks the root's children in document order and hands each to the reader for
 * its tag; a reader that meets a bad attribute or reference throws LoadError, so no half-read bank
 * is returned. A switch must therefore stand above the events that use it, while a stop's target
 * is looked up after the walk. Choose is the one method here that changes a finished bank: it
 * keeps each event's last index in turns_, which runs parallel to events_.
 */
#include "SoundBank.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"

namespace engine {

namespace {

// Must keep the order of the Bus enum, because ParseBus casts the index straight to it: "ui" at
// index 2 becomes Bus::Ui.
constexpr std::string_view kBusNames[] = {"music", "sfx", "ui"};

// Makes a misspelt attribute a load error; without this the readers would take it as absent and
// quietly use a fallback.
void RequireOnly(const Node& node, std::initializer_list<std::string_view> allowed) {
    for (const auto& [name, value] : node.attributes)
        if (std::find(allowed.begin(), allowed.end(), name) == allowed.end())
            throw LoadError(node, fmt::format("<{}> has no attribute \"{}\"", node.tag, name));
}

// Treats an empty attribute like a missing one, so names and case values read through here are not
// empty.
std::string Required(const Node& node, std::string_view attribute) {
    const std::string* value = node.Attribute(attribute);
    if (!value || value->empty()) throw LoadError(node, fmt::format("<{}> needs \"{}\"", node.tag, attribute));
    return *value;
}

// The fallback covers an absent attribute only; text that does not parse is an error.
float Number(const Node& node, std::string_view attribute, float fallback) {
    const std::string* value = node.Attribute(attribute);
    if (!value) return fallback;
    double parsed = 0;
    if (!text::ParseFloat(*value, parsed))
        throw LoadError(node, fmt::format("\"{}\" is not a number: \"{}\"", attribute, *value));
    return static_cast<float>(parsed);
}

// Rounds to the nearest whole millisecond, so "12.6" gives 13; an absent attribute gives 0,
// meaning no fade.
int Milliseconds(const Node& node, std::string_view attribute) {
    const float value = Number(node, attribute, 0);
    if (value < 0) throw LoadError(node, fmt::format("\"{}\" must not be negative", attribute));
    return static_cast<int>(std::lround(value));
}

bool Flag(const Node& node, std::string_view attribute) {
    const std::string* value = node.Attribute(attribute);
    bool parsed = false;
    if (value && !text::ParseBool(*value, parsed))
        throw LoadError(node, fmt::format("\"{}\" is not true or false: \"{}\"", attribute, *value));
    return parsed;
}

// An absent bus means Sfx, but a name that is not in the table throws, and the match is
// case-sensitive.
Bus ParseBus(const Node& node) {
    const std::string* value = node.Attribute("bus");
    if (!value) return Bus::Sfx;
    for (size_t i = 0; i < std::size(kBusNames); ++i)
        if (*value == kBusNames[i]) return static_cast<Bus>(i);
    throw LoadError(node, fmt::format("unknown bus \"{}\" (music, sfx or ui)", *value));
}

// Reads the files of a case: a `file` attribute, <Sound file=...> children, or both.
class BankReader {
public:
    // Keeps a reference to the check, not a copy, so the caller's function must outlive the
    // reader; in Parse it does, as the reader is a local there.
    BankReader(std::string folder, const SoundBank::FileCheck& exists) : folder_(std::move(folder)), exists_(exists) {}

    // The attribute's file comes first, then the children in document order; a sequence event
    // plays them in that order.
    std::vector<std::string> Files(const Node& node) const {
        std::vector<std::string> files;
        if (const std::string* file = node.Attribute("file")) files.push_back(Checked(node, *file));
        for (const Node& child : node.children) {
            // An Event holds Case children beside its Sounds, so other tags are passed over here
            // and ReadEvent looks at them itself.
            if (child.tag != "Sound") continue;
            RequireOnly(child, {"file"});
            files.push_back(Checked(child, Required(child, "file")));
        }
        return files;
    }

private:
    std::string Checked(const Node& node, const std::string& file) const {
        // Joined without a separator, so the folder must bring its own slash: "sound/" and
        // "ui/click.ogg" give "sound/ui/click.ogg".
        std::string path = folder_ + file;
        if (!exists_(path)) throw LoadError(node, fmt::format("unknown sound file \"{}\"", path));
        return path;
    }

    std::string folder_;
    const SoundBank::FileCheck& exists_;
};

SwitchGroup ReadSwitch(const Node& node) {
    RequireOnly(node, {"group", "values", "default"});
    SwitchGroup group{Required(node, "group"), {}, {}};
    const std::string values = Required(node, "values");
    for (std::string_view value : text::SplitWords(values)) group.values.emplace_back(value);
    const std::string* initial = node.Attribute("default");
    group.initial = initial ? *initial : group.values.front();
    // Choose falls back to the initial value's case, so a default outside the list could match no
    // case at all.
    if (std::find(group.values.begin(), group.values.end(), group.initial) == group.values.end())
        throw LoadError(node, fmt::format("default \"{}\" is not a value of switch \"{}\"", group.initial, group.name));
    return group;
}

SoundParameter ReadParameter(const Node& node) {
    RequireOnly(node, {"name", "bus", "min", "max", "value"});
    SoundParameter parameter;
    parameter.name = Required(node, "name");
    parameter.min = Number(node, "min", 0);
    parameter.max = Number(node, "max", 100);
    parameter.initial = Number(node, "value", parameter.max);
    // Level divides by max - min, so the range must be wider than zero.
    if (parameter.max <= parameter.min) throw LoadError(node, "\"max\" must be above \"min\"");
    // ParseBus answers Sfx when the attribute is absent, so it is asked only when there is one;
    // otherwise a parameter without a bus would scale the effects volume.
    if (node.Attribute("bus")) parameter.bus = ParseBus(node);
    return parameter;
}

StopEvent ReadStop(const Node& node) {
    RequireOnly(node, {"name", "event", "fade", "scope"});
    // Filled by position, so this must follow the field order of StopEvent; global starts false
    // and is settled below once the scope is known to be valid.
    StopEvent stop{Required(node, "name"), Required(node, "event"), Milliseconds(node, "fade"), false, node.Where()};
    const std::string* scope = node.Attribute("scope");
    if (scope && *scope != "object" && *scope != "global")
        throw LoadError(node, fmt::format("unknown scope \"{}\" (object or global)", *scope));
    stop.global = scope && *scope == "global";
    return stop;
}

// Builds one event and checks it against the switches read so far. Files given directly on the
// event form the case with an empty value, the one used when no other fits.
SoundEvent ReadEvent(const Node& node, const BankReader& reader, const std::vector<SwitchGroup>& switches) {
    RequireOnly(node, {"name", "bus", "volume", "loop", "fadeIn", "choice", "switch", "file"});
    SoundEvent event;
    event.name = Required(node, "name");
    event.where = node.Where();
    event.bus = ParseBus(node);
    // Out-of-range volumes are clamped, not refused: 1.5 plays at 1.
    event.volume = std::clamp(Number(node, "volume", 1), 0.0f, 1.0f);
    event.loop = Flag(node, "loop");
    event.fadeInMs = Milliseconds(node, "fadeIn");
    if (const std::string* choice = node.Attribute("choice")) {
        if (*choice != "random" && *choice != "sequence")
            throw LoadError(node, fmt::format("unknown choice \"{}\" (random or sequence)", *choice));
        event.choice = *choice == "sequence" ? SoundEvent::Choice::Sequence : SoundEvent::Choice::Random;
    }
    const SwitchGroup* group = nullptr;
    if (const std::string* name = node.Attribute("switch")) {
        auto found = std::find_if(switches.begin(), switches.end(), [&](const auto& s) { return s.name == *name; });
        if (found == switches.end()) throw LoadError(node, fmt::format("unknown switch \"{}\"", *name));
        // Points into the bank's own vector, which does not grow while this event is being read.
        group = &*found;
        event.switchGroup = *name;
    }
    // Stored with an empty value to mark it as the default. A Case element cannot clash with it,
    // since its value is required to be non-empty.
    if (auto files = reader.Files(node); !files.empty()) event.cases.push_back({{}, std::move(files)});
    for (const Node& child : node.children) {
        if (child.tag == "Sound") continue;
        if (child.tag != "Case") throw LoadError(child, fmt::format("<Event> has no element <{}>", child.tag));
        // Without a group there is nothing to check the value against, and Choose ignores case
        // values when the event has no switch.
        if (!group) throw LoadError(child, fmt::format("event \"{}\" has cases but no switch", event.name));
        RequireOnly(child, {"value", "file"});
        std::string value = Required(child, "value");
        if (std::find(group->values.begin(), group->values.end(), value) == group->values.end())
            throw LoadError(child, fmt::format("unknown value \"{}\" of switch \"{}\"", value, group->name));
        event.cases.push_back({std::move(value), reader.Files(child)});
        // Choose takes the turn modulo the number of files, so a case with none would divide by
        // zero.
        if (event.cases.back().files.empty()) throw LoadError(child, "a case needs at least one file");
    }
    if (event.cases.empty()) throw LoadError(node, fmt::format("event \"{}\" plays no file", event.name));
    return event;
}

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    // A linear search. The pointer it gives leads into the bank's vector, so it must not be kept
    // longer than the bank.
    auto found = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

// Maps the value to 0 to 1 along the range and clamps what lies outside. With min 20 and max 120,
// 70 gives 0.5 and 150 gives 1.
float SoundParameter::Level(float value) const {
    return std::clamp((value - min) / (max - min), 0.0f, 1.0f);
}

SoundBank SoundBank::Parse(std::string_view xml, const std::string& fileName, const std::string& folder,
                           const FileCheck& exists) {
    const Node root = ParseXml(xml, fileName);
    if (root.tag != "SoundBank") throw LoadError(root, fmt::format("expected <SoundBank>, found <{}>", root.tag));
    const BankReader reader(folder, exists);
    SoundBank bank;
    std::set<std::string, std::less<>> names;
    // Switches and parameters are claimed under a prefix, so either may share a name with an
    // event. Events and stops are claimed bare and so exclude each other, because both are posted
    // by name and Knows looks in both.
    auto claim = [&](const Node& node, const std::string& name) {
        if (!names.insert(name).second) throw LoadError(node, fmt::format("\"{}\" is defined twice", name));
    };
    for (const Node& node : root.children) {
        if (node.tag == "Switch") {
            bank.switches_.push_back(ReadSwitch(node));
            claim(node, "switch " + bank.switches_.back().name);
        } else if (node.tag == "Parameter") {
            bank.parameters_.push_back(ReadParameter(node));
            claim(node, "parameter " + bank.parameters_.back().name);
        } else if (node.tag == "Event") {
            bank.events_.push_back(ReadEvent(node, reader, bank.switches_));
            claim(node, bank.events_.back().name);
        } else if (node.tag == "Stop") {
            bank.stops_.push_back(ReadStop(node));
            claim(node, bank.stops_.back().name);
        } else {
            throw LoadError(node, fmt::format("<SoundBank> has no element <{}>", node.tag));
        }
    }
    // Stops may name events further down, so they are checked once everything is read.
    for (const auto& stop : bank.stops_)
        if (!bank.FindEvent(stop.target))
            throw LoadError(
                fmt::format("{}: stop \"{}\" names unknown event \"{}\"", stop.where, stop.name, stop.target));
    // One slot per event, in the same order, made once the list is complete. -1 means not played
    // yet, so a sequence starts at index 0.
    bank.turns_.assign(bank.events_.size(), -1);
    return bank;
}

const SoundEvent* SoundBank::FindEvent(std::string_view name) const {
    return FindNamed(events_, name);
}
const StopEvent* SoundBank::FindStop(std::string_view name) const {
    return FindNamed(stops_, name);
}
const SwitchGroup* SoundBank::FindSwitch(std::string_view group) const {
    return FindNamed(switches_, group);
}
const SoundParameter* SoundBank::FindParameter(std::string_view name) const {
    return FindNamed(parameters_, name);
}

// Keeps the order in which files first appear; one shared by two events is listed once.
std::vector<std::string> SoundBank::Files() const {
    std::vector<std::string> files;
    for (const auto& event : events_)
        for (const auto& soundCase : event.cases)
            for (const auto& file : soundCase.files)
                if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    return files;
}

// The event must be an element of this bank's events_, not a copy, because its address gives its
// slot in turns_. The result points into that event's file list.
const std::string* SoundBank::Choose(const SoundEvent& event, std::string_view switchValue) {
    const SoundCase* chosen = nullptr;
    for (const auto& soundCase : event.cases) {
        // An exact match replaces a default found earlier, and a default met later does not
        // replace the match, so the order of the cases does not matter here.
        if (soundCase.value == switchValue && !event.switchGroup.empty()) chosen = &soundCase;
        if (!chosen && soundCase.value.empty()) chosen = &soundCase;
    }
    // FindSwitch cannot return null here, because ReadEvent refused unknown groups. The test
    // against the initial value ends the recursion after one step: if "dusk" has no case and the
    // initial value is "day", the second call looks for "day" and, finding none, returns null.
    if (!chosen && !event.switchGroup.empty() && switchValue != FindSwitch(event.switchGroup)->initial)
        return Choose(event, FindSwitch(event.switchGroup)->initial);  // the group's default value's case
    if (!chosen) return nullptr;
    const auto& files = chosen->files;
    // Shared by all cases of the event, so after a change of switch value the index may come from
    // a longer list and lie beyond this one; the clamps and the modulo bring it back.
    int& turn = turns_[static_cast<size_t>(&event - events_.data())];
    const int count = static_cast<int>(files.size());
    if (event.choice == SoundEvent::Choice::Sequence) {
        turn = (turn + 1) % count;
    } else if (count > 1) {
        // A draw among the others than the last one played.
        const int last = std::clamp(turn, 0, count - 1);
        // Draws from one fewer than the count and shifts results at or above the last index up by
        // one, which skips that index evenly. With 3 files and last 1, a draw of 0 gives 0 and a
        // draw of 1 gives 2.
        const int draw = std::uniform_int_distribution<int>(0, count - 2)(random_);
        // On the first play there is nothing to avoid, so all files take part in the draw.
        turn = turn < 0 ? std::uniform_int_distribution<int>(0, count - 1)(random_) : (draw >= last ? draw + 1 : draw);
    } else {
        turn = 0;
    }
    return &files[static_cast<size_t>(std::clamp(turn, 0, count - 1))];
}

}  // namespace engine
