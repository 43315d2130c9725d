#pragma once

#include <QIcon>
#include <QList>

#include "document/wedge_combo_box.h"
#include "widgets/flat_combo_box_ex.h"

class CCommandTable;

// A dialog's wedge choice list, filled by the document (FillWedgeCombo):
// a colour swatch beside each wedge slot, a command's icon beside each group
// item, wedges that did not form greyed.
class CWedgeImageCombo : public CFlatComboBoxEx, public IWedgeComboBox {
  Q_OBJECT

 public:
  // The group items' icons come from the commands of that table; without
  // one they show a drawn group picture.
  explicit CWedgeImageCombo(const CCommandTable* icons, QWidget* parent = nullptr);

  void SetImages(const std::vector<COLORREF>& swatches, const std::vector<int>& icon_ids) override;
  void ResetContent() override { clear(); }
  void AddItem(const std::string& text, int data, bool enabled) override;
  void AddSeparatorUnderLastItem() override;
  int GetSelectedData() const override;
  void SelectData(int data) override;

 private:
  const CCommandTable* m_icons;
  QList<QIcon> m_images;
};
