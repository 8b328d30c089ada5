/*
 * Finds the controllers affected by changed objects and runs them from the deepest up, repeating
 * while their work causes more changes. Run compares the object system's change counter with the
 * value it last saw, and RunPass collects, sorts and applies. SizesOf and MeasureText answer what
 * an object or a text asks for. The counter value and the text measurer are shared by the whole
 * program until Reset.
 */
#include "Layout.h"

#include <algorithm>
#include <cmath>

#include "LayoutElement.h"
#include "LayoutGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"

namespace engine {

namespace {

// Placing can move what it placed (a fitted child resizes its parent's group), so a change may
// take several passes to settle; a layout that never settles stops here.
constexpr int kMaxPasses = 4;
// The change counter as read just before the latest pass. `everRun` is needed beside it so that
// the first run does a pass whatever the counter says.
uint64_t settledAt = 0;
bool everRun = false;
Layout::TextMeasurer textMeasurer;

struct Pending {
    int depth = 0;
    // Held as a Ref because an earlier controller in the same pass may destroy this one.
    Ref<LayoutController> controller;
};

void AddControllers(Object& object, int depth, std::vector<Pending>& pending) {
    for (auto* controller : object.GetAll<LayoutController>()) pending.push_back({depth, controller});
}

// A changed object may change what its ancestors ask for, as far up as sizes follow content.
void AddAncestors(Object& object, int depth, std::vector<Pending>& pending) {
    Object* parent = object.Parent();
    for (int level = depth - 1; parent; --level, parent = parent->Parent()) {
        // The parent's controllers are added before the test below, so the nearest ancestor is
        // always included even when the climb stops there.
        AddControllers(*parent, level, pending);
        const bool sizedByContent = parent->Get<LayoutController>() != nullptr;
        const bool placedByGroup = parent->Parent() && parent->Parent()->Get<LayoutGroup>();
        if (!sizedByContent && !placedByGroup) break;
    }
}

void CollectDirty(Object& object, int depth, bool underChange, std::vector<Pending>& pending) {
    // An inactive object keeps its mark, so the change is picked up once it is active.
    if (!object.ActiveInHierarchy()) return;
    const bool changed = object.LayoutDirty();
    if (changed) {
        // Cleared before any controller runs, so that a change made during the pass marks the
        // object afresh for the next one.
        object.ClearLayoutDirty();
        AddAncestors(object, depth, pending);
    }
    // A change reaches every active descendant, since their placement may depend on the changed
    // object; unchanged branches are still searched for marks of their own.
    if (changed || underChange) AddControllers(object, depth, pending);
    for (size_t i = 0; i < object.ChildCount(); ++i)
        CollectDirty(object.Child(i), depth + 1, changed || underChange, pending);
}

void RunPass() {
    std::vector<Pending> pending;
    if (Scene* active = Scenes::Active()) CollectDirty(active->Root(), 0, false, pending);
    CollectDirty(Scenes::Persistent().Root(), 0, false, pending);
    // Deepest first, so that content is sized before what holds it; fitters before groups.
    std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
        // A group and a fitter at depth 3 and a fitter at depth 2 run as fitter 3, group 3, fitter
        // 2. Equal entries keep the order in which they were collected.
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.controller->LayoutOrder() < b.controller->LayoutOrder();
    });
    std::vector<LayoutController*> done;
    for (auto& entry : pending) {
        LayoutController* controller = entry.controller.Get();
        if (!controller || !controller->ActiveAndEnabled()) continue;
        // Several changed children can each add the same ancestor; it runs once a pass, and its
        // own changes wait for the next pass.
        if (std::find(done.begin(), done.end(), controller) != done.end()) continue;
        done.push_back(controller);
        Lifecycle::Guard(&controller->GetObject(), "ApplyLayout", [controller] { controller->ApplyLayout(); });
    }
}

}  // namespace

void Layout::Install() {
    Engine::AddStep(Phase::Layout, "Layout", [] { Run(); });
}

