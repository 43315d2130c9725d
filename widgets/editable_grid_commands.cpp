/*
 * Draws the pictures of the grid's commands with QPainter and enters the commands and their
 * context menu in the tables it is given. AddCommands walks kTexts, adding each command and giving
 * its action the picture from CommandIcon, then lists the menu by command id. kTexts also decides
 * which ids CommandIcon knows, so a new command needs a row there as well as a case in
 * DrawPicture; without the case its picture stays transparent.
 */
#include "widgets/editable_grid_commands.h"

#include <QAction>
#include <QPainter>
#include <QPixmap>

#include "widgets/command_table.h"
#include "widgets/menu_table.h"

namespace editable_grid {

namespace {

constexpr int kIconSize = 16;
const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kCellLine(128, 128, 128);
const QColor kMark(0, 0, 160);
const QColor kDelete(192, 0, 0);

// A small sheet of cells, the base of the row pictures.
void DrawSheet(QPainter& painter, const QRect& area) {
  painter.setPen(kCellLine);
  painter.setBrush(kPaper);
  // With a one-pixel pen the outline runs one pixel past the rectangle's right and bottom, so a
  // 13-pixel sheet placed at 1 ends on pixel 14, still inside the picture.
  painter.drawRect(area);
  // For a sheet with top 1 and height 13, bottom() is 13, so lines fall at 5 and 9 and make three
  // rows.
  for (int y = area.top() + 4; y < area.bottom(); y += 4) painter.drawLine(area.left(), y, area.right(), y);
  painter.drawLine(area.center().x(), area.top(), area.center().x(), area.bottom());
}

void DrawPage(QPainter& painter, const QRect& page) {
  painter.setPen(kInk);
  painter.setBrush(kPaper);
  painter.drawRect(page);
  // A page with top 1 and height 10 gets text lines at 4, 6 and 8.
  for (int y = page.top() + 3; y < page.bottom() - 1; y += 2)
    painter.drawLine(page.left() + 2, y, page.right() - 2, y);
}

void DrawPicture(QPainter& painter, int command_id) {
  switch (command_id) {
    case kIdSelectAll:
      DrawSheet(painter, QRect(1, 1, 13, 13));
      painter.setPen(QPen(kMark, 2));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(2, 2, 11, 11);
      break;
    case kIdCut:
      painter.setPen(QPen(kInk, 1));
      painter.drawLine(5, 1, 9, 9);
      painter.drawLine(10, 1, 6, 9);
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(QRect(2, 9, 5, 5));
      painter.drawEllipse(QRect(8, 9, 5, 5));
      break;
    case kIdCopy:
      DrawPage(painter, QRect(1, 1, 8, 10));
      // Drawn second, this page covers the corner of the first with its paper fill and so seems to
      // lie on top.
      DrawPage(painter, QRect(6, 4, 8, 10));
      break;
    case kIdPaste:
      painter.setPen(kInk);
      painter.setBrush(QColor(160, 120, 40));
      painter.drawRect(1, 2, 10, 12);
      painter.setBrush(QColor(200, 200, 200));
      painter.drawRect(4, 1, 4, 3);
      DrawPage(painter, QRect(6, 6, 8, 9));
      break;
    case kIdInsertRow:
      DrawSheet(painter, QRect(1, 1, 13, 13));
      // The bar covers y 6 to 8, just the middle row between the sheet's lines at 5 and 9.
      painter.fillRect(QRect(2, 6, 12, 3), kMark);
      break;
    case kIdDeleteRow:
      DrawSheet(painter, QRect(1, 1, 13, 13));
      painter.setPen(QPen(kDelete, 2));
      painter.drawLine(3, 3, 12, 12);
      painter.drawLine(12, 3, 3, 12);
      break;
    case kIdAppendRow:
      DrawSheet(painter, QRect(1, 1, 13, 9));
      // The shorter sheet ends at y 10, so the bar from 11 to 14 reads as a row added below it.
      painter.fillRect(QRect(2, 11, 12, 4), kMark);
      break;
    default:
      break;
  }
}

struct CommandText {
  int id;
  const char* menu_text;
  const char* tooltip;
};

// The letters after the ampersands are the menu's access keys (S, U, C, P, N, D, E) and must stay
// distinct.
constexpr CommandText kTexts[] = {
    {kIdSelectAll, "&Select All", "Select all cells"},
    {kIdCut, "C&ut", "Cut current or selected cells"},
    {kIdCopy, "&Copy", "Copy current or selected cells"},
    {kIdPaste, "&Paste", "Paste to current cell"},
    {kIdInsertRow, "I&nsert Row", "Insert rows"},
    {kIdDeleteRow, "&Delete Row", "Delete current or selected rows"},
    {kIdAppendRow, "App&end Row", "Append Rows"},
};

}  // namespace

QIcon CommandIcon(int command_id) {
  bool known = false;
  for (const CommandText& text : kTexts) known = known || text.id == command_id;
  if (!known) return {};
  QPixmap picture(kIconSize, kIconSize);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  DrawPicture(painter, command_id);
  // The painter has to let go of the pixmap before the icon takes its copy.
  painter.end();
  return QIcon(picture);
}

void AddCommands(CCommandTable& commands, CMenuTable& menus) {
  for (const CommandText& text : kTexts) {
    QAction* action = commands.Add({text.id, text.menu_text, {}, text.tooltip, text.tooltip, {}});
    action->setIcon(CommandIcon(text.id));
  }
  menus.AddCommand(kContextMenu, kIdSelectAll);
  menus.AddSeparator(kContextMenu);
  menus.AddCommand(kContextMenu, kIdCut);
  menus.AddCommand(kContextMenu, kIdCopy);
  menus.AddCommand(kContextMenu, kIdPaste);
  menus.AddSeparator(kContextMenu);
  menus.AddCommand(kContextMenu, kIdInsertRow);
  menus.AddCommand(kContextMenu, kIdDeleteRow);
  menus.AddCommand(kContextMenu, kIdAppendRow);
}

}  // namespace editable_grid
