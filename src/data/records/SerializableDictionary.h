#pragma once
// A dictionary that keeps its insertion order and has an XML form of its own.

#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "RecordXml.h"

namespace data {

// Keys are matched by value where their kind compares so (texts, numbers); record keys without an
// equality of their own are each their own entry, even when their fields agree. Saved as
// <dictionary><item><key>K</key><value>V</value></item>...</dictionary>, K and V written as lone values.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Entry = std::pair<TKey, TValue>;
    static constexpr std::string_view kElementName = "dictionary";

    SerializableDictionary() = default;
    // A copy of the entries of any dictionary, in its order.
    template <class Dictionary>
    requires(!std::same_as<std::remove_cvref_t<Dictionary>, SerializableDictionary>) explicit SerializableDictionary(
        const Dictionary& dictionary) {
        for (const auto& [key, value] : dictionary) (*this)[key] = value;
    }

    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }
    const TValue* Find(const TKey& key) const {
        auto it = Position(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    TValue* Find(const TKey& key) {
        auto it = Position(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    // The entry's value, made with its default first when missing.
    TValue& operator[](const TKey& key) {
        if (TValue* value = Find(key)) return *value;
        entries_.emplace_back(key, TValue{});
        return entries_.back().second;
    }
    // Adds a new entry; false, changing nothing, when the key is there already.
    bool Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    bool Remove(const TKey& key) {
        auto it = Position(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    void Clear() { entries_.clear(); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

    friend bool operator==(const SerializableDictionary& a, const SerializableDictionary& b) requires
        std::equality_comparable<TKey> && std::equality_comparable<TValue> {
        return a.entries_ == b.entries_;
    }

    // The custom form carries no schema of its own: readers take the element as it comes.
    static std::nullptr_t GetSchema() { return nullptr; }

    // Writes the entries as <item> elements into the dictionary's own element.
    void WriteXml(engine::Node& writer) const {
        const std::string keyTag = xml::ElementNameOf<TKey>();
        const std::string valueTag = xml::ElementNameOf<TValue>();
        for (const auto& [key, value] : entries_) {
            engine::Node item;
            item.tag = "item";
            item.children.push_back(Wrap("key", xml::WriteValue(key, keyTag)));
            item.children.push_back(Wrap("value", xml::WriteValue(value, valueTag)));
            writer.children.push_back(std::move(item));
        }
    }
    // Adds the entries of the dictionary's element; an entry out of form or a repeated key throws.
    void ReadXml(const engine::Node& reader) {
        engine::ReadContext context;
        context.node = &reader;
        for (const engine::Node& item : reader.children) {
            if (item.tag != "item") context.Fail(fmt::format("unexpected <{}> in a dictionary", item.tag));
            TKey key{};
            TValue value{};
            xml::ReadValue(key, Unwrap(item, 0, "key", xml::ElementNameOf<TKey>(), context));
            xml::ReadValue(value, Unwrap(item, 1, "value", xml::ElementNameOf<TValue>(), context));
            if (!Add(key, std::move(value))) context.Fail("a key is repeated in a dictionary");
        }
    }

    // The engine's custom form, for records, tables and saved values.
    static void WriteElements(const SerializableDictionary& dictionary, std::string_view tag, engine::Node& parent) {
        engine::Node node;
        node.tag = tag;
        dictionary.WriteXml(node);
        parent.children.push_back(std::move(node));
    }
    static void ReadElement(SerializableDictionary& dictionary, const engine::Node& element,
                            const engine::ReadContext&) {
        dictionary.ReadXml(element);
    }

private:
    static bool SameKey(const TKey& a, const TKey& b) {
        if constexpr (std::equality_comparable<TKey>) {
            return a == b;
        } else {
            return &a == &b;
        }
    }
    auto Position(const TKey& key) const {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& entry) { return SameKey(entry.first, key); });
    }
    auto Position(const TKey& key) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& entry) { return SameKey(entry.first, key); });
    }
    static engine::Node Wrap(std::string_view tag, engine::Node inner) {
        engine::Node node;
        node.tag = tag;
        node.children.push_back(std::move(inner));
        return node;
    }
    // The lone value inside the item's child at that place, which must carry that tag.
    static const engine::Node& Unwrap(const engine::Node& item, size_t index, std::string_view tag,
                                      const std::string& innerTag, const engine::ReadContext& context) {
        if (item.children.size() != 2 || item.children[index].tag != tag)
            context.Fail(fmt::format("a dictionary item needs <key> and then <value>"));
        const engine::Node& holder = item.children[index];
        if (holder.children.size() != 1 || holder.children.front().tag != innerTag)
            context.Fail(fmt::format("<{}> needs one <{}>", tag, innerTag));
        return holder.children.front();
    }

    std::vector<Entry> entries_;
};

}  // namespace data
