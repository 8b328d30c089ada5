#include "Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

int errors = 0;
int engineErrors = 0;
bool quiet = false;
std::function<void(Log::Level, std::string_view)> listener;
std::shared_ptr<spdlog::logger> fileLogger;

std::shared_ptr<spdlog::logger>& Console() {
    static std::shared_ptr<spdlog::logger> console = [] {
        auto logger = spdlog::stderr_color_st("console");
        logger->set_pattern("%^%l%$ %v");
        return logger;
    }();
    return console;
}

spdlog::level::level_enum LevelOf(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return spdlog::level::info;
        case Log::Level::Warning: return spdlog::level::warn;
        case Log::Level::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(Level level, std::string_view message) {
    if (level == Level::Error) ++errors;
    if (!quiet || level == Level::Error) Console()->log(LevelOf(level), "{}", message);
    if (fileLogger) fileLogger->log(LevelOf(level), "{}", message);
    if (listener) listener(level, message);
}

void Log::EngineError(std::string_view message) {
    ++engineErrors;
    Write(Level::Error, message);
}

int Log::EngineErrorCount() {
    return engineErrors;
}
int Log::ErrorCount() {
    return errors;
}
void Log::ResetCounts() {
    errors = engineErrors = 0;
}
void Log::SetQuiet(bool value) {
    quiet = value;
}
void Log::SetListener(std::function<void(Level, std::string_view)> newListener) {
    listener = std::move(newListener);
}

void Log::SetFile(const std::string& path) {
    try {
        spdlog::drop("file");
        fileLogger = spdlog::basic_logger_st("file", path, true);
        fileLogger->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
        fileLogger->flush_on(spdlog::level::warn);
    } catch (const spdlog::spdlog_ex& error) {
        fileLogger.reset();
        Console()->warn("Log: cannot write {}: {}", path, error.what());
    }
}

}  // namespace engine
