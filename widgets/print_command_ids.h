/*
 * Integer ids; the preview also looks up some button pictures by them.
 */
#pragma once

// The file menu's printing commands.
inline constexpr int kIdFilePageSetup = 57605;
inline constexpr int kIdFilePrintSetup = 57606;
inline constexpr int kIdFilePrint = 57607;
inline constexpr int kIdFilePrintDirect = 57608;
inline constexpr int kIdFilePrintPreview = 57609;
