/*
 * Plays the part of a store with a confirmation dialog and a ledger file of transactions. A
 * purchase is checked for obstacles, agreed to in the dialog, written to the ledger and then
 * delivered to the listener. It stays unconfirmed until the listener returns Complete or
 * ConfirmPurchase is called. Initialize has to come first, and it delivers the whole ledger again,
 * so the listener must expect transactions it has seen before.
 */
#include "platform/local/sandbox_store.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/core/worker.h"
#include "platform/protocol/secrets.h"

namespace platform {

using engine::Json;

SandboxStore::SandboxStore(SystemDialogs& dialogs, const std::string& dataFolder)
    : _dialogs(dialogs), _ledgerFile(dataFolder + "/purchases.json") {}

void SandboxStore::Initialize(std::vector<ProductDefinition> products, StoreListener& listener) {
    _listener = &listener;
    // Purchases are refused until FinishInitializing has loaded the ledger.
    _ready = false;
    _products.clear();
    for (const ProductDefinition& product : products) {
        // Rounds the list price to whole cents, so 4.9899 becomes 4.99.
        _products.push_back(
            {product.id, product.type, product.title, std::round(product.listPrice * 100) / 100, "USD"});
    }
    engine::Worker::Later(this, [this] { FinishInitializing(); });
}

void SandboxStore::InitiatePurchase(const std::string& productId) {
    if (const auto obstacle = ObstacleTo(productId)) return Fail(productId, *obstacle);
    // A copy, because Initialize may rebuild _products while the dialog is open.
    const Product product = *Find(productId);
    const std::string price =
        engine::format::Price(product.localizedPrice, product.isoCurrencyCode)
            .value_or(engine::format::Grouped(product.localizedPrice, 2) + " " + product.isoCurrencyCode);
    // Allows one dialog at a time; the answer clears it before paying or failing.
    _asking = true;
    _dialogs.Ask({.title = "Test purchase",
                  .text = product.title + "\n" + price,
                  .note = "This is a sandbox store. No money is charged.",
                  .acceptLabel = "Buy",
                  .declineLabel = "Cancel",
                  .onAnswer = [this, product](bool accepted) {
                      _asking = false;
                      accepted ? Pay(product) : Fail(product.id, PurchaseFailure::UserCancelled);
                  }});
}

void SandboxStore::ConfirmPurchase(const std::string& transactionId) {
    // Works on a copy, so that a failed write leaves the transaction unconfirmed in memory too.
    std::vector<Transaction> ledger = _ledger;
    const auto found = std::ranges::find(ledger, transactionId, &Transaction::id);
    if (found == ledger.end() || found->confirmed) return;
    found->confirmed = true;
    // A confirmed consumable is forgotten and can be bought again. A one-time purchase stays as
    // the proof of ownership that ObstacleTo looks for.
    if (!found->oneTime) ledger.erase(found);
    StoreLedger(std::move(ledger));
}

void SandboxStore::FinishInitializing() {
    if (!_listener) return;
    if (_products.empty()) return _listener->OnInitializeFailed(StoreInitializationFailure::NoProductsAvailable, {});
    try {
        LoadLedger();
    } catch (const engine::FileError& error) {
        return _listener->OnInitializeFailed(StoreInitializationFailure::PurchasingUnavailable, error.what());
    }
    _ready = true;
    // Deliver just queues its work, so the listener gets OnInitialized before these purchases.
    // Confirmed one-time purchases are included, which restores them.
    for (const Transaction& transaction : _ledger) Deliver(transaction);
    _listener->OnInitialized(_products);
}

std::optional<PurchaseFailure> SandboxStore::ObstacleTo(const std::string& productId) const {
    if (!_ready) return PurchaseFailure::PurchasingUnavailable;
    if (!Find(productId)) return PurchaseFailure::ProductUnavailable;
    if (_asking) return PurchaseFailure::AlreadyPending;
    const auto earlier = std::ranges::find(_ledger, productId, &Transaction::productId);
    // Only a one-time purchase blocks another. A consumable still waiting for confirmation does
    // not.
    if (earlier != _ledger.end() && earlier->oneTime) return PurchaseFailure::AlreadyOwned;
    return std::nullopt;
}

void SandboxStore::Pay(const Product& product) {
    const Transaction transaction{RandomHex(16), product.id, product.type != ProductType::Consumable};
    std::vector<Transaction> ledger = _ledger;
    ledger.push_back(transaction);
    // Written before delivery: if the game quits in between, the next Initialize finds the
    // transaction and delivers it.
    if (!StoreLedger(std::move(ledger))) return Fail(product.id, PurchaseFailure::PurchasingUnavailable);
    Deliver(transaction);
}

void SandboxStore::Deliver(const Transaction& transaction) {
    engine::Worker::Later(this, [this, transaction] {
        // Looked up when the queued work runs, since the products may have changed by then. A
        // transaction whose product is no longer offered stays in the ledger undelivered.
        const Product* product = Find(transaction.productId);
        if (!_listener || !product) return;
        const Json receipt =
            Json::Object({{"store", "sandbox"}, {"transactionId", transaction.id}, {"productId", product->id}});
        if (_listener->ProcessPurchase({*product, transaction.id, receipt.Dump()}) == PurchaseProcessing::Complete) {
            ConfirmPurchase(transaction.id);
        }
    });
}

void SandboxStore::Fail(const std::string& productId, PurchaseFailure reason) {
    engine::Worker::Later(this, [this, productId, reason] {
        if (_listener) _listener->OnPurchaseFailed(productId, reason);
    });
}

const Product* SandboxStore::Find(const std::string& productId) const {
    const auto found = std::ranges::find(_products, productId, &Product::id);
    return found == _products.end() ? nullptr : &*found;
}

void SandboxStore::LoadLedger() {
    try {
        // A missing file counts as an empty ledger.
        engine::FromJson(Json::Parse(engine::ReadFile(_ledgerFile).value_or("[]")), _ledger);
    } catch (const engine::JsonError&) {
        // Reading may have stopped halfway, so partial entries are dropped. Moving the file aside
        // keeps the next StoreLedger from overwriting it.
        _ledger.clear();
        engine::Log::Error("The store's ledger is damaged and was kept as " +
                           engine::MoveAside(_ledgerFile, "damaged"));
    }
}

bool SandboxStore::StoreLedger(std::vector<Transaction> ledger) {
    try {
        engine::WriteFileSafely(_ledgerFile, engine::ToJson(ledger).Dump());
    } catch (const engine::FileError& error) {
        engine::Log::Error(error.what());
        return false;
    }
    // Replaced only once the file is written, so memory does not get ahead of what the next run
    // will load.
    _ledger = std::move(ledger);
    return true;
}

}  // namespace platform
