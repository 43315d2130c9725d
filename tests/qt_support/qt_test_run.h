#pragma once

#include <functional>

// Runs the tests of one executable inside a QApplication, as the program
// itself runs: numbers in the "C" locale, settings in a temporary folder
// named by TESKRA_CONFIG_DIR (removed afterwards), so no test reads or
// writes the user's own; texts in the DejaVu fonts whatever else is
// installed (test_fonts.h). `before_application` runs before QApplication
// exists (the OpenGL main sets the default surface format there).
int RunQtTests(int argc, char** argv, const std::function<void()>& before_application = {});
