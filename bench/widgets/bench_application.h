#pragma once

class QApplication;

// The one application of the widget benchmarks, on the offscreen platform.
QApplication& BenchApplication();
