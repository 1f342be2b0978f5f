#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/json.h"

namespace platform {

/// A file of one JSON record a line. When it is full it becomes "NAME.1", replacing the one before.
class CappedLog {
public:
    static constexpr std::uintmax_t DefaultCap = 1024 * 1024;

    explicit CappedLog(std::filesystem::path file, std::uintmax_t cap = DefaultCap);

    /// Adds the time. A record that cannot be written is dropped.
    void Append(engine::Json record);
    bool IsWritable() const;

private:
    std::filesystem::path _file;
    std::uintmax_t _cap;
};

}  // namespace platform
