/*
 * Cuts pasted text into grid cells in one pass, treating the end of the text as a last separator.
 */
#include "widgets/point_paste_text.h"

std::vector<CPastePiece> SplitPasteText(const QString& text) {
  std::vector<CPastePiece> pieces;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size();
    if (!end && text[i] != ',' && text[i] != '\t' && text[i] != '\n') continue;
    // "1,2\n" gives two pieces, but "1," gives "1" and an empty one.
    if (end && start == text.size() && (pieces.empty() || pieces.back().ends_line)) break;
    CPastePiece piece{text.mid(start, i - start), !end && text[i] == '\n'};
    if (piece.text.endsWith('\r')) piece.text.chop(1);
    if (piece.text == " ") piece.text.clear();
    pieces.push_back(piece);
    start = i + 1;
  }
  return pieces;
}
