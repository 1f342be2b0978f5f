/*
 * Demangles a runtime type's name and cuts it down to the bare class name.
 */
#include "foundation/config/configs.h"

#include <cxxabi.h>

namespace game {

std::string SimpleTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Without a colon, `npos + 1` wraps to 0 and keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace game
