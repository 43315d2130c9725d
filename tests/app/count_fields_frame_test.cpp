// The counts that make new items, typed where a user types them. Add Joint
// Property once took 1,000,000 and Apply then froze the window for a minute
// and took gigabytes: a count above what the field's spin offers is refused
// with the range message the other numeric fields give, the dialog stays
// open on the count, and Cancel adds nothing. (The Coordinate Table's Append
// Rows, the other count field, refuses likewise; its grid's tests show it.
// Shotcrete properties are added one at a time, with no count.)
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>

#include "dialogs/add_property_dialog.h"
#include "dialogs/bolt_properties_dialog.h"
#include "dialogs/input_data_rollup.h"
#include "model/view_kinds.h"
#include "tests/app/started_program.h"
#include "tests/widgets/active_window.h"
#include "widgets/control_id.h"
#include "widgets/flat_button.h"
#include "widgets/guarded_tab_bar.h"

namespace {

class CountFieldsFrameTest : public StartedProgramTest {
 public:
  // Analysis > Input Data..., the Joint Properties tab, "Add ..." with
  // `count` typed; the roll-up's count of properties after it.
  int AddJointProperties(const QString& count) {
    ThenTypeCountAndClickOk(count);
    if (!ChooseFromMenu("&Analysis", "&Input Data...")) return -1;
    auto* rollup = dynamic_cast<CInputDataRollup*>(main->GetRollup(CMainFrame::kInputDataRollup));
    if (rollup == nullptr) return -1;
    QTabBar* tabs = rollup->GetTabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(CInputDataRollup::kJointPropertiesPage).center());
    QWidget* add = FindControl(rollup, 16447);
    if (add == nullptr || !add->isVisible()) return -1;
    QTest::mouseClick(add, Qt::LeftButton);
    const int listed = rollup->GetWorkingJointProperties().GetSize();
    QTest::mouseClick(rollup->GetCancelButton(), Qt::LeftButton);
    Settle();
    return listed;
  }

  // Support > Switch to Perimeter Support Designer (unless it shows),
  // Support > Bolt
  // Properties..., "Add" with `count` typed; the dialog's own count of
  // properties after it.
  int AddBoltProperties(const QString& count) {
    int listed = -1;
    dialogs.Then([&listed](QDialog& shown) {
      auto& bolts = dynamic_cast<CBoltPropertiesDialog&>(shown);
      QTest::mouseClick(bolts.AddButton(), Qt::LeftButton);
      listed = bolts.Tabs()->count();
      QTest::mouseClick(bolts.CancelButton(), Qt::LeftButton);
    });
    ThenTypeCountAndClickOk(count);
    if (ActiveFrame()->GetViewKind() != kViewPerimeterDesigner &&
        !ChooseFromMenu("&Support", "Switch to &Perimeter Support Designer")) {
      return -1;
    }
    if (!ChooseFromMenu("&Support", "&Bolt Properties...")) return -1;
    return listed;
  }

 protected:
  // The Add Property dialog shown next: `count` typed into its count, OK
  // clicked; what it showed then is kept; then Cancel.
  void ThenTypeCountAndClickOk(const QString& count) {
    dialogs.Then([this, count](QDialog& shown) {
      auto& add = dynamic_cast<CAddPropertyDialog&>(shown);
      ASSERT_TRUE(MakeActive(shown));
      QLineEdit* edit = add.GetCountEdit();
      QTest::mouseClick(edit, Qt::LeftButton);
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(edit, count);
      QTest::mouseClick(add.GetOkButton(), Qt::LeftButton);
      open_after_ok = shown.isVisible();
      focus_on_count = QApplication::focusWidget() == edit;
      caption = shown.windowTitle();
      shown.reject();
    });
  }

  bool open_after_ok = false;
  bool focus_on_count = false;
  QString caption;
};

TEST_F(CountFieldsFrameTest, ACountAboveTheSpinsRangeIsRefusedWithTheRangeMessage) {
  CTeskraDoc& document = ActiveFrame()->GetDocument();
  const struct {
    const char* name;
    std::function<int(CountFieldsFrameTest&, const QString&)> add;  // the list's size after Add
    std::function<int()> in_model;
    const char* caption;
  } fields[] = {
      {"joint properties", &CountFieldsFrameTest::AddJointProperties,
       [&document] { return document.GetContent().joint_properties.GetSize(); }, "Add Joint Property"},
      {"bolt properties", &CountFieldsFrameTest::AddBoltProperties,
       [&document] { return document.GetBoltProperties().GetSize(); }, "Add Bolt Property"},
  };
  const struct {
    const char* count;
    std::vector<std::string> messages;
  } counts[] = {
      {"40000", {"Please enter an integer between 1 and 32767."}},
      {"1000000", {"Please enter an integer between 1 and 32767."}},
      {"0", {"Enter a positive number"}},
  };
  for (const auto& field : fields) {
    for (const auto& count : counts) {
      SCOPED_TRACE(std::string(field.name) + ", " + count.count);
      const int before = field.in_model();
      const std::size_t messages_before = prompts.MessageTexts().size();
      const int listed = field.add(*this, count.count);
      EXPECT_TRUE(dialogs.AllStepsUsed());
      EXPECT_EQ(caption, field.caption);
      EXPECT_TRUE(open_after_ok) << "the dialog stays open on the count";
      EXPECT_TRUE(focus_on_count);
      const std::vector<std::string> all = prompts.MessageTexts();
      EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(messages_before), all.end()),
                count.messages);
      EXPECT_EQ(listed, before) << "Cancel adds nothing";
      EXPECT_EQ(field.in_model(), before);
    }
  }
}

}  // namespace
