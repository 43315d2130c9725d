#pragma once

#include "foundation/geometry/point3d.h"
#include "platform/colour_ref.h"
#include "render3d/gl_guards.h"
#include "render3d/render_backend.h"

#include <optional>
#include <string>
#include <vector>

// The drawing functions every 3D drawing of the program calls. Each one goes
// to the current backend (render_backend.h) and does nothing while the output
// is captured (render_capture.h) or when no backend is current.

// -- Colour
// Channels / 255 with the alpha; nothing when the alpha lies outside 0..1.
void GLSetColor(COLORREF colour, double alpha);
// The colour, the front ambient and diffuse material in that colour and a
// black back material, all with the alpha; nothing when the alpha lies
// outside 0..1 (the previous colour stays).
void GLSetMaterialColor(COLORREF colour, double alpha);
// Clears colour and depth to the colour with alpha 1.
void GLClear(COLORREF colour);

// -- Transforms of the model-view matrix
void GLTranslate(const CPoint3D& offset);
void GLRotate(double degrees, const CPoint3D& axis);

// -- Geometry
void GLNormal(const CPoint3D& normal);
// One vertex of the open block.
void GLVertex(const CPoint3D& point);
// One segment in a line strip of its own.
void GLDrawLine(const CPoint3D& a, const CPoint3D& b);
// The same, under the second name the wedge scene draws its edges with.
void GLDrawSegment(const CPoint3D& a, const CPoint3D& b);
// A line strip of the two points lit with the normal.
void GLDrawLineWithNormal(const CPoint3D& a, const CPoint3D& b, const CPoint3D& normal);
// The twelve edges of the axis-aligned cube of the edge length about the centre.
void GLDrawWireCube(const CPoint3D& centre, double edge_length);
// A filled planar face of any shape: one contour with its normal.
void GLDrawFace(const CPoint3DArray& contour, const CPoint3D& normal);

// -- Raster position, text and pixel blocks
void GLRasterPos(const CPoint3D& point);
// The text with the display lists from the base on; nothing for base 0 or
// an empty text.
void GLCallTextLists(int base, const std::string& text);
void GLDrawText(const CPoint3D& point, int base, const std::string& text);
// The size the text takes with the current text lists; none while captured.
std::optional<CTextExtent> GLGetTextExtent(const std::string& text);
// A width x height block of the colour at the point's raster position; the
// buffer is the caller's, filled here.
void GLDrawColourBlock(const CPoint3D& point, COLORREF colour, std::vector<float>& buffer, int width, int height);

// -- Markers
// The cube at one end of a line: a snapped end solid and `factor` times the
// size, a free end dashed at the size.
void DrawEndMarker(const CPoint3D& point, COLORREF colour, bool snapped, double size, double factor);
// While exactly one of the keys X, Y and Z is held: the axis of that name
// through the centre, two radii long, and the circle of `segments` segments
// about it, drawn unlit.
void GLDrawRotationAxis(const CPoint3D& centre, double radius, COLORREF colour, int segments);
