#pragma once

#include <deque>
#include <functional>
#include <map>
#include <typeindex>

#include "engine/core/published.h"
#include "engine/scene/prefab.h"

namespace game {

/// A short-lived visual that is reused in place of being destroyed.
class Poolable : public engine::Component {
public:
    virtual void TurnOn() { GetObject().SetActive(true); }
    virtual void TurnOff() { GetObject().SetActive(false); }
};

/// The idle objects of one kind, handed out first in, first out.
class PoolStock {
public:
    PoolStock(std::function<Poolable&()> factoryMethod, int initialStock, bool isDynamic);

    /// Null when the stock is empty and may not grow.
    Poolable* Take();
    void Return(Poolable& object);

private:
    std::deque<engine::Handle<Poolable>> _idle;
    std::function<Poolable&()> _factoryMethod;
    bool _isDynamic;
};

/// A stock, seen as that of its objects' class.
template <class T>
class ObjectPool {
public:
    explicit ObjectPool(PoolStock& stock) : _stock(stock) {}

    /// Switched on. Never null for a pool of the factory.
    T* GetObject() const { return static_cast<T*>(_stock.Take()); }
    /// Switches it off. Give each object back once.
    void ReturnObject(T& object) const { _stock.Return(object); }

private:
    PoolStock& _stock;
};

struct PoolConfiguration {
    engine::Template<Poolable> prefab;
    int initialStock = 0;

    void Describe(engine::Fields& fields);
};

/// Builds a pool for each configured template, and keeps them and their objects for the whole run.
class ObjectPoolFactory : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Throws when no template has that very class.
    template <class T>
    static ObjectPool<T> GetPool() {
        return ObjectPool<T>(StockOf(typeid(T)));
    }

protected:
    void Awake() override;

private:
    static PoolStock& StockOf(const std::type_info& type);

    static inline engine::Handle<ObjectPoolFactory> _live;
    std::vector<PoolConfiguration> _poolConfigurations;
    std::map<std::type_index, PoolStock> _pools;
};

}  // namespace game
