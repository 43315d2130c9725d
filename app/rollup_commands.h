#pragma once

class CAppRegistry;

// The 3D view's commands that open the main frame's roll-ups and the
// Segment Properties dialog.
inline constexpr int kIdLightingOptions = 44089;
inline constexpr int kIdAnimation = 44095;
inline constexpr int kIdSegmentProperties = 44088;
inline constexpr int kIdSetSegmentProperties = 44090;

// Their texts, "Ani&mation..." in the View menu and, with the developer
// menu, "Set Segment Properties" in the 3D view's "Default" popup (the
// Developer menu's "Coming Soon" offers "&Lighting Options...").
void RegisterRollupCommands(CAppRegistry& registry, bool developer_menu);
