#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace game {

/// An asset that lists other assets and finds them by a unique key.
template <class T>
class KeyedDatabase : public engine::Asset {
public:
    /// Null for an empty or unknown key.
    T* GetByGuid(std::string_view key) const {
        if (key.empty()) return nullptr;
        if (_byKey.empty()) {
            for (T* entry : _entries) _byKey.emplace(KeyOf(*entry), entry);
        }
        const auto found = _byKey.find(key);
        return found == _byKey.end() ? nullptr : found->second;
    }
    const std::vector<T*>& GetAll() const { return _entries; }

    void Validate(engine::Problems& problems) override {
        for (T* entry : _entries) {
            if (GetByGuid(KeyOf(*entry)) != entry) problems.Add("the key \"" + KeyOf(*entry) + "\" is not unique");
        }
    }

protected:
    virtual const std::string& KeyOf(const T& entry) const = 0;

    std::vector<T*> _entries;

private:
    mutable std::map<std::string, T*, std::less<>> _byKey;
};

}  // namespace game
