#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class BaseMtx;
class MtxConfig;
class PlayerDataStorageService;

/// The cosmetics that the account has unlocked, and those that each hero wears: at most one of each kind.
class MtxService : public engine::Service, public engine::Published<MtxService> {
public:
    MtxService(const MtxConfig& config, PlayerDataStorageService& storage);

    /// Raised when a cosmetic is put on by its id.
    engine::Event<> ChangedMtx;

    const std::vector<BaseMtx*>& MtxList() const;
    /// In the order of unlocking, each once.
    std::vector<BaseMtx*> GetUnlockedMtx() const;
    /// Null for an unknown id.
    BaseMtx* GetMtxById(const std::string& id) const;
    /// The one of that kind that was last put on, even if it has been taken off since: `GetMtxByType(typeid(SkinMtx))`.
    BaseMtx* GetMtxByType(std::type_index kind) const;
    bool IsEquipped(const BaseMtx& mtx) const;
    /// Whether another hero wears it.
    bool IsLockedByAlts(const BaseMtx& mtx) const;

    /// These two change the hero's look, not the save. An unknown id is skipped.
    void EquipMtx(const std::string& id);
    void EquipMtx(BaseMtx& mtx);
    /// The current hero wears it from now on, in place of any other of its kind.
    void ApplyMtx(BaseMtx& mtx);
    void UnequipMtx(BaseMtx& mtx);
    /// Changes the save, not the look.
    void UnequipMtx(const std::string& id);
    void UnlockMtx(BaseMtx& mtx, bool apply);

private:
    void CheckingData();
    std::vector<std::string>& Equipped() const;
    std::vector<std::string>& Unlocked() const;

    const MtxConfig& _config;
    PlayerDataStorageService& _storage;
    std::map<std::type_index, BaseMtx*> _lastEquippedByKind;
};

}  // namespace game
