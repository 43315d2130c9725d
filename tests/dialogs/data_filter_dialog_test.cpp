/*
 * Checks the check-list filter dialog by itself and then through the commands that open it on a
 * document. In the plain tests a list goes in through SetFilterList and is read back through
 * GetFilterList, which changes only on OK. In the command tests a queued step clicks in the dialog
 * while the command runs, and the checks then read the filters in force, the stored settings or
 * the wedges' visibility. Those filters belong to the process and not to a document, so the
 * fixture resets them around each test.
 */
#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/data_filter_dialog.h"
#include "dialogs/information_filters.h"
#include "document/scene/wedges_entity.h"
#include "foundation/registry/registry_key.h"
#include "tests/document/document_fixture.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"
#include "widgets/multi_check_list_box.h"
#include "widgets/scripted_modal_runner.h"

namespace {

// Four items: two shown, of which one by default; one hidden that is shown
// by default.
CInfoFilterList FourItems() {
  // The third argument is whether the item is shown, the fourth whether it is by default. All four
  // pairings occur, so the ticks at the start {1, 1, 0, 0} and the defaults {1, 0, 1, 0} cannot be
  // confused.
  CInfoFilterList list;
  list.Add(CInfoFilterItem("Volume", 1, true, true));
  list.Add(CInfoFilterItem("Weight", 2, true, false));
  list.Add(CInfoFilterItem("Apex", 4, false, true));
  list.Add(CInfoFilterItem("Areas", 8, false, false));
  list.SetRegistryKey("Software\\Test\\Four");
  return list;
}

// One entry per item, in list order, so comparing two results also catches a difference in length.
std::vector<bool> Shown(const CInfoFilterList& list) {
  std::vector<bool> shown;
  for (int i = 0; i < list.GetSize(); ++i) shown.push_back(list[i].shown);
  return shown;
}

// Reads the ticks on screen, which may differ from the dialog's filter list until OK is clicked.
std::vector<int> Checks(const CDataFilterDialog& dialog) {
  std::vector<int> checks;
  for (int i = 0; i < dialog.List()->count(); ++i) checks.push_back(dialog.List()->GetCheck(i));
  return checks;
}

// Aims at the line's check box and not its text. CheckBoxRect is used in viewport coordinates, so
// the viewport gets the click.
void ClickLine(CDataFilterDialog& dialog, int line) {
  CMultiCheckListBox* list = dialog.List();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->CheckBoxRect(line).center());
}

// Takes the dialog's own button numbers as well as 1 for OK and 2 for Cancel.
void Click(CDataFilterDialog& dialog, int id) { QTest::mouseClick(dialog.Button(id), Qt::LeftButton); }

