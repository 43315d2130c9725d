#include "tests/widgets/text_lines.h"

#include <QAbstractTextDocumentLayout>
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

std::vector<QString> LineEndsInsideWords(const QTextDocument& document)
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
            if (at > 0 && at < text.size() && !text.at(at - 1).isSpace() && !text.at(at).isSpace())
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
