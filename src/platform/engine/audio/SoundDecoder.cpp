/*
 * Reads sound files on the caller's thread, decodes them on one worker and keeps each result for
 * the decoder's lifetime. Request queues a job, Run takes it, Decode makes the chunk without
 * holding the lock, and Finish stores it for Ready to hand out. The mutex guards queue_, busy_ and
 * entries_, which both threads use.
 */
#include "SoundDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <optional>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

void SoundDecoder::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

// The thread starts at once and uses the other members, so worker_ must stay the last one
// declared.
SoundDecoder::SoundDecoder() : worker_([this](const std::stop_token& stop) { Run(stop); }) {}

SoundDecoder::~SoundDecoder() {
    {
        const std::scoped_lock lock(mutex_);
        // A stop request alone would not end the loop while jobs remain, since the wait still
        // reports a non-empty queue as ready.
        queue_.clear();
    }
    worker_.request_stop();
    worker_.join();
}

void SoundDecoder::Request(const std::string& file) {
    const std::scoped_lock lock(mutex_);
    if (entries_.contains(file)) return;
    // Made before the read, so a file that cannot be read is not tried again by later requests.
    Entry& entry = entries_[file];
    std::optional<std::string> bytes = Assets::Read(file);
    if (!bytes) {
        entry.done = entry.failed = true;
        entry.warning = fmt::format("{} cannot be read", file);
        return;
    }
    queue_.push_back(Job{file, std::move(*bytes)});
    wake_.notify_one();
}

// The entry keeps ownership of the chunk; callers must not free it or use it after the decoder is
// gone.
Mix_Chunk* SoundDecoder::Ready(const std::string& file) {
    const std::scoped_lock lock(mutex_);
    const auto found = entries_.find(file);
    if (found == entries_.end() || !found->second.done) return nullptr;
    // The worker leaves its warnings to be said here, on the thread that owns the log.
    if (!found->second.warning.empty()) Log::Warning("Audio: {}", std::exchange(found->second.warning, {}));
    return found->second.chunk.get();
}

bool SoundDecoder::Failed(const std::string& file) {
    const std::scoped_lock lock(mutex_);
    const auto found = entries_.find(file);
    return found != entries_.end() && found->second.failed;
}

Mix_Chunk* SoundDecoder::DecodeNow(const std::string& file) {
    {
        const std::scoped_lock lock(mutex_);
        if (const auto found = entries_.find(file); found != entries_.end() && found->second.done)
            return found->second.chunk.get();
    }
    const std::optional<std::string> bytes = Assets::Read(file);
    if (!bytes) {
        Finish(file, nullptr, fmt::format("{} cannot be read", file));
        return Ready(file);
    }
    auto [chunk, warning] = Decode(file, *bytes);
    Finish(file, std::move(chunk), std::move(warning));
    return Ready(file);
}

void SoundDecoder::WaitForAll() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the last job leaves it before it is decoded, and busy_ covers
    // that time.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::pair<SoundDecoder::Chunk, std::string> SoundDecoder::Decode(const std::string& file, const std::string& bytes) {
    // The stream reads the caller's bytes without copying them, so they must live until loading
    // ends; the 1 below makes the mixer close the stream, even on failure.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Chunk chunk(Mix_LoadWAV_RW(stream, 1));
    if (chunk) return {std::move(chunk), std::string()};
    // SDL keeps its error text per thread, so it is fetched here, on the thread that decoded.
    return {Chunk(), fmt::format("{} cannot be decoded: {}", file, Mix_GetError())};
}

// The first decode of a file is kept; a later one (the worker's, after DecodeNow) is dropped.
void SoundDecoder::Finish(const std::string& file, Chunk chunk, std::string warning) {
    const std::scoped_lock lock(mutex_);
    Entry& entry = entries_[file];
    if (entry.done) return;
    entry.done = true;
    // Tested before the move below, which leaves chunk null.
    entry.failed = chunk == nullptr;
    entry.chunk = std::move(chunk);
    entry.warning = std::move(warning);
}

void SoundDecoder::Run(const std::stop_token& stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // Cleared under the lock and only after Finish has stored the last result, so
            // WaitForAll wakes to find it there.
            busy_ = false;
            idle_.notify_all();
            if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            if (entries_[job.file].done) continue;  // decoded meanwhile on the caller's thread
        }
        auto [chunk, warning] = Decode(job.file, job.bytes);
        Finish(job.file, std::move(chunk), std::move(warning));
    }
}

}  // namespace engine
