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

// Qt lays every tab out again after each tab added, shown or not, measuring
// each tab's text: thousands of tabs took minutes. While tabs are appended
// the tabs already there keep the sizes measured for them, so each layout
// only places them.
void CGuardedTabBar::AppendTabs(const QStringList& titles) {
  m_appending = true;
  for (const QString& title : titles) addTab(title);
  m_appending = false;
  m_sizes.clear();
  m_minimum_sizes.clear();
}

template <class Measure>
QSize CGuardedTabBar::Remembered(std::vector<QSize>& sizes, int index, Measure measure) const {
  if (!m_appending || index < 0) return measure();
  const auto at = static_cast<std::size_t>(index);
  if (at < sizes.size()) return sizes[at];
  const QSize size = measure();
  if (at == sizes.size()) sizes.push_back(size);
  return size;
}

QSize CGuardedTabBar::tabSizeHint(int index) const {
  // The minimum size is that of the tab's elided text, measured by Qt itself.
  if (m_measuring_minimum) return QTabBar::tabSizeHint(index);
  return Remembered(m_sizes, index, [this, index] { return QTabBar::tabSizeHint(index); });
}

QSize CGuardedTabBar::minimumTabSizeHint(int index) const {
  return Remembered(m_minimum_sizes, index, [this, index] {
    m_measuring_minimum = true;
    const QSize size = QTabBar::minimumTabSizeHint(index);
    m_measuring_minimum = false;
    return size;
  });
}
