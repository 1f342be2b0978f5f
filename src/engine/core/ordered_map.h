#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <utility>

namespace engine {

/// A small map that keeps insertion order; replacing a value keeps its place. Entries never move, so references to them
/// last until they are removed. Look-ups are linear.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Add(entry.first, entry.second);
    }

    /// Null when absent.
    template <class Key>
    V* Find(const Key& key) {
        for (Entry& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class Key>
    const V* Find(const Key& key) const {
        return const_cast<OrderedMap*>(this)->Find(key);
    }
    template <class Key>
    bool Contains(const Key& key) const {
        return Find(key) != nullptr;
    }
    /// Throws when absent.
    V& At(const K& key) {
        if (V* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map");
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }
    V GetOr(const K& key, V fallback = {}) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    /// Appends a default value when absent.
    V& operator[](const K& key) {
        V* value = Find(key);
        return value ? *value : _entries.emplace_back(key, V{}).second;
    }
    /// Throws when present.
    V& Add(K key, V value) {
        if (Contains(key)) throw std::invalid_argument("The key is already in the map");
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }
    /// For a key that the caller knows to be absent, such as one of many being read, without the linear look-up.
    V& AddAbsent(K key, V value) { return _entries.emplace_back(std::move(key), std::move(value)).second; }
    bool Remove(const K& key) {
        return _entries.remove_if([&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    /// Removes every entry that the test holds for, in one pass; the others stay where they are.
    template <class Test>
    std::size_t RemoveIf(Test test) {
        return _entries.remove_if([&](const Entry& entry) { return test(entry.first, entry.second); });
    }
    void Clear() { _entries.clear(); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::list<Entry> _entries;
};

}  // namespace engine
