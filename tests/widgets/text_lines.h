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

// The line ends of lines read off a printed page, in reading order:
// `paragraphs` are the printed text's paragraphs as it was set, and each line
// holds the next characters of that text (the blanks at the ends of lines
// and the invisible joiners aside; a non-breaking blank reads as a blank).
// The page may end before the text does. `wraps` counts the lines that end
// inside a paragraph, `cuts` the ones of them inside a value, as above. A
// line that is not the text's next piece comes back as a cut "not the
// printed text: " and the line, and no more is read.
struct CPrintedLineEnds {
    int wraps = 0;
    std::vector<QString> cuts;
    // For each line read, the index of the paragraph it belongs to (-1 for
    // a line without text).
    std::vector<int> paragraph_of_line;
};
// `cut_short`, when given, marks the lines whose end the page cut off (a
// value wider than its box runs past the paper's edge, where a reader finds
// no text): such a line may end inside a value, whose rest is then not
// looked for on the next line.
CPrintedLineEnds ReadPrintedLineEnds(const std::vector<QString>& paragraphs, const std::vector<QString>& lines,
                                     const std::vector<bool>& cut_short = {});

// The places where Qt's line breaker would allow a break with no blank before
// it, in the same form ("4.|000000"): text that shows the fault a box has to
// guard against.
std::vector<QString> BreaksInsideWords(const QString& text);
