#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "platform/store_client.h"
#include "platform/system_dialogs.h"

namespace platform {

/// A store that asks for confirmation and charges nothing. Purchases are written to the data folder before they are
/// delivered, and delivered again after each initialisation until confirmed; one-time products always are.
class SandboxStore final : public StoreClient, private engine::Object {
public:
    SandboxStore(SystemDialogs& dialogs, const std::string& dataFolder);

    void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) override;
    void RemoveListener() override { _listener = nullptr; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPurchase(const std::string& transactionId) override;

private:
    struct Transaction {
        std::string id;
        std::string productId;
        bool oneTime = false;
        bool confirmed = false;

        void Describe(engine::Fields& fields) {
            fields.Required("id", id);
            fields.Required("productId", productId);
            fields("oneTime", oneTime);
            fields("confirmed", confirmed);
        }
    };

    void FinishInitializing();
    std::optional<PurchaseFailure> ObstacleTo(const std::string& productId) const;
    void Pay(const Product& product);
    void Deliver(const Transaction& transaction);
    void Fail(const std::string& productId, PurchaseFailure reason);
    const Product* Find(const std::string& productId) const;
    void LoadLedger();
    bool StoreLedger(std::vector<Transaction> ledger);

    SystemDialogs& _dialogs;
    std::string _ledgerFile;
    StoreListener* _listener = nullptr;
    std::vector<Product> _products;
    std::vector<Transaction> _ledger;
    bool _ready = false;
    bool _asking = false;
};

}  // namespace platform
