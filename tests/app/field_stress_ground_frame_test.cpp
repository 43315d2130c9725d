// Analysis > Field Stress... in the program's main window on the horseshoe
// example, whose section lies above y = 0 with its crown at y = 5.5 (a roof
// of radius 2.5 m on walls 3 m high). A gravitational field with its ground
// surface at 0 was taken without a word, and the stresses it gave were
// tensile all round the opening.

#include <string>
#include <vector>

#include <QCheckBox>
#include <QLineEdit>

#include "tests/app/started_program.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/dialogs/settings_dialog_fixture.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box.h"

namespace {

using teskra::platform::MessageAnswer;

class FieldStressGroundFrameTest : public StartedProgramTest {
 protected:
  const char* StartExample() const override { return "tunnel_horseshoe_rock_bolts.tkx"; }
  CTeskraDoc& Document() const { return ActiveFrame()->GetDocument(); }
};

// Ground 0, Apply and OK: one message naming 0 and the crown, and the field
// kept as typed; ground 100 afterwards: no message.
TEST_F(FieldStressGroundFrameTest, AGroundSurfaceBelowTheCrownIsToldAndKept) {
  const struct {
    const char* ground;
    std::size_t told;
  } rows[] = {{"0", 1}, {"100", 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ground);
    const std::size_t before = prompts.MessageTexts().size();
    for (std::size_t i = 0; i < row.told; ++i) prompts.AnswerMessage(MessageAnswer::Ok);
    OpenFieldStress([&row](CFieldStressDialog& dialog) {
      if (!dialog.UseStressesBox()->isChecked()) ClickIndicator(dialog.UseStressesBox());
      ChooseListItem(dialog.StressTypeList(), "Gravitational");
      TypeInto(dialog.Edit(CFieldStressDialog::kGroundElevation), row.ground);
      QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    const std::vector<std::string> messages = prompts.MessageTexts();
    ASSERT_EQ(messages.size(), before + row.told);
    if (row.told > 0) {
      EXPECT_EQ(messages.back(),
                "The ground surface elevation (0 m) lies below the highest point of the opening (5.5 m):\n"
                "the gravitational field stress is tensile above the ground surface.\n\n"
                "The values are used as entered.");
    }
    EXPECT_EQ(Document().GetFieldStressSettings().GetStressType(), kStressTypeGravitational);
    EXPECT_EQ(Document().GetFieldStressSettings().GetGroundElevation(), std::stod(row.ground));
  }
  EXPECT_EQ(prompts.unscripted_count(), 0);
}

}  // namespace
