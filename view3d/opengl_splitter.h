#pragma once

#include "view3d/pane_fractions.h"
#include "widgets/view_layout.h"

#include <QSplitter>

#include <memory>
#include <vector>

class COpenGLView;
class CSplitterPrintItem;
struct CViewContext;
class CAppRegistry;

// A 3D layout: its panes in splitters, rows in a vertical splitter and the
// panes of each row in a horizontal one whose bars move together. Every
// row's and column's share is kept as a fraction, so the panes keep their
// proportions when the frame is resized, and one pane can fill the layout.
class COpenGLSplitterWndBase : public QSplitter, public CViewLayout {
public:
    ~COpenGLSplitterWndBase() override;

    // -- CViewLayout
    QWidget* GetContainer() override { return this; }
    std::vector<CMasterView*> GetPanes() const override;
    int GetInitialActivePane() const override;
    void Resize(int width, int height) override;
    // The panes on paper, in the proportions the splitter shows.
    CPrintItem* GetPrintItem() override;

    // -- Panes
    COpenGLView* GetPane(int row, int column) const;
    // Hands the values to the pane there; nothing when there is none.
    void SetupPane(int row, int column, int projection, int wedge, bool end_wedges, int view_kind);
    COpenGLView* GetActivePane() const { return m_active; }
    void SetActivePane(COpenGLView* pane);
    // Every pane repaints (the active pane's title changed).
    void UpdatePanes();

    // -- Shares
    // The four-pane layout shows one pane alone by its projection (105: the
    // default shares); the others only lay their panes out again.
    // Where the panes find their context menus and commands.
    void SetMenus(const CAppRegistry* registry);
    virtual void ShowPane(int code);
    virtual void SetDefaultFractions();
    double GetColumnFraction(int i) const { return m_fractions.GetColumnFraction(i); }
    double GetRowFraction(int i) const { return m_fractions.GetRowFraction(i); }
    // The shares of the sizes the user left.
    void StoreFractions();
    // The panes take their shares of the size; -1, -1 takes the current one.
    void ApplyFractions(int width, int height, bool recalculate);
    void MaximisePane(int row, int column);
    // The current sizes of the rows and of the columns, in pixels.
    std::vector<int> RowSizes() const;
    std::vector<int> ColumnSizes() const;

protected:
    COpenGLSplitterWndBase(const CViewContext& context, int view_kind);
    void resizeEvent(QResizeEvent* event) override;

private:
    // One row moved its bar: the other rows follow it.
    void ColumnsMoved(QSplitter* row);

    const CPaneLayout& m_layout;
    CPaneFractions m_fractions;
    std::vector<QSplitter*> m_rows;
    std::vector<COpenGLView*> m_panes;
    COpenGLView* m_active = nullptr;
    bool m_moving_columns = false;
    std::unique_ptr<CSplitterPrintItem> m_print_item;
};

// "4 Views" (120): top, perspective, front and side.
class COpenGLSplitterWndPerimeter final : public COpenGLSplitterWndBase {
public:
    explicit COpenGLSplitterWndPerimeter(const CViewContext& context);
};

// "2 Views" (121) and "2 Views - End wedges" (119).
class COpenGLSplitterWndEnd final : public COpenGLSplitterWndBase {
public:
    COpenGLSplitterWndEnd(const CViewContext& context, int view_kind);
};

// "8 Views" (118): one perimeter wedge in each pane.
class COpenGLSplitterWndAll final : public COpenGLSplitterWndBase {
public:
    explicit COpenGLSplitterWndAll(const CViewContext& context);
};
