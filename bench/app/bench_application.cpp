/*
 * Creates the benchmarks' QApplication on the first call and returns the same one afterwards.
 */
#include "bench/app/bench_application.h"

#include <cstdlib>

#include <QApplication>

#include "widgets/gl_surface_format.h"

bool BenchHasDisplay() { return std::getenv("DISPLAY") != nullptr; }

QApplication& BenchApplication() {
  // QApplication keeps references to argc and argv, so they must live as long as it does.
  static int argc = 1;
  static char name[] = "bench_app";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", BenchHasDisplay() ? "xcb" : "offscreen");
    SetDefaultGLSurfaceFormat();
    return new QApplication(argc, argv);
  }();
  return *application;
}
