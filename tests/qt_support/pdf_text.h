#pragma once
// The text of a printed PDF file as a reader of the page finds it: lines and
// words where they stand, read by poppler's pdftotext.

#include <string>
#include <vector>

#include <QRectF>
#include <QString>

// A word and its box, in points from the page's top left corner.
struct CPdfWord {
  QRectF box;
  QString text;
};

// A line of words, as pdftotext puts words together.
struct CPdfTextLine {
  QRectF box;
  std::vector<CPdfWord> words;
  // The words joined by blanks.
  QString Text() const;
};

struct CPdfTextPage {
  QSizeF size;  // in points
  std::vector<CPdfTextLine> lines;
};

// The pages of the file; none when it cannot be read (the reason in `error`).
std::vector<CPdfTextPage> ReadPdfText(const std::string& path, std::string* error = nullptr);
