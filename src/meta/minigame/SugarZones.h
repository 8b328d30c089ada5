#pragma once
// The places a thrown cube can reach: the tea glass that scores it, the mouth beside the glass
// that almost caught it, the edges where it leaves play, and the solid things it knocks.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/ContactHandler.h"

namespace meta {

class MiniGameManager;

// Whether a contact is with a live cube still in play: a body tagged as a cube.
bool IsSugarInPlay(const engine::Contact2D& contact);

// Sits beside the glass and chomps at a cube that passes close by.
class EatZone : public engine::Component, public engine::ContactHandler {
public:
    static void Describe(engine::Fields<EatZone>& fields);

    engine::Routine ChangeIdleImage();
    // Stops the chomp where it stands.
    void StopChomp();
    void OnTriggerEnter(const engine::Contact2D& contact) override;

    std::vector<engine::SpriteName> idleSprites;
    float idleImageChangeSpeed = 0.1f;

private:
    engine::RoutineHandle chomp;
};

// The inside of the tea glass: a cube that drops in adds one sugar to the saved bank at once.
class ScoreCounter : public engine::Component, public engine::ContactHandler {
public:
    static constexpr float kPraiseSeconds = 1;
    static constexpr float kParticleSeconds = 0.3f;
    static constexpr std::array<std::string_view, 4> kPraiseTerms = {"Perfect!", "Amazing!", "Great!", "Excellent!"};

    static void Describe(engine::Fields<ScoreCounter>& fields);

    engine::Routine ChangeTeaImage();
    engine::Routine PlayScoreTextAnimation();
    static std::string GetMessage(std::string_view messageKey);
    void StartParticle();
    void OnTriggerEnter(const engine::Contact2D& contact) override;

    int goalSNumber = 5;
    engine::Ref<MiniGameManager> gm;
    int goalSugar = 0;
    int diamondScoreWithSuccesfullSugar = 0;
    engine::TemplateName particleEffect1;
    engine::TemplateName particleEffect2;
    engine::Ref<engine::Object> particleEffectPosition1;
    engine::Ref<engine::Object> particleEffectPosition2;
    int particleFrame = 120;
    float teaImageChangeSpeed = 0.1f;
    std::vector<engine::SpriteName> teaImages;
    engine::Ref<engine::Object> teaImage;
    engine::Ref<engine::Object> scoreAnimationText;
    engine::Ref<EatZone> eatZone;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void SpawnParticle(const engine::TemplateName& particle, const engine::Object& at, glm::vec2 to);
};

// Round the field: a cube that reaches it leaves play without scoring.
class Destroyer : public engine::Component, public engine::ContactHandler {
public:
    static void Describe(engine::Fields<Destroyer>&) {}
    void OnTriggerEnter(const engine::Contact2D& contact) override;

    engine::Ref<MiniGameManager> gm;

protected:
    void Awake() override;
};

// On the table and the glass: the table sounds a cube's fall; the glass takes the cube along.
class SugarHitSounds : public engine::Component, public engine::ContactHandler {
public:
    static void Describe(engine::Fields<SugarHitSounds>& fields) {
        fields("sugarInTeaPoint", &SugarHitSounds::sugarInTeaPoint);
    }
    void OnCollisionEnter(const engine::Contact2D& contact) override;

    engine::Ref<engine::Object> sugarInTeaPoint;
};

}  // namespace meta
