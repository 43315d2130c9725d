#pragma once

#include <Qt>

#include "drawing/input_codes.h"

// The key flags of a mouse event, bit for bit as the views and the stored
// interaction modes have always tested them.
inline constexpr int MK_LBUTTON = 0x0001;
inline constexpr int MK_RBUTTON = 0x0002;
inline constexpr int MK_SHIFT = 0x0004;
inline constexpr int MK_CONTROL = 0x0008;
inline constexpr int MK_MBUTTON = 0x0010;

// The key flags of the buttons held and the modifiers pressed.
int MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
