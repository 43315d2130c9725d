/*
 * Main for test executables that need no step before QApplication exists.
 */
#include "tests/qt_support/qt_test_run.h"

int main(int argc, char** argv) { return RunQtTests(argc, argv); }
