// Asset bundles: zip files downloaded into the cache and read in place of the assets folder. A
// bundle that loads must give every asset it lists.

#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "FuzzInput.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Node.h"

namespace {

// The input as a file that lives in memory only, named the way any file is.
class MemoryFile {
public:
    MemoryFile(const uint8_t* data, size_t size) : fd_(memfd_create("bundle", 0)) {
        if (fd_ < 0) fuzz::Fail();
        for (size_t written = 0; written < size;) {
            const ssize_t step = write(fd_, data + written, size - written);
            if (step <= 0) fuzz::Fail();
            written += size_t(step);
        }
    }
    ~MemoryFile() { close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

private:
    int fd_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const MemoryFile file(data, size);
    std::shared_ptr<engine::AssetBundle> bundle;
    try {
        bundle = engine::AssetBundle::Load(file.Path());
    } catch (const engine::LoadError&) {
        return 0;
    }
    for (const std::string& path : bundle->AssetNames()) {
        if (!bundle->Read(path) || !bundle->ReadAsset(path)) fuzz::Fail();
        bundle->List(path.substr(0, path.rfind('/') + 1));
    }
    return 0;
}
