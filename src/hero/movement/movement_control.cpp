/*
 * Turns a target cell into a queue of cells and walks it one physics step at a time. `SetTarget`
 * plans the queue, and `Move` takes the next point from it, steps towards it and picks the
 * animation. Once the queue is used up, it raises `Arrived` and clears the target.
 */
#include "hero/movement/movement_control.h"

#include "economy/stats/stats_manager.h"
#include "engine/core/frame_time.h"
#include "hero/movement/path_finder_service.h"
#include "hero/view/player_animation.h"
#include "hero/view/player_character.h"

namespace game {

using engine::Cell;
using engine::Vec2;

namespace {
/// A distance that is not worth turning or walking for.
constexpr float Slack = 0.1f;
}  // namespace

void MovementControl::Describe(engine::Fields& fields) {
    fields("offset", _offset);
}

void MovementControl::Awake() {
    _view = &RequireComponent<PlayerCharacter>();
    // Not on the first frame, by which another player's own speed may have arrived.
    _movespeed = StatsManager::GetValue(Stat::MoveSpeed);
}

void MovementControl::SetTarget(Cell cell) {
    if (_target == cell) return;
    _target = cell;
    _destinationPoint.reset();
    CalulatePath();
}

void MovementControl::Stop(bool force) {
    if (_view->IsClimbing && !force) return;
    _path.clear();
    _destinationPoint.reset();
    _target.reset();
}

void MovementControl::RotateTo(Vec2 point) {
    const float dx = point.x - Position().x;
    if (std::abs(dx) > Slack) _view->Scale(dx > 0 ? 1 : -1);
}

void MovementControl::CalulatePath() {
    const Vec2 position = Position();
    if (engine::Distance(position, _target->Corner()) < Slack) return;

    const std::vector<Cell> path = PathFinderService::Instance->FindPath(Cell::At(position), *_target);
    _path.assign(path.begin(), path.end());
    if (_path.size() < 2) return;

    // Its own cell is visited first only to line up with a ladder, or to get off one.
    const bool level = std::abs(position.y - _path[0].Corner().y) <= 0.001f;
    // Level at (2.5, 1) and heading right, the hero drops its own cell (2, 1); heading up, it
    // keeps it and first centres on the ladder. At height 1.4 it is the reverse: going on up drops
    // the cell, while stepping sideways keeps it, to get down to 1 first.
    const bool sideways = _path[0].x != _path[1].x;
    if (level == sideways) _path.pop_front();
}

void MovementControl::CalculateDestination() {
    if (_path.empty()) return;
    if (!_destinationPoint) _destinationPoint = _path.front().Corner() + _offset;
    // An exact comparison, which relies on `MoveTowards` ending precisely on the point. After the
    // last cell the point stays set and equal to the position, which leads `Move` to its arrival
    // branch.
    if (Position() != *_destinationPoint) return;
    _path.pop_front();
    if (!_path.empty()) _destinationPoint = _path.front().Corner() + _offset;
}

void MovementControl::Move(float speed) {
    PlayerAnimation& animation = *_view->playerAnimation;
    if (!animation.CanPlay()) return;
    _view->IsClimbing = false;
    CalculateDestination();

    const Vec2 position = Position();
    if (_destinationPoint && *_destinationPoint != position) {
        RotateTo(*_destinationPoint);
        SetPosition(engine::MoveTowards(position, *_destinationPoint, engine::Time::Delta() * speed));
        // Judged by the height before the step, so the step that reaches the top still counts as
        // climbing.
        _view->IsClimbing = _destinationPoint->y != position.y;
        animation.Play(_view->IsClimbing ? HeroAnimation::Climb_Unarmed : HeroAnimation::Run_Unarmed);
    } else if (_path.empty()) {
        // Raised before `Stop`, so listeners can still read the target.
        Arrived.Raise();
        Stop(false);
        animation.PlayIdle();
    }
}

}  // namespace game
