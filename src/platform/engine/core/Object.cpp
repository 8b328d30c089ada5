/*
 * Keeps the tree of scene objects: ownership, placement and activity. Placement is lazy: an edit
 * marks an object and its descendants dirty, and the next read of a rectangle or matrix recomputes
 * it, parents first. Activity is pushed at once from parent to children, calling Lifecycle on
 * components along the way. Moving an object to another parent is Detach followed by AdoptChild,
 * which brings its scene, layout and activity into line with the new parent.
 */
#include "Object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

#include "Lifecycle.h"
#include "Scene.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)) {}

// Refs to this object must test false before the destructors of its children and components run,
// hence Kill comes first.
Object::~Object() {
    Kill();
    // Children first, then own components, so that nothing sees a half-freed parent.
    children_.clear();
    components_.clear();
}

// The scene root is left out: for a root holding A, which holds B, the path of B is "A/B". An
// object without a parent gives its bare name.
std::string Object::Path() const {
    if (!parent_ || !parent_->parent_) return name_;
    return parent_->Path() + "/" + name_;
}

// The marking happens before the caller writes, so use the reference at once. A write through a
// kept reference, after the matrix has been read again, goes unnoticed.
Transform& Object::Edit() {
    MarkLayoutDirty();
    return transform_;
}

void Object::SetPosition(glm::vec2 position) {
    Edit().position = position;
}
void Object::SetScale(glm::vec3 scale) {
    Edit().scale = scale;
}
void Object::SetRotationZ(float degrees) {
    Edit().rotation.z = degrees;
}
void Object::SetSize(glm::vec2 size) {
    Edit().size = size;
}

// The flag and the shared counter change on each call, even when the matrix is already dirty and
// InvalidateMatrix stops early.
void Object::MarkLayoutDirty() {
    layoutDirty_ = true;
    ++layoutChanges_;
    InvalidateMatrix();
}

void Object::InvalidateMatrix() {
    // A dirty object's children are dirty already: computing a child cleans its parents first.
    if (matrixDirty_) return;
    matrixDirty_ = true;
    for (auto& child : children_) child->InvalidateMatrix();
}

Rect Object::LocalRect() const {
    if (matrixDirty_) UpdateMatrix();
    return rect_;
}

void Object::UpdateMatrix() const {
    glm::vec2 local = transform_.position;
    glm::vec2 span = transform_.size;
    Matrix parentMatrix(1.0f);
    // Asking the parent for its rectangle and matrix cleans the ancestors first; the early return
    // in InvalidateMatrix depends on that.
    if (parent_) {
        Rect parentRect = parent_->LocalRect();
        // Size is added to the stretch between the anchors. With a parent 200 wide, anchors at 0
        // and 1 and a size of -20, the span is 180.
        span += (transform_.anchorMax - transform_.anchorMin) * parentRect.Size();
        glm::vec2 anchorPoint = transform_.anchorMin + (transform_.anchorMax - transform_.anchorMin) * transform_.pivot;
        // The anchor point is a fraction of the parent's rectangle: 0.5 in one running from -100
        // to 100 gives 0, to which the position is added.
        local += parentRect.min + parentRect.Size() * anchorPoint;
        parentMatrix = parent_->WorldMatrix();
    }
    const float radians = glm::radians(transform_.rotation.z);
    const float c = std::cos(radians), s = std::sin(radians);
    // Seen straight on, a turn about the upright axis narrows the picture and one about the level
    // axis flattens it.
    const float width = transform_.scale.x * std::cos(glm::radians(transform_.rotation.y));
    const float height = transform_.scale.y * std::cos(glm::radians(transform_.rotation.x));
    Matrix localMatrix(1.0f);
    // glm matrices are indexed by column: the x axis, the y axis, then the translation.
    localMatrix[0] = glm::vec3(c * width, s * width, 0);
    localMatrix[1] = glm::vec3(-s * height, c * height, 0);
    localMatrix[2] = glm::vec3(local, 1);
    world_ = parentMatrix * localMatrix;
    // The pivot is the local origin, so a span of 180 with a pivot of 0.5 runs from -90 to 90.
    rect_.min = -transform_.pivot * span;
    rect_.max = rect_.min + span;
    matrixDirty_ = false;
}

const Matrix& Object::WorldMatrix() const {
    if (matrixDirty_) UpdateMatrix();
    return world_;
}

glm::vec2 Object::ToWorld(glm::vec2 local) const {
    return glm::vec2(WorldMatrix() * glm::vec3(local, 1));
}

glm::vec2 Object::ToLocal(glm::vec2 world) const {
    const Matrix& matrix = WorldMatrix();
    const float det = matrix[0][0] * matrix[1][1] - matrix[1][0] * matrix[0][1];
    if (std::abs(det) < 1e-12f) return glm::vec2(0);  // scaled flat: every point maps to the pivot
    return glm::vec2(glm::inverse(matrix) * glm::vec3(world, 1));
}

