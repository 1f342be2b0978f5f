/*
 * Ties each object to a small counted record, which its `Lifetime` copies share and can still ask
 * once the object is gone.
 */
#include "engine/core/object.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/scheduler.h"

namespace engine {

Lifetime::Lifetime(const Object* object) {
    if (object) *this = object->_lifetime;
}

Lifetime::~Lifetime() {
    // The last holder frees the record, whether that is the object or a handle that outlived it.
    if (_record && --_record->references == 0) delete _record;
}

Object::Object() {
    static std::atomic<std::uint64_t> lastId = 0;
    _id = ++lastId;
    // Starts at one reference, the object's own.
    _lifetime._record = new Lifetime::Record;
}

Object::~Object() {
    EndLifetime();
}

RoutineHandle Object::StartRoutine(Routine routine) {
    return Scheduler::Instance->Start(this, std::move(routine), Scheduler::Kind::Routine);
}

void ThrowEmptyHandle() {
    throw std::logic_error("An object was used that is missing or has been destroyed");
}

}  // namespace engine
