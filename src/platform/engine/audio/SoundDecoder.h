#pragma once
// Decodes sound files into the mixer's samples on a worker thread, so that no frame waits for one.

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

struct Mix_Chunk;

namespace engine {

// Files are read on the caller's thread (the asset sources are not shared) and decoded on the
// worker in the order asked for. The mixer's device must be open while it runs.
class SoundDecoder {
public:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkFree>;

    SoundDecoder();
    // Waits for the file being decoded, drops the rest of the queue.
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // Queues a file's bytes; a file already queued or decoded is not queued again.
    void Request(const std::string& file);
    // The decoded chunk when it is ready (null while it is not, or when it cannot be read or
    // decoded: said once in the log); Failed tells the two apart. On the caller's thread only.
    Mix_Chunk* Ready(const std::string& file);
    bool Failed(const std::string& file);
    // Decodes a file now on the calling thread, unless it is decoded already: for a short sound
    // that must not start late. The worker's own decode of it, if any, is then dropped.
    Mix_Chunk* DecodeNow(const std::string& file);
    // Blocks until every queued file is decoded.
    void WaitForAll();

private:
    struct Entry {
        Chunk chunk;
        bool done = false;
        bool failed = false;
        std::string warning;  // to be said once, on the caller's thread
    };
    struct Job {
        std::string file;
        std::string bytes;
    };

    // The chunk, or null and why.
    static std::pair<Chunk, std::string> Decode(const std::string& file, const std::string& bytes);
    void Run(const std::stop_token& stop);
    void Finish(const std::string& file, Chunk chunk, std::string warning);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    bool busy_ = false;
    std::map<std::string, Entry, std::less<>> entries_;
    std::jthread worker_;
};

}  // namespace engine
