#pragma once

class QApplication;

// The one application object of the benchmarks of the program: on the X
// server of DISPLAY when there is one (run under xvfb-run; the 3D views need
// it), offscreen otherwise.
QApplication& BenchApplication();

// Whether the benchmarks can make OpenGL windows (a DISPLAY was there).
bool BenchHasDisplay();
