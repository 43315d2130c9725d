#include "widgets/cmd_ui.h"

#include "widgets/colour_swatch.h"
#include "widgets/command_table.h"

#include <QAbstractButton>
#include <QAction>

namespace {

const char* const kSwatchProperty = "teskra_swatch";

}  // namespace

CCmdUi::CCmdUi(int id, QAction* action) : m_id(id), m_action(action) {}

CCmdUi::CCmdUi(int id, QAbstractButton* button) : m_id(id), m_button(button) {}

void CCmdUi::Enable(bool enable) {
  m_enabled = enable;
  if (m_action && m_action->isEnabled() != enable) m_action->setEnabled(enable);
  if (m_button && m_button->isEnabled() != enable) m_button->setEnabled(enable);
}

void CCmdUi::SetCheck(int check) {
  const bool checked = check != 0;
  m_checked = checked;
  if (m_action) {
    // A menu draws an empty box beside any checkable item that is not
    // checked, so an action is checkable only while it is checked: a
    // command that is checked during its mode shows nothing once it ends.
    // An action that is not checkable reads unchecked, so unchecking is one
    // change.
    if (checked) {
      if (!m_action->isCheckable()) m_action->setCheckable(true);
      if (!m_action->isChecked()) m_action->setChecked(true);
    } else if (m_action->isCheckable()) {
      m_action->setCheckable(false);
    }
  }
  if (m_button) {
    if (checked && !m_button->isCheckable()) m_button->setCheckable(true);
    if (m_button->isChecked() != checked) m_button->setChecked(checked);
  }
}

void CCmdUi::SetText(const QString& text) {
  const QString shown = text.section('\t', 0, 0);
  m_text = shown;
  const bool own_caption = m_action && m_action->property(CCommandTable::kOwnCaptionProperty).toBool();
  if (m_action && !own_caption && m_action->text() != shown) m_action->setText(shown);
  if (m_button && m_button->text() != shown) m_button->setText(shown);
}

void CCmdUi::SetSwatch(std::optional<COLORREF> colour) {
  m_swatch = colour;
  if (!m_action) return;
  // The colour rides on the action, so an unchanged swatch is not redrawn.
  const QVariant wanted = colour ? QVariant(static_cast<qulonglong>(*colour)) : QVariant();
  if (m_action->property(kSwatchProperty) == wanted) return;
  m_action->setProperty(kSwatchProperty, wanted);
  m_action->setIcon(colour ? QIcon(MakeColourSwatch(*colour, 10, 10)) : QIcon());
}

std::optional<COLORREF> CCmdUi::GetSwatch() const {
  if (!m_action) return m_swatch;
  const QVariant stored = m_action->property(kSwatchProperty);
  if (!stored.isValid()) return std::nullopt;
  return static_cast<COLORREF>(stored.toULongLong());
}

bool CCmdUi::IsEnabled() const {
  if (m_action) return m_action->isEnabled();
  if (m_button) return m_button->isEnabled();
  return m_enabled;
}

bool CCmdUi::IsChecked() const {
  if (m_action) return m_action->isChecked();
  if (m_button) return m_button->isChecked();
  return m_checked;
}

QString CCmdUi::GetText() const {
  if (m_action) return m_action->text();
  if (m_button) return m_button->text();
  return m_text;
}
