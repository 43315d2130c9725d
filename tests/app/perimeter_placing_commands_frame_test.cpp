// A shotcrete layer or a support pressure being placed in the perimeter
// support designer, in the program's main window. The item being placed
// used to count as installed: Edit layer and Delete layer (Edit and Delete
// Pressure) were offered, and Edit ended the placement to ask for a layer
// to pick where there was none. They are grey until one is installed, as
// the patterns' and the spot bolts' commands are.

#include <functional>
#include <ostream>
#include <string>

#include "app/dock_form.h"
#include "dialogs/perimeter_pressure_dialogs.h"
#include "dialogs/perimeter_shotcrete_layer_dialog.h"
#include "document/edit_modes.h"
#include "model/shotcrete_layers_entity.h"
#include "model/support_pressure_entity.h"
#include "model/view_kinds.h"
#include "tests/app/designer_frame.h"
#include "tests/app/prompt_line_typing.h"
#include "widgets/flat_button.h"

namespace {

// The side bar's buttons of the layer commands (it has none for pressures).
constexpr int kAddLayerButton = 16562;
constexpr int kEditLayerButton = 16691;
constexpr int kDeleteLayerButton = 16103;

// What one place offers of a kind's Edit and Delete.
struct Offered {
  bool edit = false;
  bool remove = false;
  bool operator==(const Offered&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Offered& o) {
  return out << "edit " << o.edit << ", delete " << o.remove;
}

// The Edit and Delete commands of one kind of item, as the Support menu
// and the pop-up menus name them.
struct Kind {
  const char* name;
  QString edit;
  QString remove;
};

const Kind kLayer{"layer", "Edit layer...", "Delete layer"};
const Kind kPressure{"pressure", "&Edit Pressure...", "&Delete Pressure"};

// The square example (x from -3 to 3, y from 0 to 6, no perimeter
// support) in the perimeter support designer.
class PerimeterPlacingFrameTest : public DesignerFrameTest {
 protected:
  void SetUp() override {
    DesignerFrameTest::SetUp();
    ShowDesigner("Switch to &Perimeter Support Designer", kViewPerimeterDesigner);
  }

  Offered SideBar() {
    main->GetRouter().RunUpdatePass();
    const CDockForm& form = *main->GetDockForm();
    return {form.GetPanelButton(kEditLayerButton)->isEnabled(), form.GetPanelButton(kDeleteLayerButton)->isEnabled()};
  }
  Offered SupportMenu(const Kind& kind) {
    Offered offered;
    ReadSupportMenu([&](const QMenu& menu) {
      EXPECT_TRUE(MenuItem(menu, kind.edit) && MenuItem(menu, kind.remove))
          << MenuItemTexts(menu).join(" | ").toStdString();
      offered = {OffersItem(menu, kind.edit), OffersItem(menu, kind.remove)};
    });
    return offered;
  }
  // The pop-up menu of a right click on (x, y), the cursor over the point
  // first, as it comes there; its items in `popup_items`.
  Offered PopupMenu(const Kind& kind, double x, double y) {
    QTest::mouseMove(view, PixelOf(x, y));
    Settle();
    Offered offered;
    popup_items.clear();
    ReadPopupMenu(
        x, y, [&](const QMenu& menu) { offered = {OffersItem(menu, kind.edit), OffersItem(menu, kind.remove)}; },
        popup_items);
    EXPECT_FALSE(popup_items.isEmpty()) << "the pop-up menu shows";
    return offered;
  }
  std::string PopupItems() const { return popup_items.join(" | ").toStdString(); }

  // `choose` gives the Add command; OK in its dialog.
  template <class Dialog>
  void Add(const std::function<void()>& choose) {
    dialogs.Then([](QDialog& shown) {
      ASSERT_TRUE(MakeActive(shown));
      QTest::mouseClick(dynamic_cast<Dialog&>(shown).OkButton(), Qt::LeftButton);
    });
    choose();
    Settle();
    ASSERT_TRUE(dialogs.AllStepsUsed());
  }

  // The item placed from `from` to `to` on the square, both typed on the
  // prompt line; `check` looks at the commands once its start is given.
  void Place(const Kind& kind, const char* from, const char* to, const std::function<void()>& check) {
    EnterOnPromptLine(*main, from);
    Settle();
    {
      SCOPED_TRACE(std::string("placing the ") + kind.name);
      check();
    }
    EnterOnPromptLine(*main, to);
    Settle();
    EXPECT_EQ(Document().GetEditMode(), kEditModeNone);
  }

  QStringList popup_items;
};

// The layer, on the right wall, offers neither Edit nor Delete while it is
// placed, wherever the user looks; once installed, both.
TEST_F(PerimeterPlacingFrameTest, ALayerBeingPlacedIsNotOfferedForEditOrDelete) {
  EXPECT_EQ(SideBar(), Offered{});
  Add<CShotcreteLayerDialog>(
      [&] { QTest::mouseClick(main->GetDockForm()->GetPanelButton(kAddLayerButton), Qt::LeftButton); });
  ASSERT_EQ(Document().GetEditMode(), kEditModeAddShotcreteLayer);
  const CEnt_ShotcreteLayers& layers = *Document().GetShotcreteLayers();
  Place(kLayer, "3,0", "3,6", [&] {
    ASSERT_TRUE(layers.IsPlacing());
    EXPECT_EQ(layers.GetInstalledCount(), 0);
    EXPECT_EQ(SideBar(), Offered{});
    EXPECT_EQ(SupportMenu(kLayer), Offered{});
    EXPECT_EQ(PopupMenu(kLayer, 3, 3), Offered{}) << PopupItems();
    EXPECT_EQ(Document().GetEditMode(), kEditModeAddShotcreteLayer) << "the placement goes on";
  });
  ASSERT_EQ(layers.GetLayerCount(), 1);
  const Offered both{true, true};
  EXPECT_EQ(SideBar(), both);
  EXPECT_EQ(SupportMenu(kLayer), both);
  EXPECT_EQ(PopupMenu(kLayer, 3, 3), both) << PopupItems();
}

// The pressure, on the left wall, likewise in the Support menu and the
// pop-up menu.
TEST_F(PerimeterPlacingFrameTest, APressureBeingPlacedIsNotOfferedForEditOrDelete) {
  EXPECT_EQ(SupportMenu(kPressure), Offered{});
  Add<CAddPressureDialog>([&] { ASSERT_TRUE(ChooseFromMenu("&Support", "Add &Pressure...")); });
  ASSERT_EQ(Document().GetEditMode(), kEditModeAddPressure);
  const CEnt_SupportPressure& pressures = *Document().GetSupportPressures();
  Place(kPressure, "-3,6", "-3,0", [&] {
    ASSERT_TRUE(pressures.IsPlacing());
    EXPECT_EQ(pressures.GetInstalledCount(), 0);
    EXPECT_EQ(SupportMenu(kPressure), Offered{});
    EXPECT_EQ(PopupMenu(kPressure, -3, 3), Offered{}) << PopupItems();
    EXPECT_EQ(Document().GetEditMode(), kEditModeAddPressure) << "the placement goes on";
  });
  ASSERT_EQ(pressures.GetTractionCount(), 1);
  const Offered both{true, true};
  EXPECT_EQ(SupportMenu(kPressure), both);
  EXPECT_EQ(PopupMenu(kPressure, -3, 3), both) << PopupItems();
}

}  // namespace
