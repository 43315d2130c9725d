/*
 * Fills a rich text box with the document's information report and lets the user copy, scroll,
 * print and save it. An update marks the view dirty when needed, and a dirty view rebuilds the
 * whole text: the report writer sends paragraphs into the RTF buffer, which then replaces the
 * content of the box. The RTF last put in the box is kept for the rich text export, while copying
 * and the plain text export read the box itself. Rebuilding needs the document bound, and the
 * buffer must be begun before the writer runs and ended after it.
 */
#include "views/info_viewer.h"

#include <cfloat>

#include <QMenu>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "document/report_rtf_writer.h"
#include "document/teskra_doc.h"
#include "foundation/files/file_name_helpers.h"
#include "foundation/report/report.h"
#include "model/view_kinds.h"
#include "platform/atomic_file.h"
#include "platform/prompts.h"
#include "views/info_viewer_commands.h"
#include "views/text_edit_lines.h"
#include "widgets/app_registry.h"
#include "widgets/control_id.h"
#include "widgets/dialog_environment.h"
#include "widgets/editable_grid_commands.h"
#include "widgets/file_prompts.h"
#include "widgets/main_frame_interface.h"
#include "widgets/printable_rich_edit.h"
#include "widgets/view_frame_close.h"
#include "widgets/view_kind_registry.h"
#include "widgets/view_print_commands.h"

using editable_grid::kIdCopy;

namespace {

// Keeps a text box's scroll position across changes of its cursor, which
// would otherwise bring the cursor into view.
class CScrollKeeper {
public:
    // The position is taken here and put back by the destructor, so the scope of the object must
    // enclose every cursor change it is to hide.
    explicit CScrollKeeper(QTextEdit& edit) : m_edit(edit), m_value(edit.verticalScrollBar()->value()) {}
    ~CScrollKeeper() { m_edit.verticalScrollBar()->setValue(m_value); }
    CScrollKeeper(const CScrollKeeper&) = delete;
    CScrollKeeper& operator=(const CScrollKeeper&) = delete;

private:
    QTextEdit& m_edit;
    int m_value;
};

}  // namespace

CInfoViewer::CInfoViewer(const CViewContext& context, const CAppRegistry* registry)
    : QWidget(context.parent), m_registry(registry), m_edit(new CPrintableRichEdit(this))
{
    SetViewKind(kViewInfoViewer);
    Bind(&context.document, context.main_frame);
    SetControlId(m_edit, kRichEditId);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    setFocusProxy(m_edit);
    m_edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_edit, &QWidget::customContextMenuRequested, this, &CInfoViewer::ShowContextMenu);
    // This only sets the base for later comparisons. The first update fills the box whatever the
    // generation, because m_dirty starts out true.
    m_seen_generation = context.document.GetInfoViewerGeneration();
    m_edit->SetItemId(kPrintItemReport);
    m_edit->SetMultiPage(true);
    BindCommands();
}

CPrintItem* CInfoViewer::GetPrintItem() { return m_edit; }

void CInfoViewer::BindCommands()
{
    // Close Menu has an empty handler because choosing the item already closes the menu; nothing
    // else is left to do.
    m_commands.On(kIdCopy, [this] { OnEditCopy(); })
        .On(kIdReportLineUp, [this] { OnScrollLines(-kReportLineStep); })
        .On(kIdReportLineDown, [this] { OnScrollLines(kReportLineStep); })
        .On(kIdReportPanUp, [this] { OnScrollLines(-1); })
        .On(kIdReportPanDown, [this] { OnScrollLines(1); })
        .On(kIdSaveReportText, [this] { SaveAsText(); })
        .On(kIdSaveReportRtf, [this] { SaveAsRtf(); })
        .On(kIdCloseInfoViewer, [this] { CloseFrame(); })
        .On(kIdCloseMenu, [] {});
    BindViewPrintCommands(m_commands, *this);
}

// -- The report buffer

void CInfoViewer::SelectAll()
{
    m_edit->selectAll();
}

void CInfoViewer::EndRtf()
{
    m_rtf.End();
    // The text is taken out before it is shown so that the RTF export can write exactly what the
    // writer produced, not what the box would make of it.
    m_last_rtf = m_rtf.TakeText();
    m_edit->SetText(m_last_rtf);
}

// -- Refilling