glm::vec2 Object::WorldPosition() const {
    return ToWorld(glm::vec2(0));
}

// With a parent, both points are taken into its space and only their difference is added, so the
// share of the position that comes from the anchors cancels out.
void Object::SetWorldPosition(glm::vec2 position) {
    glm::vec2 current = WorldPosition();
    if (!parent_) {
        Edit().position += position - current;
        return;
    }
    glm::vec2 delta = parent_->ToLocal(position) - parent_->ToLocal(current);
    Edit().position += delta;
}

std::array<glm::vec2, 4> Object::WorldCorners() const {
    Rect rect = LocalRect();
    return {ToWorld(rect.min), ToWorld({rect.min.x, rect.max.y}), ToWorld(rect.max), ToWorld({rect.max.x, rect.min.y})};
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The target index is clamped and counts places after the object has been taken out: moving A to 1
// in A, B, C gives B, A, C.
void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    int from = SiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

// Hands ownership to the caller, or null when there is no parent. The scene pointer and activity
// stay as they were until AdoptChild updates them.
std::unique_ptr<Object> Object::Detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

// A negative index, or one at or past the end, appends.
void Object::AdoptChild(std::unique_ptr<Object> child, int index) {
    Object* adopted = child.get();
    adopted->parent_ = this;
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
    adopted->AttachToScene(scene_);
    adopted->MarkLayoutDirty();
    // Last, because component hooks may run here and should find the parent and scene in place. An
    // object moved between two active parents gets no hook calls, as its activity does not change.
    adopted->RefreshActivity(activeInHierarchy_);
}

void Object::SetParent(Object& parent, bool keepWorld) {
    // Going under itself or a descendant would make a loop cut off from the tree.
    if (&parent == this || parent.IsChildOf(*this)) return;
    // Read before Detach, while the old parent still counts. Only the position is restored
    // afterwards, not the rotation or scale seen on the canvas.
    glm::vec2 world = WorldPosition();
    std::unique_ptr<Object> self = Detach();
    if (!self) return;
    parent.AdoptChild(std::move(self));
    if (keepWorld) SetWorldPosition(world);
}

Object& Object::AddChild(std::string name) {
    auto child = std::make_unique<Object>(std::move(name));
    Object& added = *child;
    AdoptChild(std::move(child));
    return added;
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* object = parent_; object; object = object->parent_)
        if (object == &ancestor) return true;
    return false;
}

// Walks one name at a time: "../B" from A finds A's sibling B, and empty parts or "." are skipped.
// An empty path gives this object, and climbing past the top gives null.
Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current->parent_;
            if (!current) return nullptr;
            continue;
        }
        const Object* next = nullptr;
        // The first child of that name wins; one already marked for destruction is passed over, so
        // a replacement with the same name is found.
        for (const auto& child : current->children_)
            if (child->name_ == part && !child->destroyRequested_) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Object*>(current);
}

void Object::AttachToScene(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->AttachToScene(scene);
}

// The object's own flag is kept even while a parent is inactive, and takes effect when that parent
// becomes active. Without a parent the object stays inactive.
void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : false;
    RefreshActivity(parentActive);
}

void Object::SetSceneRootOpen(bool open) {
    // From here on RefreshActivity ignores this object, so its activity changes only through this
    // method.
    sceneRoot_ = true;
    activeInHierarchy_ = open;
    // A root object may move itself to the kept objects while it wakes; its siblings must still wake.
    std::vector<Ref<Object>> children;
    // Iterating over Refs copes with a hook that changes the child list; the check below skips
    // children destroyed or moved elsewhere meanwhile.
    for (const auto& child : children_) children.emplace_back(child.get());
    for (const Ref<Object>& child : children)
        if (child && child->parent_ == this) child->RefreshActivity(open);
}

void Object::RefreshActivity(bool parentActive) {
    if (sceneRoot_) return;
    const bool active = parentActive && activeSelf_ && parent_ != nullptr;
    // An unchanged result ends the walk here, so the subtree is not visited and its hooks do not
    // run twice.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    if (active) MarkLayoutDirty();
    // Components may add or remove components and children while their hooks run.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (activeInHierarchy_ != active) return;  // a hook changed activity again; that call finished the job
        if (active)
            Lifecycle::Activate(*components_[i]);
        else
            Lifecycle::Deactivate(*components_[i]);
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        // A child's hook can switch this object as well, so the check is repeated before each
        // child.
        if (activeInHierarchy_ != active) return;
        children_[i]->RefreshActivity(activeInHierarchy_);
    }
}

// The component knows its object and is in the list before its hooks run, so they can find it
// through Get. On an inactive object, activation waits for RefreshActivity.
Component& Object::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.object_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) Lifecycle::Activate(added);
    return added;
}

// Until this runs, a marked component still counts in ComponentCount, although Get, GetAll and the
// child searches pass it over.
void Object::RemoveDestroyedComponents() {
    std::erase_if(components_, [](const auto& component) { return component->destroyRequested_; });
}

}  // namespace engine
