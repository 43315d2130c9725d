/*
 * Numbers shared by the view's command map and its menu, so an item and its handler meet through
 * one integer; kSphereDataMenu is the key ShowContextMenu passes to the menu table.
 */
#pragma once

// The orientation contour view's commands and its context menu.
inline constexpr int kIdSetTunnelOrientationHere = 44102;
inline constexpr int kIdOrientToMinimum = 44125;
inline constexpr int kIdOrientToMaximum = 44126;
inline constexpr int kIdOrientationCrossHairs = 44190;
inline constexpr int kIdOrientationRuler = 44191;
inline constexpr int kIdOrientationGridLines = 44192;
inline constexpr int kIdOrientationLegend = 44193;
inline constexpr int kIdOrientationText = 44194;
inline constexpr int kIdCloseView = 44041;
inline constexpr int kIdLightingOptionsCommand = 44089;
inline constexpr const char* kSphereDataMenu = "6021/Default";
