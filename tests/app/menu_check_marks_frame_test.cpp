// The check marks of the menus as the user sees them drawn: an item is
// ticked only while its update handler checks it and shows nothing at all
// otherwise. A command that was ticked once (a mode that ran, a view kind
// that showed, a data-tip choice left) used to keep an empty box ever after,
// so the choices of one group were drawn unlike each other.

#include <map>
#include <memory>
#include <set>

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "tests/widgets/active_window.h"

namespace {

// The application's style, recording how each menu item is drawn: the
// option it is painted with and every check indicator drawn for it.
class CMenuPaintRecorder : public QProxyStyle {
 public:
  struct Item {
    QStyleOptionMenuItem option;
    int indicators = 0;
  };

  CMenuPaintRecorder() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || item == nullptr || item->menuItemType == QStyleOptionMenuItem::Separator) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    m_current = item->text.section('\t', 0, 0);
    m_items[m_current] = {*item, 0};
    QProxyStyle::drawControl(element, option, painter, widget);
    m_current.clear();
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const bool indicator = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton ||
                           element == PE_IndicatorMenuCheckMark || element == PE_IndicatorItemViewItemCheck;
    if (indicator && !m_current.isEmpty()) ++m_items[m_current].indicators;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  void Clear() { m_items.clear(); }
  const std::map<QString, Item>& Items() const { return m_items; }

 private:
  mutable QString m_current;
  mutable std::map<QString, Item> m_items;
};

class MenuCheckMarksFrameTest : public StartedProgramTest {
 protected:
  void TearDown() override {
    for (QMenu* menu : styled) {
      if (menu) menu->setStyle(nullptr);
    }
  }

  // The menu under the title, drawn with the recorder.
  QMenu* OpenRecorded(const QString& title) {
    for (QAction* action : main->menuBar()->actions()) {
      if (action->text() == title && action->menu() != nullptr) UseRecorder(*action->menu());
    }
    return OpenMenuBarMenu(*main, title);
  }
  // The submenu of an open menu, drawn with the recorder.
  QMenu* OpenRecordedSubmenu(QMenu& menu, const QString& text) {
    QAction* item = MenuItem(menu, text);
    if (item == nullptr || item->menu() == nullptr) return nullptr;
    UseRecorder(*item->menu());
    return OpenSubmenu(menu, text);
  }
  void UseRecorder(QMenu& menu) {
    if (menu.style() != &recorder) {
      menu.setStyle(&recorder);
      styled.push_back(&menu);
    }
  }
  // Chooses the item of the menu (and its submenu), as the user clicks them.
  void Choose(const QString& title, const QString& item, const QString& sub_item = {}) {
    QMenu* menu = OpenMenuBarMenu(*main, title);
    ASSERT_NE(menu, nullptr) << title.toStdString();
    if (!sub_item.isEmpty()) {
      QMenu* submenu = OpenSubmenu(*menu, item);
      ASSERT_NE(submenu, nullptr) << item.toStdString();
      ASSERT_TRUE(ClickMenuItem(*submenu, sub_item)) << sub_item.toStdString();
      menu->close();
    } else {
      ASSERT_TRUE(ClickMenuItem(*menu, item)) << item.toStdString();
    }
    Settle();
  }

  // Every item of the shown menu as drawn: those named ticked carry a check
  // mark; every other one is drawn with no check indicator at all.
  void ExpectDrawn(QMenu& menu, const std::set<QString>& ticked) {
    recorder.Clear();
    menu.repaint();
    for (const QAction* action : menu.actions()) {
      if (!action->isVisible() || action->isSeparator()) continue;
      SCOPED_TRACE(action->text().toStdString());
      const auto drawn = recorder.Items().find(action->text());
      ASSERT_NE(drawn, recorder.Items().end()) << "the item is drawn";
      const CMenuPaintRecorder::Item& item = drawn->second;
      if (ticked.contains(action->text())) {
        EXPECT_NE(item.option.checkType, QStyleOptionMenuItem::NotCheckable) << "a check mark is shown";
        EXPECT_TRUE(item.option.checked) << "a check mark is shown";
      } else {
        EXPECT_EQ(item.option.checkType, QStyleOptionMenuItem::NotCheckable) << "no check box";
        EXPECT_FALSE(item.option.checked);
        EXPECT_EQ(item.indicators, 0) << "no check indicator drawn";
      }
    }
  }

  CMenuPaintRecorder recorder;
  std::vector<QPointer<QMenu>> styled;
};

const QString kToPerimeterDesigner = "Switch to &Perimeter Support Designer";
const QString kToSection = "&Switch to Opening Section View";
const QString kToOpeningSection = "Opening Section ";
const QString kTo3DView = "3D Wedge View";
const QString kDataTips = "Data &Tips";
const QString kSelectView = "Sele&ct View";

