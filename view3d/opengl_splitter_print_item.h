#pragma once

#include "widgets/splitter_print_item.h"

class COpenGLSplitterWndBase;

// The 3D layout's printable part: each pane's own part in its cell.
class COpenGLSplitterPrintItem : public CSplitterPrintItem {
public:
    explicit COpenGLSplitterPrintItem(const COpenGLSplitterWndBase& splitter) : m_splitter(splitter) {}

    CPrintItem* GetPaneItem(int row, int column) const override;
    std::vector<int> GetRowHeights() const override;
    std::vector<int> GetColumnWidths() const override;

private:
    const COpenGLSplitterWndBase& m_splitter;
};
