#pragma once

#include "document/quantity_combo_box.h"

class QComboBox;

// A drop-down list of the program filled with study quantities by the
// orientation results; each item carries its quantity code.
class CQuantityCombo : public IQuantityComboBox {
 public:
  explicit CQuantityCombo(QComboBox& list) : m_list(list) {}

  void ResetContent() override;
  void AddItem(const std::string& text, int code) override;
  void SetCurrentSelection(int index) override;
  void Enable(bool enabled) override;

 private:
  QComboBox& m_list;
};
