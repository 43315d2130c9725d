#pragma once

#include <vector>

#include <QString>

// Text pasted into the point grid: numbers separated by commas, tabs or
// line feeds, as spreadsheets, text editors and our own copy give them.
struct CPastePiece {
  QString text;
  bool ends_line = false;  // a line feed follows: the next piece starts a new row
};

// The pieces in order. A carriage return at the end of a piece is dropped
// and a piece of one blank becomes empty. The empty rest after a final line
// feed is no piece, so a text ending in a line end fills no extra row.
std::vector<CPastePiece> SplitPasteText(const QString& text);
