#pragma once

// The output switch of the 3D drawing layer. While it is on, every drawing
// function and guard does nothing, so drawing code can run only to collect
// geometry (the 3D DXF export) without touching the output or needing one.
void GLSetCapture(bool capturing);
bool GLIsCapturing();

// Turns capturing on for one scope and restores the previous state.
class CGLCaptureGuard {
public:
    CGLCaptureGuard();
    ~CGLCaptureGuard();
    CGLCaptureGuard(const CGLCaptureGuard&) = delete;
    CGLCaptureGuard& operator=(const CGLCaptureGuard&) = delete;

private:
    bool m_saved;
};
