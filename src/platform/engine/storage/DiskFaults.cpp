/*
 * Puts an SQLite file system layer over the system's default one, so that writes can fail on
 * demand. Open pairs each file with a real one and installs kMethods, through which later calls
 * are forwarded; Write, Truncate and the layer's delete consult the fault first. The fault is a
 * single atomic shared by all files, so a change reaches open files at their next such call.
 * FileSystemName registers the layer and has to be called before SQLite opens anything by that
 * name.
 */
#include "DiskFaults.h"

#include <sqlite3.h>

#include <atomic>

namespace engine {

namespace {

constexpr const char* kLayerName = "grillmont-faults";

std::atomic<DiskFaults::Fault> fault{DiskFaults::Fault::None};

// The file as the system opened it, behind its own methods; only writes pass through ours.
struct FaultyFile {
    sqlite3_file base;  // first, so that SQLite's pointer to it is a pointer to the whole
    // Allocated by Open and freed by Close.
    sqlite3_file* real;
};

sqlite3_vfs* System() {
    // Null asks for the default file system. It is looked up once, so all files go to the same
    // one.
    static sqlite3_vfs* const system = sqlite3_vfs_find(nullptr);
    return system;
}

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file)->real;
}

// SQLITE_OK is 0, so callers can test the result as a condition.
int WriteFault() {
    switch (fault.load()) {
        case DiskFaults::Fault::Full: return SQLITE_FULL;
        case DiskFaults::Fault::ReadOnly: return SQLITE_READONLY;
        case DiskFaults::Fault::None: break;
    }
    return SQLITE_OK;
}

int Close(sqlite3_file* file) {
    sqlite3_file* real = Real(file);
    // SQLite owns the outer file's memory, so only the inner one is freed, whatever code closing
    // gave.
    const int code = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    sqlite3_free(real);
    return code;
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (const int failed = WriteFault()) return failed;
    return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    // A full disk can still shorten a file, so only ReadOnly stops this.
    if (const int failed = WriteFault(); failed == SQLITE_READONLY) return failed;
    return Real(file)->pMethods->xTruncate(Real(file), size);
}

// Every other method goes straight to the real file.
template <auto Method, class... A>
int Pass(sqlite3_file* file, A... args) {
    // The real file replaces ours as first argument, since the system's methods expect their own
    // structure. Pass<&sqlite3_io_methods::xSync>(f, flags) becomes a call of the real xSync(real,
    // flags).
    return (Real(file)->pMethods->*Method)(Real(file), args...);
}

