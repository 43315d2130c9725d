/*
 * Paints the toolbar pictures in code and finds them by command id. A table pairs each id with a
 * plain draw function, and PrintCommandPicture hands the first match to PaintedPixmap with the
 * picture size. The page pictures share DrawPage and add their own marks on top, so the order of
 * drawing decides what covers what.
 */
#include "app/print_command_pictures.h"

#include <QPainter>
#include <QPolygon>

#include "dialogs/dialog_icons.h"
#include "widgets/print_command_ids.h"
#include "widgets/print_preview.h"

namespace {

// The draw functions use fixed coordinates meant for this size and do not read it.
constexpr int kSize = 16;
const QColor kInk(0, 0, 0);
const QColor kArrow(0, 110, 0);

// A sheet standing in the picture, from its top-left corner.
void DrawPage(QPainter& painter, int left, int top, int width, int height) {
  // The outline adds one pixel to the right and below: a 10 by 14 page at (3, 1) reaches column 13
  // and row 15, the picture's last row. The pen and brush stay set for the caller.
  painter.setPen(kInk);
  painter.setBrush(Qt::white);
  painter.drawRect(left, top, width, height);
}

void DrawPrinter(QPainter& painter) {
  // Drawn from back to front: the body covers the foot of the upper sheet, and the lower sheet
  // then covers the body's front edge.
  DrawPage(painter, 4, 1, 8, 6);
  painter.setBrush(QColor(192, 192, 192));
  painter.drawRect(1, 6, 14, 6);
  painter.fillRect(12, 8, 2, 1, QColor(0, 160, 0));
  DrawPage(painter, 4, 11, 8, 4);
  painter.drawLine(6, 13, 10, 13);
}

// The page with its printable area inside dashed margins and a pencil of
// the setting across its corner.
void DrawPageSetup(QPainter& painter) {
  DrawPage(painter, 2, 1, 10, 14);
  painter.setPen(QPen(QColor(0, 0, 200), 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(4, 3, 6, 10);
  painter.setPen(QPen(QColor(200, 120, 0), 2));
  painter.drawLine(9, 14, 15, 8);
}

void DrawMagnifier(QPainter& painter, bool plus) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kInk, 1.5));
  painter.setBrush(QColor(220, 240, 255));
  painter.drawEllipse(QRectF(1.5, 1.5, 10, 10));
  painter.setPen(QPen(QColor(120, 60, 0), 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(10.5, 10.5), QPointF(14, 14));
  // Smoothing serves the round lens and slanted handle; the straight strokes of the sign stay
  // sharp without it.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(kInk, 2));
  painter.drawLine(4, 6, 9, 6);
  if (plus) painter.drawLine(6, 4, 6, 9);
}

// A page and an arrow across it, pointing forward or back.
void DrawPageArrow(QPainter& painter, bool forward) {
  DrawPage(painter, 3, 1, 10, 14);
  const int tip = forward ? 15 : 1;
  const int back = forward ? 10 : 6;
  painter.setPen(Qt::NoPen);
  painter.setBrush(kArrow);
  painter.drawPolygon(QPolygon({QPoint(tip, 8), QPoint(back, 3), QPoint(back, 13)}));
  // The shaft meets the base of the head: columns 5 to 9 before base 10 going forward, columns 6
  // to 10 from base 6 going back. Rows 6 to 10 centre it on the tip's row 8.
  painter.fillRect(forward ? 5 : back, 6, 5, 5, kArrow);
}

void DrawClosePage(QPainter& painter) {
  DrawPage(painter, 2, 1, 10, 14);
  painter.setPen(QPen(QColor(200, 0, 0), 2));
  painter.drawLine(6, 6, 14, 14);
  painter.drawLine(14, 6, 6, 14);
}

// These wrappers fix the extra argument, so that each function fits the table's pointer type.
void DrawZoomIn(QPainter& painter) { DrawMagnifier(painter, true); }
void DrawZoomOut(QPainter& painter) { DrawMagnifier(painter, false); }
void DrawNextPage(QPainter& painter) { DrawPageArrow(painter, true); }
void DrawPrevPage(QPainter& painter) { DrawPageArrow(painter, false); }

struct CommandPicture {
  int command_id;
  void (*draw)(QPainter&);
};

constexpr CommandPicture kPictures[] = {
    {kIdFilePrint, DrawPrinter},          {kIdFilePageSetup, DrawPageSetup},
    {kIdPreviewZoomIn, DrawZoomIn},       {kIdPreviewZoomOut, DrawZoomOut},
    {kIdPreviewNextPage, DrawNextPage},   {kIdPreviewPrevPage, DrawPrevPage},
    {kIdPreviewClose, DrawClosePage},
};

}  // namespace

QIcon PrintCommandPicture(int command_id) {
  for (const CommandPicture& picture : kPictures) {
    if (picture.command_id == command_id) return QIcon(PaintedPixmap({kSize, kSize}, picture.draw));
  }
  return {};
}
