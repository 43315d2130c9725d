#pragma once

#include <string>

class QColor;
class QTextDocument;

// Fills a text document from the RTF this program writes: groups, the font
// and colour tables, "\deff", "\plain", "\f", "\fs", "\b", "\i", "\ul",
// "\cf", "\par", "\line", "\tab", "\u" and the escaped "\", "{", "}". Every
// other control word and destination is skipped; it never fails (numbers
// clamped, unknown fonts and colours give the defaults, stray braces
// tolerated). Text bytes are UTF-8; line breaks in the source are no text.
void ReadRtf(const std::string& rtf, QTextDocument& document, const QColor& textColour);
