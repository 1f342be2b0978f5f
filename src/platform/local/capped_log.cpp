/*
 * Appends JSON records as lines to a file and renames the file when the next line would take it
 * past its cap.
 */
#include "platform/local/capped_log.h"

#include "engine/core/clock.h"
#include "platform/protocol/secrets.h"

namespace platform {

CappedLog::CappedLog(std::filesystem::path file, std::uintmax_t cap) : _file(std::move(file)), _cap(cap) {}

void CappedLog::Append(engine::Json record) {
    if (engine::Clock::Instance) record.Set("time", engine::Clock::UtcNow().ToString());
    const std::string line = record.Dump() + '\n';
    if (line.size() > _cap) return;
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(_file, failure);
    // With a cap of 100, a 90-byte file takes a 10-byte line but is renamed before an 11-byte one.
    if (!failure && size + line.size() > _cap) std::filesystem::rename(_file, _file.string() + ".1", failure);
    AppendToPrivateFile(_file, line);
}

bool CappedLog::IsWritable() const {
    return AppendToPrivateFile(_file, "");
}

}  // namespace platform
