#pragma once

#include <memory>
#include <vector>

#include "widgets/print_item.h"
#include "widgets/rich_text_ctrl.h"

class QPaintDevice;
class QTextDocument;

// The rich text box whose text goes onto printed pages: the report view's
// box (multi-page: it pages its text itself) and the wedge-information
// panel of the page layouts (one page: as much as fits).
class CPrintableRichEdit : public CRichTextCtrl, public CPrintItem {
    Q_OBJECT
public:
    explicit CPrintableRichEdit(QWidget* parent = nullptr);
    ~CPrintableRichEdit() override;

    // The first character of every page, for pages of `rect`'s height;
    // the print dialog's page count follows (see the manager's page-count
    // flag). A preview starts again at page 1.
    void Paginate(CPrintContext& dc, const CPixelRect& rect, CPrintInfo& info, CPrintManager& manager);
    const std::vector<int>& GetPageStarts() const { return m_page_starts; }

    // -- CPrintItem
    // A multi-page item pages its text when it has no pages yet, or in a
    // preview when the page setup moved its breaks.
    void Prepare(CPrintContext& dc, const CPixelRect& rect, CPrintInfo& info, CPrintManager& manager) override;
    void Print(CPrintContext& dc, const CPixelRect& rect, CPrintInfo& info, CPrintManager& manager) override;
    void EndPrinting() override { m_page_starts.clear(); }

private:
    // The text laid out for the device, `width` device pixels wide.
    std::unique_ptr<QTextDocument> LayOutFor(QPaintDevice& device, int width) const;
    std::vector<int> ComputePageStarts(CPrintContext& dc, const CPixelRect& rect) const;

    std::vector<int> m_page_starts;
};
