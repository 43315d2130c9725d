#pragma once

#include <string>

class CAppRegistry;
class CCommandMap;
class CUpdateChecker;

inline constexpr int kIdCheckForTeskraUpdates = 44035;
inline constexpr int kIdCheckForStravikUpdates = 44036;
inline constexpr int kIdCheckForUpdatesAutomatically = 44037;

// The update service's host ("name" or "name:port") this build was
// configured with (CMake setting TESKRA_UPDATE_HOST); empty: no checks.
std::string ConfiguredUpdateHost();

// Help > Product Updates' three commands: their texts and menu items (after
// the application's own Help items).
void RegisterUpdateCommands(CAppRegistry& registry);
// Their handlers, on the application's command target: a manual check, the
// update-history page, and the automatic checks switched (checked while on).
// Without a host the checks are greyed; without a history address, the page.
void AddUpdateCommandHandlers(CCommandMap& commands, CUpdateChecker& checker);
