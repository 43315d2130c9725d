/*
 * Checks three lookup tables: menus kept by path, commands kept by number, and view kinds kept by
 * number. Menu entries name commands by number, so filling a QMenu takes both tables: the path
 * gives the entries and their order, the command table gives the QAction to show. View kinds hold
 * a factory and an icon, and a view is made by calling the factory that was found with a context.
 * Each test builds its own tables, so none relies on entries left by another.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "document/headless_document_host.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/app_registry.h"
#include "widgets/master_view.h"
#include "widgets/view_layout.h"

namespace {

// The menu as a person reads it: titles, "-" for separators, sub-menus in brackets.
std::string Describe(const QMenu& menu) {
  std::string text;
  for (QAction* action : menu.actions()) {
    if (!text.empty()) text += ", ";
    if (action->isSeparator()) {
      text += "-";
    } else if (action->menu() != nullptr) {
      // A sub-menu is described by the same function, so nesting shows as nested brackets and an
      // empty sub-menu as "[]". The recursion ends only because the menus form a tree.
      text += action->text().toStdString() + " [" + Describe(*action->menu()) + "]";
    } else {
      text += action->text().toStdString();
    }
  }
  return text;
}

TEST(MenuTable, APopupIsFilledWithItsCommandsSeparatorsAndSubMenusInOrder) {
  CAppRegistry registry;
  registry.Commands().Add({44024, "Stereonet", {}, {}, {}, {}});
  registry.Commands().Add({44026, "Opening Section", {}, {}, {}, {}});
  registry.Commands().Add({57648, "New Window", {}, {}, {}, {}});
  CMenuTable& menus = registry.Menus();
  // The popup entry goes into the parent's list, while the popup's own commands are added under
  // its full path below. Select comes first in the expected text because it is added first.
  menus.AddPopup("Document/&View", "Document/&View/Select", "Sele&ct View");
  menus.AddSeparator("Document/&View");
  menus.AddCommand("Document/&View", 57648);
  menus.AddCommand("Document/&View/Select", 44024);
  menus.AddCommand("Document/&View/Select", 44026);
  menus.AddCommand("Document/&View/Select", 99999);  // no such command: left out

  QMenu menu;
  menus.Fill("Document/&View", menu, registry.Commands());
  EXPECT_EQ(Describe(menu), "Sele&ct View [Stereonet, Opening Section], -, New Window");
  // The menu shows the command's one action, so its state is shared.
  EXPECT_EQ(menu.actions().back(), registry.Commands().GetAction(57648));
  // Asking about a path that was never added is allowed: it reports absence and gives an empty
  // list.
  EXPECT_FALSE(menus.Has("Document/&Edit"));
  EXPECT_TRUE(menus.Items("Document/&Edit").empty());
}

// A popup reached again through its own sub-menus would be filled for ever.
TEST(MenuTable, APopupInsideItselfIsLeftOut) {
  CAppRegistry registry;
  registry.Commands().Add({1, "One", {}, {}, {}, {}});
  registry.Menus().AddCommand("A", 1);
  registry.Menus().AddPopup("A", "B", "B");
  registry.Menus().AddPopup("B", "A", "back to A");
  QMenu menu;
  registry.Menus().Fill("A", menu, registry.Commands());
  // Filling A adds One and goes into B, whose one entry leads back to A. A is already being
  // filled, so that sub-menu keeps its title but gets no items, hence the empty brackets.
  EXPECT_EQ(Describe(menu), "One, B [back to A []]");
}

TEST(CommandTable, AnEntryGivesItsActionTextsAndASecondEntryKeepsTheAction) {
  CCommandTable table;
  QAction* action = table.Add({57603, "&Save", QKeySequence("Ctrl+S"), "Save the active document", "Save", {}});
  EXPECT_EQ(action->text().toStdString(), "&Save");
  EXPECT_EQ(action->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(action->statusTip().toStdString(), "Save the active document");
  EXPECT_EQ(action->toolTip().toStdString(), "Save");
  EXPECT_EQ(action->data().toInt(), 57603);
  // Without a tooltip the menu text without its mnemonic serves.
  EXPECT_EQ(table.Add({57602, "&Close", {}, {}, {}, {}})->toolTip().toStdString(), "Close");
  // The same number updates the texts of the existing action and returns the same pointer, so
  // menus already showing it stay valid. The size is therefore 2 after three calls: 57603 and
  // 57602.
  EXPECT_EQ(table.Add({57603, "Save &As", {}, {}, {}, {}}), action);
  EXPECT_EQ(action->text().toStdString(), "Save &As");
  EXPECT_EQ(table.Size(), 2u);
  EXPECT_EQ(table.GetAction(1), nullptr);

  std::vector<int> dispatched;
  // The dispatcher is set after the actions were added, and triggering one must still reach it
  // with the command's number.
  table.SetDispatcher([&](int id) { dispatched.push_back(id); });
  action->trigger();
  EXPECT_EQ(dispatched, std::vector<int>{57603});
}

// The smallest view that can be registered: one object is both the widget and the view. The parent
// passed in owns it as a Qt child, so the raw pointer a factory returns needs no delete.
class CNamedView : public QWidget, public CMasterView {
 public:
  explicit CNamedView(QWidget* parent) : QWidget(parent) {}
  QWidget* GetWidget() override { return this; }
};

TEST(ViewKindRegistry, ViewsAndLayoutsEachTakeOnlyTheirOwnKinds) {
  CViewKindRegistry kinds;
  const auto view = [](const CViewContext& context) -> CMasterView* { return new CNamedView(context.parent); };
  const auto layout = [](const CViewContext&) { return std::unique_ptr<CViewLayout>(); };
  const QIcon view_icon = SolidIcon(Qt::red);
  const QIcon layout_icon = SolidIcon(Qt::blue);
  const QIcon stereonet_icon = SolidIcon(Qt::green);
  // The loop starts one below the first view kind and ends one above the last layout kind, so both
  // outer ends and the 117 to 118 boundary are checked. Both registrations are tried for each
  // number, and a refused one must leave nothing for the finders to return.
  for (int kind = 110; kind <= 122; ++kind) {
    SCOPED_TRACE(kind);
    const bool view_kind = kind >= 111 && kind <= 117;
    const bool layout_kind = kind >= 118 && kind <= 121;
    EXPECT_EQ(kinds.RegisterView(kind, view, view_icon), view_kind);
    EXPECT_EQ(kinds.RegisterLayout(kind, layout, layout_icon), layout_kind);
    EXPECT_EQ(kinds.Has(kind), view_kind || layout_kind);
    EXPECT_EQ(kinds.FindView(kind) != nullptr, view_kind);
    EXPECT_EQ(kinds.FindLayout(kind) != nullptr, layout_kind);
  }
  // Copies of a QIcon share its cache key, so equal keys show that this very icon was kept without
  // comparing pictures.
  EXPECT_EQ(kinds.GetIcon(111).cacheKey(), view_icon.cacheKey());
  EXPECT_EQ(kinds.GetIcon(120).cacheKey(), layout_icon.cacheKey());
  EXPECT_TRUE(kinds.GetIcon(110).isNull());
  // A null factory is refused even for a number in the view range.
  EXPECT_FALSE(kinds.RegisterView(111, nullptr, SolidIcon(Qt::black)));

  // The real view replaces the placeholder.
  bool real_made = false;
  kinds.RegisterView(kViewStereonet, [&](const CViewContext& context) -> CMasterView* {
    real_made = true;
    return new CNamedView(context.parent);
  }, stereonet_icon);
  QWidget parent;
  CHeadlessDocumentHost host;
  CTeskraDoc document(host);
  CViewContext context{document, nullptr, &parent};
  // The finder returns a pointer to the factory, so it is dereferenced before the call. The view
  // made here belongs to the parent widget above.
  EXPECT_NE((*kinds.FindView(kViewStereonet))(context), nullptr);
  EXPECT_TRUE(real_made);
  EXPECT_EQ(kinds.GetIcon(kViewStereonet).cacheKey(), stereonet_icon.cacheKey());
}

}  // namespace
