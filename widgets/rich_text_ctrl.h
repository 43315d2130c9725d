#pragma once

#include <string>

#include <QTextEdit>

// A read-only rich text box that loads a string as RTF or as plain text.
class CRichTextCtrl : public QTextEdit {
    Q_OBJECT
public:
    explicit CRichTextCtrl(QWidget* parent = nullptr);

    // RTF when the text is longer than five characters and starts with
    // "{\rtf" in any case; otherwise plain text. The whole content is replaced.
    void SetText(const std::string& text);
};