// The plain dialog: its buttons only tick lines; the caller sees the ticks
// after OK, and nothing after Cancel.
TEST(DataFilterDialog, ButtonsTickLinesAndOnlyOkHandsThemBack) {
  // Each row's expected ticks differ from the {1, 1, 0, 0} the dialog opens with, so a button that
  // does nothing fails its row.
  const struct {
    const char* name;
    int button;
    std::vector<int> checks;
  } rows[] = {
      {"select all", CDataFilterDialog::kSelectAllId, {1, 1, 1, 1}},
      {"clear all", CDataFilterDialog::kClearAllId, {0, 0, 0, 0}},
      {"defaults tick exactly the default items", CDataFilterDialog::kDefaultsId, {1, 0, 1, 0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Each button is tried once with Cancel and once with OK, on a new dialog each time, so no
    // ticks carry over.
    for (const bool ok : {false, true}) {
      CDataFilterDialog dialog("Bolt Information Filter", "Select data to view:", 10057);
      dialog.SetFilterList(FourItems());
      // The dialog has to be shown first: isVisible is false for every child of a hidden window,
      // and the check on the Apply button would pass for the wrong reason.
      dialog.show();
      EXPECT_EQ(dialog.windowTitle(), "Bolt Information Filter");
      EXPECT_EQ(dialog.Prompt()->text(), "Select data to view:");
      EXPECT_FALSE(dialog.Button(CDataFilterDialog::kApplyId)->isVisible());
      EXPECT_EQ(Checks(dialog), (std::vector<int>{1, 1, 0, 0}));
      Click(dialog, row.button);
      EXPECT_EQ(Checks(dialog), row.checks);
      EXPECT_EQ(Shown(dialog.GetFilterList()), Shown(FourItems())) << "nothing reaches the caller yet";
      Click(dialog, ok ? 1 : 2);
      std::vector<bool> expected = Shown(FourItems());
      // The 1 and 0 ticks turn into true and false: after OK the defaults row expects true, false,
      // true, false. After Cancel the list keeps the values it came with.
      if (ok) expected.assign(row.checks.begin(), row.checks.end());
      EXPECT_EQ(Shown(dialog.GetFilterList()), expected);
      EXPECT_EQ(dialog.result(), ok ? QDialog::Accepted : QDialog::Rejected);
    }
  }
}

// With no lines to tick, OK still has to close the dialog and hand back a list of size 0.
TEST(DataFilterDialog, AnEmptyListComesBackEmpty) {
  CDataFilterDialog dialog("Select Visible Wedges", "Wedges:", 10059);
  dialog.show();
  EXPECT_EQ(dialog.List()->count(), 0);
  Click(dialog, 1);
  EXPECT_EQ(dialog.GetFilterList().GetSize(), 0);
}

// The report's filter in the document's command, with the square example.
class InformationFilterCommands : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    // The filter is static and outlives each document, so it is emptied here whatever ran earlier
    // in the process.
    CTeskraDoc::GetInfoViewerFilter() = CInfoFilterList();
    document = std::make_unique<CTeskraDoc>(host);
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
  }
  void TearDown() override {
    // The filters are the process's: the next test starts from its own settings.
    CTeskraDoc::GetInfoViewerFilter() = CInfoFilterList();
    CEnt_Wedges::ResetDataFilters();
    DocumentTest::TearDown();
  }

  // The step runs within RunInfoViewerFilter, so capturing by reference is fine. The cast to a
  // reference throws if another kind of dialog is shown. The result is true after accept and false
  // after reject.
  bool RunInfoViewer(const std::function<void(CDataFilterDialog&)>& act) {
    runner.Then([&](QDialog& shown) { act(dynamic_cast<CDataFilterDialog&>(shown)); });
    return RunInfoViewerFilter(*document, nullptr);
  }

  // Compares the whole caption and gives the first match, or -1 when no line has it.
  static int LineOf(const CDataFilterDialog& dialog, const char* caption) {
    for (int i = 0; i < dialog.List()->count(); ++i)
      if (dialog.List()->item(i)->text() == caption) return i;
    return -1;
  }

  // 11 is the number of the section captioned "Wedge Information": clicking that line turns this
  // value to false in the tests below.
  static bool WedgeInformationShown() { return CTeskraDoc::GetInfoViewerFilter().IsShown(11); }

  CScriptedModalRunner runner;
  // The environment is built from the runner, so the runner is declared before it. Members are
  // destroyed in reverse order, so the document goes first and the runner last.
  CScopedDialogEnvironment environment{&host.prompts, runner.AsRunner()};
  std::unique_ptr<CTeskraDoc> document;
};

// Every click reaches the report at once; Cancel puts the sections back
// and writes nothing to the settings.
TEST_F(InformationFilterCommands, InfoViewerClicksApplyAtOnceAndCancelRestores) {
  // Read before the dialog opens, so that the click inside it has to raise the number.
  const int generation = document->GetInfoViewerGeneration();
  EXPECT_FALSE(RunInfoViewer([&](CDataFilterDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Infoviewer Information Filter");
    EXPECT_EQ(dialog.Prompt()->text(), "Select data to list:");
    EXPECT_TRUE(dialog.Button(CDataFilterDialog::kApplyId)->isVisible());
    ASSERT_EQ(dialog.List()->count(), 12);
    ClickLine(dialog, LineOf(dialog, "Wedge Information"));
    EXPECT_FALSE(WedgeInformationShown());
    EXPECT_GT(document->GetInfoViewerGeneration(), generation) << "the reports rebuild";
    // Lets the repaints the click has queued happen before the picture is taken.
    QCoreApplication::processEvents();
    GrabPicture(dialog, "infoviewer_filter.png");
    dialog.reject();
  }));
  EXPECT_TRUE(WedgeInformationShown());
  // Failing to open the key shows that no value was stored under it.
  CRegistryKey key(&store);
  EXPECT_FALSE(key.OpenKey(kInfoViewerFilterKey, false)) << "nothing written";
}

