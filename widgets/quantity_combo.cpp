/*
 * Forwards each call to a borrowed combo box, keeping an item's code as user data beside its text.
 */
#include "widgets/quantity_combo.h"

#include <QComboBox>

void CQuantityCombo::ResetContent() { m_list.clear(); }

void CQuantityCombo::AddItem(const std::string& text, int code) {
  m_list.addItem(QString::fromStdString(text), code);
}

void CQuantityCombo::SetCurrentSelection(int index) { m_list.setCurrentIndex(index); }

void CQuantityCombo::Enable(bool enabled) { m_list.setEnabled(enabled); }
