#include "widgets/model_open_hold.h"

#include <algorithm>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace {

// How often an ending hold looks whether its event loop has control again.
constexpr int kEndingCheckMs = 50;

int g_holds = 0;
// The event loop that ran when the outermost hold began.
int g_loop_level = 0;
// The last hold has gone, but the event that began it has not returned yet.
bool g_ending = false;

int LoopLevel() { return QThread::currentThread()->loopLevel(); }

// Asked from the event loops, never from the ending work's own code, which
// runs at the level it began at before it has returned.
void WatchTheEnd() {
  if (QCoreApplication::instance() == nullptr) {
    g_ending = false;
    return;
  }
  QTimer::singleShot(kEndingCheckMs, QCoreApplication::instance(), [] {
    if (g_holds > 0 || !g_ending) return;
    if (LoopLevel() <= g_loop_level) {
      g_ending = false;
      return;
    }
    WatchTheEnd();
  });
}

}  // namespace

// A hold that begins while another ends belongs to the same work: the
// outermost loop of the two is the one to wait for.
CModelOpenHold::CModelOpenHold() {
  if (g_holds++ > 0) return;
  g_loop_level = g_ending ? std::min(g_loop_level, LoopLevel()) : LoopLevel();
}

CModelOpenHold::~CModelOpenHold() {
  if (--g_holds > 0) return;
  g_ending = true;
  WatchTheEnd();
}

bool CModelOpenHold::ModelsMayOpen() { return g_holds == 0 && !g_ending; }
