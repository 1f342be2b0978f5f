#pragma once

/// The places outside the game that it leads to. Their addresses are settings.
namespace game::links {

void OpenStorePage();
void OpenChat();
void WriteToSupport();

}  // namespace game::links
