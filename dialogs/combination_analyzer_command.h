#pragma once

class CAppRegistry;

// Analysis > Combination Analyzer: offered with an opening section and more
// than one combination of three joint sets; the joint page's button routes
// the same command.
inline constexpr int kIdCombinationAnalyzerCommand = 44246;

// After the menu bar's menus.
void RegisterCombinationAnalyzerCommand(CAppRegistry& registry);
