// The main of the test executables that make OpenGL contexts.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/qt_support/qt_test_run.h"
#include "widgets/gl_surface_format.h"

namespace {

// Mesa unloads its driver before the process ends, after which LeakSanitizer
// shows the driver's leaks as "<unknown module>" that no suppression can name.
// Loading the GLX vendor library and the software rasteriser first, never to
// be unloaded, keeps their names in the report (and the suppressions working).
void KeepMesaLoaded() {
  void* glx = ::dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
  if (glx == nullptr) return;
  Dl_info info{};
  void* symbol = ::dlsym(glx, "__glx_Main");
  if (symbol == nullptr || ::dladdr(symbol, &info) == 0 || info.dli_fname == nullptr) return;
  const std::filesystem::path driver =
      std::filesystem::path(info.dli_fname).parent_path() / "dri" / "swrast_dri.so";
  ::dlopen(driver.c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}

// The xcb platform needs an X server (CTest starts one for each entry, through
// tests/qt_support/own_x_server).
// Without one a local run falls back to the offscreen platform, where the
// OpenGL tests skip; in continuous integration that is a failure.
bool ChoosePlatform() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const bool wants_x = platform != nullptr && std::string(platform) == "xcb";
  if (!wants_x || std::getenv("DISPLAY") != nullptr) return true;
  if (std::getenv("CI") != nullptr) {
    std::fprintf(stderr, "OpenGL tests need an X server: run them through ctest or tests/qt_support/own_x_server\n");
    return false;
  }
  std::fprintf(stderr, "no X server: the OpenGL tests are skipped (ctest runs them on an X server of their own)\n");
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!ChoosePlatform()) return 1;
  KeepMesaLoaded();
  return RunQtTests(argc, argv, [] { SetDefaultGLSurfaceFormat(); });
}