// OK keeps the choice and writes one "1" or "0" per caption.
TEST_F(InformationFilterCommands, InfoViewerOkWritesOneValuePerCaption) {
  EXPECT_TRUE(RunInfoViewer([&](CDataFilterDialog& dialog) {
    ClickLine(dialog, LineOf(dialog, "Wedge Information"));
    // Two lines are cleared, so the loop below meets both stored values: "0" for these two and "1"
    // for the others.
    ClickLine(dialog, LineOf(dialog, "Title"));
    dialog.accept();
  }));
  EXPECT_FALSE(WedgeInformationShown());
  CRegistryKey key(&store);
  ASSERT_TRUE(key.OpenKey(kInfoViewerFilterKey, false));
  const CInfoFilterList& list = CTeskraDoc::GetInfoViewerFilter();
  for (int i = 0; i < list.GetSize(); ++i) {
    SCOPED_TRACE(list[i].caption);
    const bool hidden = list[i].caption == "Wedge Information" || list[i].caption == "Title";
    // The fallback "missing" equals neither "0" nor "1", so a caption without a stored value fails
    // instead of passing as hidden or shown.
    EXPECT_EQ(key.ReadString(list[i].caption, "missing"), hidden ? "0" : "1");
  }
}

// The wedge filter applies each click; Cancel after Apply gives back the
// filter in force before the dialog.
TEST_F(InformationFilterCommands, WedgeFilterCancelRestoresTheFilterBefore) {
  CInfoFilterList before;
  CEnt_Wedges::GetWedgeDataFilter(before);
  ASSERT_GT(before.GetSize(), 1);
  runner.Then([&](QDialog& shown) {
    auto& dialog = dynamic_cast<CDataFilterDialog&>(shown);
    EXPECT_EQ(dialog.windowTitle(), "Wedge Information Filter");
    ClickLine(dialog, 1);
    // Read while the dialog is still open, which shows that the click alone changed the filter,
    // before Apply is clicked.
    CInfoFilterList now;
    CEnt_Wedges::GetWedgeDataFilter(now);
    EXPECT_NE(now[1].shown, before[1].shown) << "shown at once";
    Click(dialog, CDataFilterDialog::kApplyId);
    dialog.reject();
  });
  EXPECT_FALSE(EditWedgeInformationFilter(*document, nullptr));
  CInfoFilterList after;
  CEnt_Wedges::GetWedgeDataFilter(after);
  EXPECT_EQ(Shown(after), Shown(before));
}

// Select Visible Wedges: the ticked wedges are the ones the user-defined
// selection shows, from OK on.
TEST_F(InformationFilterCommands, SelectVisibleWedgesShowsTheTickedOnes) {
  CEnt_Wedges& wedges = *document->GetWedges();
  runner.Then([&](QDialog& shown) {
    auto& dialog = dynamic_cast<CDataFilterDialog&>(shown);
    EXPECT_EQ(dialog.windowTitle(), "Select Visible Wedges");
    EXPECT_EQ(dialog.Prompt()->text(), "Wedges:");
    ASSERT_EQ(dialog.List()->count(), 10);
    // Line and wedge slot share the same index, which the check after the dialog relies on. The
    // list puts a blank in front of the wedge's label.
    EXPECT_EQ(dialog.List()->item(7)->text().toStdString(), " " + wedges.GetWedgeListLabel(7));
    Click(dialog, CDataFilterDialog::kClearAllId);
    ClickLine(dialog, 7);
    dialog.accept();
  });
  // Read just before the command runs, so redraws from opening the document do not count.
  const int redraws = host.gl_redraws;
  EXPECT_TRUE(RunSelectVisibleWedges(*document, nullptr));
  for (int slot = 0; slot < 10; ++slot) {
    SCOPED_TRACE(slot);
    // The first check reads the stored selection, the second what is really visible, so the
    // selection has to be in force and not just recorded.
    EXPECT_EQ(wedges.GetCustomVisible(slot), slot == 7);
    EXPECT_EQ(wedges.IsVisible(slot), slot == 7);
  }
  EXPECT_GT(host.gl_redraws, redraws);
}

}  // namespace
