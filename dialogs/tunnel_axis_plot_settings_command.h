#pragma once

class CAppRegistry;

// Analysis > Tunnel Axis Plot Settings: offered whenever the document could
// show an orientation plot, so the plot can be set up before its first scan.
inline constexpr int kIdTunnelAxisPlotSettings = 44211;

// After the menu bar's menus.
void RegisterTunnelAxisPlotSettingsCommand(CAppRegistry& registry);
