/*
 * Maps a view kind to its drawing function through a table and renders that drawing into pixmaps
 * and icons. A kind missing from the table yields a null pixmap, which in turn leaves its icon
 * null.
 */
#include "widgets/view_kind_icons.h"

#include <QPainter>

#include "model/view_kinds.h"
#include "widgets/view_kind_pictures.h"

namespace {

using DrawPicture = void (*)(QPainter&);

struct KindPicture {
  int kind;
  DrawPicture draw;
};

constexpr KindPicture kPictures[] = {
    {kViewStereonet, DrawStereonetPicture},           {kViewInfoViewer, DrawReportPicture},
    {kViewOptimizationContours, DrawContourPicture},  {kViewOptimizationChart, DrawChartPicture},
    {kViewOpeningSection, DrawSectionPicture},        {kViewPerimeterDesigner, DrawPerimeterSupportPicture},
    {kViewEndSupportDesigner, DrawEndSupportPicture}, {kViewMultiPerspective, DrawEightPanesPicture},
    {kViewEndWedges, DrawEndWedgesPicture},           {kViewFrontPerspective, DrawFrontPerspectivePicture},
};

DrawPicture FindPicture(int kind) {
  for (const KindPicture& picture : kPictures) {
    if (picture.kind == kind) return picture.draw;
  }
  return nullptr;
}

}  // namespace

QPixmap DrawViewKindPicture(int kind, int size) {
  const DrawPicture draw = FindPicture(kind);
  if (draw == nullptr || size <= 0) return {};
  QPixmap picture(size, size);
  // A new QPixmap starts with undefined contents, so it is cleared before drawing.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The drawings use 32 units a side, so size 16 scales by 0.5; kPictureUnits is a double, which
  // keeps this from being integer division.
  painter.scale(size / kPictureUnits, size / kPictureUnits);
  draw(painter);
  return picture;
}

QIcon MakeViewKindIcon(int kind) {
  QIcon icon;
  for (const int size : {16, 32}) {
    const QPixmap picture = DrawViewKindPicture(kind, size);
    if (!picture.isNull()) icon.addPixmap(picture);
  }
  return icon;
}
