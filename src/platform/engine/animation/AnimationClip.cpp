/*
 * Turns the XML of a clip into a shared, constant AnimationClip and checks names and values while
 * loading, so that playback meets only resolved tracks. Load answers from a cache by path or reads
 * the file and hands it to Parse, which passes each child to ParseTrack or ParseKeyCall. A track's
 * property is resolved before its keys, because the property decides how a key's text is read.
 * Errors go through ReadContext::Fail, and the parsers count on it not returning: they use the
 * pointer just checked right after it.
 */
#include "AnimationClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "AnimationAssets.h"

namespace engine {

namespace {

// Keyed by the path as the caller wrote it. The transparent comparison lets Load look up a
// string_view without building a string.
std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> cache;

struct PropertyName {
    std::string_view name;
    AnimationClip::Property property;
};
// Property::Field is missing here on purpose: a name that is not in this table is taken for a
// described field.
constexpr PropertyName kProperties[] = {
    {"position", AnimationClip::Property::Position}, {"scale", AnimationClip::Property::Scale},
    {"rotation", AnimationClip::Property::Rotation}, {"color", AnimationClip::Property::Color},
    {"alpha", AnimationClip::Property::Alpha},       {"active", AnimationClip::Property::Active},
};
// Short names of the described fields that clips change most.
constexpr std::pair<std::string_view, std::string_view> kFieldShorthands[] = {{"sprite", "Image.sprite"},
                                                                              {"text", "Text.text"}};

// The context only points at the node, so it must not outlive it.
ReadContext ContextOf(const Node& node) {
    ReadContext context;
    context.node = &node;
    return context;
}

float RequireFloat(const Node& node, std::string_view attribute) {
    const std::string* text = node.Attribute(attribute);
    double value = 0;
    if (!text) ContextOf(node).Fail(fmt::format("<{}> needs {}=", node.tag, attribute));
    if (!text::ParseFloat(*text, value))
        ContextOf(node).Fail(fmt::format("{}=\"{}\" is not a number", attribute, *text));
    return static_cast<float>(value);
}

// Turns a misspelt attribute, such as lenght=, into a load error; otherwise it would be ignored
// and the default used.
void RejectUnknown(const Node& node, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : node.attributes)
        if (std::find(known.begin(), known.end(), key) == known.end())
            ContextOf(node).Fail(fmt::format("<{}> has no attribute \"{}\"", node.tag, key));
}

// Text without words gives an empty list, which the callers refuse when they check the count.
std::vector<float> Numbers(const Node& key, const std::string& text) {
    std::vector<float> numbers;
    for (std::string_view word : text::SplitWords(text)) {
        double value = 0;
        if (!text::ParseFloat(word, value)) ContextOf(key).Fail(fmt::format("\"{}\" is not a number", word));
        numbers.push_back(static_cast<float>(value));
    }
    return numbers;
}

// Packs a key into four floats whatever the property, so that one kind of value can be blended. A
// position "3 4" becomes (3, 4, 0, 0), a rotation "20" becomes (20, 0, 0, 0) and a scale "2"
// becomes (2, 2, 1, 0).
glm::vec4 ParseBlendedValue(AnimationClip::Property property, const Node& key, const std::string& text) {
    const ReadContext context = ContextOf(key);
    if (property == AnimationClip::Property::Color) {
        Color color;
        detail::ParseScalar(color, text, context);
        return {color.r, color.g, color.b, color.a};
    }
    std::vector<float> numbers = Numbers(key, text);
    const size_t wanted = property == AnimationClip::Property::Position ? 2 : 1;
    if (property == AnimationClip::Property::Scale) {
        if (numbers.size() == 1) return {numbers[0], numbers[0], 1, 0};
        if (numbers.size() == 2) return {numbers[0], numbers[1], 1, 0};
        if (numbers.size() == 3) return {numbers[0], numbers[1], numbers[2], 0};
        context.Fail("a scale is one, two or three numbers");
    }
    if (numbers.size() != wanted) context.Fail(fmt::format("this track's values are {} number(s)", wanted));
    return {numbers[0], wanted > 1 ? numbers[1] : 0, 0, 0};
}

// Tries the fixed properties first, then the shorthands, then Kind.field. For example, "sprite"
// becomes "Image.sprite", which gives the type Image and its field sprite.
void ResolveProperty(AnimationClip::Track& track, std::string_view name, const Node& node) {
    for (const auto& known : kProperties)
        if (known.name == name) {
            track.property = known.property;
            track.blends = known.property != AnimationClip::Property::Active;
            return;
        }
    for (const auto& [shorthand, full] : kFieldShorthands)
        if (shorthand == name) name = full;
    // Splits at the first dot; later dots stay in the field name and must be matched by FindField.
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos)
        ContextOf(node).Fail(
            fmt::format("unknown property \"{}\": use position, scale, rotation, color, alpha, "
                        "active, sprite, text or Kind.field",
                        name));
    track.property = AnimationClip::Property::Field;
    track.type = Types::Find(name.substr(0, dot));
    if (!track.type) ContextOf(node).Fail(fmt::format("unknown component \"{}\"", name.substr(0, dot)));
    track.field = track.type->FindField(name.substr(dot + 1));
    if (!track.field || track.field->type->shape != ValueType::Shape::Scalar)
        ContextOf(node).Fail(fmt::format("{} has no plain field \"{}\"", track.type->name, name.substr(dot + 1)));
    // Only float fields blend. Other scalar fields step from key to key, and ParseKey keeps their
    // text instead of a number.
    track.blends = track.field->type == ValueTypeOf<float>();
}

