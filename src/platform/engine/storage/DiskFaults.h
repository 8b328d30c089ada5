#pragma once
// Disk faults on demand: the preferences file is reached through a thin layer over the
// system's file access, which can be told to fail the way a full disk or a folder turned
// read-only fails, so that the driver and the tests can show what the player then sees.

namespace engine {

// The fault every preferences file then meets: `Full` fails each write as a full disk does,
// `ReadOnly` opens files for reading only and fails each write as a read-only folder does.
// Files opened earlier meet it too, from their next write on.
class DiskFaults {
public:
    enum class Fault { None, Full, ReadOnly };

    static void Set(Fault value);
    static Fault Current();
    // The name of the layer that SQLite opens the preferences through; registered when first asked.
    static const char* FileSystemName();
};

}  // namespace engine
