#pragma once

#include <vector>

#include <QString>

class QTextDocument;

// The places where a laid-out document ends a line between two characters
// that are no blanks (a word or a number cut in two), each given as its
// line's text, a bar and the start of the next line's text: "2) 4.|000000 m".
// Lays out every block first.
std::vector<QString> LineEndsInsideWords(const QTextDocument& document);

// The places where Qt's line breaker would allow a break with no blank before
// it, in the same form ("4.|000000"): text that shows the fault a box has to
// guard against.
std::vector<QString> BreaksInsideWords(const QString& text);
