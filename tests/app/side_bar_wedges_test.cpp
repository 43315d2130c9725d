#include <gtest/gtest.h>
#include <algorithm>

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

#include "app/dock_form.h"
#include "dialogs/data_filter_dialog.h"
#include "document/scene/wedges_entity.h"
#include "document/side_bar_rtf.h"
#include "document/wedge_selection.h"
#include "foundation/lists/info_filter_list.h"
#include "foundation/settings/bolt_failure_modes.h"
#include "platform_qt/qt_colour.h"
#include "tests/app/every_wedge_item_shown.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/widgets/text_lines.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box_ex.h"
#include "widgets/multi_check_list_box.h"
#include "widgets/rich_text_ctrl.h"
#include "widgets/scripted_modal_runner.h"
#include "widgets/self_centring_trackbar.h"

namespace {

const QColor kGrey(224, 224, 224);

// A paragraph of the wedge information and the colour its text is drawn in.
struct Row {
  QString text;
  QColor colour;
};

std::vector<Row> RowsOf(const CRichTextCtrl& box) {
  std::vector<Row> rows;
  for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
    if (block.text().trimmed().isEmpty()) continue;
    rows.push_back({block.text(), block.begin().fragment().charFormat().foreground().color()});
  }
  return rows;
}

// The slot of a heading such as "Roof wedge [8]" (slot 7); -1 for any other row.
int SlotOfHeading(const QString& text) {
  const QRegularExpressionMatch match = QRegularExpression(R"(wedge \[(\d+)\]$)").match(text);
  return match.hasMatch() ? match.captured(1).toInt() - 1 : -1;
}

// How many pixels of the picture lie within a small distance of the colour.
int PixelsNear(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
              std::abs(pixel.blue() - colour.blue()) < 30) {
        ++count;
      }
    }
  }
  return count;
}

class SideBarWedgesTest : public testing::Test, public MainFrameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(opened);
    frame = OpenFrame(kView3DWedges);
    ASSERT_NE(frame, nullptr);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    form = main->GetDockForm();
    box = form->GetWedgeInformationBox();
    wedge_list = static_cast<CFlatComboBoxEx*>(form->GetControl(CDockForm::kWedgeVisibilityList));
    wedges = document->GetWedges();
  }

  // Each row in the colour of the wedge it belongs to, grey for a wedge not shown.
  void ExpectRowsInWedgeColours() {
    const std::vector<Row> rows = RowsOf(*box);
    ASSERT_FALSE(rows.empty());
    int slot = -1;
    for (const Row& row : rows) {
      SCOPED_TRACE(row.text.toStdString());
      if (SlotOfHeading(row.text) >= 0) slot = SlotOfHeading(row.text);
      ASSERT_GE(slot, 0);
      const QColor expected =
          wedges->IsVisible(slot) ? ToQColor(document->GetDisplayOptions().GetWedgeColour(slot)) : kGrey;
      EXPECT_EQ(row.colour, expected);
    }
  }

  void Drag(int from_x, int to_x) {
    CSelfCentringTrackbar* bar = form->GetTrackbar();
    const int y = bar->height() / 2;
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(from_x, y));
    QTest::mouseMove(bar, QPoint(to_x, y));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(to_x, y));
  }

  CUniversalFrame* frame = nullptr;
  CDockForm* form = nullptr;
  CRichTextCtrl* box = nullptr;
  CFlatComboBoxEx* wedge_list = nullptr;
  CEnt_Wedges* wedges = nullptr;
};

}  // namespace

// The box reads the side bar's RTF: the side-bar face "Tahoma", each wedge in
// its colour while it is shown, and once a single wedge is chosen in the
// list the others in grey 224, as the picture shows.
TEST_F(SideBarWedgesTest, EachWedgeIsListedInItsColourAndTheOthersInGrey) {
  const QTextCharFormat first = box->document()->begin().begin().fragment().charFormat();
  EXPECT_EQ(first.fontFamilies().toStringList().value(0), "Tahoma");
  EXPECT_EQ(first.fontPointSize(), 8.0);
  ExpectRowsInWedgeColours();
  EXPECT_EQ(RowsOf(*box).front().text, "Floor wedge [1]");

  wedge_list->setFocus();
  QTest::keyClick(wedge_list, Qt::Key_Home);
  ASSERT_EQ(wedges->GetWedgeSelection(), 0);
  ExpectRowsInWedgeColours();
  const std::vector<Row> rows = RowsOf(*box);
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const Row& row) { return row.colour == kGrey; }),
            static_cast<long>(rows.size()) - 3);

  form->grab().save("side_bar_3d_view.png");
  const QImage picture = box->grab().toImage();
  picture.save("side_bar_one_wedge_shown.png");
  // The floor wedge is wedge 1: red text on the white background of the 3D views.
  EXPECT_EQ(picture.pixelColor(picture.width() - 20, picture.height() - 20), QColor(Qt::white));
  EXPECT_GT(PixelsNear(picture, QColor(255, 0, 0)), 20);
  EXPECT_GT(PixelsNear(picture, kGrey), 50);
  EXPECT_EQ(PixelsNear(picture, QColor(0, 128, 0)), 0);
}

