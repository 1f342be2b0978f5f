/*
 * Drives the services of a container by index, so that a hook may add services while a loop runs.
 */
#include "engine/core/service.h"

#include "engine/core/log.h"

namespace engine {

// The index moves on before the hook runs, so a service that throws is not initialised twice.
void Container::Initialize() {
    while (_initialized < _services.size()) Guarded([this] { _services[_initialized++]->Initialize(); });
}

void Container::Tick() {
    Initialize();
    for (std::size_t i = 0; i < _initialized; ++i) Guarded([&] { _services[i]->Tick(); });
}

void Container::FixedTick() {
    for (std::size_t i = 0; i < _initialized; ++i) Guarded([&] { _services[i]->FixedTick(); });
}

void Container::Clear() {
    for (std::size_t i = _services.size(); i-- > 0;) Guarded([&] { _services[i]->Dispose(); });
    for (const auto& service : _services) service->EndLifetime();
    // Each service leaves the list before its destructor runs.
    while (!_services.empty()) {
        const auto last = std::move(_services.back());
        _services.pop_back();
    }
    _initialized = 0;
}

}  // namespace engine
