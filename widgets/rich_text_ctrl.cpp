#include "widgets/rich_text_ctrl.h"

#include <QPalette>

#include "widgets/rtf_reader.h"

namespace {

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
}
