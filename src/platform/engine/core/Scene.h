#pragma once
// Scenes: trees of objects loaded by name, and the objects kept across loads.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Event.h"
#include "Object.h"

namespace engine {

// One loaded scene: owns an invisible root whose children are the scene's root objects.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    Object& Root() const { return *root_; }
    // Finds an object by a path from the scene's root, such as "MenuCanvas/TutorialPanel".
    Object* Find(std::string_view path) const { return root_->Find(path); }
    // Brings the tree to life: wakes and enables every active object, parents first.
    void Activate();
    // Disables everything, then destroys everything, then frees it.
    void Unload();

private:
    std::string name_;
    std::unique_ptr<Object> root_;
};

// The scene manager: the loaded scene, the scene of kept objects and loading by name.
class Scenes {
public:
    using Builder = std::function<std::unique_ptr<Scene>(const std::string& name)>;

    static Scene* Active();
    // Objects moved here survive scene loads.
    static Scene& Persistent();
    static void KeepAcrossLoads(Object& object);
    // Loads a scene as the single scene at the end of this frame.
    static void Load(std::string name);
    static bool LoadPending();
    static const std::string& PendingName();
    // Replaces the active scene now: unloads the old one, builds, wakes and enables, raises
    // OnLoaded, then starts.
    static void LoadNow(const std::string& name);
    static void SetBuilder(Builder builder);
    // Finds an object by path in the active scene, then among the kept objects.
    static Object* Find(std::string_view path);
    static void UnloadAll();

    static inline Event<Scene&> OnLoaded;
};

}  // namespace engine
