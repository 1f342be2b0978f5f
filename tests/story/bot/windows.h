#pragma once

#include "story/bot/facts.h"

namespace game {
struct MarketLot;
class Recipe;
}  // namespace game

// The taps that each window takes. A character's window must belong to the current scene. All of them leave their
// window open, so that several errands can be run in it.
namespace story {

class Hands;

void Equip(Hands& hands, const Stack& stack);
void TakeOff(Hands& hands, game::EquipmentType slot);
void Use(Hands& hands, const Stack& stack);
/// One attempt, on a stack in the bag.
void Enhance(Hands& hands, const Stack& stack);
void Repair(Hands& hands, const Stack& stack, const Stack& kit);

void Buy(Hands& hands, const game::Item& item, int count);
void Sell(Hands& hands, const Stack& stack);
void PutInStash(Hands& hands, const Stack& stack);
void Craft(Hands& hands, const game::Recipe& recipe);
/// Queues as many as the materials allow, up to `count`.
void StartSmelting(Hands& hands, const game::Recipe& recipe, int count);
/// Stays at the forge, burning coal if there is some, until that recipe's queue is empty and its bars are taken.
void FinishSmelting(Hands& hands, const game::Recipe& recipe);
void BuyFromLibrarian(Hands& hands, const game::MarketLot& lot);

}  // namespace story