void CInfoViewer::OnUpdate(CMasterView*, const CEntity*)
{
    CTeskraDoc* document = GetDocument();
    if (document == nullptr)
        return;
    // While an edit mode is active, updates are passed over unless the generation has moved on or
    // the view was dirty already. With 4 seen and 5 in the document, the report is rebuilt even in
    // the middle of an edit.
    if (document->GetEditMode() == 0 || document->GetInfoViewerGeneration() != m_seen_generation)
        m_dirty = true;
    if (!m_dirty)
        return;
    // Cleared before the refill, so a MarkDirty call made during it is kept for the next update.
    m_dirty = false;
    m_seen_generation = document->GetInfoViewerGeneration();
    m_edit->setUpdatesEnabled(false);
    // The place is remembered as a line, since the refill replaces the text. Painting stays off
    // until the line is back at the top, which hides the jump.
    const int first_line = FirstVisibleLine(*m_edit);
    Refill();
    ScrollToLine(*m_edit, first_line);
    // The cursor goes to the top line: the box brings its cursor into view
    // when it is resized or shown, and must not run to the end of the text.
    {
        CScrollKeeper keep_scroll(*m_edit);
        m_edit->setTextCursor(m_edit->cursorForPosition(QPoint(0, 0)));
    }
    m_edit->setUpdatesEnabled(true);
}

// The report the document writes for its report views: its database's
// sections are in it already, so the writer is given no database.
void CInfoViewer::Refill()
{
    CTeskraDoc& document = *GetDocument();
    // EndRtf replaces the selection, so without this the new report would be inserted into the old
    // one.
    SelectAll();
    BeginRtf();
    CTeskraDoc::RegisterInfoViewerSections();
    CReport report(&document.GetContent().project_settings.GetUnitSystem(),
                   &document.GetDisplayOptions().m_decimal_places);
    document.WriteInfoReport(report);
    CReportRtfWriter writer;
    // The writer hands its paragraphs to AddParagraph of this view, which collects them in m_rtf
    // until EndRtf.
    writer.SetViewer(this);
    writer.SetDocument(&document);
    writer.WriteReport(&report, &CTeskraDoc::GetInfoViewerFilter());
    EndRtf();
}

void CInfoViewer::OnActivateView(bool activate, CMasterView* activated, CMasterView* deactivated)
{
    // The report has no cursor position to show.
    if (activate && GetMainFrame() != nullptr)
        GetMainFrame()->SetStatusCoordinates(kViewNone, CPoint2D(DBL_MAX, DBL_MAX));
    CMasterView::OnActivateView(activate, activated, deactivated);
}

// -- Commands

void CInfoViewer::OnEditCopy()
{
    if (m_edit->textCursor().hasSelection()) {
        m_edit->copy();
        return;
    }
    // QTextEdit copies only a selection, so the whole text is selected for a moment and the saved
    // cursor then put back. With painting off and the scroll position kept, the user sees none of
    // it.
    const QTextCursor cursor = m_edit->textCursor();
    CScrollKeeper keep_scroll(*m_edit);
    m_edit->setUpdatesEnabled(false);
    m_edit->selectAll();
    m_edit->copy();
    m_edit->setTextCursor(cursor);
    m_edit->setUpdatesEnabled(true);
}

void CInfoViewer::OnScrollLines(int count)
{
    ScrollLines(*m_edit, count);
}

QString CInfoViewer::GetExportText() const
{
    // The selection goes through a document fragment because QTextCursor::selectedText would give
    // Unicode paragraph separators in place of line breaks.
    const QTextCursor cursor = m_edit->textCursor();
    return cursor.hasSelection() ? cursor.selection().toPlainText() : m_edit->toPlainText();
}

std::string CInfoViewer::GetDefaultExportName(const std::string& extension) const
{
    const std::string path = GetDocument() == nullptr ? std::string() : GetDocument()->GetPathName().string();
    return path.empty() ? std::string() : ReplaceFileExtension(path, extension);
}

bool CInfoViewer::SaveAsText()
{
    std::string path = GetDefaultExportName("txt");
    if (!PromptSaveFileName("Save Text", path, kTextFilter, "txt", "", nullptr))
        return false;
    return WriteExport(path, GetExportText().toStdString());
}

bool CInfoViewer::SaveAsRtf()
{
    std::string path = GetDefaultExportName("rtf");
    if (!PromptSaveFileName("Save Rich Text", path, kRtfFilter, "rtf", "", nullptr))
        return false;
    // Unlike the text export, this writes the whole report even when part of it is selected.
    return WriteExport(path, m_last_rtf);
}

bool CInfoViewer::WriteExport(const std::string& path, const std::string& content)
{
    std::string reason;
    if (teskra::platform::WriteFileAtomically(path, content, &reason))
        return true;
    teskra::platform::MessageRequest request;
    request.text = "The report could not be saved to " + path + ".\n" + reason;
    request.icon = teskra::platform::MessageIcon::Warning;
    GetDialogPrompts().ShowMessage(request);
    return false;
}

void CInfoViewer::CloseFrame()
{
    PostCloseViewFrame(*this);
}

void CInfoViewer::ShowContextMenu(const QPoint& position)
{
    if (m_registry == nullptr)
        return;
    QMenu menu(this);
    m_registry->Menus().Fill(kInfoViewerContextMenu, menu, m_registry->Commands());
    // The request gives the position in viewport coordinates, so the viewport has to map it. The
    // call blocks until the menu closes, which lets the menu live on the stack.
    menu.exec(m_edit->viewport()->mapToGlobal(position));
}
