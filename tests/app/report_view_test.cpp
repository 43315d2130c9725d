#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "app/dock_form.h"
#include "document/scene/wedges_entity.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/document/edited_square_example.h"
#include "views/info_viewer.h"
#include "views/text_edit_lines.h"
#include "views/views_registration.h"
#include "widgets/printable_rich_edit.h"

namespace {

// A factor of safety as the report prints it, with the number of decimals
// it was printed with (a wedge that cannot slide prints a word instead).
struct PrintedFactor {
  double value;
  int decimals;
};

std::vector<PrintedFactor> FactorsInReport(const QString& report) {
  // A wedge's line, not the project's "Design Factor of Safety".
  static const std::regex line("(?:^|\\n)[ \\t]*Factor of Safety: ([0-9]+)\\.?([0-9]*)");
  std::vector<PrintedFactor> factors;
  const std::string text = report.toStdString();
  for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it) {
    const std::string whole = (*it)[1].str();
    const std::string fraction = (*it)[2].str();
    factors.push_back({std::stod(whole + "." + (fraction.empty() ? "0" : fraction)),
                       static_cast<int>(fraction.size())});
  }
  return factors;
}

// The factors of safety of every formed wedge, slot by slot, of the square
// example read from a copy of its file whose joint 2 has the dip: the
// document computes them on its own, without a window or the side bar.
std::vector<double> FormedFactorsWithJoint2Dip(const std::string& dip) {
  return ReadSquareExampleWithJoint2Dip(dip, [](const CTeskraDoc& document) {
    std::vector<double> factors;
    const CEnt_Wedges* wedges = document.GetWedges();
    for (int slot = 0; slot <= wedges->GetLastWedgeIndex(); ++slot) {
      const double fs = wedges->GetWedgeResult(slot).factor_of_safety;
      if (wedges->GetWedge(slot)->IsFormed() && fs != DBL_MAX) factors.push_back(fs);
    }
    return factors;
  });
}

// The real report view in a window of the main frame, beside the side bar.
class ReportViewTest : public testing::Test, public MainFrameFixture {
 protected:
  ReportViewTest() : MainFrameFixture({}, [](CAppRegistry& r) { RegisterViews(r); }) {}

  void SetUp() override {
    ASSERT_TRUE(opened);
    frame = OpenFrame(kViewInfoViewer);
    ASSERT_NE(frame, nullptr);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    view = dynamic_cast<CInfoViewer*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr) << "the report placeholder was replaced";
  }

  QString ReportText() const { return view->GetRichEdit()->toPlainText(); }

  CUniversalFrame* frame = nullptr;
  CInfoViewer* view = nullptr;
};

}  // namespace

// The side bar's dip reaches the report: a second after "60" is typed into
// joint 2's dip, every factor of safety the report prints is the one the
// document computes for a model file with that dip (to the printed
// decimals), they are not those of before, and the line at the top stays.
TEST_F(ReportViewTest, ATypedDipReachesTheReportsFactorsOfSafety) {
  EXPECT_EQ(frame->windowTitle().toStdString(), "tunnel_square_three_joints.tkx - " + view->GetTitle());
  const std::vector<PrintedFactor> before = FactorsInReport(ReportText());
  ASSERT_FALSE(before.empty()) << ReportText().toStdString();
  // A new report window opens at the report's title.
  EXPECT_EQ(view->GetRichEdit()->verticalScrollBar()->value(), 0);
  EXPECT_EQ(FirstVisibleLine(*view->GetRichEdit()), 0);
  ScrollToLine(*view->GetRichEdit(), 12);

  QLineEdit* dip = main->GetDockForm()->GetInputEdit(CDockForm::kDip2);
  dip->setFocus();
  dip->selectAll();
  QTest::keyClicks(dip, "60");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !main->GetDockForm()->GetApplyTimer().isActive(); }, 3000));

  const std::vector<PrintedFactor> after = FactorsInReport(ReportText());
  const std::vector<double> expected = FormedFactorsWithJoint2Dip("60");
  ASSERT_EQ(after.size(), expected.size()) << ReportText().toStdString();
  for (std::size_t i = 0; i < after.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_GE(after[i].decimals, 2);
    // Rounded to the printed decimals: within half a unit of the last one.
    EXPECT_LE(std::abs(after[i].value - expected[i]), 0.5 * std::pow(10.0, -after[i].decimals) + 1e-12);
  }
  bool any_changed = after.size() != before.size();
  for (std::size_t i = 0; i < std::min(after.size(), before.size()); ++i)
    any_changed = any_changed || after[i].value != before[i].value;
  EXPECT_TRUE(any_changed);
  EXPECT_EQ(FirstVisibleLine(*view->GetRichEdit()), 12);
}
