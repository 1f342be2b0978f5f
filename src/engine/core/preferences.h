#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/published.h"

namespace engine {

/// Small choices that belong to the device, not to the save. Written on `Save` and when the game ends.
class Preferences : public Published<Preferences> {
public:
    explicit Preferences(std::string path);
    ~Preferences();

    static bool Has(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void Remove(const std::string& key);
    static void Save();

private:
    std::string _path;
    Json _values = Json::Object();
    bool _changed = false;
};

}  // namespace engine