void Layout::Run() {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (everRun && Object::LayoutChanges() == settledAt) return;
        everRun = true;
        // Read before the pass, so changes made by the pass itself show as a difference. If the
        // counter goes from 7 to 9 in the first pass, a second runs; if that changes nothing, the
        // third check returns. After the last allowed pass, any remaining difference is taken up
        // by the next Run.
        settledAt = Object::LayoutChanges();
        RunPass();
    }
}

LayoutSizes Layout::SizesOf(const Object& object) {
    LayoutSizes sizes;
    const auto* group = object.Get<LayoutGroup>();
    const auto* text = object.Get<Text>();
    if (group && group->Enabled()) {
        sizes = group->Sizes();
    } else if (text && text->Enabled()) {
        // Its width unwrapped, so that a box that fits it can grow; its height as wrapped now.
        const float width = object.LocalRect().Size().x;
        // A text that wraps to two lines in a box 200 wide but needs 300 on one line asks for 300
        // by the height of two lines. Its minimum stays 0.
        sizes.preferred = {MeasureText(*text, 0).x, MeasureText(*text, width).y};
    } else {
        // Without content to measure, the current size is also the minimum.
        sizes.preferred = sizes.min = object.LocalRect().Size();
    }
    const auto* element = object.Get<LayoutElement>();
    if (!element || !element->Enabled()) return sizes;
    for (int axis = 0; axis < 2; ++axis) {
        if (element->minSize[axis] >= 0) sizes.min[axis] = element->minSize[axis];
        if (element->preferredSize[axis] >= 0) sizes.preferred[axis] = element->preferredSize[axis];
        if (element->flexibleSize[axis] >= 0) sizes.flexible[axis] = element->flexibleSize[axis];
        // Keeps preferred from falling below the minimum: a minimum of 120 with a preferred size
        // of 80 gives 120.
        sizes.preferred[axis] = std::max(sizes.preferred[axis], sizes.min[axis]);
    }
    return sizes;
}

void Layout::SetTextMeasurer(TextMeasurer measurer) {
    textMeasurer = std::move(measurer);
}

glm::vec2 Layout::MeasureText(const Text& text, float maxWidth) {
    return MeasureText(text.text, text, maxWidth);
}

glm::vec2 Layout::MeasureText(std::string_view content, const Text& text, float maxWidth) {
    // A set measurer answers for everything, the empty text included.
    if (textMeasurer) return textMeasurer(content, text, maxWidth);
    if (content.empty()) return glm::vec2(0);
    TextStyle style;
    style.fontSize = text.fontSize;
    style.minFontSize = text.minFontSize;
    style.wrap = text.wrap;
    style.shrinkToFit = false;  // the natural size, not what a small box would shrink it to
    style.weight = text.weight;
    style.outlineWidth = text.outlineWidth;
    style.language = Localization::CurrentCode();
    style.rightToLeft = Localization::IsRightToLeft();
    // A width of 0 stands for no limit, used when the text does not wrap or the caller gives none.
    const glm::vec2 box(text.wrap && maxWidth > 0 ? maxWidth : 0, 0);
    return TextLayout(std::string(content), style, box).Measure().extent;
}

void Layout::Reset() {
    settledAt = 0;
    everRun = false;
    textMeasurer = nullptr;
}

void LayoutController::OnDisable() {
    // The parent is marked because an object that has gone inactive is passed over when changes
    // are collected.
    if (Object* parent = GetObject().Parent()) parent->MarkLayoutDirty();
}

void SetAnchorsIfChanged(Object& object, glm::vec2 anchorMin, glm::vec2 anchorMax) {
    const Transform& current = object.GetTransform();
    if (current.anchorMin == anchorMin && current.anchorMax == anchorMax) return;
    Transform& transform = object.Edit();
    transform.anchorMin = anchorMin;
    transform.anchorMax = anchorMax;
}

void SetSizeIfChanged(Object& object, glm::vec2 size) {
    if (object.GetTransform().size != size) object.SetSize(size);
}

void SetPositionIfChanged(Object& object, glm::vec2 position) {
    if (object.GetTransform().position != position) object.SetPosition(position);
}

}  // namespace engine
