#pragma once

#include <vector>

#include <QString>

class QTextDocument;

// The places where a laid-out document ends a line inside a value: between
// two characters that are no blanks (a word or a number cut in two), between
// a number and the unit after it, or after an item number such as "2)". Each
// is given as its line's text, a bar and the next line's text ("2) 4.|000000
// m", "0.00 |MPa"), without the invisible joiners a box may put in. Lays out
// every block first.
std::vector<QString> LineEndsInsideValues(const QTextDocument& document);

// The places where Qt's line breaker would allow a break with no blank before
// it, in the same form ("4.|000000"): text that shows the fault a box has to
// guard against.
std::vector<QString> BreaksInsideWords(const QString& text);
