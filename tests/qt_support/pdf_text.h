#pragma once
// A printed PDF file as a reader of the page finds it: its lines and words
// where they stand, read by poppler's pdftotext, and parts of its pages
// drawn by pdftoppm.

#include <string>
#include <vector>

#include <QImage>
#include <QRect>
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

// The part of the first page (in its pixels at the resolution, from the
// page's top left corner) drawn at `dots_per_inch`; null when it cannot be
// drawn. The picture is written to `png_path`.
QImage DrawPdfPart(const std::string& path, const QRect& part, int dots_per_inch, const std::string& png_path);
