/*
 * Ties the text of the tests to three DejaVu families. UseTestFonts first checks that all three
 * are present, then registers a substitute for each face in the table and sets the application
 * font last, so a missing family makes it return before any font setting has changed.
 */
#include "tests/qt_support/test_fonts.h"

#include <cstdio>

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace {

constexpr const char* kSans = "DejaVu Sans";
constexpr const char* kMono = "DejaVu Sans Mono";
constexpr const char* kSerif = "DejaVu Serif";

// The faces named in the program's defaults and settings, and the families
// fontconfig aliases them to when metric-compatible fonts are installed.
struct SSubstitute {
  const char* face;
  const char* dejavu;
};
constexpr SSubstitute kSubstitutes[] = {
    {"Arial", kSans},         {"Helvetica", kSans},      {"Tahoma", kSans},      {"MS Sans Serif", kSans},
    {"MS Shell Dlg", kSans},  {"MS Shell Dlg 2", kSans}, {"Symbol", kSans},      {"Sans Serif", kSans},
    {"sans-serif", kSans},    {"Courier New", kMono},    {"Courier", kMono},     {"monospace", kMono},
    {"Times New Roman", kSerif}, {"Times", kSerif},      {"serif", kSerif},
};

}  // namespace

bool UseTestFonts() {
  // Stops at the first family that is absent, so stderr names one family even when several are
  // missing.
  for (const char* family : {kSans, kMono, kSerif}) {
    if (QFontDatabase::hasFamily(QString::fromLatin1(family))) continue;
    std::fprintf(stderr, "the tests draw their texts in %s: install fonts-dejavu-core (scripts/install-deps)\n", family);
    return false;
  }
  for (const SSubstitute& substitute : kSubstitutes)
    QFont::insertSubstitution(QString::fromLatin1(substitute.face), QString::fromLatin1(substitute.dejavu));
  // The 9 is a size in points, not pixels.
  QApplication::setFont(QFont(QString::fromLatin1(kSans), 9));
  return true;
}
