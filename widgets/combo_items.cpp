/*
 * Reaches the entries of a drop-down list through the integer kept with each entry, so callers
 * need not know positions. Selecting builds on the search and filling on the append, and nothing
 * is kept between calls.
 */
#include "widgets/combo_items.h"

#include <QComboBox>

int ComboAddItem(QComboBox* list, const QString& text, int data) {
  if (list == nullptr) return -1;
  list->addItem(text, data);
  return list->count() - 1;
}

int ComboFindItemData(const QComboBox* list, int data) {
  if (list == nullptr) return -1;
  for (int i = 0; i < list->count(); ++i) {
    const QVariant item = list->itemData(i);
    // An item without data would convert to 0, so the validity test keeps it from matching a
    // search for 0.
    if (item.isValid() && item.toInt() == data) return i;
  }
  return -1;
}

int ComboSelectItemData(QComboBox* list, int data) {
  const int index = ComboFindItemData(list, data);
  if (index >= 0 && list->currentIndex() != index) list->setCurrentIndex(index);
  return index;
}

int ComboGetSelectedItemData(const QComboBox* list) {
  if (list == nullptr || list->currentIndex() < 0) return -1;
  const QVariant data = list->currentData();
  return data.isValid() ? data.toInt() : -1;
}

void FillComboWithIntegers(QComboBox* list, int first, int last, int selected, int step) {
  if (list == nullptr || last < first || step <= 0) return;
  // Counted in 64 bits, so a last value near INT_MAX cannot overflow the loop.
  for (long long value = first; value <= last; value += step) {
    // With first 1, last 10 and step 4 the items are 1, 5 and 9.
    const int number = static_cast<int>(value);
    const int index = ComboAddItem(list, QString::number(number), number);
    if (number == selected) list->setCurrentIndex(index);
  }
}
