#include "tests/widgets/text_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

namespace {

QString Cut(const QString& text, int line_start, int at, int next_end)
{
    return text.mid(line_start, at - line_start) + "|" + text.mid(at, next_end - at);
}

// Whether a line that ends with `ending` and is followed on the next line by
// `starting` parts a value: a word or number cut in two, a number left
// without its unit, an item number without its value.
bool EndsInsideValue(const QString& ending, const QString& starting)
{
    static const QRegularExpression item_number_ends(R"((^|\s)\d+\)\s*$)");
    static const QRegularExpression number_ends(R"(\d\s+$)");
    static const QRegularExpression unit_starts(R"(^[\p{L}\p{S}%])");
    if (ending.isEmpty() || starting.isEmpty())
        return false;
    const bool in_word = !ending.back().isSpace() && !starting.front().isSpace();
    const bool unit_left = number_ends.match(ending).hasMatch() && unit_starts.match(starting).hasMatch();
    return in_word || unit_left || item_number_ends.match(ending).hasMatch();
}

// The text as it reads: no joiners, blanks for non-breaking blanks.
QString AsRead(QString text)
{
    return text.remove(QChar(0x2060)).replace(QChar(0x00A0), QChar(' '));
}

int SkipBlanks(const QString& text, int at)
{
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    return at;
}

}  // namespace

std::vector<QString> LineEndsInsideValues(const QTextDocument& document)
{
    std::vector<QString> cuts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Asking for the block's place lays it out.
        document.documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QTextLine next = layout->lineAt(i + 1);
            const int at = next.textStart();
            const QString ending = text.mid(line.textStart(), at - line.textStart()).remove(QChar(0x2060));
            const QString starting = text.mid(at, next.textLength()).remove(QChar(0x2060));
            if (EndsInsideValue(ending, starting))
                cuts.push_back(Cut(text, line.textStart(), at, at + next.textLength()));
        }
    }
    return cuts;
}

namespace {

// Past the rest of the value that `at` lies in: its word and the words a
// line may not be broken before (a unit after a number, a value after an
// item number).
int SkipRestOfValue(const QString& text, int line_start, int at)
{
    do {
        while (at < text.size() && !text.at(at).isSpace())
            ++at;
        const int next = SkipBlanks(text, at);
        if (next == text.size() || !EndsInsideValue(text.mid(line_start, at - line_start) + ' ', text.mid(next)))
            return at;
        at = next;
    } while (true);
}

}  // namespace

CPrintedLineEnds ReadPrintedLineEnds(const std::vector<QString>& paragraphs, const std::vector<QString>& lines,
                                     const std::vector<bool>& cut_short)
{
    CPrintedLineEnds ends;
    std::vector<QString>& cuts = ends.cuts;
    std::size_t paragraph = 0;
    int at = 0;
    // Where the last line began in its paragraph; -1 at a paragraph's start.
    int line_start = -1;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const QString& printed = lines[index];
        const QString line = AsRead(printed).simplified();
        if (line.isEmpty()) {
            ends.paragraph_of_line.push_back(-1);
            continue;
        }
        QString text;
        for (; paragraph < paragraphs.size(); ++paragraph, at = 0, line_start = -1) {
            text = AsRead(paragraphs[paragraph]);
            at = SkipBlanks(text, at);
            if (at < text.size())
                break;
        }
        if (paragraph == paragraphs.size()) {
            cuts.push_back("not the printed text: " + printed);
            return ends;
        }
        ends.paragraph_of_line.push_back(static_cast<int>(paragraph));
        const int start = at;
        for (const QChar c : line) {
            if (c.isSpace())
                continue;
            at = SkipBlanks(text, at);
            if (at == text.size() || text.at(at) != c) {
                cuts.push_back("not the printed text: " + printed);
                return ends;
            }
            ++at;
        }
        if (index < cut_short.size() && cut_short[index])
            at = SkipRestOfValue(text, start, at);
        if (line_start >= 0) {
            ++ends.wraps;
            if (EndsInsideValue(text.mid(line_start, start - line_start), text.mid(start)))
                cuts.push_back(Cut(text, line_start, start, at));
        }
        line_start = start;
    }
    return ends;
}

std::vector<QString> BreaksInsideWords(const QString& text)
{
    std::vector<int> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        boundaries.push_back(static_cast<int>(at));
    std::vector<QString> cuts;
    for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
        const int at = boundaries[i];
        if (!text.at(at - 1).isSpace())
            cuts.push_back(Cut(text, i == 0 ? 0 : boundaries[i - 1], at, boundaries[i + 1]));
    }
    return cuts;
}
