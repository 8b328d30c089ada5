/*
 * Turns script text into a flat list of commands. Load reads a file and hands its text to Parse,
 * which cuts it into lines, has SplitLine break each into words, and goes back to Load for an
 * include, so the two recurse with a growing depth. ParseScript and LoadScript both start at depth
 * 0, and a ScriptError anywhere ends the whole parse with no partial list.
 */
#include "Script.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace driver {

namespace {

constexpr int kMaxIncludeDepth = 16;

std::vector<Command> Parse(std::string_view text, const std::string& file, int depth);

std::vector<Command> Load(const std::string& path, int depth) {
    // Also what stops a file that includes itself: the first script is depth 0, so files down to
    // depth 16 load and the next one throws.
    if (depth > kMaxIncludeDepth) throw ScriptError(path + ": includes nest too deep");
    std::ifstream in(path);
    if (!in) throw ScriptError(path + ": cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), path, depth);
}

std::vector<Command> Parse(std::string_view text, const std::string& file, int depth) {
    std::vector<Command> commands;
    int lineNumber = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // npos + 1 wraps to 0, so without the test a last line with no newline would be parsed
        // forever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        const std::string where = file + ":" + std::to_string(lineNumber);
        auto words = SplitLine(line, where);
        // Must come before front() and begin() + 1, which need at least one word.
        if (words.empty()) continue;
        Command command{words.front(), {words.begin() + 1, words.end()}, file, lineNumber};
        if (command.name != "include") {
            commands.push_back(std::move(command));
            continue;
        }
        if (command.args.size() != 1) throw ScriptError(where + ": include takes one file");
        auto base = std::filesystem::path(file).parent_path();
        auto included = Load((base / command.args[0]).string(), depth + 1);
        commands.insert(commands.end(), included.begin(), included.end());
    }
    return commands;
}

}  // namespace

std::vector<std::string> SplitLine(std::string_view line, const std::string& where) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        // A quote opens only at the start of a word: a"b stays one word, while "" gives an empty
        // one.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size()) c = line[i++];
                word += c;
            }
            if (!closed) throw ScriptError(where + ": unclosed quote");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<Command> ParseScript(std::string_view text, const std::string& file) {
    return Parse(text, file, 0);
}

std::vector<Command> LoadScript(const std::string& path) {
    return Load(path, 0);
}

}  // namespace driver
