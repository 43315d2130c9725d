#include "widgets/rich_text_ctrl.h"

#include <vector>

#include <QBuffer>
#include <QMimeData>
#include <QPalette>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>

#include "widgets/rtf_reader.h"

namespace {

// U+2060 WORD JOINER: no line break on either side of it, and no width.
constexpr QChar kWordJoiner(0x2060);

bool IsRtf(const std::string& text)
{
    static const char kStart[] = "{\\rtf";
    if (text.size() <= 5)
        return false;
    for (std::size_t i = 0; i < 5; ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != kStart[i])
            return false;
    }
    return true;
}

// The places where Qt may break a line of `text` although no blank comes
// before them.
std::vector<int> BreaksInsideWords(const QString& text)
{
    std::vector<int> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary()) {
        if (!text.at(at - 1).isSpace())
            breaks.push_back(static_cast<int>(at));
    }
    return breaks;
}

// Puts a word joiner into every break inside a word. The breaker's rules
// look at the characters around a break, so a joiner could open another one
// nearby; the block is looked at again until none is left (a few rounds at
// most: each round only adds joiners, which never offer a break).
void JoinWords(QTextDocument& document)
{
    constexpr int kMaxRounds = 4;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (int round = 0; round < kMaxRounds; ++round) {
            const std::vector<int> breaks = BreaksInsideWords(block.text());
            if (breaks.empty())
                break;
            // From the end, so that the places still ahead stay where they were.
            for (auto at = breaks.rbegin(); at != breaks.rend(); ++at) {
                cursor.setPosition(block.position() + *at);
                cursor.insertText(QString(kWordJoiner));
            }
        }
    }
    cursor.endEditBlock();
}

void RemoveJoiners(QTextDocument& document)
{
    QTextCursor found = document.find(QString(kWordJoiner));
    while (!found.isNull()) {
        found.removeSelectedText();
        found = document.find(QString(kWordJoiner), found);
    }
}

}  // namespace

CRichTextCtrl::CRichTextCtrl(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
}

void CRichTextCtrl::SetText(const std::string& text)
{
    if (IsRtf(text))
        ReadRtf(text, *document(), palette().color(QPalette::Text));
    else
        setPlainText(QString::fromStdString(text));
    if (m_breaks_only_at_blanks)
        JoinWords(*document());
}

QString CRichTextCtrl::GetPlainText() const
{
    QString text = toPlainText();
    return m_breaks_only_at_blanks ? text.remove(kWordJoiner) : text;
}

// The formats a text edit offers for a selection (plain text, HTML and, where
// Qt writes it, OpenDocument text), made from the selection without joiners.
QMimeData* CRichTextCtrl::createMimeDataFromSelection() const
{
    const QTextDocumentFragment selection = textCursor().selection();
    if (!m_breaks_only_at_blanks || selection.isEmpty())
        return QTextEdit::createMimeDataFromSelection();
    QTextDocument copy;
    QTextCursor(&copy).insertFragment(selection);
    RemoveJoiners(copy);
    const QTextDocumentFragment clean(&copy);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/html"), clean.toHtml().toUtf8());
    if (QTextDocumentWriter::supportedDocumentFormats().contains("ODF")) {
        QBuffer buffer;
        QTextDocumentWriter writer(&buffer, "ODF");
        if (writer.write(clean))
            data->setData(QStringLiteral("application/vnd.oasis.opendocument.text"), buffer.data());
    }
    data->setText(clean.toPlainText());
    return data;
}
