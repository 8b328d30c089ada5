#pragma once
// The debug log, at the plain, warning and error levels. Errors are counted so that the driver and
// tests can fail on them.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The engine's log. Lines go to standard error and, once set, to a file in the data folder.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static void Info(std::string_view message) { Write(Level::Info, message); }
    static void Warning(std::string_view message) { Write(Level::Warning, message); }
    static void Error(std::string_view message) { Write(Level::Error, message); }
    template <class... A>
    static void Info(fmt::format_string<A...> format, A&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> format, A&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> format, A&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<A>(args)...));
    }

    static void Write(Level level, std::string_view message);
    // Errors raised inside the engine's guarded calls: callbacks and routines that threw.
    static void EngineError(std::string_view message);
    static int EngineErrorCount();
    static int ErrorCount();
    static void ResetCounts();
    static void SetFile(const std::string& path);
    static void SetQuiet(bool value);
    // Every line also goes to the listener, if one is set (the driver's failure detector).
    static void SetListener(std::function<void(Level, std::string_view)> listener);
};

}  // namespace engine