// Version 2: the shared-memory methods that the write-ahead log needs, without memory mapping.
const sqlite3_io_methods kMethods = {
    2,
    Close,
    [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return Pass<&sqlite3_io_methods::xRead>(f, data, amount, offset);
    },
    Write,
    Truncate,
    [](sqlite3_file* f, int flags) { return Pass<&sqlite3_io_methods::xSync>(f, flags); },
    [](sqlite3_file* f, sqlite3_int64* size) { return Pass<&sqlite3_io_methods::xFileSize>(f, size); },
    [](sqlite3_file* f, int level) { return Pass<&sqlite3_io_methods::xLock>(f, level); },
    [](sqlite3_file* f, int level) { return Pass<&sqlite3_io_methods::xUnlock>(f, level); },
    [](sqlite3_file* f, int* held) { return Pass<&sqlite3_io_methods::xCheckReservedLock>(f, held); },
    [](sqlite3_file* f, int op, void* arg) { return Pass<&sqlite3_io_methods::xFileControl>(f, op, arg); },
    [](sqlite3_file* f) { return Pass<&sqlite3_io_methods::xSectorSize>(f); },
    [](sqlite3_file* f) { return Pass<&sqlite3_io_methods::xDeviceCharacteristics>(f); },
    [](sqlite3_file* f, int region, int size, int extend, void volatile** mapped) {
        return Pass<&sqlite3_io_methods::xShmMap>(f, region, size, extend, mapped);
    },
    [](sqlite3_file* f, int offset, int count, int flags) {
        return Pass<&sqlite3_io_methods::xShmLock>(f, offset, count, flags);
    },
    [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
    [](sqlite3_file* f, int deleteFlag) { return Pass<&sqlite3_io_methods::xShmUnmap>(f, deleteFlag); },
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the real
    // file is open.
    file->pMethods = nullptr;
    // As the system does with a file it may not write: opened for reading only, and said so.
    if (fault.load() == DiskFaults::Fault::ReadOnly && (flags & SQLITE_OPEN_READWRITE))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    // The size of the system's file structure is known only at run time, hence a separate
    // allocation rather than a member.
    auto* real = static_cast<sqlite3_file*>(sqlite3_malloc(System()->szOsFile));
    if (!real) return SQLITE_NOMEM;
    // The system fills outFlags from the altered flags, which is how SQLite learns that the file
    // is read-only.
    const int code = System()->xOpen(System(), name, real, flags, outFlags);
    if (code != SQLITE_OK) {
        // A failed open may still have set pMethods, and then the file must be closed before its
        // memory goes.
        if (real->pMethods) real->pMethods->xClose(real);
        sqlite3_free(real);
        return code;
    }
    auto* faulty = reinterpret_cast<FaultyFile*>(file);
    faulty->real = real;
    file->pMethods = &kMethods;
    return SQLITE_OK;
}

// Starts from a copy of the system's entry, so that fields not set here, such as the longest path
// length, keep its values.
sqlite3_vfs MakeLayer() {
    sqlite3_vfs made = *System();
    // Version 1 keeps SQLite from using the later members copied from the system's entry.
    made.iVersion = 1;
    // SQLite allocates this many bytes per file, and Open treats them as a FaultyFile.
    made.szOsFile = sizeof(FaultyFile);
    made.zName = kLayerName;
    made.pNext = nullptr;
    made.pAppData = nullptr;
    made.xOpen = Open;
    made.xDelete = [](sqlite3_vfs*, const char* name, int syncDirectory) {
        // Full lets deletion through, as it takes no space.
        if (fault.load() == DiskFaults::Fault::ReadOnly) return SQLITE_IOERR_DELETE;
        return System()->xDelete(System(), name, syncDirectory);
    };
    made.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* result) {
        // The system's functions get their own entry, not the layer's, because they may read their
        // private data from it.
        return System()->xAccess(System(), name, flags, result);
    };
    made.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
        return System()->xFullPathname(System(), name, size, out);
    };
    // With these null, connections through the layer must not load extensions.
    made.xDlOpen = nullptr;
    made.xDlError = nullptr;
    made.xDlSym = nullptr;
    made.xDlClose = nullptr;
    made.xRandomness = [](sqlite3_vfs*, int size, char* out) { return System()->xRandomness(System(), size, out); };
    made.xSleep = [](sqlite3_vfs*, int micro) { return System()->xSleep(System(), micro); };
    made.xCurrentTime = [](sqlite3_vfs*, double* now) { return System()->xCurrentTime(System(), now); };
    made.xGetLastError = [](sqlite3_vfs*, int size, char* out) { return System()->xGetLastError(System(), size, out); };
    return made;
}

sqlite3_vfs* Layer() {
    // Static, since SQLite keeps the pointer after registration. The 0 below registers it as not
    // the default, so other connections are unaffected.
    static sqlite3_vfs layer = MakeLayer();
    static const bool registered = (sqlite3_vfs_register(&layer, 0), true);
    (void)registered;
    return &layer;
}

}  // namespace

void DiskFaults::Set(Fault value) {
    // A file opened while ReadOnly was set stays read-only after a return to None, until it is
    // opened again.
    fault = value;
}

DiskFaults::Fault DiskFaults::Current() {
    return fault.load();
}

const char* DiskFaults::FileSystemName() {
    Layer();
    return kLayerName;
}

}  // namespace engine
