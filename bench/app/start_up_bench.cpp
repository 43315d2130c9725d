// From the main frame's creation to the first painted child frame: the
// program started on the square example (teskra examples/tunnel_square_
// three_joints.tkx) builds its commands, menus and main window, reads and
// analyses the model, makes the window of the preferred view and paints it.
// The goal is under 1 s (Release, llvmpipe under xvfb-run).

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QOpenGLWidget>

#include <benchmark/benchmark.h>

#include "app/main_frame.h"
#include "app/teskra_app.h"
#include "app/universal_frame.h"
#include "bench/app/bench_application.h"
#include "model/view_kinds.h"
#include "platform/recording_prompts.h"
#include "widgets/master_view.h"

namespace fs = std::filesystem;

namespace {

// Settings, snapshots and the instance lock of the benchmark in a folder of
// its own: never the user's, and never a running program's to hand the
// model to.
void UseOwnFolders() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "teskra-start-up-XXXXXX").string();
    return fs::path(::mkdtemp(pattern.data()));
  }();
  for (const char* name : {"config", "tmp", "runtime"}) fs::create_directories(folder / name);
  fs::permissions(folder / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  ::setenv("TESKRA_CONFIG_DIR", (folder / "config").c_str(), 1);
  ::setenv("TMPDIR", (folder / "tmp").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
  ::setenv("TESKRA_NO_UPDATE_CHECK", "1", 1);
}

// True once the window's active view has been painted: a 3D pane when its
// frame was swapped, any other view when its paint event was handled.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget& view) {
    if (auto* pane = qobject_cast<QOpenGLWidget*>(&view)) {
      connect(pane, &QOpenGLWidget::frameSwapped, this, [this] { painted = true; });
    } else {
      view.installEventFilter(this);
    }
  }
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // The view paints now; the flag counts once its handler is done.
      static_cast<QWidget*>(watched)->removeEventFilter(this);
      QMetaObject::invokeMethod(this, [this] { painted = true; }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }
};

// One start-up; the kind of the window painted, or kViewNone when none was.
int StartAndPaint(CTeskraApp& app) {
  const QString example = QString(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx";
  if (!app.InitInstance({example})) return kViewNone;
  auto* frame = dynamic_cast<CUniversalFrame*>(app.GetMainFrame()->GetMdiArea()->currentSubWindow());
  if (frame == nullptr || frame->GetActiveView() == nullptr) return kViewNone;
  FirstPaint paint(*frame->GetActiveView()->GetWidget());
  for (int pass = 0; pass < 1000 && !paint.painted; ++pass) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  return paint.painted ? frame->GetViewKind() : kViewNone;
}

void BM_StartUpToFirstPaintedWindow(benchmark::State& state) {
  UseOwnFolders();
  BenchApplication();
  if (!BenchHasDisplay()) {
    state.SkipWithError("no X server: run the benchmark under xvfb-run (the first window is the 3D view)");
    return;
  }
  int kind = kViewNone;
  for (auto _ : state) {
    teskra::platform::RecordingPrompts prompts;
    auto app = std::make_unique<CTeskraApp>(prompts);
    kind = StartAndPaint(*app);
    state.PauseTiming();
    app.reset();
    QApplication::processEvents();
    state.ResumeTiming();
    if (kind == kViewNone) break;
  }
  // The figure counts only for the window a user sees first: the 3D wedge view.
  if (kind != kView3DWedges) state.SkipWithError("the square example's 3D wedge view was not painted");
}
BENCHMARK(BM_StartUpToFirstPaintedWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
