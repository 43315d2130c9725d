#include "widgets/guarded_tab_bar.h"

CGuardedTabBar::CGuardedTabBar(QWidget* parent) : QTabBar(parent) {
  connect(this, &QTabBar::currentChanged, this, &CGuardedTabBar::OnCurrentChanged);
}

void CGuardedTabBar::OnCurrentChanged(int index) {
  if (m_reverting) return;
  // The first tab added becomes current without anything to leave.
  if (m_current >= 0 && index != m_current && m_guard && !m_guard()) {
    m_reverting = true;
    setCurrentIndex(m_current);
    m_reverting = false;
    return;
  }
  m_current = index;
  emit tabSelected(index);
}

void CGuardedTabBar::SelectTabQuietly(int index) {
  m_reverting = true;
  setCurrentIndex(index);
  m_reverting = false;
  m_current = currentIndex();
}

// A shown tab bar lays out every tab again after each one added, which makes
// thousands of tabs take minutes; a hidden one lays them out when it is shown.
void CGuardedTabBar::AppendTabs(const QStringList& titles) {
  const bool shown = isVisible();
  const bool focused = hasFocus();
  if (shown) hide();
  for (const QString& title : titles) addTab(title);
  if (!shown) return;
  show();
  if (focused) setFocus(Qt::OtherFocusReason);
}
