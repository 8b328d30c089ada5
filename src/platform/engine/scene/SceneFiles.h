#pragma once
// Building object trees from scene and template files, with templates that nest and override.
//
//     <Object name="CloseButton" from="Prefabs/UI/RoundButton" anchor="top-right" pos="-40 -40">
//       <Image sprite="ui/close"/>
//     </Object>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

// An object template (prefab): a resolved object element, instantiated as often as needed.
class Template {
public:
    Template(std::string path, Node node) : path_(std::move(path)), node_(std::move(node)) {}
    const std::string& Path() const { return path_; }
    const Node& Root() const { return node_; }
    const std::string& Name() const;

private:
    std::string path_;
    Node node_;
};

// Loads templates and scenes by resource path, and builds their objects.
class SceneFiles {
public:
    // "Prefabs/UI/RoundButton" from assets/Prefabs/UI/RoundButton.xml; null when there is none.
    static const Template* LoadTemplate(std::string_view path);
    // Like LoadTemplate, but a missing or broken template is a load error.
    static const Template& RequireTemplate(std::string_view path);
    // Builds a template's objects under a parent; they wake and enable at once when the parent is active.
    static Object& Instantiate(const Template& source, Object& parent);
    // How many times a template has been instantiated in this run.
    static long InstantiatedCount(const Template& source);
    // Builds the scene "Scenes/NAME.xml", not yet activated.
    static std::unique_ptr<Scene> BuildScene(const std::string& name);
    // Builds objects from an element (its `from` already merged), under a parent.
    static Object& Build(const Node& node, Object& parent);
    // Resolves `from` recursively: the template's element with this element's overrides applied.
    static Node Resolve(const Node& node);
    // Forgets loaded templates, so that edited files load again.
    static void ClearCache();
};

}  // namespace engine
