/*
 * Checks the dialog that defines one equation, the dialog that edits the list of equations, and
 * the command that stores the list and scans again. Steps are queued before the dialog they act on
 * opens: Then or ThenDefine first, then the click or RunModal that opens it, and a nested dialog's
 * step is queued from inside the outer one's. What a step sees goes into locals captured by
 * reference or is checked on the spot. UserDataCommandTest starts each of its tests with two
 * stored equations and a finished scan, so the command has results to work on.
 */
#include <string>
#include <vector>

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>

#include "dialogs/user_data_command.h"
#include "dialogs/user_data_dialog.h"
#include "dialogs/user_data_equation_dialog.h"
#include "document/optimization_data.h"
#include "document/registry_paths.h"
#include "document/user_data_equations.h"
#include "foundation/expression/expression_parser.h"
#include "foundation/expression/quantity_source.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/dialogs/settings_dialog_fixture.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"
#include "widgets/flat_button.h"
#include "widgets/grid_ctrl.h"

namespace {

using EquationDialog = CUserDataEquationDialog;

// Stands in for the quantities of a scan where a dialog is tested alone. Equations typed there can
// use these two names and the parser's built-ins.
CNameValueList Variables() {
  CNameValueList variables;
  variables.Add({"fos", "Minimum Factor of Safety"});
  variables.Add({"t", "Trend"});
  return variables;
}

CNameValueList List(const std::vector<std::pair<std::string, std::string>>& pairs) {
  CNameValueList list;
  for (const auto& [name, value] : pairs) list.Add({name, value});
  return list;
}

// Copies the entries in list order into a type EXPECT_EQ can compare, so a wrong order fails just
// like a wrong entry.
std::vector<std::pair<std::string, std::string>> Pairs(const CNameValueList& list) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int k = 0; k < list.GetSize(); ++k) pairs.emplace_back(list[k].name, list[k].value);
  return pairs;
}

