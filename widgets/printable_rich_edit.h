#pragma once

#include "widgets/rich_text_ctrl.h"

// The rich text box whose text goes onto printed pages: the report view's
// box and the report control of the page layouts. The print manager will
// page it; until then it is the read-only rich text box itself.
class CPrintableRichEdit : public CRichTextCtrl {
    Q_OBJECT
public:
    explicit CPrintableRichEdit(QWidget* parent = nullptr) : CRichTextCtrl(parent) {}
};
