// A new bolt pattern on the ends, in the program's main window, while it
// waits for its centre. Its lattice follows the mouse, and that quick
// lattice used to count as installed: Edit and Delete Pattern were offered
// (Edit then opened the pattern from before the preview, and its Apply and
// Cancel left that installed without a step), Add Pattern was grey, and
// after a refused centre the side bar flipped while the mode still waited.
// Until a centre installs it the model holds the pattern as before.

#include <string>
#include <vector>

#include "app/dock_form.h"
#include "dialogs/end_pattern_bolts_dialog.h"
#include "document/edit_modes.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/view_kinds.h"
#include "tests/app/designer_frame.h"
#include "tests/app/prompt_line_typing.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"

namespace {

using teskra::platform::MessageAnswer;

const QString kAdd = "&Add Bolt Pattern...";
const QString kEdit = "&Edit Bolt Pattern...";
const QString kDelete = "&Delete Bolt Pattern";
constexpr const char* kNoBolts =
    "No bolts installed inside the Opening Section.\nCheck horizontal and/or vertical bolt spacing";

// The side bar's buttons of the end pattern commands.
constexpr int kAddButton = 16563;
constexpr int kEditButton = 16070;
constexpr int kDeleteButton = 16690;

// What one place offers of the three pattern commands.
struct Offered {
  bool add = false;
  bool add_ticked = false;
  bool edit = false;
  bool remove = false;
  bool operator==(const Offered&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Offered& o) {
  return out << "add " << o.add << (o.add_ticked ? " ticked" : "") << ", edit " << o.edit << ", delete " << o.remove;
}

// The square example (x from -3 to 3, y from 0 to 6, no end pattern) in
// the end support designer.
class EndPatternPreviewFrameTest : public DesignerFrameTest {
 protected:
  void SetUp() override {
    DesignerFrameTest::SetUp();
    ShowDesigner("Switch to &End Support Designer", kViewEndSupportDesigner);
    ASSERT_TRUE(view->rect().contains(PixelOf(5, 3)));
    ASSERT_FALSE(Pattern().GetInstalledFlag());
    before = Pattern().GetPattern();
    text_before = Document().GetModelText();
    steps_before = Steps();
  }

  CEnt_Ends_BoltPatterns& Pattern() const { return *Document().GetEndBoltPattern(); }
  std::vector<std::string> Steps() const { return Document().GetUndoManager().GetActionList(true); }

