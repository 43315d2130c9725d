#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "widgets/print_item.h"
#include "widgets/rich_text_ctrl.h"

class QImage;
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

    // Rows of values, as the wedge-information panel prints them: a line
    // breaks only between words, so a word or value wider than the box
    // stays whole and is cut at the box's edge, and the lines a row wraps
    // onto start where the row's text starts (its indent), not at the box's
    // edge. Only the printed layout changes; the text stays as it was set.
    void SetPrintsValueRows(bool on);

    // The first character of every page, for pages of `rect`'s height;
    // the print dialog's page count follows (see the manager's page-count
    // flag). A preview starts again at page 1.
    void Paginate(CPrintContext& dc, const CPixelRect& rect, CPrintInfo& info, CPrintManager& manager);
    const std::vector<int>& GetPageStarts() const { return m_page_starts; }
    // How often the text has been laid out for paper: once for each device
    // and width a job prints it at, however many pages it has.
    int GetPrintLayoutCount() const { return m_print_layouts; }

    // -- CPrintItem
    // A multi-page item pages its text when it has no pages yet or the job
    // does not know its page count yet (a job started while another's
    // pages are kept, as a print from the preview), and in a preview when
    // the page setup moved its breaks.
    void Prepare(CPrintContext& dc, const CPixelRect& rect, CPrintInfo& info, CPrintManager& manager) override;
    // Each line of the text is drawn on one page only: a multi-page item
    // draws the lines of its current page, a single-page one the lines from
    // the first that fit the rectangle's height (the first always).
    void Print(CPrintContext& dc, const CPixelRect& rect, CPrintInfo& info, CPrintManager& manager) override;
    void EndPrinting() override;

private:
    // The text laid out at a resolution and a width, kept until the text,
    // the resolution or the width changes or the job ends: a job of many
    // pages lays it out once, not once a page. A print job counts its pages
    // on a picture of the printer's resolution and prints on the printer
    // with the same layout, so its pages break where they were counted.
    struct SLayoutFor {
        int dots_x = 0;
        int dots_y = 0;
        int width = 0;
        friend bool operator==(const SLayoutFor&, const SLayoutFor&) = default;
    };
    struct SLaidOut {
        SLayoutFor layout;
        std::unique_ptr<QTextDocument> text;
    };
    // What the page starts were last found for.
    struct SPagedFor {
        SLayoutFor layout;
        int height = 0;
        friend bool operator==(const SPagedFor&, const SPagedFor&) = default;
    };

    const QTextDocument& LaidOutFor(QPaintDevice& device, int width);
    std::unique_ptr<QTextDocument> LayOut(QPaintDevice& device, int width);
    // The device the text is laid out for on the page of `dc`.
    QPaintDevice& LayoutDevice(CPrintContext& dc);
    SPagedFor PagedFor(QPaintDevice& device, const CPixelRect& rect) const;
    std::vector<int> ComputePageStarts(QPaintDevice& device, const CPixelRect& rect);
    void ForgetLayout();

    bool m_value_rows = false;
    std::vector<int> m_page_starts;
    std::optional<SPagedFor> m_paged_for;
    SLaidOut m_laid_out;
    std::unique_ptr<QImage> m_spare_device;
    int m_print_layouts = 0;
};
