#include "progression/heroes/mtx_service.h"

#include "engine/core/log.h"
#include "foundation/save/player_data_storage_service.h"
#include "ports/cosmetics_screen.h"
#include "progression/contains.h"
#include "progression/heroes/base_mtx.h"

namespace game {

namespace {

void RefreshScreen(bool redraw) {
    if (ICosmeticsScreen::Instance) ICosmeticsScreen::Instance->UpdateVisuals(redraw);
}

}  // namespace

MtxService::MtxService(const MtxConfig& config, PlayerDataStorageService& storage)
    : _config(config), _storage(storage) {
    storage.ValidatingDataBeforeLoad.Subscribe(this, &MtxService::CheckingData);
    storage.Loaded.Subscribe(this, [] { RefreshScreen(true); });
}

std::vector<std::string>& MtxService::Equipped() const {
    return _storage.CurrentHero().EquippedMtx;
}

std::vector<std::string>& MtxService::Unlocked() const {
    return _storage.Model().Purchases.MtxIds;
}

void MtxService::CheckingData() {
    std::vector<std::string> distinct;
    for (const std::string& id : Equipped()) {
        if (!Contains(distinct, id)) distinct.push_back(id);
    }
    Equipped() = std::move(distinct);
    // A hero wears only what the account owns. A save from before the first release may have lost the record of a
    // cosmetic that a hero still wears; it is owned again, as every played save since must show.
    for (const auto& hero : _storage.Model().Heroes.Heroes) {
        for (const std::string& id : hero->EquippedMtx) {
            if (!Contains(Unlocked(), id)) Unlocked().push_back(id);
        }
    }
}

const std::vector<BaseMtx*>& MtxService::MtxList() const {
    return _config.mtxList;
}

std::vector<BaseMtx*> MtxService::GetUnlockedMtx() const {
    std::vector<BaseMtx*> unlocked;
    for (const std::string& id : Unlocked()) {
        // A cosmetic granted twice is listed twice in the save, but it is still one cosmetic.
        BaseMtx* mtx = GetMtxById(id);
        if (mtx && !Contains(unlocked, mtx)) unlocked.push_back(mtx);
    }
    return unlocked;
}

BaseMtx* MtxService::GetMtxById(const std::string& id) const {
    return _config.GetMtxById(id);
}

BaseMtx* MtxService::GetMtxByType(std::type_index kind) const {
    const auto found = _lastEquippedByKind.find(kind);
    return found == _lastEquippedByKind.end() ? nullptr : found->second;
}

bool MtxService::IsEquipped(const BaseMtx& mtx) const {
    return Contains(Equipped(), mtx.mtxId);
}

bool MtxService::IsLockedByAlts(const BaseMtx& mtx) const {
    const HeroModel& current = _storage.CurrentHero();
    return std::ranges::any_of(_storage.Model().Heroes.Heroes, [&](const auto& hero) {
        return hero.get() != &current && Contains(hero->EquippedMtx, mtx.mtxId);
    });
}

void MtxService::EquipMtx(const std::string& id) {
    BaseMtx* mtx = GetMtxById(id);
    if (!mtx) return;
    EquipMtx(*mtx);
    ChangedMtx.Raise();
}

void MtxService::EquipMtx(BaseMtx& mtx) {
    mtx.Apply();
    _lastEquippedByKind[typeid(mtx)] = &mtx;
}

void MtxService::ApplyMtx(BaseMtx& mtx) {
    if (!Contains(MtxList(), &mtx)) return engine::Log::Warning("Mtx with ID " + mtx.mtxId + " not found!");
    if (!Contains(Unlocked(), mtx.mtxId)) return engine::Log::Warning("Mtx " + mtx.mtxId + " is not unlocked!");
    if (BaseMtx* previous = GetMtxByType(typeid(mtx))) UnequipMtx(*previous);
    EquipMtx(mtx);
    if (!IsEquipped(mtx)) Equipped().push_back(mtx.mtxId);
    RefreshScreen(false);
}

void MtxService::UnequipMtx(BaseMtx& mtx) {
    UnequipMtx(mtx.mtxId);
    mtx.Reset();
}

void MtxService::UnequipMtx(const std::string& id) {
    std::erase(Equipped(), std::string(id));  // A copy, since the id may be one of the list's own.
    RefreshScreen(false);
}

void MtxService::UnlockMtx(BaseMtx& mtx, bool apply) {
    Unlocked().push_back(mtx.mtxId);
    if (apply) ApplyMtx(mtx);
    RefreshScreen(true);
}

}  // namespace game