  // Add Pattern clicked on the side bar, both spacings typed in its dialog
  // and OK clicked; then the mouse crosses the view on its way to a centre,
  // and the lattice follows it.
  void AddPattern(const char* spacing) {
    dialogs.Then([spacing](QDialog& shown) {
      auto& dialog = dynamic_cast<CEndPatternBoltsDialog&>(shown);
      ASSERT_TRUE(MakeActive(dialog));
      TypeInto(dialog.HorizontalEdit(), spacing);
      TypeInto(dialog.VerticalEdit(), spacing);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    CFlatButton* add = main->GetDockForm()->GetPanelButton(kAddButton);
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(dialogs.AllStepsUsed());
    ASSERT_EQ(Document().GetEditMode(), kEditModeInstallEndPattern);
    for (const double x : {-1.0, 0.0, 1.0}) QTest::mouseMove(view, PixelOf(x, 3));
    Settle();
    ASSERT_FALSE(Pattern().GetBoltPoints().empty()) << "the lattice follows the mouse";
  }

  Offered SideBar() {
    main->GetRouter().RunUpdatePass();
    const CDockForm& form = *main->GetDockForm();
    return {form.GetPanelButton(kAddButton)->isEnabled(), form.GetPanelButton(kAddButton)->isChecked(),
            form.GetPanelButton(kEditButton)->isEnabled(), form.GetPanelButton(kDeleteButton)->isEnabled()};
  }
  Offered SupportMenu() {
    Offered offered;
    ReadSupportMenu([&](const QMenu& menu) {
      const QAction* add = MenuItem(menu, kAdd);
      EXPECT_TRUE(add && MenuItem(menu, kEdit) && MenuItem(menu, kDelete))
          << MenuItemTexts(menu).join(" | ").toStdString();
      offered = {OffersItem(menu, kAdd), add && add->isChecked(), OffersItem(menu, kEdit), OffersItem(menu, kDelete)};
    });
    return offered;
  }
  // The view's pop-up menu at a right click: what it offers of Edit and
  // Delete (Add is never on it); its items for the trace.
  Offered PopupMenu(QStringList& items) {
    Offered offered;
    ReadPopupMenu(2, 5, [&](const QMenu& menu) {
      offered.edit = OffersItem(menu, kEdit);
      offered.remove = OffersItem(menu, kDelete);
    }, items);
    return offered;
  }

  // Add enabled and ticked, Edit and Delete grey, wherever the user looks.
  void ExpectOnlyAddOffered(const char* when) {
    SCOPED_TRACE(when);
    const Offered waiting{true, true, false, false};
    EXPECT_EQ(SideBar(), waiting);
    EXPECT_EQ(SupportMenu(), waiting);
    QStringList items;
    EXPECT_EQ(PopupMenu(items), Offered{}) << items.join(" | ").toStdString();
    EXPECT_FALSE(items.isEmpty()) << "the pop-up menu shows";
    EXPECT_EQ(Document().GetEditMode(), kEditModeInstallEndPattern) << "the mode still waits for a centre";
  }

  // The model as before the Add: no pattern installed or analysed, the
  // same model text (as the recovery snapshot and a save would write it),
  // no step.
  void ExpectThePatternAsBefore() {
    EXPECT_FALSE(Pattern().GetInstalledFlag());
    EXPECT_TRUE(Document().MakeAnalysisInput().end_bolt_points.empty());
    EXPECT_EQ(Document().GetModelText(), text_before);
    EXPECT_EQ(Steps(), steps_before);
  }

  CEndBoltPattern before;
  std::string text_before;
  std::vector<std::string> steps_before;
};

// Spacings of 10 over the 6 m square: a centre at (5, 3) makes one grid
// point, the centre itself, outside the square, which the typed centre
// refuses with the entity's message. Esc then ends the wait with the model
// as it was, and the refused preview's bolt at (5, 3) goes from the view.
TEST_F(EndPatternPreviewFrameTest, UntilACentreInstallsItOnlyAddIsOfferedAndEscLeavesThePatternAsBefore) {
  AddPattern("10");
  ExpectOnlyAddOffered("the lattice follows the mouse");
  ExpectThePatternAsBefore();

  prompts.AnswerMessage(MessageAnswer::Ok);
  EnterOnPromptLine(*main, "5,3");
  Settle();
  ASSERT_EQ(prompts.MessageTexts(), std::vector<std::string>{kNoBolts});
  ExpectOnlyAddOffered("after the refused centre");
  ExpectThePatternAsBefore();
  const QPoint refused = PixelOf(5, 3);
  const QImage waiting = GrabPicture(*view, "end_pattern_waiting_after_refused_centre.png");
  EXPECT_NE(waiting.pixelColor(refused), QColor(Qt::white)) << "the preview shows at the refused centre";

  PressEscape();
  EXPECT_EQ(Document().GetEditMode(), kEditModeNone);
  EXPECT_TRUE(Pattern().GetPattern().IsEqual(before));
  EXPECT_TRUE(Pattern().GetBoltPoints().empty());
  ExpectThePatternAsBefore();
  EXPECT_EQ(SideBar(), (Offered{true, false, false, false}));
  const QImage ended = GrabPicture(*view, "end_pattern_preview_ended_by_esc.png");
  EXPECT_EQ(ended.pixelColor(refused), QColor(Qt::white)) << "nothing is drawn where the preview was";
  EXPECT_EQ(prompts.unscripted_count(), 0);
}

// Add Pattern chosen again from the Support menu while the pattern waits
// only ends the wait: no dialog, no step, the pattern as before.
TEST_F(EndPatternPreviewFrameTest, AddPatternChosenAgainEndsTheWait) {
  AddPattern("1");
  ASSERT_TRUE(ChooseFromMenu("&Support", kAdd));
  EXPECT_EQ(Document().GetEditMode(), kEditModeNone);
  EXPECT_TRUE(dialogs.AllStepsUsed());
  EXPECT_EQ(dialogs.unscripted_count(), 0) << "no dialog opened";
  EXPECT_TRUE(Pattern().GetPattern().IsEqual(before));
  ExpectThePatternAsBefore();
  EXPECT_EQ(SupportMenu(), (Offered{true, false, false, false}));
}

}  // namespace
