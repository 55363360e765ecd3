#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace vellomar {

/// A map that keeps its entries in the order they were first inserted, as the card-back tables
/// need (the pickers list the built-in backs in their order, then the server's).
template <class Key, class Value> class InsertionOrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    Value& operator[](const Key& key)
    {
        if (Value* found = find(key))
            return *found;
        return m_entries.emplace_back(key, Value {}).second;
    }
    void insertOrAssign(const Key& key, Value value) { (*this)[key] = std::move(value); }

    [[nodiscard]] Value* find(const Key& key)
    {
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == key; });
        return it == m_entries.end() ? nullptr : &it->second;
    }
    [[nodiscard]] const Value* find(const Key& key) const
    {
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == key; });
        return it == m_entries.end() ? nullptr : &it->second;
    }
    [[nodiscard]] bool contains(const Key& key) const { return find(key) != nullptr; }
    bool erase(const Key& key)
    {
        return std::erase_if(m_entries, [&](const Entry& e) { return e.first == key; }) > 0;
    }

    [[nodiscard]] std::size_t size() const { return m_entries.size(); }
    [[nodiscard]] bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};

} // namespace vellomar
