/*
 * Handles what happens when a cube touches the mouth, the glass, the edge of the field or a solid
 * prop. Each zone filters contacts by the sugar tag and skips cubes already marked for
 * destruction. The mouth starts a chomp that the glass cuts short when the cube drops in. The
 * glass then banks the sugar, updates the counts on the shared MiniGameManager and destroys the
 * cube, while the outer edge destroys it without touching those counts.
 */
#include "SugarZones.h"

#include "MiniGameManager.h"
#include "data/save/SaveManager.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "shell/sound/SoundManagerWwise.h"

namespace meta {

ENGINE_TYPE(EatZone);
ENGINE_TYPE(ScoreCounter);
ENGINE_TYPE(Destroyer);
ENGINE_TYPE(SugarHitSounds);

using shell::SoundManagerWwise;

namespace {

// Looked up among the children of the glass's parent, so the scene object must carry exactly this
// name.
constexpr const char* kEatZoneName = "EatZone";
constexpr const char* kTableTag = "Table";
constexpr const char* kCupTag = "Cup";
constexpr const char* kUntagged = "Untagged";

void ShowSprite(engine::Object& object, const engine::SpriteName& sprite) {
    if (auto* image = object.Get<engine::Image>()) image->SetSprite(sprite.value);
}

}  // namespace

// The tag is what keeps a cube in play: once it is changed, zones using this test ignore the cube
// even while its object still exists.
bool IsSugarInPlay(const engine::Contact2D& contact) {
    return contact.object && contact.object->Tag() == MiniGameManager::kSugarTag &&
           contact.object->Get<engine::Rigidbody2D>() && !contact.object->DestroyRequested();
}

void EatZone::Describe(engine::Fields<EatZone>& fields) {
    fields("idleSprites", &EatZone::idleSprites)("idleImageChangeSpeed", &EatZone::idleImageChangeSpeed);
}

void EatZone::OnTriggerEnter(const engine::Contact2D& contact) {
    if (!IsSugarInPlay(contact)) return;
    PlayMiniGameSound(SoundManagerWwise::MG_FoodNearMiss);
    // The handle is kept so that ScoreCounter can stop the animation through StopChomp.
    chomp = StartRoutine(ChangeIdleImage());
}

void EatZone::StopChomp() {
    chomp.Stop();
}

// Climbs from this object through its parents to the nearest one with an Image and animates that.
// With the default 0.1 seconds per frame, the three sprites take 0.3 seconds before the first one
// returns. Fewer than three sprites, or no Image on the way up, means no animation.
engine::Routine EatZone::ChangeIdleImage() {
    engine::Object* face = &GetObject();
    while (face && !face->Get<engine::Image>()) face = face->Parent();
    if (!face || idleSprites.size() < 3) co_return;
    for (size_t frame : {0u, 1u, 2u}) {
        ShowSprite(*face, idleSprites[frame]);
        co_await engine::Seconds(idleImageChangeSpeed);
    }
    ShowSprite(*face, idleSprites[0]);
}

void ScoreCounter::Describe(engine::Fields<ScoreCounter>& fields) {
    fields("goalSNumber", &ScoreCounter::goalSNumber)("goalSugar", &ScoreCounter::goalSugar)(
        "diamondScoreWithSuccesfullSugar", &ScoreCounter::diamondScoreWithSuccesfullSugar)(
        "particleEffect1", &ScoreCounter::particleEffect1)("particleEffect2", &ScoreCounter::particleEffect2)(
        "particleEffectPosition1", &ScoreCounter::particleEffectPosition1)("particleEffectPosition2",
                                                                           &ScoreCounter::particleEffectPosition2)(
        "particleFrame", &ScoreCounter::particleFrame)("teaImageChangeSpeed", &ScoreCounter::teaImageChangeSpeed)(
        "teaImages", &ScoreCounter::teaImages)("teaImage", &ScoreCounter::teaImage)("scoreAnimationText",
                                                                                    &ScoreCounter::scoreAnimationText);
    fields.Call("StartParticle", &ScoreCounter::StartParticle);
}

void ScoreCounter::OnEnable() {
    goalSNumber = MiniGameManager::kSugarsPerGame;
    gm = GetObject().FindInParents<MiniGameManager>();
    // Cleared first, so a failed lookup leaves no zone from an earlier enable.
    eatZone = nullptr;
    if (auto* parent = GetObject().Parent())
        if (auto* zone = parent->Find(kEatZoneName)) eatZone = zone->Get<EatZone>();
}

// Replaces the default count from OnEnable with the manager's current goal; without a manager the
// default stays.
void ScoreCounter::Start() {
    if (!gm) return;
    goalSugar = gm->goalSugarNumber;
    goalSNumber = gm->goalSugarNumber;
}

// Scores one cube. With a goal of 5 and a score of 0, the manager ends up with a goal of 4 and a
// score of 1. The saved sugar count grows here too, even when no manager was found.
void ScoreCounter::OnTriggerEnter(const engine::Contact2D& contact) {
    if (!IsSugarInPlay(contact)) return;
    PlayMiniGameSound(SoundManagerWwise::MG_Applause);
    PlayMiniGameSound(SoundManagerWwise::MG_CreatureEat);
    if (eatZone) eatZone->StopChomp();
    StartRoutine(ChangeTeaImage());
    StartRoutine(PlayScoreTextAnimation());
    data::SaveManager::IncreaseSugarCount(1);
    --goalSNumber;
    // Dropping the tag makes IsSugarInPlay reject any further contact, so the same cube cannot
    // score twice.
    contact.object->SetTag(kUntagged);
    if (gm) {
        gm->inScoreZone = true;
        gm->goalSugarNumber = goalSNumber;
        ++gm->sugarScore;
    }
    engine::Destroy(*contact.object);
}

engine::Routine ScoreCounter::ChangeTeaImage() {
    if (!teaImage || teaImages.size() < 4) co_return;
    for (size_t frame = 0; frame < 4; ++frame) {
        ShowSprite(*teaImage, teaImages[frame]);
        // No wait follows the last frame, so four pictures take three intervals and the fourth
        // stays on show.
        if (frame < 3) co_await engine::Seconds(teaImageChangeSpeed);
    }
}

// Right-to-left languages need the translated text rearranged before it is displayed.
std::string ScoreCounter::GetMessage(std::string_view messageKey) {
    std::string text = engine::Localization::Translate(messageKey);
    if (engine::Localization::IsRightToLeft()) return engine::Localization::FixRightToLeft(text);
    return text;
}

engine::Routine ScoreCounter::PlayScoreTextAnimation() {
    if (!scoreAnimationText) co_return;
    // The praise words double as localization keys, so changing one also changes the term that is
    // looked up.
    const auto pick = static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(kPraiseTerms.size())));
    scoreAnimationText->SetActive(true);
    if (scoreAnimationText->ChildCount() > 0)
        if (auto* text = scoreAnimationText->Child(0).Get<engine::Text>())
            text->SetText(GetMessage(kPraiseTerms[pick]));
    co_await engine::Seconds(kPraiseSeconds);
    // Tested again because the object may have gone during the wait.
    if (scoreAnimationText) scoreAnimationText->SetActive(false);
}

