#pragma once

#include <string>

#include "foundation/fonts/log_font.h"

// A font as the dialogs describe it beside a "Font..." button:
// " Arial, 10 pt, Bold, Italic". The leading blank is part of the text; a
// weight above 699 counts as bold.
std::string FormatFontDescription(const CLogFont& font, int pointSize);
