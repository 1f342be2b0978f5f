/*
 * Builds the attacks that boss hit volumes deal, and times when their colliders can hurt. A strike
 * takes its stats when it wakes or when they are handed over, and CreateAttack passes them on. The
 * timed strikes switch the collider on partway through and at the end put their object away,
 * driven by a coroutine or by animator events. The replacement of a fallen object and the warning
 * mark work apart from the strikes.
 */
#include "world/bosses/strikes.h"

#include "economy/stats/character_stats_collection.h"
#include "engine/animation/animator.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/prefab.h"

namespace game {

void Strike::Describe(engine::Fields& fields) {
    fields("stats", _source);
}

void Strike::Awake() {
    if (!_source) _source = GetComponentInParent<CharacterStatsCollection>();
    // Stats handed over before waking are kept; a call to SetCharacterStatsCollection after waking
    // replaces them.
    if (_source && !_stats) SetCharacterStatsCollection(*_source);
}

void Strike::SetCharacterStatsCollection(CharacterStatsCollection& stats) {
    _stats = stats.GetAllStats();
}

engine::Animator& Strike::GetAnimator() const {
    return RequireComponent<engine::Animator>();
}

void Strike::SetHarmful(bool harmful) const {
    RequireComponent<engine::Collider>().SetEnabled(harmful);
}

std::shared_ptr<Attack> PhysicalStrike::CreateAttack() {
    return std::make_shared<PhysicalAttack>(_stats, 0, 1);
}

std::shared_ptr<Attack> MagicStrike::CreateAttack() {
    return std::make_shared<MagicAttack>(_stats, 0, 1);
}

std::shared_ptr<Attack> PercentStrike::CreateAttack() {
    return std::make_shared<PercentAttack>(_stats, _share);
}

// StartAttack turns the collider on at 0.3 s, and EndAttack turns it off at 0.9 s, when the object
// is switched off too.
engine::Routine BurstStrike::Cast() {
    StartCast();
    co_await engine::Seconds(0.3f);
    StartAttack();
    co_await engine::Seconds(0.6f);
    EndAttack();
}

void BurstStrike::StartCast() {
    GetAnimator().Restart();
}

void BurstStrike::EndAttack() const {
    SetHarmful(false);
    GetObject().SetActive(false);
}

void Firebreath::Awake() {
    BurstStrike::Awake();
    GetAnimator().On("StartAttack").Subscribe(this, [this] { StartAttack(); });
    GetAnimator().On("EndAttack").Subscribe(this, [this] { EndAttack(); });
}

void AnimatorAttackLauncher::Describe(engine::Fields& fields) {
    MagicStrike::Describe(fields);
    fields.Required("animators", _animators);
    fields.Required("clipsStart", _clipsStart);
    fields.Required("clipsEnding", _clipsEnding);
    fields("timeOfIdle", _timeOfIdle);
    // One phase number indexes both lists, so unequal lengths would leave some phase with a clip
    // in one list and none in the other.
    fields.Check(_clipsStart.size() == _clipsEnding.size(), "each start clip needs an ending clip");
}

void AnimatorAttackLauncher::Validate(engine::Problems& problems) {
    GetAnimator().RequireEvents(problems, {"CallIdleAnimate", "EndCast"});
    for (const auto& animator : _animators) {
        for (std::size_t i = 0; i < _clipsStart.size(); ++i) {
            animator->RequireStates(problems, {_clipsStart[i], _clipsEnding[i]});
        }
    }
}

void AnimatorAttackLauncher::Awake() {
    MagicStrike::Awake();
    GetAnimator().On("CallIdleAnimate").Subscribe(this, &AnimatorAttackLauncher::CallIdleAnimate);
    GetAnimator().On("EndCast").Subscribe(this, &AnimatorAttackLauncher::EndCast);
}

void AnimatorAttackLauncher::CastAttack(int phase) {
    _phase = phase;
    GetObject().SetActive(true);
    PlayAll(_clipsStart);
}

// The event only starts a wait; harm begins together with the ending clips, _timeOfIdle seconds
// later.
void AnimatorAttackLauncher::CallIdleAnimate() {
    engine::Tween::Delay(this, _timeOfIdle, [this] {
        SetHarmful(true);
        PlayAll(_clipsEnding);
    });
}

void AnimatorAttackLauncher::EndCast() {
    SetHarmful(false);
    GetObject().SetActive(false);
    GetObject().Destroy();
}

void AnimatorAttackLauncher::PlayAll(const std::vector<std::string>& clips) const {
    // A phase without a clip makes `at` throw std::out_of_range; so does a negative one, which the
    // cast turns into a huge index.
    for (const auto& animator : _animators) animator->Play(clips.at(static_cast<std::size_t>(_phase)));
}

void LandAs(engine::Prefab& prefab, engine::GameObject& fallen) {
    if (fallen.IsDoomed()) return;
    // The x stays as it is. In the default rounding mode nearbyint sends halves to the even
    // number, so 2.5 gives 2 and 3.5 gives 4.
    prefab.Instantiate({fallen.Position().x, std::nearbyint(fallen.Position().y)});
    fallen.Destroy();
}

void AttackWarning::Describe(engine::Fields& fields) {
    fields.Required("attacker", _attacker);
    fields.Required("state", _state);
    fields("seconds", _seconds);
}

void AttackWarning::Validate(engine::Problems& problems) {
    _attacker->RequireStates(problems, {_state});
}

void AttackWarning::Awake() {
    RequireComponent<engine::Renderer>().SetVisible(false);
    _attacker->StateEntered.Subscribe(this, &AttackWarning::OnStateEntered);
}

void AttackWarning::OnStateEntered(const std::string& state) {
    auto& mark = RequireComponent<engine::Renderer>();
    // A hide still pending from an earlier entry must go first: with _seconds at 2, entering the
    // state again after 1 s would otherwise blank the mark 1 s into its new showing.
    _hiding.Stop();
    mark.SetVisible(state == _state);
    if (state == _state && _seconds > 0) {
        _hiding = engine::Tween::Delay(this, _seconds, [&mark] { mark.SetVisible(false); });
    }
}

}  // namespace game