// Row order is kept, so a comparison also pins the place of each entry.
QStringList ListTexts(const QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

// Types over the equation's whole text.
void TypeEquation(QPlainTextEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  // The old text is deleted by key because an empty new text has no characters that could replace
  // the selection.
  QTest::keyClick(edit, Qt::Key_Delete);
  TypeCharacters(edit, text);
}

class UserDataTest : public SettingsDialogTest {
 protected:
  // Holds the messages of the whole test so far; a check on one action has to look at the last one
  // or skip those already seen.
  std::vector<std::string> Messages() const { return host.prompts.MessageTexts(); }

  // The next equation dialog gets the name and the equation and OK.
  void ThenDefine(const char* name, const char* equation) {
    // The step runs later, when the dialog opens, and keeps only the two pointers, so the texts
    // must still exist then. String literals do.
    Then<EquationDialog>([name, equation](EquationDialog& dialog) {
      TypeInto(dialog.NameEdit(), name);
      TypeEquation(dialog.EquationEdit(), equation);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
  }
};

// One definition typed by the user, the equations already named, and what
// OK must answer: the one message in the order of the checks, the control
// that takes the focus and the text selected in the equation.
struct DefinitionCase {
  const char* name;
  std::string typed_name;
  std::string equation;
  // Names the dialog must refuse, compared without regard to capitals: "RATIO" clashes with
  // "ratio".
  std::vector<std::string> in_use;
  std::string message;  // empty: accepted
  // Compared only when true; false leaves the focus unchecked.
  bool focus_on_equation;
  // An empty text likewise means that the selection is not compared.
  QString selected;
};

// The length is that of head plus count times that of part; a count of 0 gives head alone.
std::string Repeated(const char* head, const char* part, int count) {
  std::string text = head;
  for (int k = 0; k < count; ++k) text += part;
  return text;
}

TEST_F(UserDataTest, TheEquationDialogRefusesInTheOrderOfItsChecks) {
  // "11" and 126 times "+1": 2 + 252 = 254 bytes, the most the settings
  // hold; one more digit in front makes 255.
  const std::string longest = Repeated("11", "+1", 126);
  // Still a sum the parser could read, 111+1+1 and so on, so its length is the only reason to
  // refuse it.
  const std::string too_long = Repeated("111", "+1", 126);
  // Guards the sum above: with another length the last two cases would no longer sit on either
  // side of the limit.
  ASSERT_EQ(longest.size(), 254u);
  // The first rows fix the order of the checks. With nothing given, the missing name is told, not
  // the missing equation; with a used name and no equation, the missing equation is told, not the
  // clash.
  const std::vector<DefinitionCase> cases = {
      {"nothing given", "", "", {}, EquationDialog::kNoName, false, ""},
      {"a used name without an equation", "Ratio", "", {"Ratio"}, EquationDialog::kNoEquation, true, ""},
      {"a used name", "Ratio", "fos*2", {"Other", "Ratio"}, EquationDialog::kNameInUse, false, ""},
      {"a used name in other letters", "RATIO", "fos*2", {"ratio"}, EquationDialog::kNameInUse, false, ""},
      {"a new name", "Ratio 2", "fos*2 + T", {"Ratio"}, "", false, ""},
      // The parser names the unknown word; the dialog selects it.
      {"an unknown word", "Ratio", "fos * foo(1)", {}, "foo is an unrecognized expression", true, "foo"},
      // The range is in bytes of UTF-8: "é" is two bytes but one character.
      {"a letter the parser cannot read", "Ratio", "2 + \xC3\xA9", {}, "\xC3\xA9 is an unrecognized character", true,
       QString::fromUtf8("\xC3\xA9")},
      {"two numbers", "Ratio", "3 4", {}, "Cannot have 3 followed by 4", true, "3 "},
      {"the longest equation stored", "Long", longest, {}, "", false, ""},
      // What does not fit is selected: the last byte.
      {"one byte too long", "Long", too_long, {}, EquationDialog::kTooLong, true, "1"},
  };
  for (const DefinitionCase& row : cases) {
    SCOPED_TRACE(row.name);
    // Messages pile up over the rows, so the count before this row marks where its own begin.
    const std::size_t seen = Messages().size();
    bool stayed_open = false;
    QWidget* focus = nullptr;
    QString selected;
    Then<EquationDialog>([&](EquationDialog& dialog) {
      TypeInto(dialog.NameEdit(), row.typed_name.c_str());
      TypeEquation(dialog.EquationEdit(), QString::fromStdString(row.equation));
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      // Visibility, focus and selection are read right after the click, while a refused dialog is
      // still open. After RunModal returns it is too late.
      stayed_open = dialog.isVisible();
      focus = QApplication::focusWidget();
      selected = dialog.EquationEdit()->textCursor().selectedText();
      if (stayed_open) {
        EXPECT_EQ(dialog.NameEdit()->text().toStdString(), row.typed_name) << "the user's text stays";
        EXPECT_EQ(dialog.EquationEdit()->toPlainText().toStdString(), row.equation);
      }
    });
    EquationDialog dialog(row.in_use, Variables());
    const int result = RunModal(dialog);
    const std::vector<std::string> all = Messages();
    const std::vector<std::string> told(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
    if (row.message.empty()) {
      EXPECT_EQ(result, QDialog::Accepted);
      EXPECT_TRUE(told.empty());
      // Name and equation come back as typed: "fos*2 + T" keeps its capital T although the
      // variable is listed as "t".
      EXPECT_EQ(dialog.GetName(), row.typed_name);
      EXPECT_EQ(dialog.GetEquation(), row.equation);
      continue;
    }
    EXPECT_TRUE(stayed_open);
    EXPECT_EQ(told, std::vector<std::string>{row.message});
    if (row.focus_on_equation) {
      EXPECT_EQ(focus, dialog.EquationEdit());
    }
    if (!row.selected.isEmpty()) {
      EXPECT_EQ(selected, row.selected);
    }
  }
}

// The tabs list what an equation may use: the variables with their
// meanings, and every built-in of the parser (functions, then operators).
TEST_F(UserDataTest, TheEquationDialogListsVariablesAndBuiltins) {
  Then<EquationDialog>([](EquationDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Define User Data Equation");
    CGridCtrl* variables = dialog.VariablesGrid();
    EXPECT_EQ(variables->GetItemText(0, 1), "Variable");
    EXPECT_EQ(variables->GetItemText(0, 2), "Definition");
    // Row 0 holds the headings, so two variables make three rows.
    ASSERT_EQ(variables->GetRowCount(), 3);
    EXPECT_EQ(variables->GetItemText(1, 1), "fos");
    EXPECT_EQ(variables->GetItemText(1, 2), "Minimum Factor of Safety");
    EXPECT_EQ(variables->GetItemText(2, 1), "t");
    EXPECT_TRUE(variables->isVisible());
    EXPECT_FALSE(dialog.FunctionsGrid()->isVisible());

    // The two grids share the place under the tabs: choosing one tab hides the other's grid.
    ClickTab(dialog.Tabs(), 1);
    EXPECT_EQ(dialog.Tabs()->tabText(1), "Functions / Operators");
    EXPECT_FALSE(variables->isVisible());
    CGridCtrl* functions = dialog.FunctionsGrid();
    ASSERT_TRUE(functions->isVisible());
    EXPECT_EQ(functions->GetItemText(0, 1), "Function");
    // A parser of the test's own supplies the expected rows, so a built-in added to the parser
    // must turn up in the dialog without a change here.
    CExpressionParser parser;
    ASSERT_EQ(functions->GetRowCount(), parser.GetBuiltinCount() + 1);
    int doubled = 0;
    for (int index = 0; index < parser.GetBuiltinCount(); ++index) {
      std::string name;
      std::string help;
      parser.GetBuiltin(index, name, help);
      // Built-in number index stands one row lower, below the headings.
      const QString shown = functions->GetItemText(index + 1, 1);
      if (name == "&") {
        EXPECT_EQ(shown, "&&");
        ++doubled;
      } else {
        EXPECT_EQ(shown.toStdString(), name);
      }
      EXPECT_EQ(functions->GetItemText(index + 1, 2).toStdString(), help);
    }
    // Shows that the parser does have one "&" and that the doubled form was really compared.
    EXPECT_EQ(doubled, 1);
    dialog.grab().save("user_data_equation_functions.png");
    ClickTab(dialog.Tabs(), 0);
    EXPECT_TRUE(variables->isVisible());
  });
  EquationDialog dialog({}, Variables());
  RunModal(dialog);
}

// An empty list leaves nothing to edit; New adds and selects; Edit keeps
// the place, refuses another entry's name and allows its own; Delete
// selects the entry that moves up, or the new last one.
TEST_F(UserDataTest, TheListIsEditedInTheDialogsCopy) {
  Then<CUserDataDialog>([this](CUserDataDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "User Data");
    // The casts give the list a single element type; buttons, list and groups are different
    // classes.
    for (QWidget* off : {static_cast<QWidget*>(dialog.EditButton()), static_cast<QWidget*>(dialog.DeleteButton()),
                         static_cast<QWidget*>(dialog.List()), static_cast<QWidget*>(dialog.ListGroup()),
                         static_cast<QWidget*>(dialog.EquationGroup())}) {
      EXPECT_FALSE(off->isEnabled());
    }
    EXPECT_TRUE(dialog.EquationDisplay()->toPlainText().isEmpty());
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "Enter does nothing on an empty list";

    ThenDefine("Twice", "fos*2");
    // The click returns only after the nested dialog has closed, so the list can be checked right
    // after the last one.
    QTest::mouseClick(dialog.NewButton(), Qt::LeftButton);
    ThenDefine("Trend", "t");
    QTest::mouseClick(dialog.NewButton(), Qt::LeftButton);
    ThenDefine("Third", "fos + t");
    QTest::mouseClick(dialog.NewButton(), Qt::LeftButton);
    EXPECT_EQ(ListTexts(dialog.List()), (QStringList{"Twice", "Trend", "Third"}));
    EXPECT_EQ(dialog.List()->currentRow(), 2);
    EXPECT_EQ(dialog.EquationDisplay()->toPlainText(), "fos + t");
    EXPECT_TRUE(dialog.EditButton()->isEnabled());
    dialog.grab().save("user_data.png");

    // Renaming the first to the second's name is refused; its own name, in
    // other letters, is kept.
    dialog.List()->setCurrentRow(0);
    EXPECT_EQ(dialog.EquationDisplay()->toPlainText(), "fos*2");
    // One step covers both tries, because a refusal leaves the dialog open. "TREND" clashes with
    // the second entry. "TWICE" differs from the entry's own name only in capitals, and that name
    // does not count as taken while its entry is edited.
    Then<EquationDialog>([](EquationDialog& equation) {
      EXPECT_EQ(equation.NameEdit()->text(), "Twice");
      EXPECT_EQ(equation.EquationEdit()->toPlainText(), "fos*2");
      TypeInto(equation.NameEdit(), "TREND");
      QTest::mouseClick(equation.OkButton(), Qt::LeftButton);
      EXPECT_TRUE(equation.isVisible());
      TypeInto(equation.NameEdit(), "TWICE");
      TypeEquation(equation.EquationEdit(), "fos*3");
      QTest::mouseClick(equation.OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(dialog.EditButton(), Qt::LeftButton);
    EXPECT_EQ(Messages().back(), EquationDialog::kNameInUse);
    EXPECT_EQ(ListTexts(dialog.List()), (QStringList{"TWICE", "Trend", "Third"}));
    EXPECT_EQ(dialog.List()->currentRow(), 0);
    EXPECT_EQ(dialog.EquationDisplay()->toPlainText(), "fos*3");

    // Row 2 is the last, so nothing moves up and the selection falls back to row 1, "Trend".
    dialog.List()->setCurrentRow(2);
    QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(ListTexts(dialog.List()), (QStringList{"TWICE", "Trend"}));
    EXPECT_EQ(dialog.List()->currentRow(), 1) << "the new last entry";
    EXPECT_EQ(dialog.EquationDisplay()->toPlainText(), "t");
    // With "TWICE" gone from row 0, "Trend" moves up into it; the row number stays the same and
    // only the equation shown tells them apart.
    dialog.List()->setCurrentRow(0);
    QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.List()->currentRow(), 0) << "the entry that moved up";
    EXPECT_EQ(dialog.EquationDisplay()->toPlainText(), "t");
    // Takes the only entry left, which must bring back the disabled state of an empty list.
    QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.EditButton()->isEnabled());
    EXPECT_TRUE(dialog.EquationDisplay()->toPlainText().isEmpty());

    // Adding to the emptied list has to switch the controls on again.
    ThenDefine("Last", "t/2");
    QTest::mouseClick(dialog.NewButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.EditButton()->isEnabled());
    EXPECT_EQ(dialog.List()->currentRow(), 0);
    // Enter, which did nothing on the empty list, now closes the dialog.
    QTest::keyClick(dialog.List(), Qt::Key_Return);
  });
  CUserDataDialog dialog;
  dialog.SetVariables(Variables());
  dialog.SetEquations({});
  ASSERT_EQ(RunModal(dialog), QDialog::Accepted) << "Enter ends the dialog like OK";
  // Filled beforehand to show that GetEquations replaces what the list holds: neither "stale" nor
  // "more" may survive.
  CNameValueList result = List({{"stale", "1"}, {"more", "2"}});
  dialog.GetEquations(result);
  EXPECT_EQ(Pairs(result), (std::vector<std::pair<std::string, std::string>>{{"Last", "t/2"}}));
  // Catches a nested dialog that never opened, whose checks would otherwise be skipped unnoticed.
  EXPECT_TRUE(runner.AllStepsUsed());
}

// The square example scanned over trend 0, 180, 360 and plunge 0, 90. The
// user replaces the stored equations; after OK the settings hold exactly
// the new list and the rescan offers it as quantity 8218, evaluated per
// cell: "t + 1" at trend sample i is 1, 181 and 361.
class UserDataCommandTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    document->SetScanThreadCount(2);
    COptimizationSettings& settings = document->GetContent().optimization;
    // Three trend samples over 360 degrees lie 180 apart; with two plunge samples the scan has
    // only 3 x 2 = 6 orientations to run.
    settings.SetNumTrend(3);
    settings.SetNumPlunge(2);
    // Stored before the scan, because the scan picks up the stored equations: "Old" is later found
    // among its results. A failed ASSERT here keeps the test body from running.
    ASSERT_TRUE(StoreUserDataEquations(List({{"Old", "fos"}, {"Gone", "wv"}})));
    ASSERT_TRUE(document->RunOrientationScan());
  }

  // Deletes both stored equations and defines "Next" as "t + 1".
  void ThenReplaceAll(int close) {
    Then<CUserDataDialog>([this, close](CUserDataDialog& dialog) {
      EXPECT_EQ(ListTexts(dialog.List()), (QStringList{"Old", "Gone"}));
      // Two clicks with no selecting in between are enough: after the first, the remaining entry
      // is selected and the second deletes it.
      QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
      QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
      ThenDefine("Next", "t + 1");
      QTest::mouseClick(dialog.NewButton(), Qt::LeftButton);
      // 1 presses OK and other values Cancel. The step keeps its own copy of close, since it runs
      // after this method has returned.
      QTest::mouseClick(close == 1 ? dialog.OkButton() : dialog.CancelButton(), Qt::LeftButton);
    });
  }
};

TEST_F(UserDataCommandTest, OkStoresExactlyTheListAndTheRescanOffersIt) {
  const COptimizationData* before = document->GetOptimizationData();
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->GetDataSet(before->FindDataSet(kFirstEquationQuantityCode))->GetName(true), "Old");

  ThenReplaceAll(2);
  EXPECT_FALSE(RunUserData(*document, nullptr));
  EXPECT_EQ(Pairs(LoadUserDataEquations()),
            (std::vector<std::pair<std::string, std::string>>{{"Old", "fos"}, {"Gone", "wv"}}))
      << "Cancel changes nothing";
  // The same pointer as before shows that Cancel started no scan that would have replaced the
  // results.
  EXPECT_EQ(document->GetOptimizationData(), before);

  ThenReplaceAll(1);
  EXPECT_TRUE(RunUserData(*document, nullptr));
  EXPECT_EQ(Pairs(LoadUserDataEquations()), (std::vector<std::pair<std::string, std::string>>{{"Next", "t + 1"}}));
  // Fetched again, because the rescan has replaced the results that the earlier pointer belongs
  // to.
  const COptimizationData* data = document->GetOptimizationData();
  ASSERT_NE(data, nullptr);
  // A single equation takes the first code alone, so the next code finds no data set, which is -1.
  EXPECT_EQ(data->FindDataSet(kFirstEquationQuantityCode + 1), -1);
  const COptimizationDataSet* next = data->GetDataSet(data->FindDataSet(kFirstEquationQuantityCode));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->GetName(true), "Next");
  for (int i = 0; i < 3; ++i) {
    // The equation uses the trend only, so both plunge samples j must give the same value.
    for (int j = 0; j < 2; ++j) EXPECT_DOUBLE_EQ(data->GetQuantityValue(kFirstEquationQuantityCode, i, j), 1 + 180.0 * i);
  }
}

