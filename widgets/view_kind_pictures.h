#pragma once

#include <QColor>

class QPainter;

// The drawings behind the view kinds' icons. Each draws into a square of 32
// by 32 units (the painter scaled to the icon's size), with lines no thinner
// than 1.5 units so that the 16 pixel icon still shows them.

inline constexpr double kPictureUnits = 32.0;

// The colours the pictures share.
namespace view_kind_colours {
inline const QColor kInk(40, 44, 52);
inline const QColor kPaper(255, 255, 255);
inline const QColor kRock(168, 162, 152);
inline const QColor kWedge(205, 92, 40);
inline const QColor kWedgeShade(150, 62, 26);
inline const QColor kSupport(20, 70, 190);
inline const QColor kPane(222, 230, 244);
}  // namespace view_kind_colours

// The 2D views.
void DrawStereonetPicture(QPainter& painter);
void DrawReportPicture(QPainter& painter);
void DrawContourPicture(QPainter& painter);
void DrawChartPicture(QPainter& painter);
void DrawSectionPicture(QPainter& painter);
void DrawPerimeterSupportPicture(QPainter& painter);
void DrawEndSupportPicture(QPainter& painter);

// The 3D layouts, as their panes.
void DrawEightPanesPicture(QPainter& painter);
void DrawEndWedgesPicture(QPainter& painter);
void DrawFrontPerspectivePicture(QPainter& painter);