// The wedge list holds the ten slots (those not formed marked), then the six
// choices; "User Defined" shows "...", any other choice hides it. The
// swatches are made again only when a wedge colour changes.
TEST_F(SideBarWedgesTest, TheWedgeListOffersTheSlotsAndTheChoices) {
  ASSERT_EQ(wedge_list->count(), 16);
  for (int slot = 0; slot < CEnt_Wedges::kSlotCount; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(wedge_list->itemText(slot).toStdString(), wedges->GetWedgeListLabel(slot));
    const CWedgeDisplay* wedge = wedges->GetWedge(slot);
    EXPECT_EQ(wedge_list->IsItemDisabled(slot), wedge == nullptr || !wedge->IsFormed());
  }
  EXPECT_EQ(wedge_list->itemText(15), "User Defined");
  // In the open list a formed wedge's row has black text, one not formed only grey.
  wedge_list->showPopup();
  QAbstractItemView* rows = wedge_list->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(rows->window()));
  const QImage popup = rows->viewport()->grab().toImage();
  popup.save("side_bar_wedge_list.png");
  wedge_list->hidePopup();
  for (int slot = 0; slot < CEnt_Wedges::kSlotCount; ++slot) {
    SCOPED_TRACE(slot);
    // The text, right of the swatch and its black frame.
    const QRect row = rows->visualRect(wedge_list->model()->index(slot, 0)).adjusted(24, 0, 0, 0);
    EXPECT_EQ(PixelsNear(popup.copy(row), QColor(0, 0, 0)) > 0, !wedge_list->IsItemDisabled(slot));
  }
  EXPECT_EQ(wedge_list->currentData().toInt(), kWedgeSelectionPerimeter);
  QWidget* edit_list = form->GetControl(CDockForm::kEditVisibleWedges);
  EXPECT_FALSE(edit_list->isVisible());

  wedge_list->setFocus();
  QTest::keyClick(wedge_list, Qt::Key_End);
  EXPECT_EQ(wedges->GetWedgeSelection(), kWedgeSelectionUserDefined);
  EXPECT_TRUE(edit_list->isVisible());
  QTest::keyClick(wedge_list, Qt::Key_Up);
  EXPECT_EQ(wedges->GetWedgeSelection(), kWedgeSelectionBelowDesign);
  EXPECT_FALSE(edit_list->isVisible());

  // A refresh that changes nothing leaves the box, the list and the swatches alone.
  const qint64 swatch = wedge_list->GetImageList()->at(0).cacheKey();
  const int revision = box->document()->revision();
  QSignalSpy removed(wedge_list->model(), &QAbstractItemModel::rowsRemoved);
  form->Refresh();
  EXPECT_EQ(wedge_list->GetImageList()->at(0).cacheKey(), swatch);
  EXPECT_EQ(box->document()->revision(), revision);
  EXPECT_EQ(removed.count(), 0);
  document->GetDisplayOptions().m_wedge_colour[0] = 0x00FFFF;
  form->Refresh();
  EXPECT_NE(wedge_list->GetImageList()->at(0).cacheKey(), swatch);
  EXPECT_EQ(wedge_list->GetImageList()->at(0).pixmap(16, 15).toImage().pixelColor(8, 7), QColor(255, 255, 0));
}

// "Filter List ..." runs the document's wedge information filter and the box
// shows what it leaves (here a filter that drops the wedges not shown).
TEST_F(SideBarWedgesTest, FilterListRunsTheDocumentsFilterAndTheBoxFollows) {
  int runs = 0;
  registry.DocumentCommands().On(44137, [&](CTeskraDoc& filtered) {
    ++runs;
    filtered.GetDisplayOptions().m_grey_sidebar_text = 0;
  });
  wedge_list->setFocus();
  QTest::keyClick(wedge_list, Qt::Key_Home);
  const std::size_t rows = RowsOf(*box).size();
  QTest::mouseClick(form->GetControl(16091), Qt::LeftButton);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(RowsOf(*box).size(), 3u);
  EXPECT_GT(rows, 3u);
}

