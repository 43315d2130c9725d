#pragma once

// The one OpenGL surface format of every 3D pane, set as Qt's default before
// the QApplication exists (panes of different formats could not share it):
// a compatibility-profile context, since the 3D view draws with OpenGL 1.1's
// fixed functions and display lists, RGBA, double buffered, no stencil, and a
// 24-bit depth buffer (Mesa seldom offers 32 bits).
void SetDefaultGLSurfaceFormat();
