#pragma once

#include "drawing/entity.h"
#include "foundation/geometry/point3d.h"

#include <string>

inline constexpr int kTypeMeasureLine = 7462;

// Projection codes of a 3D pane.
inline constexpr int kProjectionTop = 101;
inline constexpr int kProjectionFront = 102;
inline constexpr int kProjectionSide = 103;
inline constexpr int kProjectionPerspective = 104;

// The four text lines the 3D view's overlay shows for a measuring line.
struct CMeasureTexts {
    std::string lengths;
    std::string angles;
    std::string start;
    std::string end;
};

// A 3D line with two labelled ends that the 3D views drag and measure with:
// the document's measuring line and visibility-limits line, and the handle
// of a spot bolt being moved. A label names the snap point an end sits on.
class CEnt_MeasureLine : public CEntity {
public:
    CEnt_MeasureLine();
    const char* GetRuntimeClassName() const override { return "CEnt_MeasureLine"; }

    void SetStart(const CPoint3D& point, const std::string& label);
    void SetEnd(const CPoint3D& point, const std::string& label);
    CPoint3D GetStart() const { return m_start; }
    CPoint3D GetEnd() const { return m_end; }
    const std::string& GetStartLabel() const { return m_start_label; }
    const std::string& GetEndLabel() const { return m_end_label; }
    void SetMarkerSize(double size) { m_marker_size = size; }
    double GetMarkerSize() const { return m_marker_size; }
    // Nothing to draw or measure while both ends coincide (or are unset).
    bool IsDegenerate() const { return m_start == m_end; }

    // The line in the document's measuring colour with a cube at each end:
    // red at the start, blue at the end, solid and larger where the end is
    // snapped to a point, dashed where it is free.
    void DrawOverlay(const CViewTransform& viewport) override;

    // Lengths and angles of the line as the pane with the projection code
    // shows them; the trend and plunge need the viewport's document.
    CMeasureTexts GetMeasureTexts(const CViewTransform& viewport, int projection) const;

private:
    CPoint3D m_start = CPoint3D::Unset();
    CPoint3D m_end = CPoint3D::Unset();
    std::string m_start_label;
    std::string m_end_label;
    double m_marker_size = 0.1;
};
