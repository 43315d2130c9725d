#pragma once

class CAppRegistry;

// The 3D view's commands that open the main frame's roll-ups (the Segment
// Properties dialog's is the 3D view's kCommandSegmentProperties).
inline constexpr int kIdLightingOptions = 44089;
inline constexpr int kIdAnimation = 44095;

// Their texts, "Ani&mation..." in the View menu and, with the developer
// menu, the 3D view's "Set Segment Properties" (its own command) in its
// "Default" popup (the Developer menu's "Coming Soon" offers "&Lighting
// Options...").
void RegisterRollupCommands(CAppRegistry& registry, bool developer_menu);
