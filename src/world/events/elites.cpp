/*
 * Gives a scene its short-lived elites. The one Elites object holds the tuning that each Elite
 * reads for its lifetime, health and attack, and counts their deaths. An elite's own clock drives
 * its timer label, its size and its disappearance. A kill goes through OnDeath, which may ask the
 * spawner for a replica, while running out of time does not.
 */
#include "world/events/elites.h"

#include "economy/stats/character_stats_collection.h"
#include "economy/stats/stats_manager.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "foundation/time/daily_reset_service.h"
#include "foundation/util/string_extensions.h"
#include "hero/enhancements/enchancement_service.h"
#include "progression/cards/enemy_card.h"
#include "world/enemies/enemy_spawner.h"
#include "world/layout_check.h"

namespace game {

namespace {

const Elites& Tuning() {
    if (!Elites::Instance) throw std::logic_error("A scene with an elite needs the Elites object");
    return *Elites::Instance;
}

}  // namespace

Elites::~Elites() {
    // A duplicate that is destroyed must not clear the pointer to the one in use.
    if (Instance == this) Instance = nullptr;
}

void Elites::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("elitePrefab", elitePrefab);
    fields.Required("eliteConfig", eliteConfig);
    fields("baseHealthMultiplier", baseHealthMultiplier);
    fields.Required("baseAttackMultiplier", baseAttackMultiplier);
    fields("baseDuration", baseDuration);
}

void Elites::Install() {
    // The first object claims the place here, and Awake destroys those that find another in it.
    // This must therefore run before Awake.
    if (!Instance) Instance = this;
}

void Elites::Awake() {
    if (Instance != this) return GetObject().Destroy();
    GetObject().KeepAcrossScenes();
    DailyResetService::DaysPassed.Subscribe(this, &Elites::DailyResetOnOnReset);
}

void EliteHealthbarUI::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("entityName", entityName);
}

void EliteHealthbarUI::Validate(engine::Problems& problems) {
    RequireElements(*this, problems, {"Bar", "Name", "timer"});
}

void EliteHealthbarUI::Awake() {
    engine::ui::Element* root = RequireComponent<engine::ui::UIDocument>().Root();
    _healthBar = root->Require("Bar");
    _timer = root->Require<engine::ui::Label>("timer");
    if (!entityName.empty()) root->Require<engine::ui::Label>("Name")->SetText(entityName);
}

void EliteHealthbarUI::SetHealth(float fraction) {
    _healthBar->SetWidthPercent(std::max(0.f, fraction) * 100);
}

void EliteHealthbarUI::SetTimer(float seconds) {
    const int whole = std::max(0, engine::FloorToInt(seconds));
    // The text is rebuilt only when the whole second changes: 12.7 and 12.1 both show 12. The
    // initial -1 can't equal a clamped value, so the first call always writes.
    if (std::exchange(_shownSeconds, whole) == whole) return;
    _timer->SetText(StringExtensions::ToProcessTimeString(static_cast<float>(whole)));
}

void Elite::Describe(engine::Fields& fields) {
    EnemyNpcController::Describe(fields);
    fields("thisZoneMobHealth", thisZoneMobHealth);
}

void Elite::Awake() {
    EnemyNpcController::Awake();
    aliveTime = Tuning().baseDuration + StatsManager::GetValue(EventStat::SummerAddedTime);
    _healthbarUI = &RequireComponent<EliteHealthbarUI>();
    // A card already set on the elite wins over the shared one.
    AdoptCard(config ? config : Tuning().eliteConfig);
}

void Elite::Start() {
    EnemyNpcController::Start();
    UpdateHealthBar();
    if (EnchancementService::Instance->GetLevel(EnhancementType::Event, "summer_killall") > 0) KillAllOthers();
}

void Elite::KillAllOthers() {
    // One attack object serves for all the targets.
    const auto blow = std::make_shared<PercentAttack>(GetStats(), 100.f);
    for (EnemyNpcController* enemy : engine::World::FindAll<EnemyNpcController>()) {
        if (enemy != this) enemy->ReceiveAttack(blow);
    }
}

float Elite::FullHealth() const {
    return thisZoneMobHealth * Tuning().baseHealthMultiplier;
}

// With a local health of 500, a multiplier of 10 and a reduction of 0.2, the elite starts at 4000
// of 5000. The bar divides by the full 5000, so it starts at 80 percent.
void Elite::InitHealth() {
    CurrentHealth = FullHealth() * (1 - StatsManager::GetValue(EventStat::SummerHpReduction));
}

void Elite::UpdateHealthBar() {
    _healthbarUI->SetHealth(CurrentHealth / FullHealth());
}

std::shared_ptr<Attack> Elite::CreateAttack() {
    return std::make_shared<PhysicalAttack>(GetStats(), 0.f, Tuning().baseAttackMultiplier);
}

void Elite::Update() {
    _alivetimer += engine::Time::Delta();
    _healthbarUI->SetTimer(aliveTime - _alivetimer);
    Shrink();
    // Only a living elite can run out of time; one already dying is left to finish its death.
    if (alive && _alivetimer >= aliveTime) {
        LeaveSpawner();
        GetObject().Destroy();
    }
    EnemyNpcController::Update();
}

void Elite::Shrink() {
    constexpr float FullSize = 1.5f, FullSizeSeconds = 10;
    // With an aliveTime of 30, the size is 1.5 up to second 10, 1 at second 20 and 0.5 at the end.
    const float lost = _alivetimer < FullSizeSeconds ? 0 : engine::InverseLerp(FullSizeSeconds, aliveTime, _alivetimer);
    const float size = FullSize - lost;
    // The sign of x is kept, since a plain positive size would undo a mirrored elite's facing.
    GetObject().SetScale({std::copysign(size, GetObject().Scale().x), size});
}

void Elite::OnDeath() {
    // isReplica is not checked, so a replica may be replaced in its turn. An elite without a
    // spawner never is.
    if (StatsManager::GetValue(EventStat::SummerRespawnChance) >= engine::Random::Value() && Spawner)
        Spawner->RespawnElite();
    Elites::Instance->AddKill(isReplica);
}

}  // namespace game
