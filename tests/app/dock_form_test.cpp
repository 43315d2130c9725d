#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <map>

#include <QRegularExpression>

#include "app/dock_form.h"
#include "document/side_bar_rtf.h"
#include "document/wedge_selection.h"
#include "widgets/rich_text_ctrl.h"
#include "document/headless_document_host.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/app/undo_snapshot_folder.h"
#include "tests/document/edited_square_example.h"
#include "tests/platform/temp_folder.h"
#include "widgets/numeric_spin_ctrl.h"

namespace {

// The factors of safety of the square example read from a copy of its file
// whose joint 2 has the given dip.
std::vector<double> FactorsWithJoint2Dip(const std::string& dip) {
  teskra::platform::TempFolder folder;
  const std::string path = (folder.path() / "square.tkx").string();
  std::ofstream(path, std::ios::binary) << SquareExampleWithJoint2Dip(dip);
  CHeadlessDocumentHost host;
  CTeskraDoc document(host);
  if (!document.OnOpenDocument(path)) ADD_FAILURE() << "the copy did not open";
  return FactorsOfSafety(document);
}

// The application's host, counting the analyses: each one runs under the wait
// cursor exactly once.
class CAnalysisCountingHost : public CAppDocumentHost {
 public:
  using CAppDocumentHost::CAppDocumentHost;
  void BeginWaitCursor() override {
    ++analyses;
    CAppDocumentHost::BeginWaitCursor();
  }
  int analyses = 0;
};

// The wedge information as the side bar shows it for a document: what a box
// reading the side bar's RTF holds as plain text.
QString WedgeInformationText(const CTeskraDoc& document, int view_kind) {
  CRichTextCtrl box;
  box.SetText(MakeWedgeInformationRtf(document, view_kind, kWedgeSelectionNone) + "\n\\par }");
  return box.toPlainText();
}

// The factors of safety the box lists, by slot, as written ("stable" for a
// wedge that does not slide).
std::map<int, QString> ListedFactors(const QString& text) {
  std::map<int, QString> factors;
  int slot = -1;
  for (const QString& line : text.split('\n')) {
    const QRegularExpressionMatch heading = QRegularExpression(R"(wedge \[(\d+)\]$)").match(line);
    if (heading.hasMatch()) slot = heading.captured(1).toInt() - 1;
    if (line.startsWith("FS: ")) factors[slot] = line.mid(4);
  }
  return factors;
}

// The example opens with its own undo folder: a typed change is a step.
class DockFormTest : public testing::Test,
                     public UndoSnapshotFolder,
                     public BasicMainFrameFixture<CAnalysisCountingHost> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(opened);
    frame = OpenFrame(kViewStereonet);
    ASSERT_NE(frame, nullptr);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    form = main->GetDockForm();
    ASSERT_NE(form, nullptr);
  }

  // Types over the whole text of an input, as a user who selected it would.
  void Type(CDockForm::Input input, const QString& text) {
    QLineEdit* edit = form->GetInputEdit(input);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  bool WaitForApply() {
    return QTest::qWaitFor([&] { return !form->GetApplyTimer().isActive(); }, 3000);
  }

  CUniversalFrame* frame = nullptr;
  CDockForm* form = nullptr;
};

}  // namespace