AnimationClip::Key ParseKey(const AnimationClip::Track& track, const Node& node) {
    RejectUnknown(node, {"t", "v"});
    AnimationClip::Key key;
    key.time = RequireFloat(node, "t");
    const std::string* value = node.Attribute("v");
    if (!value) ContextOf(node).Fail("<Key> needs v=");
    key.text = *value;
    if (track.property == AnimationClip::Property::Active) {
        if (!text::ParseBool(*value, key.flag)) ContextOf(node).Fail("an active key is true or false");
    } else if (track.property == AnimationClip::Property::Field) {
        // Names of sprites, terms and sounds are checked now, as a scene's would be.
        if (!track.blends && !AssetNames::Known(track.field->type->name, *value))
            ContextOf(node).Fail(fmt::format("unknown {} \"{}\"", track.field->type->name, *value));
        // A stepping field needs its text only, so value stays zero.
        if (!track.blends) return key;
        std::vector<float> numbers = Numbers(node, *value);
        if (numbers.size() != 1) ContextOf(node).Fail("a number field's key is one number");
        key.value.x = numbers[0];
    } else {
        key.value = ParseBlendedValue(track.property, node, *value);
    }
    return key;
}

// The keys come out non-empty and in order of time, so the last key has the track's greatest time;
// Parse relies on both.
AnimationClip::Track ParseTrack(const Node& node) {
    RejectUnknown(node, {"path", "property"});
    AnimationClip::Track track;
    const std::string* path = node.Attribute("path");
    track.path = path ? *path : ".";
    const std::string* property = node.Attribute("property");
    if (!property) ContextOf(node).Fail("<Track> needs property=");
    ResolveProperty(track, *property, node);
    for (const Node& child : node.children) {
        if (child.tag != "Key") ContextOf(child).Fail(fmt::format("a track holds <Key> elements, not <{}>", child.tag));
        track.keys.push_back(ParseKey(track, child));
        // Equal times pass, so two keys at 0.5 can make a value jump there.
        if (track.keys.size() > 1 && track.keys.back().time < track.keys[track.keys.size() - 2].time)
            ContextOf(child).Fail("keys must be in order of time");
    }
    if (track.keys.empty()) ContextOf(node).Fail("a track needs at least one <Key>");
    // The copy keeps the track's own attributes and place for messages; its children are dropped
    // because they are already parsed into keys.
    track.node = node;
    track.node.children.clear();
    return track;
}

AnimationClip::KeyCall ParseKeyCall(const Node& node) {
    RejectUnknown(node, {"t", "path", "call", "arg"});
    AnimationClip::KeyCall call;
    call.time = RequireFloat(node, "t");
    const std::string* path = node.Attribute("path");
    call.path = path ? *path : ".";
    const std::string* name = node.Attribute("call");
    if (!name) ContextOf(node).Fail("<Call> needs call=\"Kind.Operation\"");
    const std::string* argument = node.Attribute("arg");
    // The argument may be null here, when the element has no arg=.
    call.call = ParseCall(node, *name, argument, ContextOf(node));
    if (call.call.argument.kind == CallArgument::Kind::Object) call.objectPath = *argument;
    return call;
}

}  // namespace

// The given name is a fallback: a name= attribute in the file replaces it.
std::shared_ptr<const AnimationClip> AnimationClip::Parse(const Node& node, std::string name) {
    if (node.tag != "Clip") ContextOf(node).Fail(fmt::format("an animation clip is a <Clip>, not <{}>", node.tag));
    RejectUnknown(node, {"name", "length", "loop"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    if (const std::string* given = node.Attribute("name")) clip->name = *given;
    if (const std::string* loop = node.Attribute("loop"); loop && !text::ParseBool(*loop, clip->loop))
        ContextOf(node).Fail("loop= is true or false");
    // Collects the latest time of any key or call, which is the length when the file gives none.
    // With a last key at 0.5 and a call at 0.8 the clip is 0.8 long. A written length= wins, even
    // if it is shorter than that.
    float end = 0;
    for (const Node& child : node.children) {
        if (child.tag == "Track") {
            clip->tracks.push_back(ParseTrack(child));
            end = std::max(end, clip->tracks.back().keys.back().time);
        } else if (child.tag == "Call") {
            clip->calls.push_back(ParseKeyCall(child));
            end = std::max(end, clip->calls.back().time);
        } else {
            ContextOf(child).Fail(fmt::format("a clip holds <Track> and <Call>, not <{}>", child.tag));
        }
    }
    clip->length = node.Attribute("length") ? RequireFloat(node, "length") : end;
    // Calls may be written in any order. The stable sort keeps calls of the same time in the order
    // of the file.
    std::stable_sort(clip->calls.begin(), clip->calls.end(),
                     [](const KeyCall& a, const KeyCall& b) { return a.time < b.time; });
    return clip;
}

// A clip that fails to load throws before it reaches the cache, so the next Load reads the file
// again.
std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view path) {
    if (auto found = cache.find(path); found != cache.end()) return found->second;
    Node root = ReadAnimationFile(path, "animation clip");
    // The name is the last step of the path: "Animations/DoorOpen" gives "DoorOpen", and a path
    // without a slash is used whole.
    const size_t slash = path.rfind('/');
    auto clip = Parse(root, std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    cache.emplace(std::string(path), clip);
    return clip;
}

// Clips still held by animators or controllers live on through their shared pointers; only later
// loads read the files anew.
void AnimationClip::ClearCache() {
    cache.clear();
}

}  // namespace engine