// The bolt list offers none, all, the bolts through wedges and each failure
// mode; a choice becomes the display options' bolt visibility and the 3D
// panes are drawn again at once.
TEST_F(SideBarWedgesTest, TheBoltListSetsTheBoltVisibility) {
  auto* bolts = static_cast<QComboBox*>(form->GetControl(CDockForm::kBoltVisibilityList));
  ASSERT_EQ(bolts->count(), 9);
  EXPECT_EQ(bolts->itemText(2), "Intersecting Wedges");
  EXPECT_EQ(bolts->itemText(3).toStdString(), "Failure mode:  " + BoltFailureModeName(2));
  EXPECT_EQ(bolts->currentData().toInt(), kBoltVisibilityIntersecting);
  // The caption the user reads beside the list, spelled out.
  const QList<QLabel*> labels = bolts->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  const auto caption = std::find_if(labels.begin(), labels.end(), [bolts](const QLabel* label) {
    return label->geometry().right() + 1 == bolts->x() && label->y() == bolts->y();
  });
  ASSERT_NE(caption, labels.end());
  EXPECT_EQ((*caption)->text(), "Bolt Visibility:");
  const int paints = counts.paints[kView3DWedges];
  bolts->setFocus();
  QTest::keyClick(bolts, Qt::Key_Home);
  EXPECT_EQ(document->GetDisplayOptions().GetBoltVisibility(), kBoltVisibilityNone);
  EXPECT_GT(counts.paints[kView3DWedges], paints);
  QTest::keyClick(bolts, Qt::Key_End);
  EXPECT_EQ(document->GetDisplayOptions().GetBoltVisibility(), 64);
}

// A drag to the right end moves every wedge 1.5 units further out; the thumb
// comes back to the middle and the next drag starts from there; the wheel
// moves nothing, and the reset puts the wedges back.
TEST_F(SideBarWedgesTest, TheTrackbarMovesTheWedgesAndReturnsToTheMiddle) {
  CSelfCentringTrackbar* bar = form->GetTrackbar();
  ASSERT_TRUE(bar->isVisible());
  ASSERT_EQ(bar->value(), CSelfCentringTrackbar::kMiddle);
  // Both reset buttons carry their pictures: dark blue strokes on the face.
  form->GetControl(16099)->parentWidget()->grab().save("side_bar_wedge_translation.png");
  for (int id : {CDockForm::kResetMovement, CDockForm::kResetRotation}) {
    EXPECT_GT(PixelsNear(form->GetControl(id)->grab().toImage(), QColor(0, 0, 160)), 3) << id;
  }
  const int middle = bar->width() / 2;
  Drag(middle, bar->width() + 40);
  EXPECT_DOUBLE_EQ(wedges->GetWedgeMovement(kSelectAllWedges), 1.5);
  EXPECT_DOUBLE_EQ(wedges->GetWedgeMovement(7), 1.5);
  EXPECT_EQ(bar->value(), CSelfCentringTrackbar::kMiddle);
  EXPECT_EQ(bar->GetStartValue(), 0.0);

  Drag(middle, bar->width() + 40);
  EXPECT_DOUBLE_EQ(wedges->GetWedgeMovement(kSelectAllWedges), 3.0);

  QWheelEvent wheel(QPointF(middle, 5), bar->mapToGlobal(QPointF(middle, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(bar, &wheel);
  EXPECT_EQ(bar->value(), CSelfCentringTrackbar::kMiddle);
  EXPECT_DOUBLE_EQ(wedges->GetWedgeMovement(kSelectAllWedges), 3.0);

  QTest::mouseClick(form->GetControl(CDockForm::kResetMovement), Qt::LeftButton);
  EXPECT_EQ(wedges->GetWedgeMovement(kSelectAllWedges), 0.0);
}

// Copy with nothing selected copies the whole text and leaves nothing
// selected; "Include un-selected items" in the box's menu drops the grey
// rows and brings them back.
TEST_F(SideBarWedgesTest, CopyTakesEverythingAndTheGreyRowsCanBeLeftOut) {
  QGuiApplication::clipboard()->clear();
  form->OnWedgeInformationCommand(57634);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), box->GetPlainText());
  EXPECT_FALSE(box->textCursor().hasSelection());
  // Ctrl+C in the box copies the same; with a selection, only the selection.
  QGuiApplication::clipboard()->clear();
  box->setFocus();
  QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), box->GetPlainText());
  QTextCursor first_line = box->textCursor();
  first_line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  box->setTextCursor(first_line);
  QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Floor wedge [1]");

  wedges->SetWedgeSelection(0);
  form->Refresh();
  const std::size_t all_rows = RowsOf(*box).size();
  // The box's context menu, chosen from as a user would.
  const auto choose_from_menu = [&](const QString& item) {
    QStringList offered;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      QAction* chosen = nullptr;
      for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) offered << action->text();
        if (action->text() == item) chosen = action;
      }
      if (chosen == nullptr) {
        menu->close();
        return;
      }
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    });
    const QPoint at = box->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(box->viewport(), &event);
    return offered;
  };
  EXPECT_EQ(choose_from_menu("Include un-selected items"), (QStringList{"&Copy", "Include un-selected items"}));
  EXPECT_EQ(RowsOf(*box).size(), 3u);
  choose_from_menu("Include un-selected items");
  EXPECT_EQ(RowsOf(*box).size(), all_rows);
}

