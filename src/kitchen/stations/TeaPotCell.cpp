/*
 * Moves a pot aside when a preparation starts and back when it ends. TeaItem passes both moments
 * of its preparation to its station, and TeaPotCell lets each through once by means of
 * cellAnimState. The home pose stored in Awake is the base for the moves and for the reset when
 * the station is emptied.
 */
#include "TeaPotCell.h"

#include "engine/core/Object.h"

namespace kitchen {

using shell::QuorvexLerpLikePro;

ENGINE_TYPE(TeaPotCell);
ENGINE_TYPE(TeaItem);

void TeaPotCell::Describe(engine::Fields<TeaPotCell>& fields) {
    fields.Inherit<PreparedItemCell>();
    fields("TeaPotObjectTransform", &TeaPotCell::TeaPotObjectTransform);
    fields("amountToMoveXAxis", &TeaPotCell::amountToMoveXAxis)("amountToMoveYAxis", &TeaPotCell::amountToMoveYAxis);
    fields("rotationVal", &TeaPotCell::rotationVal);
}

void TeaPotCell::Awake() {
    PreparedItemCell::Awake();
    // Without an assigned pot, a child named kPotName is looked up under the parent of the
    // station's root. If none is found the reference stays empty and the pot code is skipped.
    if (!TeaPotObjectTransform) {
        auto* root = RootTransform();
        auto* around = root ? root->Parent() : nullptr;
        if (around) TeaPotObjectTransform = around->Find(kPotName);
    }
    if (!TeaPotObjectTransform) return;
    // The home pose is read once, before any move. Read later, it could take in a pot that is
    // already moved out.
    initialPos = TeaPotObjectTransform->GetTransform().position;
    initialRot = QuorvexLerpLikePro::FromEulerDegrees(TeaPotObjectTransform->GetTransform().rotation);
}

glm::vec2 TeaPotCell::Offset() const {
    return {static_cast<float>(amountToMoveXAxis), static_cast<float>(amountToMoveYAxis)};
}

void TeaPotCell::CellAnimationForPreparedItem(bool isStart) {
    PreparedItemCell::CellAnimationForPreparedItem(isStart);
    // The phase runs StartDeactive, StartActive, EndDeactive, EndActive and back to StartDeactive.
    // A second start finds EndDeactive and a second end finds StartDeactive, so repeats fall out
    // below.
    const bool goOut = isStart && cellAnimState == CellAnimState::StartDeactive;
    const bool goHome = !isStart && cellAnimState == CellAnimState::EndDeactive;
    if (!goOut && !goHome) return;
    cellAnimState = goOut ? CellAnimState::StartActive : CellAnimState::EndActive;
    if (engine::Ref<engine::Object> pot = TeaPotObjectTransform) {
        // With the default offset of (110, 0), a pot at home on (300, 40) goes to (410, 40) and
        // later returns from there.
        const glm::vec3 from(goOut ? initialPos : initialPos + Offset(), 0);
        const glm::vec3 to(goOut ? initialPos + Offset() : initialPos, 0);
        // The routine outlives this call, so it holds its own reference and tests it at each step
        // in case the pot has gone.
        StartRoutine(QuorvexLerpLikePro::LerpIEnumerator(kMoveSeconds, from, to, [pot](glm::vec3 position) {
            if (pot) pot->SetPosition(glm::vec2(position));
        }));
        const auto start = goOut ? initialRot : QuorvexLerpLikePro::FromEulerDegrees(pot->GetTransform().rotation);
        const glm::vec3 tilt(0, 0, goOut ? -rotationVal : rotationVal);
        StartRoutine(QuorvexLerpLikePro::LerpIEnumerator(kMoveSeconds, start, tilt, [pot](shell::Quaternion rotation) {
            if (pot) pot->Edit().rotation = QuorvexLerpLikePro::EulerDegrees(rotation);
        }));
    }
    // The phase moves on at once; the pot's move takes about a frame.
    cellAnimState = goOut ? CellAnimState::EndDeactive : CellAnimState::StartDeactive;
}

void TeaPotCell::Flushed() {
    PreparedItemCell::Flushed();
    ResetToBaseTransform();
}

void TeaPotCell::ResetToBaseTransform() {
    if (!TeaPotObjectTransform) return;
    // The pose is set directly, with no animation.
    TeaPotObjectTransform->SetPosition(initialPos);
    TeaPotObjectTransform->Edit().rotation = QuorvexLerpLikePro::EulerDegrees(initialRot);
}

void TeaItem::Describe(engine::Fields<TeaItem>& fields) {
    fields.Inherit<PreparedItem>();
}

void TeaItem::BeforePreparationJobs() {
    PreparedItem::BeforePreparationJobs();
    if (auto* station = Station()) station->CellAnimationForPreparedItem(true);
}

void TeaItem::SetItemAsPrepared() {
    PreparedItem::SetItemAsPrepared();
    if (auto* station = Station()) station->CellAnimationForPreparedItem(false);
}

}  // namespace kitchen
