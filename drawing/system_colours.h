#pragma once

#include "platform/colour_ref.h"

// The colours of raised panels (legend frames, ruler bands) on screen. Paper
// and the grey output mode use white instead.
constexpr COLORREF kButtonFaceColour = 0xF0F0F0;
constexpr COLORREF kButtonShadowColour = 0xA0A0A0;
constexpr COLORREF kButtonHighlightColour = 0xFFFFFF;
constexpr COLORREF kButtonDarkShadowColour = 0x696969;
constexpr COLORREF kButtonLightColour = 0xE3E3E3;
