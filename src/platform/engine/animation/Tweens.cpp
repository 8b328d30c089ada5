/*
 * Holds the tweens in one list and steps them once a frame. A Tween handle carries just an id,
 * which Find looks up, so the setters of a handle whose tween has ended do nothing. Entries are
 * first marked dead and later erased by Compact, which waits while a step is running, because Step
 * walks the list by index and holds a raw pointer to the current entry.
 */
#include "Tweens.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr float kEndTolerance = 1e-6f;  // so that eighteen frames of 1/60 s make a 0.3 s tween
constexpr size_t kInitialCapacity = 256;

}  // namespace

struct Tweens::Entry {
    uint64_t id = 0;
    std::shared_ptr<Life> owner;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    float duration = kMinDuration;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::Out;
    bool realTime = false;
    bool dead = false;
    uint64_t bornFrame = 0;
};

namespace {

// Entries are boxed so that callbacks may start tweens while the list is being stepped.
std::vector<std::unique_ptr<Tweens::Entry>> entries;
// Ids count from 1, so the 0 of a default handle matches no tween.
uint64_t lastId = 0;
int stepping = 0;

void Compact() {
    if (stepping > 0) return;
    std::erase_if(entries, [](const auto& entry) { return entry->dead; });
}

bool OwnerAlive(const Tweens::Entry& entry) {
    return entry.owner && entry.owner->alive;
}

// Delivers the end value and the completion callback, once.
void Finish(Tweens::Entry& entry) {
    // Marked dead before the callbacks run, so that a Kill on this tween from inside them finds
    // nothing and cannot finish it twice.
    entry.dead = true;
    entry.apply(Evaluate(entry.ease, 1));
    // The owner is tested again, since apply may have ended its life.
    if (entry.onComplete && OwnerAlive(entry)) entry.onComplete();
}

void Advance(Tweens::Entry& entry) {
    if (entry.dead) return;
    if (!OwnerAlive(entry)) {
        entry.dead = true;
        return;
    }
    if (entry.bornFrame == Time::Frame()) return;  // a tween first moves in the frame after it was made
    entry.elapsed += entry.realTime ? Time::UnscaledDelta() : Time::Delta();
    // With a delay of 0.2 and a duration of 0.3, an elapsed time of 0.35 gives 0.15 here, so the
    // ease is evaluated at 0.5. During the delay apply is not called at all.
    const float running = entry.elapsed - entry.delay;
    if (running < 0) return;
    if (running >= entry.duration - kEndTolerance) {
        Finish(entry);
        return;
    }
    entry.apply(Evaluate(entry.ease, running / entry.duration));
}

}  // namespace

bool Tween::Active() const {
    const Tweens::Entry* entry = Tweens::Find(id_);
    return entry && OwnerAlive(*entry);
}

void Tween::Kill(bool complete) {
    Tweens::Entry* entry = Tweens::Find(id_);
    if (!entry) return;
    if (complete && OwnerAlive(*entry)) {
        Lifecycle::Guard(nullptr, "tween", [entry] { Finish(*entry); });
    }
    entry->dead = true;
    Compact();
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* entry = Tweens::Find(id_)) entry->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* entry = Tweens::Find(id_)) entry->ease = ease;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (auto* entry = Tweens::Find(id_)) entry->realTime = realTime;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* entry = Tweens::Find(id_)) entry->onComplete = std::move(callback);
    return *this;
}

void Tweens::Install() {
    entries.reserve(kInitialCapacity);
    Engine::AddStep(Phase::Update, "tweens", &Tweens::Step);
}

Tween Tweens::Add(const Living& owner, std::function<void(float)> apply, float duration, Ease ease) {
    auto entry = std::make_unique<Entry>();
    entry->id = ++lastId;
    entry->owner = owner.LifeFlag();
    entry->apply = std::move(apply);
    entry->duration = std::max(kMinDuration, duration);
    entry->ease = ease;
    entry->bornFrame = Time::Frame();
    entries.push_back(std::move(entry));
    return Tween(lastId);
}

void Tweens::KillAll(const Living& owner, bool complete) {
    // The ids are gathered first because Kill may erase entries and its callbacks may add some,
    // either of which would upset a loop over the list.
    std::vector<uint64_t> ids;
    for (const auto& entry : entries)
        if (!entry->dead && entry->owner == owner.LifeFlag()) ids.push_back(entry->id);
    for (uint64_t id : ids) Tween(id).Kill(complete);
}

size_t Tweens::Count() {
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(),
                                             [](const auto& entry) { return !entry->dead && OwnerAlive(*entry); }));
}

void Tweens::Step() {
    ++stepping;
    // The count is taken first, so tweens added by a callback wait at the end of the list for the
    // next step.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* entry = entries[i].get();
        // Stays false when Advance leaves by an exception, as the line that sets it is then never
        // reached.
        bool stepped = false;
        Lifecycle::Guard(nullptr, "tween", [entry, &stepped] {
            Advance(*entry);
            stepped = true;
        });
        if (!stepped) entry->dead = true;  // a tween that threw would throw every frame
    }
    --stepping;
    Compact();
}

void Tweens::Clear() {
    entries.clear();
}

Tweens::Entry* Tweens::Find(uint64_t id) {
    for (const auto& entry : entries)
        if (entry->id == id && !entry->dead) return entry.get();
    return nullptr;
}

}  // namespace engine