// Sends the two effects up and apart: from markers at (3, 2) and (6, 2) they travel to (2, 3) and
// (7, 3). A missing marker skips only its own effect.
void ScoreCounter::StartParticle() {
    if (particleEffectPosition1) {
        const glm::vec2 at = particleEffectPosition1->WorldPosition();
        SpawnParticle(particleEffect1, *particleEffectPosition1, {at.x - 1, at.y + 1});
    }
    if (particleEffectPosition2) {
        const glm::vec2 at = particleEffectPosition2->WorldPosition();
        SpawnParticle(particleEffect2, *particleEffectPosition2, {at.x + 1, at.y + 1});
    }
}

// The effect is created under the marker's parent, so a marker without one spawns nothing, and
// neither does an empty template name.
void ScoreCounter::SpawnParticle(const engine::TemplateName& particle, const engine::Object& at, glm::vec2 to) {
    if (particle.value.empty() || !at.Parent()) return;
    engine::Object& spawned =
        engine::SceneFiles::Instantiate(engine::SceneFiles::RequireTemplate(particle.value), *at.Parent());
    spawned.SetWorldPosition(at.WorldPosition());
    // The callback holds a Ref rather than the bare object, so it can check that the effect still
    // exists when the tween ends.
    engine::Ref<engine::Object> moving(spawned);
    TweenWorldPosition(spawned, spawned, to, kParticleSeconds).OnComplete([moving] {
        if (moving) engine::Destroy(*moving);
    });
}

void Destroyer::Awake() {
    gm = GetObject().FindInParents<MiniGameManager>();
}

void Destroyer::OnTriggerEnter(const engine::Contact2D& contact) {
    if (!contact.object || contact.object->Tag() != MiniGameManager::kSugarTag || contact.object->DestroyRequested())
        return;
    // The trail is moved out before the cube is destroyed; left as its child, it would go with it.
    if (gm && gm->SugarTrailParent)
        if (auto* trail = MiniGameManager::TrailOf(*contact.object)) trail->SetParent(*gm->SugarTrailParent, true);
    engine::Destroy(*contact.object);
}

// The tag of the object that was hit picks the reaction: a table plays the floor sound, while a
// cup makes the cube a child of sugarInTeaPoint, if that is set.
void SugarHitSounds::OnCollisionEnter(const engine::Contact2D& contact) {
    if (!IsSugarInPlay(contact)) return;
    if (GetObject().Tag() == kTableTag) PlayMiniGameSound(SoundManagerWwise::MG_FoodOnFloor);
    if (GetObject().Tag() == kCupTag && sugarInTeaPoint) contact.object->SetParent(*sugarInTeaPoint, true);
}

}  // namespace meta
