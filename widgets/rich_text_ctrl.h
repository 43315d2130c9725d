#pragma once

#include <string>

#include <QTextEdit>

class QMimeData;

// A read-only rich text box that loads a string as RTF or as plain text.
class CRichTextCtrl : public QTextEdit {
    Q_OBJECT
public:
    explicit CRichTextCtrl(QWidget* parent = nullptr);

    // RTF when the text is longer than five characters and starts with
    // "{\rtf" in any case; otherwise plain text. The whole content is replaced.
    void SetText(const std::string& text);

    // With this on, the box breaks its lines only at blanks, so that a value
    // such as "4.000000" or "123/45" never starts on one line and ends on the
    // next. Qt's line breaker offers breaks inside such values (after the
    // point of a number that follows a numbered item, after a slash); the box
    // closes them with invisible word joiners, which it keeps to its own
    // display: whatever the user copies or drags out carries none of them.
    // A word too long for a line still breaks where it must. Applies to the
    // texts set from then on.
    void SetBreaksOnlyAtBlanks(bool on) { m_breaks_only_at_blanks = on; }

    // The text without the joiners above: what copying everything gives.
    QString GetPlainText() const;

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    bool m_breaks_only_at_blanks = false;
};
