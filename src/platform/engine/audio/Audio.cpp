#include "Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "SoundDecoder.h"
#include "engine/assets/Assets.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMixerChannels = 24;
constexpr int kMusicChannels[2] = {0, 1};  // reserved, so that effects never take them
constexpr int kEffectsGroup = 1;
constexpr int kOrphanFadeMs = 100;  // a loop whose emitter went fades out this quickly

struct Playing {
    PlayingId id = 0;
    const SoundEvent* event = nullptr;
    std::string file;
    int channel = -1;  // none until its samples are decoded and it starts
    bool onEmitter = false;
    Ref<Object> emitter;
    bool stopping = false;
    // Held on its own, apart from the pause of everything.
    bool held = false;
    // Fades run on the engine's real clock, so that they follow a virtual one too.
    float gain = 1;
    float fadeFrom = 1, fadeTo = 1;
    double fadeStart = 0;
    float fadeLength = 0;
};

struct EmitterSwitches {
    Ref<Object> object;
    std::map<std::string, std::string, std::less<>> values;
};

struct AudioState {
    bool open = false;
    bool silenceSaid = false;
    std::optional<SoundBank> bank;
    uint32_t bankId = 0;
    std::unique_ptr<SoundDecoder> decoder;  // while the device is open
    std::vector<Playing> playing;
    std::map<std::string, std::string, std::less<>> globalSwitches;
    std::map<const Object*, EmitterSwitches> emitterSwitches;
    std::map<std::string, float, std::less<>> parameters;
    float master = 1;
    bool userPaused = false;
    bool suspended = false;
    PlayingId nextId = 1;
    int musicSlot = 0;
    int pausedNotice = 0;
};

AudioState state;

// A 32-bit FNV-1a hash of a name, never 0.
uint32_t NameId(std::string_view name) {
    constexpr uint32_t kOffset = 2166136261u;
    constexpr uint32_t kPrime = 16777619u;
    uint32_t hash = kOffset;
    for (unsigned char c : name) hash = (hash ^ c) * kPrime;
    return hash ? hash : 1;
}

bool GoSilent(std::string_view why) {
    if (!state.silenceSaid) Log::Info("Audio: no sound device ({}); the game runs silently", why);
    state.silenceSaid = true;
    return false;
}

bool IsMusicChannel(int channel) {
    return channel == kMusicChannels[0] || channel == kMusicChannels[1];
}

bool Started(const Playing& sound) {
    return sound.channel >= 0;
}

