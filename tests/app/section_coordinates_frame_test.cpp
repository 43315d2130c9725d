// The Opening Section view labels each vertex of the section with its
// coordinates while the model's coordinates switch is on, switched as a user
// switches it: View > Display Options..., the Opening Section tab's "Show
// opening section coordinates" and OK, or the word "coordinates" typed on the
// prompt line. Nothing else has to be on: the settings hold no "Coordinates"
// key. The labels take the dialog's text and background colours; unticked,
// or typed once more, they go.

#include <QImage>
#include <QString>

#include <functional>
#include <string>

#include "dialogs/display_options_dialog.h"
#include "dialogs/display_options_table.h"
#include "drawing/view_transform.h"
#include "foundation/registry/app_registry_key.h"
#include "foundation/registry/registry_key.h"
#include "model/view_kinds.h"
#include "platform/colour_ref.h"
#include "tests/app/prompt_line_typing.h"
#include "tests/app/started_program.h"
#include "tests/dialogs/dialog_clicks.h"
#include "views/teskra_view.h"
#include "views/teskra_view_input.h"
#include "widgets/guarded_tab_bar.h"

namespace {

constexpr int kShowCoordinates = 16343;
constexpr int kTextColour = 16017;
constexpr int kBackgroundColour = 16344;
constexpr int kOk = 1;

// Colours found nowhere else in the view: its background is white, the
// section's outline dark red (128, 0, 0), its rulers black and grey.
const COLORREF kRed = MakeColour(255, 0, 0);
const COLORREF kTurquoise = MakeColour(0, 255, 255);

// The pixels of the place where the label of the section's vertex (-3, 0)
// stands: the label's box begins 5 pixels right of the vertex and ends 5
// pixels above it, and a line of text is more than 8 pixels high and 30
// wide, whatever the font.
struct LabelPlace {
  int background = 0;  // of the label's background colour
  int text = 0;        // of its text colour, or nearly (the glyphs' edges are blended)
};

class SectionCoordinatesFrameTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    ASSERT_TRUE(ChooseFromMenu("&Opening", "&Switch to Opening Section View"));
    view = dynamic_cast<CTeskraView*>(ActiveFrame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetViewKind(), kViewOpeningSection);
  }

  // The view's picture as the user sees it now, written for a person to
  // look at, and what lies at the vertex's label place.
  LabelPlace Look(const std::string& name) {
    Settle();
    const QImage picture = view->grab().toImage();
    picture.save(QString::fromStdString(std::string(TESKRA_BINARY_DIR) + "/tests/app/" + name + ".png"));
    const CPixelPoint vertex = view->GetInput().GetViewport().WorldToScreen(CPoint2D(-3, 0));
    LabelPlace place;
    for (int y = vertex.y - 13; y < vertex.y - 5; ++y) {
      for (int x = vertex.x + 6; x < vertex.x + 36; ++x) {
        const QColor colour = picture.pixelColor(x, y);
        if (colour == QColor(0, 255, 255)) ++place.background;
        if (colour.red() > 200 && colour.green() < 80 && colour.blue() < 80) ++place.text;
      }
    }
    return place;
  }

  // View > Display Options..., its Opening Section tab, the step, then OK.
  void OnOpeningSectionTab(const std::function<void(CDisplayOptionsDialog&)>& step) {
    dialogs.Then([step](QDialog& shown) {
      auto& dialog = dynamic_cast<CDisplayOptionsDialog&>(shown);
      ClickTab(dialog.Tabs(), kDisplayPageOpeningSection);
      step(dialog);
      QTest::mouseClick(dialog.Button(kOk), Qt::LeftButton);
    });
    ASSERT_TRUE(ChooseFromMenu("&View", "&Display Options..."));
    EXPECT_TRUE(dialogs.AllStepsUsed());
  }

  CTeskraView* view = nullptr;
};

TEST_F(SectionCoordinatesFrameTest, TheCheckBoxAndTheTypedWordShowAndHideTheLabelsInTheirColours) {
  CRegistryKey settings;
  ASSERT_TRUE(settings.SetRootKey(HKEY_CURRENT_USER));
  ASSERT_FALSE(settings.OpenKey(GetAppRegistryKey() + "\\Coordinates", false, KEY_READ));
  const LabelPlace before = Look("section_coordinates_before");
  EXPECT_EQ(before.background, 0);
  EXPECT_EQ(before.text, 0);

  OnOpeningSectionTab([](CDisplayOptionsDialog& dialog) {
    PickPaletteColour(dialog.Picker(kTextColour), PaletteIndexOf(kRed));
    PickPaletteColour(dialog.Picker(kBackgroundColour), PaletteIndexOf(kTurquoise));
    QAbstractButton* show = dialog.CheckBox(kShowCoordinates);
    ASSERT_FALSE(show->isChecked());
    ClickIndicator(show);
  });
  const LabelPlace ticked = Look("section_coordinates_ticked");
  // The background fills most of the place around the glyphs.
  EXPECT_GT(ticked.background, 100);
  EXPECT_GT(ticked.text, 0);

  OnOpeningSectionTab([](CDisplayOptionsDialog& dialog) { ClickIndicator(dialog.CheckBox(kShowCoordinates)); });
  const LabelPlace unticked = Look("section_coordinates_unticked");
  EXPECT_EQ(unticked.background, 0);
  EXPECT_EQ(unticked.text, 0);

  EnterOnPromptLine(*main, "coordinates");
  const LabelPlace typed = Look("section_coordinates_typed");
  EXPECT_GT(typed.background, 100);
  EXPECT_GT(typed.text, 0);

  EnterOnPromptLine(*main, "coordinates");
  const LabelPlace typed_again = Look("section_coordinates_typed_again");
  EXPECT_EQ(typed_again.background, 0);
  EXPECT_EQ(typed_again.text, 0);
  EXPECT_EQ(prompts.unscripted_count(), 0);
}

}  // namespace
