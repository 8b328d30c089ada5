#pragma once
// A scene object: a named node of the tree with a transform, components and children.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Ref.h"
#include "Transform.h"

namespace engine {

class Component;
class Scene;

// A node of a scene. The scene owns it, it owns its children and components; everything else holds Refs.
class Object final : public Living {
public:
    explicit Object(std::string name = "Object");
    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // Full path from the scene root, for messages.
    std::string Path() const;

    // Placement. Changing it through Edit() marks the subtree for layout.
    const Transform& GetTransform() const { return transform_; }
    Transform& Edit();
    void SetPosition(glm::vec2 position);
    void SetScale(glm::vec3 scale);
    void SetRotationZ(float degrees);
    void SetSize(glm::vec2 size);
    // The rectangle in local units around the pivot, and the matrix to canvas units.
    Rect LocalRect() const;
    const Matrix& WorldMatrix() const;
    glm::vec2 WorldPosition() const;
    void SetWorldPosition(glm::vec2 position);
    glm::vec2 ToLocal(glm::vec2 world) const;
    glm::vec2 ToWorld(glm::vec2 local) const;
    // The rectangle's four corners in canvas units: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> WorldCorners() const;

    // Hierarchy.
    Object* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    Object& Child(size_t index) const { return *children_[index]; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->ChildCount() : 0) - 1); }
    // Moves this object under another, appended last; keepWorld keeps where it is drawn.
    void SetParent(Object& parent, bool keepWorld = false);
    // Creates an empty child, woken and enabled at once when the parent is active.
    Object& AddChild(std::string name);
    bool IsChildOf(const Object& ancestor) const;
    // Finds a descendant by a path of names such as "MenuCanvas/GameMenu"; inactive ones too.
    Object* Find(std::string_view path) const;
    Scene* GetScene() const { return scene_; }

    // Activity.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args);
    Component& AddComponent(std::unique_ptr<Component> component);
    size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(size_t index) const { return *components_[index]; }
    template <class T>
    T* Get() const;
    template <class T>
    std::vector<T*> GetAll() const;
    // Depth-first from this object (included); active-only unless asked otherwise.
    template <class T>
    T* FindInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const;
    template <class T>
    T* FindInParents() const;
    // The T on the descendant at a path of names; none when either is missing.
    template <class T>
    T* Find(std::string_view path) const;

    // Engine internals: the scene wires these while building and tearing down trees.
    void AttachToScene(Scene* scene);
    void MarkLayoutDirty();
    bool LayoutDirty() const { return layoutDirty_; }
    // Counts placement changes anywhere, so that layout can skip frames in which nothing moved.
    static uint64_t LayoutChanges() { return layoutChanges_; }
    void ClearLayoutDirty() { layoutDirty_ = false; }
    bool DestroyRequested() const { return destroyRequested_; }
    // This object or one of its ancestors is to be destroyed at the frame's end.
    bool DestroyRequestedInHierarchy() const {
        for (const Object* at = this; at; at = at->parent_)
            if (at->destroyRequested_) return true;
        return false;
    }
    void RequestDestroy() { destroyRequested_ = true; }
    std::unique_ptr<Object> Detach();
    void AdoptChild(std::unique_ptr<Object> child, int index = -1);
    // Recomputes activity from the parent's; the scene root passes true for its children.
    void RefreshActivity(bool parentActive);
    // The invisible root of a scene is active exactly while its scene is open.
    void SetSceneRootOpen(bool open);
    void RemoveDestroyedComponents();

private:
    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive, bool firstOnly, bool below = false) const;
    void UpdateMatrix() const;
    void InvalidateMatrix();

    std::string name_;
    std::string tag_;
    Transform transform_;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    bool sceneRoot_ = false;
    bool layoutDirty_ = true;
    mutable bool matrixDirty_ = true;
    mutable Matrix world_{1.0f};
    mutable Rect rect_;
    static inline uint64_t layoutChanges_ = 0;
};

}  // namespace engine

#include "Component.h"
#include "Fields.h"

namespace engine {

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    added.SetType(TypeOf<T>());
    AddComponent(std::move(component));
    return added;
}

template <class T>
T* Object::Get() const {
    for (const auto& component : components_)
        if (auto* found = dynamic_cast<T*>(component.get()); found && !component->DestroyRequested()) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAll() const {
    std::vector<T*> found;
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->DestroyRequested())
            found.push_back(match);
    return found;
}

template <class T>
void Object::Collect(std::vector<T*>& found, bool includeInactive, bool firstOnly, bool below) const {
    // Below an active start, an object counts as active when it is active itself: while a tree comes
    // to life its parents wake before their children are marked, and a parent's wake must see them.
    if (!includeInactive && !(below ? activeSelf_ : activeInHierarchy_)) return;
    for (const auto& component : components_) {
        auto* match = dynamic_cast<T*>(component.get());
        if (!match || component->DestroyRequested()) continue;
        found.push_back(match);
        if (firstOnly) return;
    }
    for (const auto& child : children_) {
        child->Collect(found, includeInactive, firstOnly, true);
        if (firstOnly && !found.empty()) return;
    }
}

template <class T>
T* Object::Find(std::string_view path) const {
    Object* found = Find(path);
    return found ? found->Get<T>() : nullptr;
}

template <class T>
T* Object::FindInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Collect(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> Object::FindAllInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Collect(found, includeInactive, false);
    return found;
}

template <class T>
T* Object::FindInParents() const {
    for (const Object* object = this; object; object = object->parent_)
        if (auto* found = object->Get<T>()) return found;
    return nullptr;
}

}  // namespace engine
