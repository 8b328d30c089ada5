/*
 * Turns XML text into a tree of Node values and back. Reading parses with pugixml, then copies the
 * elements recursively into Nodes that share one file name and carry a line worked out from the
 * byte offset, so nothing points into the pugixml document afterwards. Writing takes the reverse
 * path through a fresh document. Failures in reading leave as LoadError.
 */
#include "Node.h"

#include <fmt/format.h>

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace engine {

// The pointer leads into the attributes vector, so adding or removing an attribute can leave it
// dangling.
const std::string* Node::Attribute(std::string_view name) const {
    for (const auto& [key, value] : attributes)
        if (key == name) return &value;
    return nullptr;
}

// An existing attribute is overwritten in place and keeps its position; a new one goes last.
void Node::SetAttribute(std::string_view name, std::string value) {
    for (auto& [key, old] : attributes) {
        if (key != name) continue;
        old = std::move(value);
        return;
    }
    attributes.emplace_back(std::string(name), std::move(value));
}

void Node::RemoveAttribute(std::string_view name) {
    std::erase_if(attributes, [&](const auto& entry) { return entry.first == name; });
}

const Node* Node::Child(std::string_view childTag) const {
    for (const auto& child : children)
        if (child.tag == childTag) return &child;
    return nullptr;
}

std::string Node::Where() const {
    return fmt::format("{}:{}", file ? *file : std::string("<text>"), line);
}

namespace {

// Line numbers from byte offsets, which is all pugixml records.
class LineTable {
public:
    // One pass from front to back leaves breaks_ in ascending order, which the binary search in
    // LineOf needs.
    explicit LineTable(std::string_view text) {
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') breaks_.push_back(i);
    }
    int LineOf(ptrdiff_t offset) const {
        auto it = std::lower_bound(breaks_.begin(), breaks_.end(), static_cast<size_t>(offset));
        return static_cast<int>(it - breaks_.begin()) + 1;
    }

private:
    std::vector<size_t> breaks_;
};

// Far deeper than any scene or record; a text nested deeper is refused before it can exhaust the stack.
constexpr int kMaxDepth = 512;

Node Convert(const pugi::xml_node& source, const LineTable& lines, const std::shared_ptr<const std::string>& file,
             int depth = 1) {
    Node node;
    node.tag = source.name();
    node.file = file;
    node.line = lines.LineOf(source.offset_debug());
    // Checked once the file and line are set, so that the error can name them, and before any
    // child is visited.
    if (depth > kMaxDepth) throw LoadError(node, fmt::format("elements nested deeper than {}", kMaxDepth));
    for (auto attribute : source.attributes()) node.attributes.emplace_back(attribute.name(), attribute.value());
    for (auto child : source.children()) {
        if (child.type() == pugi::node_element) node.children.push_back(Convert(child, lines, file, depth + 1));
        // Text pieces are joined in order, but their place between the child elements is not kept;
        // Write puts the text ahead of the children.
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) node.text += child.value();
    }
    return node;
}

void Write(const Node& node, pugi::xml_node parent) {
    auto element = parent.append_child(node.tag.c_str());
    for (const auto& [key, value] : node.attributes) element.append_attribute(key.c_str()) = value.c_str();
    if (!node.text.empty()) element.append_child(pugi::node_pcdata).set_value(node.text.c_str());
    for (const auto& child : node.children) Write(child, element);
}

}  // namespace

Node ParseXml(std::string_view text, const std::string& fileName) {
    auto file = std::make_shared<const std::string>(fileName);
    pugi::xml_document document;
    // Whitespace alone is kept only when it is an element's sole content: the space in <a> </a>
    // survives, while indentation between elements is dropped.
    auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    LineTable lines(text);
    if (!result) {
        Node where;
        where.file = file;
        where.line = lines.LineOf(result.offset);
        throw LoadError(where, std::string("malformed XML: ") + result.description());
    }
    auto root = document.document_element();
    if (!root) throw LoadError(fileName + ": no root element");
    return Convert(root, lines, file);
}

Node ParseXmlFile(const std::string& path, const std::string& shownName) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LoadError(shownName + ": cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return ParseXml(buffer.str(), shownName);
}

std::string WriteXml(const Node& node, bool declaration) {
    pugi::xml_document document;
    if (declaration) {
        auto decl = document.append_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
        decl.append_attribute("encoding") = "utf-8";
    }
    Write(node, document);
    std::ostringstream out;
    // Without the flag, save would add a declaration of its own when the document has none.
    document.save(out, "  ", pugi::format_indent | (declaration ? 0u : pugi::format_no_declaration));
    return out.str();
}

}  // namespace engine
