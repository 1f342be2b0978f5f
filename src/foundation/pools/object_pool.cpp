#include "foundation/pools/object_pool.h"

#include "foundation/config/configs.h"

namespace game {

PoolStock::PoolStock(std::function<Poolable&()> factoryMethod, int initialStock, bool isDynamic)
    : _factoryMethod(std::move(factoryMethod)), _isDynamic(isDynamic) {
    for (int i = 0; i < initialStock; ++i) Return(_factoryMethod());
}

Poolable* PoolStock::Take() {
    Poolable* object = nullptr;
    // An idle object may have been destroyed behind the pool's back.
    for (; !object && !_idle.empty(); _idle.pop_front()) object = _idle.front().Get();
    if (!object && _isDynamic) object = &_factoryMethod();
    if (object) object->TurnOn();
    return object;
}

void PoolStock::Return(Poolable& object) {
    object.TurnOff();
    // Switching off may itself have given it back, and it must not be handed out twice.
    if (std::ranges::find(_idle, &object, &engine::Handle<Poolable>::Get) == _idle.end()) _idle.emplace_back(&object);
}

void PoolConfiguration::Describe(engine::Fields& fields) {
    fields.Required("prefab", prefab);
    fields("initialStock", initialStock);
}

void ObjectPoolFactory::Describe(engine::Fields& fields) {
    fields("poolConfigurations", _poolConfigurations);
}

void ObjectPoolFactory::Awake() {
    if (_live) return GetObject().Destroy();
    _live = this;
    GetObject().KeepAcrossScenes();
    for (const PoolConfiguration& configuration : _poolConfigurations) {
        const engine::Template<Poolable> prefab = configuration.prefab;
        const Poolable& sample = *prefab.operator->();
        const auto make = [this, prefab]() -> Poolable& { return prefab.Instantiate(&GetObject()); };
        // Registered before it is stocked, for the objects that give themselves back when they are switched off.
        PoolStock& stock = _pools.insert_or_assign(typeid(sample), PoolStock(make, 0, true)).first->second;
        for (int i = 0; i < configuration.initialStock; ++i) stock.Return(make());
    }
}

PoolStock& ObjectPoolFactory::StockOf(const std::type_info& type) {
    if (_live) {
        if (const auto pool = _live->_pools.find(type); pool != _live->_pools.end()) return pool->second;
    }
    throw std::runtime_error(fmt::format("No pool found for type {}.", SimpleTypeName(type)));
}

}  // namespace game
