/*
 * Keeps small settings in a JSON object that is read from one file at construction and written
 * back by Save. The static functions all reach the data through Instance, so a Preferences must be
 * published before any of them is called. Setters and Remove only mark the data as changed, and
 * the file is written later.
 */
#include "engine/core/preferences.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"

namespace engine {

Preferences::Preferences(std::string path) : _path(std::move(path)) {
    try {
        // Parsing finishes before the assignment, so a text that fails to parse leaves _values the
        // empty object.
        if (const auto text = ReadFile(_path)) _values.Members() = Json::Parse(*text).Members();
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Starting with default preferences, since {} is unreadable: {}", _path, error.what()));
    }
}

Preferences::~Preferences() {
    Save();
}

bool Preferences::Has(const std::string& key) {
    return Instance->_values.Find(key) != nullptr;
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json& value = Instance->_values[key];
    return value.IsNumber() ? ToInt(value.AsDouble()) : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const Json& value = Instance->_values[key];
    return value.IsString() ? value.AsString() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    Instance->_values.Set(key, value);
    Instance->_changed = true;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Instance->_values.Set(key, value);
    Instance->_changed = true;
}

void Preferences::Remove(const std::string& key) {
    Instance->_values.Remove(key);
    Instance->_changed = true;
}

void Preferences::Save() {
    if (!Instance->_changed) return;
    try {
        WriteFileSafely(Instance->_path, Instance->_values.Dump());
        // Reached only when the write did not throw, so after a FileError the next Save tries
        // again.
        Instance->_changed = false;
    } catch (const FileError& error) {
        Log::Error(error.what());
    }
}

}  // namespace engine
