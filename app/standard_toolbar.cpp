/*
 * Lists the first toolbar's commands in one table and supplies a picture for each.
 * AddStandardToolbar turns the table into entries under the first toolbar name, and
 * StandardToolbarPicture maps the same ids to pictures, some painted here and the others borrowed
 * from shared icon functions. A command added to the table also needs a case there, or its picture
 * is null.
 */
#include "app/standard_toolbar.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include "app/app_commands.h"
#include "app/main_frame.h"
#include "app/print_command_pictures.h"
#include "app/undo_commands.h"
#include "dialogs/dialog_icons.h"
#include "dialogs/settings_commands.h"
#include "widgets/editable_grid_commands.h"
#include "widgets/menu_table.h"
#include "widgets/print_command_ids.h"

namespace {

// 0 for a separator.
constexpr int kStandardToolbar[] = {kIdFileNew, kIdFileOpen,  kIdFileSave, 0, kIdFilePrint, kIdEditCopy, 0,
                                    kIdEditUndo, kIdEditRedo, 0,           kIdGrayscale};

// The page and arrow coordinates are written for this size and do not scale with it.
constexpr int kSize = 16;
const QColor kInk(0, 0, 0);
const QColor kArrow(0, 0, 160);

void DrawNewPage(QPainter& painter) {
  painter.setPen(kInk);
  painter.setBrush(Qt::white);
  painter.drawPolygon(QPolygon({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 15), QPoint(3, 15)}));
  // The fold is drawn after the page, over its corner, with the same ink outline.
  painter.setBrush(QColor(200, 200, 200));
  painter.drawPolygon(QPolygon({QPoint(10, 1), QPoint(10, 4), QPoint(13, 4)}));
}

// An arrow bending back over its stem to the left; Redo draws it mirrored.
void DrawBentArrow(QPainter& painter, bool forward) {
  if (forward) {
    // Together these map x to 16 - x, so the arrow's tip moves from 1.5 to 14.5. Scaling first
    // would put the drawing outside the picture.
    painter.translate(kSize, 0);
    painter.scale(-1, 1);
  }
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath stem;
  stem.moveTo(12.5, 13);
  stem.cubicTo(14.5, 7, 10, 3.5, 5, 6.5);
  painter.setPen(QPen(kArrow, 2.2, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(stem);
  QPainterPath head;
  // Filled after the stem is drawn, so the head covers the stem's end at (5, 6.5).
  head.moveTo(1.5, 9);
  head.lineTo(7.5, 10);
  head.lineTo(4.5, 3);
  head.closeSubpath();
  painter.fillPath(head, kArrow);
}

// Red, green and blue on the left, each beside the grey it turns into.
void DrawGrayscale(QPainter& painter) {
  const QColor bands[] = {QColor(220, 0, 0), QColor(0, 170, 0), QColor(0, 0, 220)};
  for (int i = 0; i < 3; ++i) {
    const QColor& band = bands[i];
    // qGray weighs the channels by brightness, so the three greys differ: 75 for the red, 85 for
    // the green and 34 for the blue.
    const int grey = qGray(band.rgb());
    // Bands 4 high start at 1, 6 and 11, which leaves a gap between them and the outer pixels free
    // for the frame.
    painter.fillRect(1, 1 + 5 * i, 7, 4, band);
    painter.fillRect(8, 1 + 5 * i, 7, 4, QColor(grey, grey, grey));
  }
  painter.setPen(kInk);
  painter.setBrush(Qt::NoBrush);
  // A one-pixel outline reaches one pixel beyond the given width, hence the - 1.
  painter.drawRect(0, 0, kSize - 1, kSize - 1);
}

// Takes a plain function pointer, so the lambdas that choose the arrow's direction cannot capture
// anything.
QIcon Painted(void (*draw)(QPainter&)) { return QIcon(PaintedPixmap({kSize, kSize}, draw)); }

}  // namespace

void AddStandardToolbar(CMenuTable& menus) {
  for (const int id : kStandardToolbar) {
    if (id == 0) {
      menus.AddSeparator(CMainFrame::kToolbarNames[0]);
    } else {
      menus.AddCommand(CMainFrame::kToolbarNames[0], id);
    }
  }
}

QIcon StandardToolbarPicture(int command_id) {
  switch (command_id) {
    case kIdFileNew: return Painted(DrawNewPage);
    case kIdFileOpen: return OpenFolderIcon();
    case kIdFileSave: return DisketteIcon();
    case kIdFilePrint: return PrintCommandPicture(kIdFilePrint);
    // The grid's own copy command lends its picture, so both look alike.
    case kIdEditCopy: return editable_grid::CommandIcon(editable_grid::kIdCopy);
    case kIdEditUndo: return Painted([](QPainter& painter) { DrawBentArrow(painter, false); });
    case kIdEditRedo: return Painted([](QPainter& painter) { DrawBentArrow(painter, true); });
    case kIdGrayscale: return Painted(DrawGrayscale);
    default: return {};
  }
}
