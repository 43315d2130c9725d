#pragma once

#include <QStringList>
#include <QWidget>

#include "widgets/undo_list_colours.h"

class QScrollBar;

// The rows of the undo and redo drop-down list: six at a time, a scroll bar
// when there are more. The chosen block runs from the top row of the list
// down to the selection, which follows the mouse; a release or Enter
// chooses it, Esc asks to close without a choice.
class CUndoListBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 6;
    enum class Scroll { LineUp, LineDown, PageUp, PageDown, Top, Bottom, Thumb };

    CUndoListBox(const QStringList& actions, const CUndoListColours& colours, bool flat, int row_height,
                 QWidget* parent);

    // The rows' texts, top row first.
    const QStringList& GetActions() const { return m_actions; }
    int GetFirstVisible() const { return m_first_visible; }
    // Rows 0 to the selection are chosen; -1 before the list was made.
    int GetSelection() const { return m_selection; }
    int GetRowHeight() const { return m_row_height; }
    // Null with six actions or fewer.
    QScrollBar* GetScrollBar() const { return m_scroll_bar; }
    // The selection's row comes into view at the top (scrolling up) or the
    // bottom (scrolling down); with six actions or fewer nothing moves.
    void ScrollBy(Scroll code, int thumb_position = 0);

signals:
    void SelectionChanged(int selection);
    void Chosen(int selection);
    void CloseRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int LastFirstVisible() const { return static_cast<int>(m_actions.size()) - kVisibleRows; }
    int TargetOf(Scroll code, int thumb_position) const;
    void SetSelection(int selection);
    void FollowPointer(const QMouseEvent& event);
    void Choose();

    QStringList m_actions;
    CUndoListColours m_colours;
    bool m_flat;
    int m_row_height;
    int m_first_visible = 0;
    int m_selection = 0;
    QScrollBar* m_scroll_bar = nullptr;
};
