#pragma once

#include <string>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "widgets/undo_list_colours.h"

class CUndoListBox;

// The drop-down list under the Undo and Redo buttons: the actions that can
// be undone (newest first) or redone (next first), a footer naming how many
// the mouse has chosen ("Undo 3 Actions"). A choice (a click or Enter)
// closes the popup and is then told by Notify with the button's command id
// and the index of the last chosen row (the count less one); the owner
// connects Notify queued, so that it acts after the choosing event has
// returned. Esc, a click outside or on the frame closes it without one. The
// popup deletes itself once, after its window is gone.
class CUndoListWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kSampleAction = "Some Undo Action";
    static constexpr const char* kSampleFooter = "Undo ## Actions";

    // The colours come from the palette now; `flat` chooses the flat look.
    CUndoListWnd(QWidget* owner, bool flat);

    void SetActions(const std::vector<std::string>& actions);
    // Lays the popup out for its actions and shows it under the anchor (a
    // button's lower-left corner, in screen coordinates), or ending at the
    // alternative anchor (its lower-right corner) when it would reach the
    // right edge of the screen's work area; the list takes the focus.
    bool Create(const QPoint& anchor, const QPoint& alternative_anchor, int notify_id, bool undo);

    CUndoListBox* GetList() const { return m_list; }
    int GetNotifyId() const { return m_notify_id; }
    // "Undo 3 Actions"; empty without a selection.
    QString GetFooterText() const;
    QRect GetFooterRect() const;
    const CUndoListColours& GetColours() const { return m_colours; }

signals:
    void Notify(int notify_id, int code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnChosen(int selection);

    QStringList m_actions;
    CUndoListColours m_colours;
    bool m_flat;
    bool m_undo = true;
    int m_notify_id = 0;
    int m_list_width = 0;
    int m_list_height = 0;
    int m_footer_width = 0;
    int m_footer_height = 0;
    CUndoListBox* m_list = nullptr;
};
