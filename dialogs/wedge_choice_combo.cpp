/*
 * Fills a drop-down list whose rows take their pictures by position. SetImages prepares the
 * pictures and AddItem gives each new row the one at its own index, so SetImages has to come
 * before the first AddItem. ResetContent drops the rows and their icons but keeps the prepared
 * pictures for the next filling.
 */
#include "dialogs/wedge_choice_combo.h"

#include <QPainter>
#include <QPixmap>

#include "platform_qt/qt_colour.h"

namespace {

QIcon SwatchIcon(COLORREF colour) {
  QPixmap picture(16, 15);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  painter.setBrush(ToQColor(colour));
  // The outline covers columns 1 to 14 and rows 1 to 13, leaving a transparent margin of one
  // pixel.
  painter.drawRect(1, 1, 13, 12);
  return QIcon(picture);
}

// A group of wedges: three overlapping grey swatches.
QIcon GroupIcon() {
  QPixmap picture(16, 15);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  for (int i = 0; i < 3; ++i) {
    painter.setBrush(QColor(96 + 48 * i, 96 + 48 * i, 96 + 48 * i));
    painter.drawRect(1 + 3 * i, 1 + 3 * i, 8, 7);
  }
  return QIcon(picture);
}

}  // namespace

CWedgeChoiceCombo::CWedgeChoiceCombo(QWidget* parent) : CFlatComboBoxEx(parent) {
  SetImageList(&m_item_images, true);
}

void CWedgeChoiceCombo::SetImages(const std::vector<COLORREF>& swatches, const std::vector<int>& icon_ids) {
  m_pictures.clear();
  for (const COLORREF colour : swatches) m_pictures.append(SwatchIcon(colour));
  // Only the number of ids matters here: each group gets the same picture.
  for (std::size_t i = 0; i < icon_ids.size(); ++i) m_pictures.append(GroupIcon());
}

void CWedgeChoiceCombo::ResetContent() {
  clear();
  m_item_images.clear();
}

void CWedgeChoiceCombo::AddItem(const std::string& text, int data, bool enabled) {
  const int index = count();
  // A row beyond the prepared pictures gets an empty icon, which keeps the icon list in step with
  // the rows.
  m_item_images.append(index < m_pictures.size() ? m_pictures[index] : QIcon());
  addItem(QString::fromStdString(text), data);
  if (!enabled) DisableItem(index);
}

void CWedgeChoiceCombo::AddSeparatorUnderLastItem() {
  if (count() > 0) SetSeparator(count() - 1);
}

int CWedgeChoiceCombo::GetSelectedData() const {
  return currentIndex() < 0 ? -1 : currentData().toInt();
}

// A number that no row carries gives index -1, which clears the selection; GetSelectedData then
// returns -1.
void CWedgeChoiceCombo::SelectData(int data) { setCurrentIndex(findData(data)); }
