/*
 * Supplies the combo's pictures and items separately, the pictures through one list whose address
 * the constructor hands to the base class and which SetImages refills in place.
 */
#include "widgets/wedge_image_combo.h"

#include <QPainter>
#include <QPixmap>

#include "widgets/colour_swatch.h"
#include "widgets/combo_items.h"
#include "widgets/command_icons.h"

namespace {

constexpr int kSwatchWidth = 16;
constexpr int kSwatchHeight = 15;

// A group of wedges where no command table gives its icon: three
// overlapping grey swatches.
QIcon DrawnGroupIcon() {
  QPixmap picture(kSwatchWidth, kSwatchHeight);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  for (int i = 0; i < 3; ++i) {
    // The greys are 96, 144 and 192, each square three pixels further right and down. The last
    // starts at 7, 7 and its outline ends at x 15, y 14, the last pixels of the 16 by 15 picture.
    painter.setBrush(QColor(96 + 48 * i, 96 + 48 * i, 96 + 48 * i));
    painter.drawRect(1 + 3 * i, 1 + 3 * i, 8, 7);
  }
  return QIcon(picture);
}

}  // namespace

CWedgeImageCombo::CWedgeImageCombo(const CCommandTable* icons, QWidget* parent)
    : CFlatComboBoxEx(parent), m_icons(icons) {
  SetImageList(&m_images, true);
}

void CWedgeImageCombo::SetImages(const std::vector<COLORREF>& swatches, const std::vector<int>& icon_ids) {
  m_images.clear();
  for (const COLORREF colour : swatches) AddColourSwatch(&m_images, colour, false, kSwatchWidth, kSwatchHeight);
  // Icons follow the swatches in the list: after 5 swatches the first icon has index 5.
  for (const int id : icon_ids) m_images.append(m_icons != nullptr ? CToolbarIconSource(*m_icons).GetIcon(id) : DrawnGroupIcon());
  update();
}

void CWedgeImageCombo::AddItem(const std::string& text, int data, bool enabled) {
  const int index = ComboAddItem(this, QString::fromStdString(text), data);
  if (!enabled) DisableItem(index);
}

// Marks the item added last, so the call must come before the next AddItem.
void CWedgeImageCombo::AddSeparatorUnderLastItem() { SetSeparator(count() - 1); }

int CWedgeImageCombo::GetSelectedData() const { return ComboGetSelectedItemData(this); }

void CWedgeImageCombo::SelectData(int data) { ComboSelectItemData(this, data); }