// The menus of the 3D view, the perimeter support designer, the opening
// section view and View, opened after their commands were used: a mode run
// and ended, view kinds shown and left, a data-tip choice changed, snapping
// switched off and on again. Snap and Ortho are on in a fresh profile; Object
// Snap is off.
TEST_F(MenuCheckMarksFrameTest, OnlyTheCheckedItemsShowAMark) {
  CTeskraDoc* document = app.OpenDocumentFile(Example("tunnel_horseshoe_rock_bolts.tkx").toStdString());
  ASSERT_NE(document, nullptr);
  Settle();
  ASSERT_EQ(ActiveFrame()->GetViewKind(), kView3DWedges);

  Choose("&View", kDataTips, "Mi&nimum");
  Choose("&View", kSelectView, "Stereonet");
  Choose("&View", kSelectView, kTo3DView);
  Choose("&Support", kToPerimeterDesigner);
  ASSERT_EQ(ActiveFrame()->GetViewKind(), kViewPerimeterDesigner);
  Choose("&Support", "&Edit Bolt Pattern...");
  PressEscape();
  Choose("&View", "&Pan");
  PressEscape();
  Choose("&View", "&Snap");
  Choose("&View", "&Snap");
  Choose("&Opening", kToSection);
  ASSERT_EQ(ActiveFrame()->GetViewKind(), kViewOpeningSection);
  Choose("&Opening", "&Add Vertices");
  PressEscape();
  Choose("&View", kSelectView, kTo3DView);
  ASSERT_EQ(ActiveFrame()->GetViewKind(), kView3DWedges);

  const struct {
    const char* name;
    QString kind_item;  // the Select View item of the view
    int kind;
    QString menu;
    QString submenu;  // empty: the menu itself
    std::set<QString> ticked;
  } rows[] = {
      {"3D view: View", kTo3DView, kView3DWedges, "&View", "", {}},
      {"3D view: Data Tips", kTo3DView, kView3DWedges, "&View", kDataTips, {"Mi&nimum"}},
      {"3D view: Select View", kTo3DView, kView3DWedges, "&View", kSelectView, {kTo3DView}},
      {"3D view: Analysis", kTo3DView, kView3DWedges, "&Analysis", "", {}},
      {"3D view: Support", kTo3DView, kView3DWedges, "&Support", "", {}},
      {"3D view: Opening", kTo3DView, kView3DWedges, "&Opening", "", {}},
      {"perimeter designer: Support", "Perimeter Support", kViewPerimeterDesigner, "&Support", "", {}},
      {"perimeter designer: View", "Perimeter Support", kViewPerimeterDesigner, "&View", "", {"&Snap", "&Ortho"}},
      {"perimeter designer: Select View", "Perimeter Support", kViewPerimeterDesigner, "&View", kSelectView,
       {"Perimeter Support"}},
      {"perimeter designer: Opening", "Perimeter Support", kViewPerimeterDesigner, "&Opening", "", {}},
      {"opening section: Opening", kToOpeningSection, kViewOpeningSection, "&Opening", "", {}},
      {"opening section: View", kToOpeningSection, kViewOpeningSection, "&View", "", {"&Snap", "&Ortho"}},
      {"opening section: Select View", kToOpeningSection, kViewOpeningSection, "&View", kSelectView,
       {kToOpeningSection}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (ActiveFrame()->GetViewKind() != row.kind) Choose("&View", kSelectView, row.kind_item);
    ASSERT_EQ(ActiveFrame()->GetViewKind(), row.kind);
    QMenu* menu = OpenRecorded(row.menu);
    ASSERT_NE(menu, nullptr);
    QMenu* shown = row.submenu.isEmpty() ? menu : OpenRecordedSubmenu(*menu, row.submenu);
    ASSERT_NE(shown, nullptr);
    ExpectDrawn(*shown, row.ticked);
    if (shown != menu) shown->close();
    menu->close();
    Settle();
  }
}

// The child window's own menu (the window's menu, also opened by a right
// click on its tab) follows the same rule: "Stay on Top" shows no empty box
// while it is off, and a mark once it is chosen; chosen again, the mark goes.
TEST_F(MenuCheckMarksFrameTest, TheChildWindowMenuShowsAMarkOnlyWhileItsWindowStaysOnTop) {
  CUniversalFrame* frame = ActiveFrame();
  ASSERT_NE(frame, nullptr);
  QMenu* menu = frame->systemMenu();
  ASSERT_NE(menu, nullptr);
  UseRecorder(*menu);
  const QString stay = "Stay on &Top";
  for (const bool on : {false, true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    menu->popup(frame->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    Settle();
    ASSERT_NE(MenuItem(*menu, stay), nullptr);
    ExpectDrawn(*menu, on ? std::set<QString>{stay} : std::set<QString>{});
    EXPECT_EQ(frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
    ASSERT_TRUE(ClickMenuItem(*menu, stay));
    Settle();
  }
}

}  // namespace
