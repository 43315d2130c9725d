#pragma once

#include <cstdint>
#include <vector>

#include <QIcon>
#include <QList>

#include "widgets/flat_combo_box.h"

class QStyleOptionViewItem;

// The drop-down list of the dialogs, the side bar and the grid cells. It
// draws its items itself: an optional 16-pixel image per item, items shown
// as disabled (grey text), a separator line under chosen items, and a pale
// selection colour. The marks follow their items when items are inserted or
// removed.
class CFlatComboBoxEx : public CCJFlatComboBox {
  Q_OBJECT

 public:
  // The pale selection colour is the highlight blended this far towards the
  // window colour.
  static constexpr int kSelectionBlendPercent = 90;

  explicit CFlatComboBoxEx(QWidget* parent = nullptr);

  // Image i belongs to item i. The combo keeps only the pointer; the owner
  // keeps the list alive (and may change it, then calls update()). Without
  // `transparent` each image is drawn on a window-coloured box.
  void SetImageList(const QList<QIcon>* images, bool transparent);
  const QList<QIcon>* GetImageList() const { return m_images; }

  // Marks an existing item; other indices are ignored. A mark goes only with
  // its item.
  void DisableItem(int index);
  void SetSeparator(int index);
  bool IsItemDisabled(int index) const;
  bool HasSeparator(int index) const;

  // Font height (at least 16) plus 6.
  int GetItemHeight() const { return m_item_height; }
  QColor GetSelectionColour() const;
  int ItemTextIndent() const override;

  // With the guard on, the wheel changes the selection only while the
  // mouse is over the control (or within half an item height of it); other
  // wheel turns go on to the parent, which may scroll.
  bool m_wheel_guard = false;

  // -- Drawing of one item, shared by the list and the closed box.
  void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool in_edit_part) const;

 protected:
  void DrawEditPart(QPainter& painter, const QRect& area) override;
  bool event(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void MeasureItemHeight();
  void OnRowsInserted(int first, int last);
  void OnRowsRemoved(int first, int last);

  const QList<QIcon>* m_images = nullptr;
  bool m_transparent = false;
  int m_item_height = 20;
  std::vector<std::uint8_t> m_disabled;
  std::vector<std::uint8_t> m_separators;
};
