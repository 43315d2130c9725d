/*
 * Builds a grid of 3D panes from a pane layout and keeps their shares of the space as fractions. A
 * vertical splitter holds one horizontal splitter per row. A bar the user drags is read back into
 * m_fractions by StoreFractions, while a resize or a maximised pane goes the other way, from
 * m_fractions through ApplyFractions to pixel sizes. m_moving_columns is set while the code itself
 * sets column sizes, so that such a change is not taken for a drag.
 */
#include "view3d/opengl_splitter.h"

#include "model/view_kinds.h"
#include "view3d/opengl_splitter_print_item.h"
#include "view3d/opengl_view.h"
#include "widgets/view_kind_registry.h"

#include <QResizeEvent>

#include <numeric>

namespace {

int Sum(const QList<int>& sizes)
{
    return std::accumulate(sizes.begin(), sizes.end(), 0);
}

}  // namespace

// The layout is held by reference, so it has to outlive the splitter, and view_kind must be one
// FindPaneLayout has a layout for. m_layout is declared before m_fractions and is therefore bound
// when m_fractions takes it.
COpenGLSplitterWndBase::COpenGLSplitterWndBase(const CViewContext& context, int view_kind)
    : QSplitter(Qt::Vertical, context.parent), m_layout(*FindPaneLayout(view_kind)), m_fractions(m_layout)
{
    setChildrenCollapsible(true);
    for (int r = 0; r < m_layout.rows; ++r) {
        auto* row = new QSplitter(Qt::Horizontal, this);
        row->setChildrenCollapsible(true);
        addWidget(row);
        m_rows.push_back(row);
        connect(row, &QSplitter::splitterMoved, this, [this, row] { ColumnsMoved(row); });
    }
    connect(this, &QSplitter::splitterMoved, this, [this] { StoreFractions(); });
    // The layout has to list its panes row by row, because GetPane finds them at row * columns +
    // column: with two columns, row 1 column 0 is index 2.
    for (const CPaneSetup& setup : m_layout.panes) {
        auto* pane = new COpenGLView(context.document, context.main_frame, m_rows[static_cast<std::size_t>(setup.row)]);
        m_rows[static_cast<std::size_t>(setup.row)]->addWidget(pane);
        pane->SetParentSplitter(this);
        m_panes.push_back(pane);
        // Comes after the push_back, since SetupPane looks the new pane up in m_panes.
        SetupPane(setup.row, setup.column, setup.projection, setup.wedge, setup.end_wedges, view_kind);
    }
    SetActivePane(m_panes.at(static_cast<std::size_t>(m_layout.active_pane)));
}

// Defaulted here because destroying m_print_item needs the complete print item type, which the
// header only declares.
COpenGLSplitterWndBase::~COpenGLSplitterWndBase() = default;

void COpenGLSplitterWndBase::SetMenus(const CAppRegistry* registry)
{
    for (COpenGLView* pane : m_panes)
        pane->SetMenus(registry);
}

std::vector<CMasterView*> COpenGLSplitterWndBase::GetPanes() const
{
    return {m_panes.begin(), m_panes.end()};
}

int COpenGLSplitterWndBase::GetInitialActivePane() const
{
    return m_layout.active_pane;
}

void COpenGLSplitterWndBase::Resize(int width, int height)
{
    ApplyFractions(width, height, false);
}

COpenGLView* COpenGLSplitterWndBase::GetPane(int row, int column) const
{
    if (row < 0 || row >= m_layout.rows || column < 0 || column >= m_layout.columns)
        return nullptr;
    return m_panes[static_cast<std::size_t>(row * m_layout.columns + column)];
}

void COpenGLSplitterWndBase::SetupPane(int row, int column, int projection, int wedge, bool end_wedges,
                                       int view_kind)
{
    if (COpenGLView* pane = GetPane(row, column))
        pane->SetupPane(row, column, projection, wedge, end_wedges, view_kind);
}

