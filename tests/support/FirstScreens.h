#pragma once

#include <utility>

namespace helvon {

// The screen that each built-in game shows a new player first, as tests/play/first_screen.lua waits for it.
inline constexpr std::pair<const char*, const char*> kFirstScreens[] = {
    {"audit", "CreateRolePanel/Card/PanelInput/Confirm"},
    {"brisko", "Menu/Play"},
    {"nibbet", "LoginPanel/Play"},
    {"jovara", "GuildPanel"}};

}  // namespace helvon
