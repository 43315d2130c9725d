#pragma once

#include <QList>

#include "document/wedge_combo_box.h"
#include "widgets/flat_combo_box_ex.h"

// A dialog's wedge drop-down list filled by the document: a colour swatch
// beside each wedge slot, a small picture beside each wedge group, the slots
// of wedges that did not form shown disabled.
class CWedgeChoiceCombo : public CFlatComboBoxEx, public IWedgeComboBox {
  Q_OBJECT

 public:
  explicit CWedgeChoiceCombo(QWidget* parent = nullptr);

  void SetImages(const std::vector<COLORREF>& swatches, const std::vector<int>& icon_ids) override;
  void ResetContent() override;
  void AddItem(const std::string& text, int data, bool enabled) override;
  void AddSeparatorUnderLastItem() override;
  int GetSelectedData() const override;
  void SelectData(int data) override;

 private:
  // The swatches, then the group pictures: the items take them in order.
  QList<QIcon> m_pictures;
  QList<QIcon> m_item_images;
};
