#pragma once

#include <string>
#include <vector>

#include "drawing/entity.h"

class CEnt_Ends_Shotcrete;
class CEnt_Ends_SupportPressure;
class CShotcretePropertyList;

inline constexpr int kTypeEndSupportLegend = 7600;
inline constexpr int kDrawLevelEndSupportLegend = 7450;

// The legend of the support on the tunnel ends, in the lower right corner of
// the end support designer: one coloured band per shotcrete layer (layer 1
// lowest), a row of pressure arrows, their labels and a title. It also
// writes the end pressure and end shotcrete into the report.
class CEnt_IconEndsSupport : public CEntity
{
public:
    CEnt_IconEndsSupport();
    const char* GetRuntimeClassName() const override { return "CEnt_IconEndsSupport"; }

    void SetEndPressure(const CEnt_Ends_SupportPressure* pressure) { m_pressure = pressure; }
    void SetEndShotcrete(const CEnt_Ends_Shotcrete* shotcrete) { m_shotcrete = shotcrete; }
    void SetShotcretePropertyList(const CShotcretePropertyList* list) { m_properties = list; }

    // Lays the legend out on the surface; draws it when `draw` is set, and
    // when `collect` is set replaces `rects` with the areas a click hits.
    void DrawLegend(CDrawingSurface& dc, const CViewTransform& viewport, bool collect, bool draw,
                    std::vector<CPixelRect>& rects) const;
    // "Applied Pressure and Shotcrete Layers" and its shorter forms.
    std::string GetTitle() const;

    void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override;
    void get_data_tip_text(double x, double y, int pick_mode, const CViewTransform* viewport,
                           std::string& text) const override;
    bool IsPickable(CPixelPoint point, const CViewTransform* viewport, int pick_mode) const override;
    void WriteInfoSummary(CReport& report) const override;
    bool HitTest(const CViewTransform* viewport, double x, double y, bool edge_inside) const override;
    void CopyFrom(const CEntity& other) override;

private:
    bool HasLinks() const { return m_pressure && m_shotcrete && m_properties; }
    bool IsApplied() const;
    int LayerCount() const;
    std::string LayerName(int layer) const;
    COLORREF LayerColour(int layer) const;

    const CEnt_Ends_SupportPressure* m_pressure = nullptr;
    const CEnt_Ends_Shotcrete* m_shotcrete = nullptr;
    const CShotcretePropertyList* m_properties = nullptr;
};

// The rectangle a view draws into: the print rectangle while printing on
// the given surface, else the client area of the viewport's window (empty
// without one).
CPixelRect GetViewportDrawRect(const CDrawingSurface* dc, const CViewTransform& viewport);
