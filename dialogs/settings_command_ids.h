#pragma once

// The document's commands that open its settings dialogs.
inline constexpr int kIdProjectSettings = 44021;
inline constexpr int kIdScaleWedges = 44170;
inline constexpr int kIdFieldStress = 44201;
