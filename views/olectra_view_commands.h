#pragma once

// The orientation chart view's commands. Copy, the zooms and Close Menu are
// the program's own commands of those ids.
inline constexpr int kIdOrientTunnelToPoint = 44102;
inline constexpr int kIdOrientToMinimum = 44125;
inline constexpr int kIdOrientToMaximum = 44126;
inline constexpr int kIdShowTunnelOrientation = 44162;
inline constexpr int kIdVertexMarkers = 44209;
inline constexpr int kIdVertexLines = 44213;
inline constexpr int kIdCloseOlectraView = 44041;
inline constexpr int kIdOlectraCopy = 57634;
inline constexpr int kIdOlectraZoomExtents = 44046;
inline constexpr int kIdOlectraZoomIn = 44047;
inline constexpr int kIdOlectraZoomOut = 44048;
inline constexpr int kIdOlectraCloseMenu = 44189;
