// teskra [model]: the desktop program, on the given model or a new one; with
// the program already running for the user, the model opens there.
// teskra --print model (or /p model): prints the model's first view and ends,
// with status 0 once it printed.

#include <clocale>

#include <QApplication>
#include <QStringList>

#include "app/dropped_views.h"
#include "app/teskra_app.h"
#include "platform/heap_reuse.h"
#include "platform_qt/qt_prompts.h"
#include "widgets/gl_surface_format.h"

int main(int argc, char** argv) {
  teskra::platform::KeepFreedMemoryForReuse();
  SetDefaultGLSurfaceFormat();
  QApplication application(argc, argv);
  // Numbers in files and settings are read and written in the "C" locale,
  // whatever the user's; QApplication has just set the user's.
  std::setlocale(LC_NUMERIC, "C");
  CQtPrompts prompts;
  CTeskraApp app(prompts);
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  // A launch whose files the running program took, or a print run, ends here.
  if (!app.InitInstance(arguments)) return app.ExitStatus();
  // Views a window drops are freed from the loop entered here, once every
  // menu and dialog opened on top of it has closed.
  CDroppedViews::SetOutermostLoopLevel(1);
  return QApplication::exec();
}
