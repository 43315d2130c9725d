// teskra [model]: the desktop program, on the given model or a new one.

#include <clocale>

#include <QApplication>
#include <QStringList>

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
  if (!app.InitInstance(arguments)) return 1;
  return QApplication::exec();
}
