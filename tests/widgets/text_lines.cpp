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

}  // namespace

std::vector<QString> LineEndsInsideValues(const QTextDocument& document)
{
    static const QRegularExpression item_number_ends(R"((^|\s)\d+\)\s*$)");
    static const QRegularExpression number_ends(R"(\d\s+$)");
    static const QRegularExpression unit_starts(R"(^[\p{L}\p{S}%])");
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
            if (ending.isEmpty() || starting.isEmpty())
                continue;
            const bool in_word = !ending.back().isSpace() && !starting.front().isSpace();
            const bool unit_left = number_ends.match(ending).hasMatch() && unit_starts.match(starting).hasMatch();
            if (in_word || unit_left || item_number_ends.match(ending).hasMatch())
                cuts.push_back(Cut(text, line.textStart(), at, at + next.textLength()));
        }
    }
    return cuts;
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
