#pragma once

#include <vector>

#include "foundation/geometry/point2d.h"
#include "foundation/geometry/point3d.h"
#include "platform/colour_ref.h"

class CBoltProperty;
class CDrawingSurface;
class CFrame3D;
class CViewTransform;

inline constexpr int kBoltKindPerimeter = 1;
inline constexpr int kBoltKindEndGrid = 2;

// The colour a bolt is drawn in when its pattern names no bolt property
// (an index of -1 or one past the list): the colour of a new property.
inline constexpr COLORREF kBoltColourWithoutProperty = MakeColour(0, 0, 255);

// One rock bolt as the 2D views draw it: a line from the collar on the
// excavation boundary to the tip in the rock.
class CBolt
{
public:
    CBolt() = default;

    const CPoint2D& GetCollarPoint() const { return m_collar; }
    void SetCollarPoint(const CPoint2D& point) { m_collar = point; }
    const CPoint2D& GetTipPoint() const { return m_tip; }
    void SetTipPoint(const CPoint2D& point) { m_tip = point; }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    int GetKind() const { return m_kind; }
    // Only the two kinds are taken; any other code leaves the kind as it is.
    void SetKind(int kind);

    void Draw(CDrawingSurface& dc, const CViewTransform& viewport, const CBoltProperty* property) const;

private:
    CPoint2D m_collar;
    CPoint2D m_tip;
    bool m_selected = false;
    int m_kind = 0;
};

using CBoltArray = std::vector<CBolt>;

// A bolt in a 2D view. Selected: white under a red dotted line, nothing
// else. Otherwise the grouted part of a grouted dowel in thick grey under
// the bolt line in its property's colour. A null property draws in the
// colour without property.
void DrawBolt2D(CDrawingSurface& dc, const CViewTransform& viewport, const CBoltProperty* property,
                bool selected, const CPoint2D& collar, const CPoint2D& tip);

// A bolt in the 3D view, through the 3D drawing layer. The points are mapped
// through the frame when one is given; the viewport, when given, maps the
// colours for the output mode.
void DrawBolt3D(const CFrame3D* frame, const CViewTransform* viewport, const CPoint3D& collar,
                const CPoint3D& tip, const CBoltProperty* property, bool selected);
