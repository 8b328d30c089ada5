#pragma once
// A parsed element of a data file, kept with the file and line it came from.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One element of a scene, template, table or saved record: a tag, attributes in order, children and text.
class Node {
public:
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Node> children;
    std::string text;
    std::shared_ptr<const std::string> file;
    int line = 0;

    const std::string* Attribute(std::string_view name) const;
    void SetAttribute(std::string_view name, std::string value);
    void RemoveAttribute(std::string_view name);
    const Node* Child(std::string_view childTag) const;
    // "file:line", for messages about this element.
    std::string Where() const;
};

// A load problem that names the file and line at fault.
class LoadError : public std::runtime_error {
public:
    LoadError(const Node& node, const std::string& message) : std::runtime_error(node.Where() + ": " + message) {}
    explicit LoadError(const std::string& message) : std::runtime_error(message) {}
};

// Parses XML text; errors name the file and line.
Node ParseXml(std::string_view text, const std::string& fileName);
Node ParseXmlFile(const std::string& path, const std::string& shownName);
// Writes a node as indented XML text, attributes in their order.
std::string WriteXml(const Node& node, bool declaration = true);

}  // namespace engine
