#pragma once

// The input events that views pass to their tools and interaction modes:
// the prompt line's Cancel and Done, the viewport's pan keys and the mouse.
inline constexpr int kInputCancel = 301;    // Esc, the command "Cancel"
inline constexpr int kInputDone = 302;      // Enter, the command "&Done", with the prompt text
inline constexpr int kInputDoneAll = 303;   // Done with the text "*" (3D view only)
inline constexpr int kInputPanLeft = 306;
inline constexpr int kInputPanRight = 307;
inline constexpr int kInputPanDown = 308;
inline constexpr int kInputPanUp = 309;
inline constexpr int kInputLeftDoubleClick = 400;
inline constexpr int kInputLeftDown = 401;  // also the middle button starting a 2D pan (key flags 1)
inline constexpr int kInputLeftUp = 402;    // also the middle button up in the 2D views (key flags 0)
inline constexpr int kInputRightDown = 403;
inline constexpr int kInputRightUp = 404;
inline constexpr int kInputMouseMove = 405;
inline constexpr int kInputMiddleDown = 406;  // 3D view
inline constexpr int kInputMiddleUp = 407;    // 3D view
