#pragma once

/// The places outside the game that it leads to. Their addresses are settings.
namespace game::Links {

void OpenStorePage();
void OpenChat();
void WriteToSupport();

}  // namespace game::Links
