/*
 * Keeps one process-wide atomic flag; each guard remembers the value it found, so nested guards
 * unwind correctly in reverse order.
 */
#include "render3d/render_capture.h"

#include <atomic>

namespace {
std::atomic<bool> g_capturing{false};
}

void GLSetCapture(bool capturing)
{
    g_capturing = capturing;
}

bool GLIsCapturing()
{
    return g_capturing;
}

CGLCaptureGuard::CGLCaptureGuard() : m_saved(g_capturing)
{
    g_capturing = true;
}

CGLCaptureGuard::~CGLCaptureGuard()
{
    g_capturing = m_saved;
}
