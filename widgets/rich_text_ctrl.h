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

    // With this on, the box breaks no line inside a value: not inside a word
    // or a number ("4.000000", "123/45"), not between a number and the unit
    // after it ("0.00 MPa"), not after an item number ("2) 9.39 m2"). Qt's
    // line breaker offers breaks inside such values (after the point of a
    // number that follows an item number, after a slash) and at every blank;
    // the box closes them with invisible word joiners and non-breaking
    // blanks, which it keeps to its own display: whatever the user copies or
    // drags out is the text as it was set. A value too long for a line still
    // breaks where it must. Applies to the texts set from then on.
    void SetKeepValuesWhole(bool on) { m_keep_values_whole = on; }

    // The text as it was set, without what keeps the values whole: what
    // copying everything gives.
    QString GetPlainText() const;

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    bool m_keep_values_whole = false;
};