void ApplyVolume(const Playing& sound) {
    if (!Started(sound)) return;
    const float level = sound.event->volume * Audio::BusVolume(sound.event->bus) * state.master * sound.gain;
    Mix_Volume(sound.channel, static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void RefreshVolumes() {
    if (!state.open) return;
    for (const auto& sound : state.playing) ApplyVolume(sound);
}

void StartFade(Playing& sound, float to, int ms) {
    sound.fadeFrom = sound.gain;
    sound.fadeTo = to;
    sound.fadeStart = Time::RealNow();
    sound.fadeLength = static_cast<float>(ms) / 1000.0f;
}

// Moves a fade on along a sine curve; true when the sound has faded out and should go.
bool StepFade(Playing& sound) {
    if (sound.fadeLength <= 0) return false;
    const float t = std::clamp(static_cast<float>(Time::RealNow() - sound.fadeStart) / sound.fadeLength, 0.0f, 1.0f);
    const float eased = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
    sound.gain = sound.fadeFrom + (sound.fadeTo - sound.fadeFrom) * eased;
    ApplyVolume(sound);
    if (t < 1) return false;
    sound.fadeLength = 0;
    if (sound.held && !sound.stopping && Started(sound)) Mix_Pause(sound.channel);
    return sound.stopping && sound.fadeTo <= 0;
}

// Fades a sound out and lets it go, or halts it at once.
void FadeOut(Playing& sound, int ms) {
    sound.stopping = true;
    if (!Started(sound)) return;
    if (ms > 0) {
        StartFade(sound, 0, ms);
        return;
    }
    Mix_HaltChannel(sound.channel);
}

void ApplyPause() {
    if (!state.open) return;
    if (state.userPaused || state.suspended) {
        Mix_Pause(-1);
        return;
    }
    Mix_Resume(-1);
    // Sounds held on their own stay held, unless they are still fading out towards it.
    for (const auto& sound : state.playing)
        if (sound.held && sound.fadeLength <= 0 && Started(sound)) Mix_Pause(sound.channel);
}

void ForgetChannel(int channel) {
    std::erase_if(state.playing, [&](const Playing& sound) { return sound.channel == channel; });
}

// Effects are decoded ahead, when the bank loads, so that they start on the frame they are
// posted; one posted before the worker reached it is decoded at once, being short. Music waits
// for its samples (see StartWaiting). A file that cannot be decoded is said once and stays silent.
Mix_Chunk* EffectChunk(const std::string& file) {
    if (Mix_Chunk* chunk = state.decoder->Ready(file)) return chunk;
    if (state.decoder->Failed(file)) return nullptr;
    return state.decoder->DecodeNow(file);
}

// Decodes every effect of the bank on the worker, the interface's first.
void DecodeEffectsAhead() {
    if (!state.decoder || !state.bank) return;
    for (const Bus bus : {Bus::Ui, Bus::Sfx})
        for (const auto& event : state.bank->Events())
            if (event.bus == bus)
                for (const auto& soundCase : event.cases)
                    for (const auto& file : soundCase.files) state.decoder->Request(file);
}

// Music alternates between two channels, so that the old piece can fade out under the new one.
int TakeMusicChannel(const SoundEvent& event) {
    for (auto& sound : state.playing)
        if (IsMusicChannel(sound.channel) && !sound.stopping) FadeOut(sound, event.fadeInMs);
    state.musicSlot = 1 - state.musicSlot;
    const int channel = kMusicChannels[state.musicSlot];
    Mix_HaltChannel(channel);
    ForgetChannel(channel);
    return channel;
}

// A free effects channel, or the oldest one's when all are busy.
int TakeEffectChannel() {
    int channel = Mix_GroupAvailable(kEffectsGroup);
    if (channel >= 0) return channel;
    // Sounds are listed in the order they started (the mixer's own clock is too coarse to tell).
    auto oldest = std::find_if(state.playing.begin(), state.playing.end(),
                               [](const Playing& sound) { return Started(sound) && !IsMusicChannel(sound.channel); });
    channel = oldest != state.playing.end() ? oldest->channel : Mix_GroupOldest(kEffectsGroup);
    Mix_HaltChannel(channel);
    ForgetChannel(channel);
    return channel;
}

// Puts a sound on a channel with its chunk; false when the mixer refuses it.
bool Begin(Playing& sound, Mix_Chunk* chunk) {
    const SoundEvent& event = *sound.event;
    sound.channel = event.bus == Bus::Music ? TakeMusicChannel(event) : TakeEffectChannel();
    if (event.fadeInMs > 0) {
        sound.gain = 0;
        StartFade(sound, 1, event.fadeInMs);
    }
    ApplyVolume(sound);
    if (Mix_PlayChannel(sound.channel, chunk, event.loop ? -1 : 0) < 0) {
        Log::Warning("Audio: \"{}\" did not play: {}", event.name, Mix_GetError());
        return false;
    }
    if (state.userPaused || state.suspended || sound.held) Mix_Pause(sound.channel);
    return true;
}

Playing MakePlaying(PlayingId id, const SoundEvent& event, const std::string& file, const Object* emitter) {
    Playing sound;
    sound.id = id;
    sound.event = &event;
    sound.file = file;
    sound.onEmitter = emitter != nullptr;
    sound.emitter = const_cast<Object*>(emitter);
    return sound;
}

void Start(PlayingId id, const SoundEvent& event, const std::string& file, const Object* emitter) {
    Playing sound = MakePlaying(id, event, file, emitter);
    if (event.bus == Bus::Music) {
        // A piece of music plays once its samples are decoded, a few frames later at most; it
        // counts as playing meanwhile, and stops and holds like any other sound. Pieces start in
        // the order they were posted, so one ready at once still waits behind one that is not.
        state.decoder->Request(file);
        const bool queued = std::any_of(state.playing.begin(), state.playing.end(),
                                        [](const Playing& other) { return !Started(other); });
        Mix_Chunk* chunk = queued ? nullptr : state.decoder->Ready(file);
        if (chunk && !Begin(sound, chunk)) return;
        if (!chunk && state.decoder->Failed(file)) return;
        state.playing.push_back(std::move(sound));
        return;
    }
    Mix_Chunk* chunk = EffectChunk(file);
    if (!chunk || !Begin(sound, chunk)) return;
    state.playing.push_back(std::move(sound));
}

// Starts the music whose samples have come, in the order it was posted; drops what cannot be decoded.
void StartWaiting() {
    std::vector<PlayingId> come;
    for (const auto& sound : state.playing) {
        if (Started(sound)) continue;
        if (!state.decoder->Ready(sound.file) && !state.decoder->Failed(sound.file)) break;
        come.push_back(sound.id);
    }
    for (PlayingId id : come) {
        // Taking a music channel drops the sound that had it from the list, so this one moves out first.
        const auto found = std::find_if(state.playing.begin(), state.playing.end(),
                                        [&](const Playing& sound) { return sound.id == id; });
        if (found == state.playing.end()) continue;
        Playing sound = std::move(*found);
        state.playing.erase(found);
        Mix_Chunk* chunk = state.decoder->Ready(sound.file);
        if (chunk && Begin(sound, chunk)) state.playing.push_back(std::move(sound));
    }
}

bool SameEmitter(const Playing& sound, const Object* emitter) {
    return emitter ? sound.onEmitter && sound.emitter.Get() == emitter : !sound.onEmitter;
}

template <class Action>
void ForMatching(std::string_view event, const Object* emitter, Action action) {
    for (auto& sound : state.playing)
        if (sound.event->name == event && !sound.stopping && (!emitter || SameEmitter(sound, emitter))) action(sound);
}

void Hold(Playing& sound, int ms) {
    if (sound.held) return;
    sound.held = true;
    if (!state.open || !Started(sound)) return;
    if (ms > 0) {
        StartFade(sound, 0, ms);
        return;
    }
    sound.fadeLength = 0;
    Mix_Pause(sound.channel);
}

void Release(Playing& sound, int ms) {
    if (!sound.held) return;
    sound.held = false;
    if (!state.open || !Started(sound)) return;
    if (!state.userPaused && !state.suspended) Mix_Resume(sound.channel);
    if (ms > 0) {
        StartFade(sound, 1, ms);
        return;
    }
    sound.fadeLength = 0;
    sound.gain = 1;
    ApplyVolume(sound);
}

void StopMatching(std::string_view event, const Object* emitter, bool everywhere, int fadeMs) {
    std::vector<PlayingId> ids;
    for (const auto& sound : state.playing)
        if (sound.event->name == event && (everywhere || SameEmitter(sound, emitter))) ids.push_back(sound.id);
    for (PlayingId id : ids) Audio::Stop(id, fadeMs);
}

EmitterSwitches* SwitchesOf(const Object* emitter, bool create) {
    auto found = state.emitterSwitches.find(emitter);
    if (found != state.emitterSwitches.end() && found->second.object.Get() == emitter) return &found->second;
    if (!create) return nullptr;
    // A new object where a gone one lived starts with no switches of its own.
    auto& entry = state.emitterSwitches[emitter];
    entry = EmitterSwitches{const_cast<Object*>(emitter), {}};
    return &entry;
}

}  // namespace

void Audio::Install() {
    Open();
    // Sound stops while the game is in the background and picks up where it was.
    if (!state.pausedNotice) state.pausedNotice = App::Paused.Add([](bool paused) { paused ? Suspend() : Resume(); });
    Engine::AddStep(Phase::Update, "audio", [] { Update(); });
}

bool Audio::Open() {
    if (state.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return GoSilent(SDL_GetError());
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0 ||
        Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        const std::string why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return GoSilent(why);
    }
    Mix_AllocateChannels(kMixerChannels);
    Mix_ReserveChannels(static_cast<int>(std::size(kMusicChannels)));
    Mix_GroupChannels(static_cast<int>(std::size(kMusicChannels)), kMixerChannels - 1, kEffectsGroup);
    state.open = true;
    state.decoder = std::make_unique<SoundDecoder>();
    DecodeEffectsAhead();
    if (std::string_view(SDL_GetCurrentAudioDriver()) == "dummy") Log::Info("Audio: the dummy driver discards sound");
    ApplyPause();
    return true;
}

void Audio::Close() {
    if (!state.open) return;
    Mix_HaltChannel(-1);
    state.playing.clear();
    state.decoder.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state.open = false;
}

bool Audio::Silent() {
    return !state.open;
}

void Audio::LoadBank(std::string_view path) {
    const std::string name(path);
    const std::optional<std::string> text = Assets::Read(name);
    if (!text) throw LoadError(fmt::format("{}: no sound bank there", name));
    const auto slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    StopAll();
    state.bank =
        SoundBank::Parse(*text, name, folder, [](const std::string& file) { return Assets::Read(file).has_value(); });
    state.bankId = NameId(name);
    // Values set before the bank came (the settings' volumes, say) stay; the rest start at the bank's.
    for (const auto& parameter : state.bank->Parameters())
        state.parameters.try_emplace(parameter.name, parameter.initial);
    AssetNames::SetChecker(SoundTag::kKind,
                           [](std::string_view event) { return state.bank && state.bank->Knows(event); });
    if (!state.open) return;
    state.decoder = std::make_unique<SoundDecoder>();  // the old bank's samples go
    DecodeEffectsAhead();
}

uint32_t Audio::BankId() {
    return state.bank ? state.bankId : 0;
}

const SoundBank* Audio::Bank() {
    return state.bank ? &*state.bank : nullptr;
}

PlayingId Audio::Post(std::string_view name, const Object* emitter) {
    if (!state.bank) {
        Log::Warning("Audio: no sound bank is loaded to post \"{}\"", name);
        return 0;
    }
    if (const auto* stop = state.bank->FindStop(name)) {
        StopMatching(stop->target, emitter, stop->global, stop->fadeMs);
        return 0;
    }
    const SoundEvent* event = state.bank->FindEvent(name);
    if (!event) {
        Log::Warning("Audio: unknown sound event \"{}\"", name);
        return 0;
    }
    const std::string switchValue = event->switchGroup.empty() ? std::string() : Switch(event->switchGroup, emitter);
    const std::string* file = state.bank->Choose(*event, switchValue);
    if (!file) return 0;
    const PlayingId id = state.nextId++;
    if (!state.open) return id;
    Update();
    Start(id, *event, *file, emitter);
    return id;
}

void Audio::Stop(PlayingId id, int fadeMs) {
    auto sound = std::find_if(state.playing.begin(), state.playing.end(), [&](const auto& s) { return s.id == id; });
    if (sound == state.playing.end() || (sound->stopping && fadeMs > 0)) return;
    FadeOut(*sound, fadeMs);
    // A sound still waiting for its samples has nothing to fade.
    if (fadeMs <= 0 || !Started(*sound)) state.playing.erase(sound);
}

void Audio::StopEvent(std::string_view event, const Object* emitter, int fadeMs) {
    StopMatching(event, emitter, emitter == nullptr, fadeMs);
}

void Audio::StopAll(int fadeMs) {
    std::vector<PlayingId> ids;
    for (const auto& sound : state.playing) ids.push_back(sound.id);
    for (PlayingId id : ids) Stop(id, fadeMs);
}

bool Audio::IsPlaying(PlayingId id) {
    return std::any_of(state.playing.begin(), state.playing.end(), [&](const auto& s) { return s.id == id; });
}

std::string Audio::PlayingFile(PlayingId id) {
    for (const auto& sound : state.playing)
        if (sound.id == id) return sound.file;
    return {};
}

void Audio::PauseAll() {
    state.userPaused = true;
    ApplyPause();
}

void Audio::ResumeAll() {
    state.userPaused = false;
    ApplyPause();
}

void Audio::PauseEvent(std::string_view event, const Object* emitter, int fadeMs) {
    ForMatching(event, emitter, [&](Playing& sound) { Hold(sound, fadeMs); });
}

void Audio::ResumeEvent(std::string_view event, const Object* emitter, int fadeMs) {
    ForMatching(event, emitter, [&](Playing& sound) { Release(sound, fadeMs); });
}

bool Audio::IsPaused(PlayingId id) {
    return std::any_of(state.playing.begin(), state.playing.end(), [&](const auto& s) { return s.id == id && s.held; });
}

void Audio::SetSwitch(std::string_view group, std::string_view value, const Object* emitter) {
    if (state.bank) {
        const SwitchGroup* known = state.bank->FindSwitch(group);
        if (!known || std::find(known->values.begin(), known->values.end(), value) == known->values.end()) {
            Log::Warning("Audio: switch \"{}\" has no value \"{}\"", group, value);
            return;
        }
    }
    auto& values = emitter ? SwitchesOf(emitter, true)->values : state.globalSwitches;
    values[std::string(group)] = std::string(value);
}

std::string Audio::Switch(std::string_view group, const Object* emitter) {
    if (const EmitterSwitches* own = emitter ? SwitchesOf(emitter, false) : nullptr)
        if (auto found = own->values.find(group); found != own->values.end()) return found->second;
    if (auto found = state.globalSwitches.find(group); found != state.globalSwitches.end()) return found->second;
    const SwitchGroup* known = state.bank ? state.bank->FindSwitch(group) : nullptr;
    return known ? known->initial : std::string();
}

void Audio::SetParameter(std::string_view name, float value) {
    state.parameters[std::string(name)] = value;
    RefreshVolumes();
}

float Audio::Parameter(std::string_view name) {
    auto found = state.parameters.find(name);
    return found == state.parameters.end() ? 0.0f : found->second;
}

float Audio::BusVolume(Bus bus) {
    float volume = 1;
    if (!state.bank) return volume;
    for (const auto& parameter : state.bank->Parameters())
        if (parameter.bus == bus) volume *= parameter.Level(Parameter(parameter.name));
    return volume;
}

void Audio::SetMasterVolume(float volume) {
    state.master = std::clamp(volume, 0.0f, 1.0f);
    RefreshVolumes();
}

float Audio::MasterVolume() {
    return state.master;
}

void Audio::Suspend() {
    state.suspended = true;
    ApplyPause();
}

void Audio::Resume() {
    state.suspended = false;
    ApplyPause();
}

void Audio::Update() {
    std::erase_if(state.emitterSwitches, [](const auto& entry) { return !entry.second.object; });
    if (!state.open) return;
    StartWaiting();
    for (auto& sound : state.playing)
        if (StepFade(sound) && Started(sound)) Mix_HaltChannel(sound.channel);
    std::erase_if(state.playing, [](const Playing& sound) { return Started(sound) && !Mix_Playing(sound.channel); });
    std::vector<PlayingId> orphans;
    for (const auto& sound : state.playing)
        if (sound.onEmitter && !sound.emitter && sound.event->loop) orphans.push_back(sound.id);
    for (PlayingId id : orphans) Stop(id, kOrphanFadeMs);
}

void Audio::FinishDecoding() {
    if (!state.decoder) return;
    state.decoder->WaitForAll();
    StartWaiting();
}

void Audio::Reset() {
    Close();
    if (state.pausedNotice) App::Paused.Remove(state.pausedNotice);
    state = AudioState{};
    AssetNames::SetChecker(SoundTag::kKind, nullptr);
}

}  // namespace engine
