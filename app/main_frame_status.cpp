// The status bar of the main window: the cursor coordinates and the three
// joint panes.

#include "app/joint_status_bar.h"
#include "app/main_frame.h"
#include "document/teskra_doc.h"
#include "foundation/settings/decimal_places.h"
#include "platform_qt/qt_colour.h"

namespace {

// The views' display codes of their coordinates.
constexpr int kCoordinatesTop = 101;
constexpr int kCoordinatesFront = 102;
constexpr int kCoordinatesSide = 103;
constexpr int kCoordinatesOrientation = 113;
constexpr int kCoordinatesSection = 115;
constexpr int kCoordinatesDesigner = 116;

constexpr QColor kNoJointColour(0, 255, 0);

// The pane's text for a point of the code; nullopt for a code that
// leaves the text as it is.
std::optional<std::string> CoordinateText(int code, double a, double b, const CDecimalPlaces& decimals) {
  const auto pair = [&decimals](const char* prefix, double first, double second, int quantity, const char* unit) {
    return prefix + decimals.FormatValue(quantity, first) + unit + ", " + decimals.FormatValue(quantity, second) +
           unit;
  };
  switch (code) {
    case kCoordinatesTop:
      return pair("(x,z)= ", a, b, kQuantityCoordinates, "");
    case kCoordinatesFront:
    case kCoordinatesSection:
    case kCoordinatesDesigner:
      return pair("(x,y)= ", a, b, kQuantityCoordinates, "");
    case kCoordinatesSide:
      return pair("(z,y)= ", a, b, kQuantityCoordinates, "");
    case kCoordinatesOrientation:
      return pair("(trend,plunge)= ", a, b, kQuantityOrientation, "\u00B0");
    default:
      return std::nullopt;
  }
}

}  // namespace

// A view writes the point of every mouse move; the text is rebuilt only when
// the point moved, and the flag tells the view that a handler wrote it.
void CMainFrame::SetStatusCoordinates(int code, const CPoint2D& point) {
  m_coordinates_written = true;
  if (point.x == m_last_point_x && point.y == m_last_point_y) return;
  m_last_point_x = point.x;
  m_last_point_y = point.y;
  if (point.x == DBL_MAX || point.y == DBL_MAX) {
    m_coordinate_text.clear();
  } else if (const CTeskraDoc* document = GetActiveTeskraDoc()) {
    const CDecimalPlaces& decimals = document->GetDisplayOptions().m_decimal_places;
    if (const std::optional<std::string> text = CoordinateText(code, point.x, point.y, decimals)) {
      m_coordinate_text = *text;
    }
  }
  m_status_bar->SetCoordinateText(m_coordinate_text);
}

void CMainFrame::UpdateJointPanes() {
  const CTeskraDoc* document = GetActiveTeskraDoc();
  for (int slot = 0; slot < 3; ++slot) {
    if (document == nullptr) {
      m_status_bar->SetJointPane(slot, kNoJointColour, {}, {});
      continue;
    }
    const std::string format = document->GetDisplayOptions().m_decimal_places.GetFormat(kQuantityOrientation);
    const std::string label = document->GetJointSetList().FormatJointLabel("J", slot, format);
    m_status_bar->SetJointPane(slot, ToQColor(document->GetDisplayOptions().GetJointColour(slot)), label, {});
  }
}
