/*
 * Builds the markers from the drawing functions of gl_draw.h. Guards confine the stipple and
 * lighting changes to each function, while the colour and material stay set afterwards. The keys
 * are read during drawing, so a key press shows only once the scene is drawn again.
 */
#include "foundation/geometry/angle.h"
#include "foundation/geometry/rotation.h"
#include "platform/key_state.h"
#include "render3d/gl_draw.h"

#include <numbers>

namespace {

using teskra::platform::IsKeyDown;
using teskra::platform::Key;

// The bits 0011 repeated: two pixels drawn, two left out, at factor 1.
constexpr unsigned short kDashedMarker = 0x3333;

enum class EAxis { None, X, Y, Z };

// The axis key held alone, if any.
EAxis HeldAxisKey()
{
    const bool x = IsKeyDown(Key::X), y = IsKeyDown(Key::Y), z = IsKeyDown(Key::Z);
    // The flags add up as integers, so two keys held give 2 and no axis.
    if (x + y + z != 1)
        return EAxis::None;
    return x ? EAxis::X : y ? EAxis::Y : EAxis::Z;
}

CPoint3D AxisVector(EAxis axis)
{
    return {axis == EAxis::X ? 1.0 : 0.0, axis == EAxis::Y ? 1.0 : 0.0, axis == EAxis::Z ? 1.0 : 0.0};
}

CPoint3D Rotated(CPoint3D v, EAxis axis, double radians)
{
    const CAngle angle(radians, 1, 0);
    switch (axis) {
    case EAxis::X: RotateAboutXAxis(v, angle); break;
    case EAxis::Y: RotateAboutYAxis(v, angle); break;
    default: RotateAboutZAxis(v, angle); break;
    }
    return v;
}

}  // namespace

void GLDrawWireCube(const CPoint3D& centre, double edge_length)
{
    const double h = edge_length / 2.0;
    // Bits 0, 1 and 2 of the index choose the sign of x, y and z: corner 5 is (+h, -h, +h). Going
    // only from a clear bit to a set one draws each edge once, 8 * 3 / 2 = 12.
    auto corner = [&](int i) {
        return centre + CPoint3D((i & 1) ? h : -h, (i & 2) ? h : -h, (i & 4) ? h : -h);
    };
    // Corners i and j share an edge when their indices differ in one bit.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if ((i & bit) == 0)
                GLDrawLine(corner(i), corner(i | bit));
}

void DrawEndMarker(const CPoint3D& point, COLORREF colour, bool snapped, double size, double factor)
{
    if (snapped)
        size *= factor;
    GLSetMaterialColor(colour, 1.0);
    // Pattern 0 makes the guard change nothing, so the snapped cube keeps the line style in force.
    const CGLLineStipple dashes(snapped ? 0 : kDashedMarker, 1);
    GLDrawWireCube(point, size);
}

void GLDrawRotationAxis(const CPoint3D& centre, double radius, COLORREF colour, int segments)
{
    const EAxis axis = HeldAxisKey();
    if (axis == EAxis::None)
        return;
    const CGLDisable unlit(ECapability::Lighting);
    GLSetMaterialColor(colour, 1.0);
    const CPoint3D along = AxisVector(axis) * radius;
    GLDrawLineWithNormal(centre + along, centre - along, {1.0, 0.0, 0.0});
    if (segments < 0)
        return;
    // The start must lie off the chosen axis, since a point on the axis would not move when
    // turned.
    const CPoint3D start = axis == EAxis::X ? CPoint3D(0.0, radius, 0.0) : CPoint3D(radius, 0.0, 0.0);
    // Opened after the axis line, which needs its own block, and closed before `unlit` restores
    // the lighting.
    const CGLLineStrip circle;
    // The last vertex falls on the first to close the strip: 4 segments take 5 vertices. Turning
    // comes before adding the centre because the rotation is about an axis through the origin.
    for (int i = 0; i <= segments; ++i)
        GLVertex(Rotated(start, axis, i * 2.0 * std::numbers::pi / segments) + centre);
}
