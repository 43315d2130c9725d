// Combo boxes and list rows used to cut their texts ("Enhanced MetaF"): a
// box filled after its dialog was laid out kept the width of an empty box,
// a box placed by hand kept its width whatever its items, and neither the
// box nor a cut list row offered the whole text. Widths come from the
// fonts' own metrics, so the tests hold whatever fonts are installed.

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "tests/widgets/active_window.h"
#include "tests/widgets/hover_tip.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_combo_box_ex.h"
#include "widgets/tips_dialog.h"
#include "widgets/whole_text.h"
#include "widgets/whole_text_guard.h"

namespace {

const QString kLongChoice = "Constant Size (no scaling)";

class WholeTextGuardTest : public ::testing::Test {
 protected:
  void SetUp() override { CWholeTextGuard::Install(); }
  void TearDown() override { QToolTip::hideText(); }

  static void Show(QWidget& window) {
    ASSERT_TRUE(MakeActive(window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
};

// A dialog fills its lists as it first shows, after its layout gave each
// box the width of an empty one.
TEST_F(WholeTextGuardTest, ABoxFilledAsItsDialogShowsIsAsWideAsItsLongestItem) {
  QDialog dialog;
  auto* combo = new QComboBox(&dialog);
  auto* form = new QFormLayout(&dialog);
  form->addRow("Chart Copy Format:", combo);
  Show(dialog);
  for (const char* text : {"Bitmap", "MetaFile", "Enhanced MetaFile"}) combo->addItem(text);
  combo->setCurrentIndex(2);
  QApplication::processEvents();
  EXPECT_GE(ComboTextRoom(*combo), combo->fontMetrics().horizontalAdvance("Enhanced MetaFile"));
  EXPECT_FALSE(IsComboTextCut(*combo));
  EXPECT_EQ(HoverTip(*combo, {10, combo->height() / 2}), "") << "a whole text needs no tip";
  GrabPicture(dialog, "whole_text_dialog_combo.png");
}

// A box placed by hand (the side bar's panels) grows to the right up to the
// next control, never over it; what still does not fit shows as its tip.
TEST_F(WholeTextGuardTest, ABoxPlacedByHandGrowsUpToTheNextControlAndTipsTheRest) {
  struct Case {
    const char* name;
    int neighbour_left;  // where the control right of the box starts
    bool fits;
  };
  QWidget probe;
  CCJFlatComboBox measure(&probe);
  measure.addItem(kLongChoice);
  measure.resize(60, 22);
  const int needed = ComboWidthForLongestItem(measure);
  const Case cases[] = {
      {"room enough", needed + 40, true},
      {"the next control too close", needed / 2 + 20, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    QWidget panel;
    panel.resize(needed + 100, 40);
    auto* combo = new CCJFlatComboBox(&panel);
    combo->setGeometry(4, 8, needed / 2, 22);
    auto* button = new QPushButton("...", &panel);
    button->setGeometry(row.neighbour_left, 8, 30, 22);
    combo->addItem("Factor of Safety");
    combo->addItem(kLongChoice);
    combo->setCurrentIndex(1);
    Show(panel);
    QApplication::processEvents();
    EXPECT_LE(combo->geometry().right(), button->geometry().left() - 1) << "over the next control";
    EXPECT_EQ(IsComboTextCut(*combo), !row.fits) << combo->width() << " of " << needed << " px";
    EXPECT_EQ(HoverTip(*combo, {10, 11}), row.fits ? QString() : kLongChoice);
  }
}

// A box whose width is capped cannot grow: it shows its whole text as its
// tip, unless its dialog keeps a tip of its own for it.
TEST_F(WholeTextGuardTest, ACappedBoxTipsItsTextUnlessItsDialogHasATipForIt) {
  CTipsDialog dialog;
  auto* plain = new QComboBox(&dialog);
  auto* tipped = new QComboBox(&dialog);
  auto* layout = new QVBoxLayout(&dialog);
  for (QComboBox* box : {plain, tipped}) {
    box->addItem(kLongChoice);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(kLongChoice) / 2);
    layout->addWidget(box);
  }
  Show(dialog);
  dialog.ToolTips().AddToolForWindow(tipped, "Size of each bubble");
  ASSERT_TRUE(IsComboTextCut(*plain));
  ASSERT_TRUE(IsComboTextCut(*tipped));
  EXPECT_EQ(HoverTip(*plain, {10, plain->height() / 2}), kLongChoice);
  EXPECT_EQ(HoverTip(*tipped, {10, tipped->height() / 2}), "Size of each bubble");
}

// However narrow the box, its drop-down list, opened by a click, shows every
// item whole (the flat boxes' image indent included), and no wider than the
// box or its longest item need.
TEST_F(WholeTextGuardTest, TheDropDownListIsAsWideAsItsLongestItem) {
  const QList<QIcon> images{SolidIcon(Qt::red), SolidIcon(Qt::blue)};
  struct Case {
    const char* name;
    bool flat_with_images;
  };
  for (const Case& row : {Case{"plain box", false}, Case{"flat box with images", true}}) {
    SCOPED_TRACE(row.name);
    QWidget panel;
    panel.resize(400, 300);
    QComboBox* combo = new QComboBox(&panel);
    int indent = 0;
    if (row.flat_with_images) {
      auto* flat = new CFlatComboBoxEx(&panel);
      flat->SetImageList(&images, true);
      indent = flat->ItemTextIndent();
      delete combo;
      combo = flat;
    }
    combo->addItem("All");
    combo->addItem(kLongChoice);
    auto* neighbour = new QPushButton("Edit", &panel);
    combo->setGeometry(4, 4, 70, 22);
    neighbour->setGeometry(76, 4, 40, 22);
    Show(panel);
    QTest::mouseClick(combo, Qt::LeftButton, {}, {20, 11});
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }, 2000));
    const int text = combo->fontMetrics().horizontalAdvance(kLongChoice);
    const QRect longest = list->visualRect(combo->model()->index(1, 0));
    EXPECT_GE(longest.width(), indent + text);
    EXPECT_LE(list->window()->width(), indent + text + 80) << "far wider than its items";
    SavePicture(list->window()->grab().toImage(),
                row.flat_with_images ? "whole_text_flat_drop_down.png" : "whole_text_drop_down.png");
    combo->hidePopup();
  }
}

// A list row whose cell is narrower than its text shows the whole text when
// the mouse rests on it; a row that fits, or one with a tip of its own,
// keeps its own.
TEST_F(WholeTextGuardTest, ACutListRowShowsItsWholeTextAsItsTip) {
  QTreeWidget list;
  list.setRootIsDecorated(false);
  list.setHeaderLabels({"Combination", "Value"});
  const QString long_text = "Press Compute Combinations, then define criteria using the drop-lists";
  new QTreeWidgetItem(&list, QStringList{long_text, "1.2"});
  new QTreeWidgetItem(&list, QStringList{"Joints 1, 2, 4", "1.5"});
  auto* own = new QTreeWidgetItem(&list, QStringList{long_text, "0.9"});
  own->setToolTip(0, "Its own tip");
  list.resize(400, 200);
  list.setColumnWidth(0, list.fontMetrics().horizontalAdvance("Joints 1, 2, 4") + 40);
  Show(list);

  struct Case {
    int row;
    bool cut;
    QString tip;
  };
  const Case cases[] = {{0, true, long_text}, {1, false, ""}, {2, true, "Its own tip"}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.row);
    const QModelIndex cell = list.model()->index(row.row, 0);
    EXPECT_EQ(IsCellTextCut(list, cell), row.cut);
    EXPECT_EQ(HoverTip(*list.viewport(), list.visualRect(cell).center()), row.tip);
  }
}

}  // namespace
