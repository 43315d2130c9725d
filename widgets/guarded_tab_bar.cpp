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