// A settings store that refuses the list says so; the stored list and the
// scan stay as they were.
TEST_F(UserDataCommandTest, AStoreThatFailsSaysSo) {
  // SetUp has already run a scan, so the count is compared with this one and not with 0.
  const int scans = host.progress_ends;
  // Set only now, since SetUp had to store its two equations first.
  store.SetFailWrites(true);
  ThenReplaceAll(1);
  EXPECT_FALSE(RunUserData(*document, nullptr));
  // Switched back before the ASSERT below, which could leave the test early.
  store.SetFailWrites(false);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), kUserDataNotStored);
  EXPECT_EQ(host.progress_ends, scans);
  EXPECT_EQ(LoadUserDataEquations().GetSize(), 2);
}

// The command is offered once the document holds study results, whose
// quantities are what an equation may use; the variables are those
// quantities by variable name, the equations not among them.
TEST_F(UserDataCommandTest, TheCommandNeedsStudyResultsAndHandsOverTheirVariables) {
  CAppRegistry registry;
  RegisterUserDataCommand(registry);
  CCmdUi offered(kIdUserData);
  ASSERT_TRUE(registry.DocumentCommands().Update(*document, offered));
  EXPECT_TRUE(offered.IsEnabled());

  Then<CUserDataDialog>([this](CUserDataDialog& dialog) {
    // Queued inside the outer step, ready for the dialog that the New button opens.
    Then<EquationDialog>([](EquationDialog& equation) {
      CGridCtrl* grid = equation.VariablesGrid();
      QStringList names;
      // Starts at 1 to pass over the headings.
      for (int row = 1; row < grid->GetRowCount(); ++row) names << grid->GetItemText(row, 1);
      EXPECT_TRUE(names.contains("fos"));
      EXPECT_TRUE(names.contains("t"));
      EXPECT_FALSE(names.contains("Old")) << "an equation is no variable";
    });
    QTest::mouseClick(dialog.NewButton(), Qt::LeftButton);
  });
  // True although no step presses OK: the answer does not depend on the list being accepted.
  EXPECT_TRUE(registry.DocumentCommands().Execute(*document, kIdUserData));
  EXPECT_EQ(runner.titles(), (QStringList{"User Data", "Define User Data Equation"}));

  // Takes away the results while the document itself stays, so the missing results alone must
  // disable the command.
  document->DiscardOrientationScan();
  CCmdUi without(kIdUserData);
  registry.DocumentCommands().Update(*document, without);
  EXPECT_FALSE(without.IsEnabled());
  // Called directly, past the disabled menu entry: the command checks for results itself and opens
  // nothing, so the count of titles stays at 2.
  EXPECT_FALSE(RunUserData(*document, nullptr));
  EXPECT_EQ(runner.titles().size(), 2) << "no dialog without results";
}

}  // namespace
