/*
 * Keeps one replaceable active scene and one lazily created scene for objects that outlive loads.
 * Load only records a name, and LoadNow does the swap, so code inside the current scene can ask
 * for a load without being torn down in mid-call. Unloading disables the tree, queues its root
 * objects for destruction and then runs that destruction.
 */
#include "Scene.h"

#include "Lifecycle.h"
#include "Log.h"
#include "Routine.h"

namespace engine {

namespace {

std::unique_ptr<Scene> active;
std::unique_ptr<Scene> persistent;
Scenes::Builder builder;
std::string pending;
bool loadPending = false;

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<Object>("")) {
    root_->AttachToScene(this);
}

Scene::~Scene() {
    Unload();
}

void Scene::Activate() {
    root_->SetSceneRootOpen(true);
}

void Scene::Unload() {
    if (!root_) return;
    root_->SetSceneRootOpen(false);
    // The forward index relies on Destroy leaving the child list unchanged until RunDestruction.
    for (size_t i = 0; i < root_->ChildCount(); ++i) Destroy(root_->Child(i));
    Lifecycle::RunDestruction();
}

Scene* Scenes::Active() {
    return active.get();
}

Scene& Scenes::Persistent() {
    if (!persistent) {
        persistent = std::make_unique<Scene>("KeptAcrossLoads");
        persistent->Activate();
    }
    return *persistent;
}

// Moves the whole top-level tree, not just the object: for Menu/Panel/Button, keeping Button moves
// Menu. The climb stops one level below the scene's invisible root.
void Scenes::KeepAcrossLoads(Object& object) {
    Object* root = &object;
    while (root->Parent() && root->Parent()->Parent()) root = root->Parent();
    if (root->GetScene() == persistent.get()) return;
    std::unique_ptr<Object> moved = root->Detach();
    if (!moved) return;
    Persistent().Root().AdoptChild(std::move(moved));
    root->RefreshActivity(true);
}

void Scenes::Load(std::string name) {
    pending = std::move(name);
    loadPending = true;
}

bool Scenes::LoadPending() {
    return loadPending;
}
const std::string& Scenes::PendingName() {
    return pending;
}

void Scenes::SetBuilder(Builder newBuilder) {
    builder = std::move(newBuilder);
}

void Scenes::LoadNow(const std::string& name) {
    // Cleared first, so a Load made while building, waking or starting stays pending instead of
    // being lost.
    loadPending = false;
    if (!builder) {
        Log::Error("Scenes: no scene builder, cannot load {}", name);
        return;
    }
    // Built before the old scene is touched: if the builder throws a std::exception, the current
    // scene keeps running.
    std::unique_ptr<Scene> next;
    try {
        next = builder(name);
    } catch (const std::exception& error) {
        Log::EngineError(fmt::format("scene {} cannot be loaded: {}", name, error.what()));
        return;
    }
    // Active() still returns the old scene while its objects are being torn down.
    if (active) active->Unload();
    active = std::move(next);
    active->Activate();
    Lifecycle::Guard(nullptr, "scene-loaded notice", [] { OnLoaded.Raise(*active); });
    Lifecycle::RunStarts();
}

Object* Scenes::Find(std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (active)
        if (Object* found = active->Find(path)) return found;
    if (persistent) return persistent->Find(path);
    return nullptr;
}

void Scenes::UnloadAll() {
    if (active) active->Unload();
    active.reset();
    if (persistent) persistent->Unload();
    persistent.reset();
    loadPending = false;
}

}  // namespace engine
