#pragma once
// The driver's language: one command a line, words split at blanks, quotes keep blanks, `#` comments.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace driver {

// One command of a script, with where it was written.
struct Command {
    std::string name;
    std::vector<std::string> args;
    std::string file;
    int line = 0;

    std::string Where() const { return file + ":" + std::to_string(line); }
};

// Thrown for a line that cannot be parsed or a command given the wrong arguments.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Splits a script into commands; `include FILE` is expanded in place, relative to the including file.
std::vector<Command> ParseScript(std::string_view text, const std::string& file);
std::vector<Command> LoadScript(const std::string& path);
// Splits one line into words; a quoted word keeps its blanks and may hold \" and \\.
std::vector<std::string> SplitLine(std::string_view line, const std::string& where);

}  // namespace driver
