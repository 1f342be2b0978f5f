/*
 * Decides after each load of the save which window to open: a current offer not yet seen, or else
 * the patch notes if the app is newer than the save.
 */
#include "online/prompts/ui_offer_service.h"

#include "engine/core/version.h"
#include "engine/scene/runtime.h"
#include "foundation/save/player_data_storage_service.h"
#include "online/prompts/offer_database.h"
#include "ui/framework/ui_service.h"
#include "ui/windows/offer_view.h"
#include "ui/windows/patch_notes_view.h"

namespace game {

using engine::Version;

UiOfferService::UiOfferService(PlayerDataStorageService& storage, const OfferDatabase& offers)
    : _storage(storage), _offerDatabase(offers) {
    storage.Loaded.Subscribe(this, &UiOfferService::Loaded);
}

void UiOfferService::Loaded() {
    PlayerDataModel& save = _storage.Model();
    // A save without a version has nothing to compare with, so neither window opens.
    if (save.Meta.version.empty()) return;
    std::vector<std::string>& seen = save.Flags.offersReceived;
    const OfferScriptable* offer = _offerDatabase.GetCurrentOffer();
    if (offer && std::ranges::find(seen, offer->offerId) == seen.end()) {
        UIService::Instance->ChangeWindow<OfferView>();
        // `seen` refers to the list inside the save, so this entry keeps the offer from opening
        // again.
        seen.push_back(offer->offerId);
    } else if (Version::Parse(engine::Runtime::Instance->AppVersion()) > Version::Parse(save.Meta.version)) {
        UIService::Instance->ChangeWindow<PatchNotesView>();
    }
}

}  // namespace game