// Tab steps through the window's fields, not through the panes: only the
// active pane is in the focus chain, the others take the focus by a click.
// So Tab and Backtab leave the layout, and the focus Qt passes along while
// it hides a window for a moment never lands on another pane.
void COpenGLSplitterWndBase::SetActivePane(COpenGLView* pane)
{
    // Set before the loop, which compares each pane with it.
    m_active = pane;
    for (COpenGLView* each : m_panes)
        each->setFocusPolicy(each == m_active ? Qt::StrongFocus : Qt::ClickFocus);
}

void COpenGLSplitterWndBase::UpdatePanes()
{
    for (COpenGLView* pane : m_panes)
        pane->update();
}

void COpenGLSplitterWndBase::ShowPane(int code)
{
    m_fractions.ShowPane(code);
    ApplyFractions(-1, -1, true);
}

void COpenGLSplitterWndBase::SetDefaultFractions()
{
    m_fractions.SetDefaultFractions();
}

void COpenGLSplitterWndBase::StoreFractions()
{
    const QList<int> rows = sizes();
    m_fractions.StoreFractions({rows.begin(), rows.end()}, ColumnSizes());
}

std::vector<int> COpenGLSplitterWndBase::ColumnSizes() const
{
    const QList<int> first = m_rows.front()->sizes();
    return {first.begin(), first.end()};
}

// The other rows take the dragged row's sizes before the shares are stored, because StoreFractions
// reads the columns from the first row, which may be one of the followers.
void COpenGLSplitterWndBase::ColumnsMoved(QSplitter* row)
{
    if (m_moving_columns)
        return;
    m_moving_columns = true;
    for (QSplitter* other : m_rows)
        if (other != row)
            other->setSizes(row->sizes());
    m_moving_columns = false;
    StoreFractions();
}

// Each splitter's bars take their width from the shares' space.
void COpenGLSplitterWndBase::ApplyFractions(int width, int height, bool recalculate)
{
    // The bars are added here because they are taken off again below: columns of 300 and 500 with
    // a bar of 5 give a width of 805, of which 800 is shared out.
    if (width == -1 && height == -1) {
        width = Sum(m_rows.front()->sizes()) + m_rows.front()->handleWidth() * (m_layout.columns - 1);
        height = Sum(sizes()) + handleWidth() * (m_layout.rows - 1);
    }
    // Held at 0 when the window is narrower than its bars.
    const int columns_space = std::max(0, width - m_rows.front()->handleWidth() * (m_layout.columns - 1));
    const int rows_space = std::max(0, height - handleWidth() * (m_layout.rows - 1));
    const std::vector<int> column_sizes = m_fractions.ColumnSizes(columns_space);
    const std::vector<int> row_sizes = m_fractions.RowSizes(rows_space);
    m_moving_columns = true;
    for (QSplitter* row : m_rows)
        row->setSizes(QList<int>(column_sizes.begin(), column_sizes.end()));
    setSizes(QList<int>(row_sizes.begin(), row_sizes.end()));
    m_moving_columns = false;
    if (recalculate)
        UpdatePanes();
}

void COpenGLSplitterWndBase::MaximisePane(int row, int column)
{
    m_fractions.MaximisePane(row, column);
    ApplyFractions(-1, -1, true);
}

// The base class lays the rows out by its own rules first; the stored shares then replace that
// result, so this order matters.
void COpenGLSplitterWndBase::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    ApplyFractions(event->size().width(), event->size().height(), false);
}

COpenGLSplitterWndPerimeter::COpenGLSplitterWndPerimeter(const CViewContext& context)
    : COpenGLSplitterWndBase(context, kView3DWedges)
{
}

COpenGLSplitterWndEnd::COpenGLSplitterWndEnd(const CViewContext& context, int view_kind)
    : COpenGLSplitterWndBase(context, view_kind)
{
}

COpenGLSplitterWndAll::COpenGLSplitterWndAll(const CViewContext& context)
    : COpenGLSplitterWndBase(context, kViewMultiPerspective)
{
}
