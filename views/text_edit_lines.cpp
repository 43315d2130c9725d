#include "views/text_edit_lines.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// Half a pixel of slack: a line whose top sits at the scroll position is the
// first in view, not the one that ends there.
constexpr double kSlack = 0.5;

struct LineSpan {
    double top;
    double bottom;
};

// Every laid-out line of the document, top to bottom, in document pixels
// (the scroll bar's units).
std::vector<LineSpan> LineSpans(const QTextEdit& edit)
{
    std::vector<LineSpan> spans;
    const QTextDocument* document = edit.document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const double block_top = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            spans.push_back({block_top + line.y(), block_top + line.y() + line.height()});
        }
    }
    return spans;
}

}  // namespace

int FirstVisibleLine(const QTextEdit& edit)
{
    const std::vector<LineSpan> spans = LineSpans(edit);
    const double top = edit.verticalScrollBar()->value();
    const auto first = std::find_if(spans.begin(), spans.end(),
                                    [top](const LineSpan& span) { return span.bottom > top + kSlack; });
    if (first == spans.end())
        return spans.empty() ? 0 : static_cast<int>(spans.size()) - 1;
    return static_cast<int>(first - spans.begin());
}

void ScrollToLine(QTextEdit& edit, int line)
{
    const std::vector<LineSpan> spans = LineSpans(edit);
    if (spans.empty())
        return;
    const int index = std::clamp(line, 0, static_cast<int>(spans.size()) - 1);
    // The first line goes to the very top, its margin above it in view.
    const double top = index == 0 ? 0.0 : spans[static_cast<std::size_t>(index)].top;
    edit.verticalScrollBar()->setValue(static_cast<int>(std::ceil(top - kSlack)));
}

void ScrollLines(QTextEdit& edit, int count)
{
    ScrollToLine(edit, std::max(0, FirstVisibleLine(edit) + count));
}
