#include "view3d/framebuffer_hand_over.h"

#include <QEvent>
#include <QOpenGLWidget>

CFramebufferHandOver::CFramebufferHandOver(QOpenGLWidget& widget) : m_widget(widget)
{
    connect(&widget, &QOpenGLWidget::resized, this, [this] { OnFramebufferMade(); });
    widget.installEventFilter(this);
}

// A hidden widget's resize waits for its show; so does the hand-over.
bool CFramebufferHandOver::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_widget && event->type() == QEvent::Show)
        HandOverIfShown();
    return false;
}

void CFramebufferHandOver::OnFramebufferMade()
{
    const QSize size = m_widget.size();
    m_stale = size == m_framebuffer_size;
    m_framebuffer_size = size;
    HandOverIfShown();
}

// Both resizes reach the widget at once while it is visible, each with a new
// size, so the second framebuffer is the one composed; the layout never sees
// them, and no frame is composed in between.
void CFramebufferHandOver::HandOverIfShown()
{
    if (!m_stale || !m_widget.isVisible())
        return;
    m_stale = false;
    const QSize size = m_widget.size();
    m_widget.resize(size.width() + 1, size.height());
    m_widget.resize(size);
}
