/*
 * Builds one QApplication on first call, then shares it.
 */
#include "bench/widgets/bench_application.h"

#include <QApplication>

QApplication& BenchApplication() {
  // Static because QApplication keeps referring to argc and argv.
  static int argc = 1;
  static char name[] = "bench_widgets";
  static char* argv[] = {name, nullptr};
  // Must precede construction, which reads it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
  return application;
}
