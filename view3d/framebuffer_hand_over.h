#pragma once

#include <QObject>
#include <QSize>

class QOpenGLWidget;

// Keeps what an OpenGL widget draws on the screen. Qt 6.4 makes the widget's
// framebuffer again on every resize event, also on one that leaves the size as
// it was (a layout pass while the widget was hidden, a pane squeezed to nothing
// and given its old size back), but hands the new one to the window that
// composes the widgets only when the size changed: the screen then shows the
// deleted one, black, while a grab reads the new. A framebuffer made at the
// size of the last one is handed over by changing the widget's size by a pixel
// and back as soon as it is shown.
class CFramebufferHandOver : public QObject {
public:
    explicit CFramebufferHandOver(QOpenGLWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnFramebufferMade();
    void HandOverIfShown();

    QOpenGLWidget& m_widget;
    QSize m_framebuffer_size;
    bool m_stale = false;
};