// The side bar follows the stereonet: the joint rows show the model's joints
// and the values of the joints selected as A, B and C.
TEST_F(DockFormTest, ShowsTheActiveDocumentsOrientations) {
  EXPECT_EQ(form->GetDocument(), document);
  EXPECT_TRUE(form->GetJointPanel()->isVisible());
  struct Case {
    CDockForm::Input input;
    QString text;
  };
  const std::vector<Case> cases = {
      {CDockForm::kDip1, "45"},          {CDockForm::kDip2, "45"},           {CDockForm::kDip3, "45"},
      {CDockForm::kDipDirection1, "180"}, {CDockForm::kDipDirection2, "60"}, {CDockForm::kDipDirection3, "296"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(form->GetInputEdit(c.input)->text(), c.text);
  }
  EXPECT_EQ(form->GetJointLabel(1)->text(), "Joint 2");
  EXPECT_FALSE(form->GetApplyTimer().isActive());
  form->grab().toImage().save("side_bar_stereonet.png");
}

// Typing a dip starts the one-second timer; when it fires joint B has the
// dip, the model is analysed once, the wedges and the side bar's factors of
// safety are those of a model file with that dip, one undo step named after
// the change is written and the document asks to be saved.
TEST_F(DockFormTest, ATypedDipIsAppliedASecondLater) {
  const std::vector<double> before = FactorsOfSafety(*document);
  const QString box_before = form->GetWedgeInformationBox()->GetPlainText();
  const int undo_entries = document->GetUndoManager().GetEntryCount();
  const int updates = counts.updates[kViewStereonet];
  const int analyses = host.analyses;
  Type(CDockForm::kDip2, "60");
  ASSERT_TRUE(form->GetApplyTimer().isActive());
  EXPECT_EQ(form->GetApplyTimer().interval(), CDockForm::kTypingDelayMs);
  EXPECT_EQ(document->GetContent().joint_sets.GetJointSet(1)->GetDip(), 45.0);

  ASSERT_TRUE(WaitForApply());
  EXPECT_EQ(host.analyses, analyses + 1);
  EXPECT_EQ(document->GetContent().joint_sets.GetJointSet(1)->GetDip(), 60.0);
  const std::vector<double> after = FactorsOfSafety(*document);
  const std::vector<double> expected = FactorsWithJoint2Dip("60");
  EXPECT_EQ(after, expected);
  EXPECT_NE(after, before);
  // The box lists the factors of the model file with that dip, as the side
  // bar writes them (three decimals), wedge by wedge, end wedges included.
  teskra::platform::TempFolder saved;
  const std::string path = (saved.path() / "square.tkx").string();
  std::ofstream(path, std::ios::binary) << SquareExampleWithJoint2Dip("60");
  CHeadlessDocumentHost headless;
  CTeskraDoc edited(headless);
  ASSERT_TRUE(edited.OnOpenDocument(path));
  const QString box_after = form->GetWedgeInformationBox()->GetPlainText();
  EXPECT_NE(box_after, box_before);
  EXPECT_EQ(box_after, WedgeInformationText(edited, kViewStereonet));
  const std::map<int, QString> listed = ListedFactors(box_after);
  ASSERT_FALSE(listed.empty());
  for (const auto& [slot, text] : listed) {
    SCOPED_TRACE(slot);
    ASSERT_TRUE(slot >= 0 && slot <= edited.GetWedges()->GetLastWedgeIndex());
    const double factor = edited.GetWedges()->GetWedgeResult(slot).factor_of_safety;
    EXPECT_EQ(text, factor == DBL_MAX ? QString("stable") : QString::number(factor, 'f', 3));
  }
  EXPECT_NE(ListedFactors(box_before), listed);
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(document->GetUndoManager().GetEntryCount(), undo_entries + 1);
  EXPECT_EQ(document->GetUndoManager().GetActionName(true), CTeskraDoc::kStepJointOrientation);
  EXPECT_GT(counts.updates[kViewStereonet], updates);
  EXPECT_EQ(form->GetInputEdit(CDockForm::kDip2)->text(), "60");
}

// Texts that do not read, or values out of range, change nothing; a point
// first is completed with a zero.
TEST_F(DockFormTest, RefusedTextsChangeNothing) {
  struct Case {
    CDockForm::Input input;
    QString typed;
    double dip;
    QString shown;
  };
  const std::vector<Case> cases = {
      {CDockForm::kDip2, "95", 45.0, "95"},     {CDockForm::kDip2, "nan", 45.0, "nan"},
      {CDockForm::kDip2, "12abc", 45.0, "12abc"}, {CDockForm::kTrend, "-", 45.0, "-"},
      {CDockForm::kDip2, "5.", 45.0, "5."},     {CDockForm::kDip2, ".5", 0.5, "0.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    document->SetModifiedFlag(false);
    const int analyses = host.analyses;
    Type(c.input, c.typed);
    ASSERT_TRUE(WaitForApply());
    EXPECT_EQ(document->GetContent().joint_sets.GetJointSet(1)->GetDip(), c.dip);
    EXPECT_EQ(form->GetInputEdit(c.input)->text(), c.shown);
    EXPECT_EQ(document->IsModified(), c.dip != 45.0);
    EXPECT_EQ(host.analyses - analyses, c.dip != 45.0 ? 1 : 0);
    form->Refresh();
  }
}

// A spin step on the trend at 359 wraps to 0 at once and applies a fifth of
// a second later.
TEST_F(DockFormTest, ASpinStepWrapsTheTrendAndAppliesSoon) {
  document->GetContent().project_settings.SetTrend(359);
  form->Refresh();
  ASSERT_EQ(form->GetInputEdit(CDockForm::kTrend)->text(), "359");
  QTest::mouseClick(form->GetInputSpin(CDockForm::kTrend)->UpButton(), Qt::LeftButton);
  EXPECT_EQ(form->GetInputEdit(CDockForm::kTrend)->text(), "0");
  ASSERT_TRUE(form->GetApplyTimer().isActive());
  EXPECT_EQ(form->GetApplyTimer().interval(), CDockForm::kSpinDelayMs);
  ASSERT_TRUE(WaitForApply());
  EXPECT_EQ(document->GetContent().project_settings.GetTrend(), 0.0);
  EXPECT_TRUE(document->IsModified());
}
