#include "app/dropped_views.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QThread>
#include <QWidget>

#include "widgets/view_layout.h"

namespace {

int g_outermost_loop_level = 0;

}  // namespace

CDroppedViews::CDroppedViews(QWidget* page, std::unique_ptr<CViewLayout> layout)
    : m_page(page), m_layout(std::move(layout)) {}

// The layout object goes first, while its panes still exist; the page then
// takes the container and the views with it.
CDroppedViews::~CDroppedViews() {
  StopWaiting();
  m_layout.reset();
  delete m_page;
}

void CDroppedViews::SetOutermostLoopLevel(int level) { g_outermost_loop_level = level; }

bool CDroppedViews::InNestedLoop() { return QThread::currentThread()->loopLevel() > g_outermost_loop_level; }

void CDroppedViews::FreeLater() {
  if (InNestedLoop()) {
    WaitForOutermostLoop();
  } else {
    deleteLater();
  }
}

// A deletion asked for in the outermost loop may still come due inside a
// dialog opened later by the same handler: it waits for that to close.
bool CDroppedViews::event(QEvent* event) {
  if (event->type() == QEvent::DeferredDelete && InNestedLoop()) {
    WaitForOutermostLoop();
    return true;
  }
  return QObject::event(event);
}

// Every pass of an event loop or pump wakes the dispatcher; the first in the
// outermost loop asks for the deletion, which Qt then holds back until the
// handler making that pass (if any) has returned.
void CDroppedViews::WaitForOutermostLoop() {
  if (m_awake) return;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread());
  const auto check = [this] {
    if (InNestedLoop()) return;
    StopWaiting();
    deleteLater();
  };
  m_awake = connect(dispatcher, &QAbstractEventDispatcher::awake, this, check);
  m_about_to_block = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, check);
}

void CDroppedViews::StopWaiting() {
  disconnect(m_awake);
  disconnect(m_about_to_block);
  m_awake = {};
  m_about_to_block = {};
}
