#include "widgets/rich_text_ctrl.h"

#include <memory>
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
constexpr QChar kNoBreakBlank(0x00A0);
// Marks the characters the box put in or changed for its display only.
constexpr int kShownOnly = QTextFormat::UserProperty + 0x2060;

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

// -- Keeping values whole

// An item number of a list of values: "2)".
bool IsItemNumber(const QString& word)
{
    if (word.size() < 2 || !word.endsWith(')'))
        return false;
    for (qsizetype i = 0; i + 1 < word.size(); ++i) {
        if (!word.at(i).isDigit())
            return false;
    }
    return true;
}

// A unit written after a number: "m3", "MPa", "degrees", "%".
bool StartsUnit(const QString& word)
{
    const QChar first = word.at(0);
    return first.isLetter() || first.isSymbol() || first == '%';
}

// The blanks of `text` that lie inside a value: between a number and its
// unit, and after an item number.
std::vector<int> BlanksInsideValues(const QString& text)
{
    std::vector<int> blanks;
    const int size = static_cast<int>(text.size());
    for (int start = 0; start < size;) {
        if (text.at(start) != ' ') {
            ++start;
            continue;
        }
        int end = start;
        while (end < size && text.at(end) == ' ')
            ++end;
        int before = start;
        while (before > 0 && !text.at(before - 1).isSpace())
            --before;
        int after = end;
        while (after < size && !text.at(after).isSpace())
            ++after;
        const QString word = text.mid(before, start - before);
        const QString next = text.mid(end, after - end);
        if (!word.isEmpty() && !next.isEmpty() &&
            (IsItemNumber(word) || (word.back().isDigit() && StartsUnit(next)))) {
            for (int at = start; at < end; ++at)
                blanks.push_back(at);
        }
        start = end;
    }
    return blanks;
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

// Writes `text` over the selection or at the cursor, in the format there,
// marked as shown only.
void InsertShownOnly(QTextCursor& cursor, const QString& text)
{
    QTextCharFormat format = cursor.charFormat();
    format.setProperty(kShownOnly, true);
    cursor.insertText(text, format);
}

// The blanks inside values become non-breaking ones, and every break inside
// a word gets a word joiner. The breaker's rules look at the characters
// around a break, so a joiner could open another one nearby; the block is
// looked at again until none is left (a few rounds at most).
void KeepValuesWhole(QTextDocument& document)
{
    constexpr int kMaxRounds = 4;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (const int at : BlanksInsideValues(block.text())) {
            cursor.setPosition(block.position() + at);
            cursor.setPosition(block.position() + at + 1, QTextCursor::KeepAnchor);
            InsertShownOnly(cursor, QString(kNoBreakBlank));
        }
        for (int round = 0; round < kMaxRounds; ++round) {
            const std::vector<int> breaks = BreaksInsideWords(block.text());
            if (breaks.empty())
                break;
            // From the end, so that the places still ahead stay where they were.
            for (auto at = breaks.rbegin(); at != breaks.rend(); ++at) {
                cursor.setPosition(block.position() + *at);
                InsertShownOnly(cursor, QString(kWordJoiner));
            }
        }
    }
    cursor.endEditBlock();
}

// Gives the document its text as it was set: the marked joiners go, the
// marked non-breaking blanks are blanks again.
void RestoreText(QTextDocument& document)
{
    struct Marked {
        int position;
        int length;
        QString text;
        QTextCharFormat format;
    };
    std::vector<Marked> marked;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(kShownOnly))
                continue;
            format.clearProperty(kShownOnly);
            QString text = fragment.text();
            text.remove(kWordJoiner).replace(kNoBreakBlank, QChar(' '));
            marked.push_back({fragment.position(), fragment.length(), text, format});
        }
    }
    QTextCursor cursor(&document);
    for (auto it = marked.rbegin(); it != marked.rend(); ++it) {
        cursor.setPosition(it->position);
        cursor.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
        if (it->text.isEmpty())
            cursor.removeSelectedText();
        else
            cursor.insertText(it->text, it->format);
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
    if (m_keep_values_whole)
        KeepValuesWhole(*document());
}

QString CRichTextCtrl::GetPlainText() const
{
    if (!m_keep_values_whole)
        return toPlainText();
    const std::unique_ptr<QTextDocument> copy(document()->clone());
    RestoreText(*copy);
    return copy->toPlainText();
}

// The formats a text edit offers for a selection (plain text, HTML and, where
// Qt writes it, OpenDocument text), made from the selection as it was set.
QMimeData* CRichTextCtrl::createMimeDataFromSelection() const
{
    const QTextDocumentFragment selection = textCursor().selection();
    if (!m_keep_values_whole || selection.isEmpty())
        return QTextEdit::createMimeDataFromSelection();
    QTextDocument copy;
    QTextCursor(&copy).insertFragment(selection);
    RestoreText(copy);
    const QTextDocumentFragment restored(&copy);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/html"), restored.toHtml().toUtf8());
    if (QTextDocumentWriter::supportedDocumentFormats().contains("ODF")) {
        QBuffer buffer;
        QTextDocumentWriter writer(&buffer, "ODF");
        if (writer.write(restored))
            data->setData(QStringLiteral("application/vnd.oasis.opendocument.text"), buffer.data());
    }
    data->setText(restored.toPlainText());
    return data;
}
