#include "widgets/model_open_hold.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// How often an ending hold looks whether its work's caller has returned.
constexpr int kEndingCheckMs = 50;

int g_holds = 0;
// The last hold has gone, but its work's caller may not have returned yet.
bool g_ending = false;
// The modal window that was in front when the last hold went (none: the
// main window): a caller still at work shows its messages over it.
QPointer<QWidget> g_modal_at_end;

// None without a program's windows (a hold outside the desktop program).
QWidget* ModalInFront() {
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr ? QApplication::activeModalWidget()
                                                                               : nullptr;
}

// Runs from the event loops only. The ending work's caller lets events
// through only in a modal window of its own, over the one it ended under;
// once that one is in front again in an event, the caller has returned.
void WatchTheEnd() {
  if (QCoreApplication::instance() == nullptr) {
    g_ending = false;
    return;
  }
  QTimer::singleShot(kEndingCheckMs, QCoreApplication::instance(), [] {
    if (g_holds > 0 || !g_ending) return;
    if (ModalInFront() == g_modal_at_end.data()) {
      g_ending = false;
      return;
    }
    WatchTheEnd();
  });
}

}  // namespace

CModelOpenHold::CModelOpenHold() { ++g_holds; }

CModelOpenHold::~CModelOpenHold() {
  if (--g_holds > 0) return;
  g_ending = true;
  g_modal_at_end = ModalInFront();
  WatchTheEnd();
}

bool CModelOpenHold::ModelsMayOpen() { return g_holds == 0 && !g_ending; }
