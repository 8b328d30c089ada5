/*
 * Turns XML object elements into live objects in two stages. Resolve first replaces `from`
 * references by the template's element with the overrides merged in; BuildInto then walks the
 * plain result, placing objects and adding components. References found on the way are queued as
 * deferred bindings, which run once the whole tree exists and before anything wakes. Loaded
 * templates stay in a cache already resolved, so a template's own `from` is worked out once per
 * load.
 */
#include "SceneFiles.h"
#include <unordered_map>

#include <fmt/format.h>

#include <list>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/Lifecycle.h"

namespace engine {

namespace {

// Instantiations by template, so that tools can tell pooled objects from ones made beside their pool.
std::unordered_map<const Template*, long> instantiations;

constexpr int kMaxTemplateDepth = 16;  // deeper nesting is a cycle

// The entries own the templates, so pointers from LoadTemplate last until ClearCache. std::less<>
// allows a lookup by string_view without building a string.
std::map<std::string, std::unique_ptr<Template>, std::less<>> cache;
// How many `from` loads are under way at this moment, one inside another.
int resolving = 0;

struct AnchorPreset {
    std::string_view name;
    glm::vec2 min, max, pivot;
};

// In this table y runs upward: "top" has y 1 and "bottom" y 0. Point presets have min equal to
// max; the stretch ones spread them on one axis or both.
constexpr AnchorPreset kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top-left", {0, 1}, {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"stretch-top", {0, 1}, {1, 1}, {0.5f, 1}},
    {"stretch-bottom", {0, 0}, {1, 0}, {0.5f, 0}},
    {"stretch-left", {0, 0}, {0, 1}, {0, 0.5f}},
    {"stretch-right", {1, 0}, {1, 1}, {1, 0.5f}},
    {"stretch-middle", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {"stretch-center", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
};

// The transform attributes of an <Object>, described like any other record.
struct Placement {
    std::string name;
    std::string tag;
    std::string anchor;
    bool active = true;
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, pos{0}, size{0};
    float z = 0;
    glm::vec3 rot{0};
    glm::vec3 scale{1};

    // The strings are the attribute names. ApplyPlacement looks up anchorMin, anchorMax and pivot
    // by the same spelling, so change both together.
    static void Describe(Fields<Placement>& fields) {
        fields("name", &Placement::name)("tag", &Placement::tag)("anchor", &Placement::anchor);
        fields("active", &Placement::active)("anchorMin", &Placement::anchorMin)("anchorMax", &Placement::anchorMax);
        fields("pivot", &Placement::pivot)("pos", &Placement::pos)("size", &Placement::size)("z", &Placement::z);
        fields("rot", &Placement::rot)("scale", &Placement::scale);
    }
};

// Inside an object, an element with another tag is taken as a component.
bool IsObject(const Node& node) {
    return node.tag == "Object";
}

// Applies one element's overrides to the element it was made from.
void Merge(Node& base, const Node& over) {
    for (const auto& [key, value] : over.attributes)
        if (key != "from") base.SetAttribute(key, value);
    // The merged element carries the source position of the override, not of the template.
    base.file = over.file;
    base.line = over.line;
    // Lets each base child take one override at most: two <Image> overrides go to the first and
    // second <Image> of the base, and a third is appended.
    std::vector<bool> matched(base.children.size(), false);
    for (const auto& child : over.children) {
        Node* target = nullptr;
        for (size_t i = 0; i < base.children.size() && !target; ++i) {
            Node& candidate = base.children[i];
            if (matched[i] || candidate.tag != child.tag) continue;
            const std::string* name = child.Attribute("name");
            const std::string* baseName = candidate.Attribute("name");
            // Objects pair by name, so one without a name is added as new; components pair by tag
            // and order alone.
            if (IsObject(child) && (!name || !baseName || *name != *baseName)) continue;
            if (IsObject(child) && child.Attribute("from")) continue;  // a new object of another template
            target = &candidate;
            matched[i] = true;
        }
        if (!target) {
            // An added object may have its own `from`, so it is resolved here. The extra flag
            // keeps `matched` as long as `children` and stops a later override from pairing with
            // the newcomer.
            base.children.push_back(IsObject(child) ? SceneFiles::Resolve(child) : child);
            matched.push_back(true);
            continue;
        }
        if (IsObject(child)) {
            Merge(*target, child);
            continue;
        }
        // A component: attributes override; field elements replace those of the same name.
        for (const auto& [key, value] : child.attributes) target->SetAttribute(key, value);
        // Erasing is finished before anything is appended. In a single loop, the second of two
        // override fields with the same tag would erase the first.
        for (const auto& field : child.children)
            std::erase_if(target->children, [&](const Node& old) { return old.tag == field.tag; });
        for (const auto& field : child.children) target->children.push_back(field);
    }
}

void ApplyPlacement(Object& object, const Node& node, const ReadContext& context) {
    Placement placement;
    // SetName below runs in any case, so the present name is the value to fall back on.
    placement.name = object.Name();
    // Only attributes are copied: the child elements are objects and components, which BuildInto
    // handles, not fields of the placement.
    Node attributesOnly;
    attributesOnly.tag = node.tag;
    attributesOnly.file = node.file;
    attributesOnly.line = node.line;
    for (const auto& attribute : node.attributes)
        if (attribute.first != "from") attributesOnly.attributes.push_back(attribute);
    ReadFields(*TypeOf<Placement>(), &placement, attributesOnly, context);
    if (!placement.anchor.empty()) {
        const AnchorPreset* preset = nullptr;
        for (const auto& candidate : kAnchors)
            if (candidate.name == placement.anchor) preset = &candidate;
        if (!preset) context.Fail(fmt::format("unknown anchor \"{}\"", placement.anchor));
        // The element is asked, not the value, because a written 0.5 looks like the default. With
        // anchor="stretch" pivot="0 0", min becomes 0,0 and max 1,1 from the preset, while the
        // pivot stays 0,0.
        if (!node.Attribute("anchorMin")) placement.anchorMin = preset->min;
        if (!node.Attribute("anchorMax")) placement.anchorMax = preset->max;
        if (!node.Attribute("pivot")) placement.pivot = preset->pivot;
    }
    object.SetName(placement.name);
    object.SetTag(placement.tag);
    Transform& transform = object.Edit();
    transform.anchorMin = placement.anchorMin;
    transform.anchorMax = placement.anchorMax;
    transform.pivot = placement.pivot;
    transform.position = placement.pos;
    transform.size = placement.size;
    transform.z = placement.z;
    transform.rotation = placement.rot;
    transform.scale = placement.scale;
    object.SetActive(placement.active);
}

// The component gets its type and field values before it joins the object, so it is never attached
// half filled. The context is a copy, so the caller's node and self stay as they were, but its
// `deferred` pointer still leads to the shared list.
void AddComponentFrom(Object& object, const Node& node, const ReadContext& parent) {
    ReadContext context = parent;
    context.node = &node;
    const TypeInfo* type = Types::Find(node.tag);
    if (!type || !type->createComponent) context.Fail(fmt::format("unknown component \"{}\"", node.tag));
    std::unique_ptr<Component> component = type->createComponent();
    component->SetType(type);
    context.self = &object;
    ReadFields(*type, type->castComponent(*component), node, context);
    object.AddComponent(std::move(component));
}

// Goes depth first in document order. An unnamed child keeps the name "Object", since
// ApplyPlacement starts from the name given here.
void BuildInto(Object& object, const Node& node, const ReadContext& context) {
    ApplyPlacement(object, node, context);
    for (const auto& child : node.children) {
        if (IsObject(child)) {
            Object& built = object.AddChild(child.Attribute("name") ? *child.Attribute("name") : "Object");
            BuildInto(built, child, context);
            continue;
        }
        AddComponentFrom(object, child, context);
    }
}

// Builds under a parent without waking anything, binds references, then lets it come to life.
Object& BuildAndActivate(const Node& node, Object& parent) {
    std::vector<std::function<void()>> deferred;
    ReadContext context;
    context.deferred = &deferred;
    context.node = &node;
    // The inactive holder keeps components asleep while they are added. It also owns the tree, so
    // a throw during the build frees everything.
    auto holder = std::make_unique<Object>("(building)");
    holder->SetActive(false);
    Object& building = *holder;
    Object& built = building.AddChild("Object");
    BuildInto(built, node, context);
    // The wanted state is remembered and switched off, or adoption by an active parent would wake
    // the object before its references are bound.
    const bool active = built.ActiveSelf();
    built.SetActive(false);
    std::unique_ptr<Object> owned = built.Detach();
    parent.AdoptChild(std::move(owned));
    try {
        for (auto& bind : deferred) bind();
    } catch (...) {
        // By now the parent owns the object, so a failed binding has to remove it explicitly.
        Destroy(built);
        throw;
    }
    // Waking can happen only from here on; an element with active="false" stays off.
    built.SetActive(active);
    return built;
}

}  // namespace

const std::string& Template::Name() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string unnamed = "Object";
    const std::string* name = node_.Attribute("name");
    return name ? *name : unnamed;
}

Node SceneFiles::Resolve(const Node& node) {
    const std::string* from = node.Attribute("from");
    Node resolved;
    if (from) {
        // Checked before the increment: counts 0 to 16 pass, so seventeen nested loads are allowed
        // and the eighteenth throws.
        if (resolving > kMaxTemplateDepth) throw LoadError(node, fmt::format("templates nest in a cycle at {}", *from));
        ++resolving;
        try {
            // Copies the cached root, which is already resolved, so merging leaves the template
            // itself unchanged.
            resolved = RequireTemplate(*from).Root();
        } catch (...) {
            // Without this, each failed load would leave the count raised and later sound
            // templates would be refused as cycles.
            --resolving;
            throw;
        }
        --resolving;
        Merge(resolved, node);
        return resolved;
    }
    resolved = node;
    resolved.children.clear();
    for (const auto& child : node.children) resolved.children.push_back(IsObject(child) ? Resolve(child) : child);
    return resolved;
}

const Template* SceneFiles::LoadTemplate(std::string_view path) {
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    std::string file = std::string(path) + ".xml";
    auto bytes = Assets::Read(file);
    // A missing file is not remembered, so the next call looks again.
    if (!bytes) return nullptr;
    Node root = ParseXml(*bytes, Assets::Describe(file));
    if (!IsObject(root)) throw LoadError(root, "a template's root element must be <Object>");
    // The template enters the cache only after Resolve succeeds. One that refers to itself is
    // therefore not found there, and the depth limit ends the recursion.
    auto loaded = std::make_unique<Template>(std::string(path), Resolve(root));
    const Template* result = loaded.get();
    cache.emplace(std::string(path), std::move(loaded));
    return result;
}

const Template& SceneFiles::RequireTemplate(std::string_view path) {
    const Template* found = LoadTemplate(path);
    if (!found) throw LoadError(fmt::format("no template \"{}\"", path));
    return *found;
}

Object& SceneFiles::Instantiate(const Template& source, Object& parent) {
    // Counted before building, so an attempt that throws counts too.
    ++instantiations[&source];
    return BuildAndActivate(source.Root(), parent);
}

long SceneFiles::InstantiatedCount(const Template& source) {
    // Uses find, as operator[] would add an entry for a template merely asked about.
    auto it = instantiations.find(&source);
    return it == instantiations.end() ? 0 : it->second;
}

// Unlike Instantiate, this adds to no template's count.
Object& SceneFiles::Build(const Node& node, Object& parent) {
    return BuildAndActivate(node, parent);
}

std::unique_ptr<Scene> SceneFiles::BuildScene(const std::string& name) {
    std::string file = "Scenes/" + name + ".xml";
    auto bytes = Assets::Read(file);
    if (!bytes) throw LoadError(fmt::format("no scene \"{}\"", name));
    Node root = ParseXml(*bytes, Assets::Describe(file));
    if (root.tag != "Scene") throw LoadError(root, "a scene file's root element must be <Scene>");
    auto scene = std::make_unique<Scene>(name);
    // One list serves the whole scene, so bindings run after the last top-level object is built
    // and may point forward in the file.
    std::vector<std::function<void()>> deferred;
    ReadContext context;
    context.deferred = &deferred;
    // A list, because push_back leaves earlier elements in place, while a growing vector would
    // move them.
    std::list<Node> resolved;  // the deferred bindings name these elements in their messages
    for (const auto& child : root.children) {
        context.node = &child;
        if (!IsObject(child)) context.Fail("a scene holds only <Object> elements");
        resolved.push_back(Resolve(child));
        Object& built = scene->Root().AddChild("Object");
        BuildInto(built, resolved.back(), context);
    }
    for (auto& bind : deferred) bind();
    return scene;
}

void SceneFiles::ClearCache() {
    // Destroys the templates, so no pointer or reference to one may be used afterwards.
    cache.clear();
}

}  // namespace engine
