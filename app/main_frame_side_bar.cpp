// The docking bar of the side bar, and the saved layout of the window's bars.

#include <QDockWidget>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>

#include "app/dock_form.h"
#include "app/main_frame.h"
#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"

namespace {

constexpr const char* kBarStateValue = "Teskra.BarState";
constexpr int kSideBarWidthWithoutForm = 200;

Qt::DockWidgetArea SideArea(bool left) { return left ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea; }

}  // namespace

void CMainFrame::CreateSideBar() {
  m_side_bar = new QDockWidget(kSideBarTitle, this);
  m_side_bar->setObjectName("SideBar");
  // Left or right only, and never floating.
  m_side_bar->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  m_side_bar->setFeatures(QDockWidget::DockWidgetMovable);
  addDockWidget(SideArea(m_preferences.side_bar_on_left), m_side_bar);
  m_dock_form = new CDockForm(*this);
  SetSideBar(m_dock_form);
  // The prompt line's edit keeps clear of the sizing grip unless the side
  // bar sits between them.
  connect(m_side_bar, &QDockWidget::dockLocationChanged, this, [this] { LayoutPromptLine(); });
  RestoreBarState();
}

// The form scrolls when the bar is too short for its inputs, its panel and
// the top of its wedge information.
void CMainFrame::SetSideBar(QWidget* form) {
  auto* scroller = new QScrollArea;
  scroller->setObjectName("SideBarScroller");
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setWidget(form);
  m_side_bar->setWidget(scroller);
  const int width = form->sizeHint().isValid() ? form->sizeHint().width() : kSideBarWidthWithoutForm;
  m_side_bar_width = std::max(width, kSideBarWidthWithoutForm);
  ApplySideBarMinimumWidth();
  if (!m_side_bar_shrunk) resizeDocks({m_side_bar}, {m_side_bar_width}, Qt::Horizontal);
}

// Narrower than the form's minimum, the form would keep its width and
// scroll sideways, and the bar's edge would cut the controls on its right.
// The vertical scroll bar's room is kept whether it shows or not, so that
// its coming never squeezes the form below its minimum either.
void CMainFrame::ApplySideBarMinimumWidth() {
  auto* scroller = qobject_cast<QScrollArea*>(m_side_bar->widget());
  if (scroller == nullptr || scroller->widget() == nullptr) return;
  if (m_side_bar_shrunk) {
    scroller->setMinimumWidth(0);
    return;
  }
  const int frame = 2 * scroller->frameWidth();
  const int scroll_bar = scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller);
  scroller->setMinimumWidth(scroller->widget()->minimumSizeHint().width() + scroll_bar + frame);
}

void CMainFrame::ToggleSideBarShrink() {
  m_side_bar_shrunk = !m_side_bar_shrunk;
  ApplySideBarMinimumWidth();
  if (m_side_bar_shrunk) {
    m_side_bar->setFixedWidth(kShrunkSideBarWidth);
  } else {
    m_side_bar->setMinimumWidth(0);
    m_side_bar->setMaximumWidth(QWIDGETSIZE_MAX);
    resizeDocks({m_side_bar}, {m_side_bar_width}, Qt::Horizontal);
  }
}

bool CMainFrame::IsSideBarOnLeft() const { return dockWidgetArea(m_side_bar) == Qt::LeftDockWidgetArea; }

// A stored layout that Qt refuses, or one that would leave the side bar
// floating or above or below the views (a file edited by hand, another
// version's layout), gives the default one with the side bar on its side.
void CMainFrame::RestoreBarState() {
  CRegistryKey key;
  if (!key.OpenKey(kAppRegistryKey, false, KEY_READ)) return;
  const std::optional<std::vector<std::uint8_t>> state = key.ReadBinary(kBarStateValue);
  if (!state) return;
  const QByteArray bytes(reinterpret_cast<const char*>(state->data()), static_cast<qsizetype>(state->size()));
  const bool restored = restoreState(bytes);
  const Qt::DockWidgetArea area = dockWidgetArea(m_side_bar);
  if (restored && !m_side_bar->isFloating() &&
      (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)) {
    return;
  }
  m_side_bar->setFloating(false);
  addDockWidget(SideArea(m_preferences.side_bar_on_left), m_side_bar);
  for (QToolBar* toolbar : m_toolbars) addToolBar(Qt::TopToolBarArea, toolbar);
  addToolBar(Qt::BottomToolBarArea, m_prompt_line);
  m_side_bar->show();
  ScheduleToolbarLayout();
}

void CMainFrame::SaveBarState() {
  CRegistryKey key;
  if (!key.OpenKey(kAppRegistryKey, true)) return;
  const QByteArray state = saveState();
  key.WriteBinary(kBarStateValue, std::vector<std::uint8_t>(state.begin(), state.end()));
}