// With the user-defined selection, "..." lists the ten wedges; the wedges
// ticked there are the ones shown after OK, and the box lists the others
// in grey.
TEST_F(SideBarWedgesTest, EditVisibleWedgesShowsTheTickedWedges) {
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment(&prompts, runner.AsRunner());
  constexpr int kRoofWedge = 7;
  wedge_list->setFocus();
  QTest::keyClick(wedge_list, Qt::Key_End);
  ASSERT_EQ(wedges->GetWedgeSelection(), kWedgeSelectionUserDefined);
  runner.Then([&](QDialog& shown) {
    auto& dialog = dynamic_cast<CDataFilterDialog&>(shown);
    ASSERT_EQ(dialog.List()->count(), CEnt_Wedges::kSlotCount);
    QTest::mouseClick(dialog.Button(CDataFilterDialog::kClearAllId), Qt::LeftButton);
    CMultiCheckListBox* list = dialog.List();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CheckBoxRect(kRoofWedge).center());
    dialog.accept();
  });
  QTest::mouseClick(form->GetControl(CDockForm::kEditVisibleWedges), Qt::LeftButton);
  EXPECT_EQ(runner.titles(), QStringList{"Select Visible Wedges"});
  for (int slot = 0; slot < CEnt_Wedges::kSlotCount; ++slot) EXPECT_EQ(wedges->IsVisible(slot), slot == kRoofWedge);
  ExpectRowsInWedgeColours();
}

// With every item of the wedge information shown, a narrow side bar wraps the
// rows between values, never inside one: Qt breaks " 2) 4.000000 m" after the
// point, which put "2) 4." on one line and "000000 m" on the next, and at any
// blank, which parted a number from its unit and an item number from its
// value. Copy still gives the text the side bar writes, with none of the
// invisible joiners and non-breaking blanks that keep the values whole.
TEST_F(SideBarWedgesTest, ANarrowBoxWrapsBetweenValuesNotInsideOne) {
  const EveryWedgeItemShown every_item;
  document->UpdateAllViewsAndSideBar();
  CRichTextCtrl written;
  written.SetText(MakeWedgeInformationRtf(*document, kView3DWedges, kWedgeSelectionNone) + "\n\\par }");
  ASSERT_FALSE(BreaksInsideWords(written.toPlainText()).empty()) << "the text no longer shows the fault";
  ASSERT_EQ(box->GetPlainText(), written.toPlainText());

  QWidget* shown_box = form->GetControl(16029);
  ASSERT_EQ(shown_box, box);
  for (const int width : {260, 200, 160}) {
    SCOPED_TRACE(width);
    shown_box->setFixedWidth(width);
    QCoreApplication::processEvents();
    ASSERT_EQ(shown_box->width(), width);
    int lines = 0;
    int blocks = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next(), ++blocks) {
      box->document()->documentLayout()->blockBoundingRect(block);
      lines += block.layout()->lineCount();
    }
    EXPECT_GT(lines, blocks) << "the box is wide enough to wrap nothing";
    const std::vector<QString> cuts = LineEndsInsideValues(*box->document());
    EXPECT_TRUE(cuts.empty()) << cuts.size() << " values cut, the first: " << cuts.front().toStdString();
  }
  GrabPicture(*shown_box, "side_bar_wedge_information_160.png");

  QGuiApplication::clipboard()->clear();
  form->OnWedgeInformationCommand(57634);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), written.toPlainText());
  EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->html().contains(QChar(0x2060)));
}
