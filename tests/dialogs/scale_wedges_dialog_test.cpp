#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/scale_wedges_dialog.h"
#include "dialogs/settings_dialog_runs.h"
#include "document/scene/wedges_entity.h"
#include "document/wedge_selection.h"
#include "engine/scale_limits.h"
#include "foundation/report/report.h"
#include "foundation/text/number_format.h"
#include "model/joint_set_list.h"
#include "model/scale_data_type.h"
#include "platform/recording_prompts.h"
#include "platform_qt/qt_colour.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/dialogs/settings_dialog_fixture.h"
#include "tests/document/sixty_degree_square_model.h"
#include "tests/model/report_lines.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"
#include "widgets/wedge_image_combo.h"

namespace {

using teskra::platform::MessageAnswer;
using Dialog = CScaleWedgesDialog;

constexpr int kVolumeRow = kScaleWedgeVolume - 1;
constexpr int kAllWedgesInfo = 10;

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// The message's line for a wedge that exceeds a limit: its name, the
// measure it kept and the limit, both in the row's unit.
std::string LimitLine(const CTeskraDoc& document, int slot, int type, double limit, const std::string& unit) {
  const CEnt_Wedges& wedges = *document.GetWedges();
  const std::string format = document.GetDisplayOptions().m_decimal_places.GetFormat(kQuantityOrientation);
  const double measure = ScaleQuantityOfResult(wedges.GetWedgeResult(slot), type);
  return wedges.GetWedgeNameLabel(slot) + ": " + GetScaleDataTypeLabel(type, document.GetJointSetList(), format) +
         " " + QString::asprintf("%g", measure).toStdString() + " " + unit + ", limit " +
         QString::asprintf("%g", limit).toStdString() + " " + unit;
}

class ScaleWedgesDialogTest : public SettingsDialogTest {
 protected:
  void SetUp() override {
    SettingsDialogTest::SetUp();
    ASSERT_FALSE(document->IsModified());
    original = Settings();
    ASSERT_EQ(original.GetSize(), 11);
    largest_volume = original.GetInfo(kAllWedgesInfo)->GetScaleEntry(kScaleWedgeVolume).GetMaximum();
    ASSERT_GT(largest_volume, 0.0);
    ASSERT_LT(largest_volume, 1e100) << "the opened model's wedges are computed";
  }

  const CScaleWedgeSettings& Settings() const { return document->GetScaleWedgeSettings(); }
  const CScaleEntry& Entry(int info, int type) const { return Settings().GetInfo(info)->GetScaleEntry(type); }

  // The first wedge of the list that formed: its item's data, the slot.
  static int FirstFormedSlot(CWedgeImageCombo* list) {
    for (int i = 0; i < list->count(); ++i) {
      if (!list->IsItemDisabled(i) && list->itemData(i).toInt() != kWedgeSelectionAll) return list->itemData(i).toInt();
    }
    ADD_FAILURE() << "no wedge formed";
    return -1;
  }

  CScaleWedgeSettings original;
  double largest_volume = 0.0;
};

// A volume limit applied shrinks the largest wedge to it at once, with no
// undo step; Cancel takes the limit away again, recomputes, and leaves the
// modified flag as it was when the dialog opened.
TEST_F(ScaleWedgesDialogTest, AnAppliedLimitIsTakenBackByCancel) {
  const double limit = largest_volume / 2.0;
  const std::vector<std::string> steps_before = UndoSteps();
  const int computes_before = Computes();
  Then<Dialog>([&](Dialog& dialog) {
    EXPECT_EQ(dialog.WedgeList()->currentText(), "All Wedges");
    EXPECT_FALSE(dialog.ScalingEdit(kVolumeRow)->isEnabled());
    ClickIndicator(dialog.RowBox(kVolumeRow));
    EXPECT_TRUE(dialog.ScalingEdit(kVolumeRow)->isEnabled());
    TypeInto(dialog.ScalingEdit(kVolumeRow), QByteArray::number(limit, 'g', 17).constData());
    Click(dialog.ApplyButton());
    EXPECT_TRUE(Entry(kAllWedgesInfo, kScaleWedgeVolume).IsEnabled());
    EXPECT_EQ(Entry(kAllWedgesInfo, kScaleWedgeVolume).GetScaledValue(), limit);
    // The largest wedge is now the limit's size, and the row shows it.
    const double scaled = Entry(kAllWedgesInfo, kScaleWedgeVolume).GetMaximum();
    EXPECT_NEAR(scaled, limit, limit * 1e-6);
    EXPECT_EQ(dialog.CurrentEdit(kVolumeRow)->text().toDouble(), QString::number(scaled, 'g', 6).toDouble());
    EXPECT_EQ(UndoSteps(), steps_before);
    Click(dialog.CancelButton());
  });
  EditScaleWedges(*document, kWedgeSelectionAll, nullptr);
  EXPECT_TRUE(Settings().IsEqual(original)) << "the limit is gone and the wedges have their size again";
  EXPECT_EQ(Computes() - computes_before, 2);
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(UndoSteps(), steps_before);
}

// A limit the scaling cannot reach (a trace of 0.0001 m on Joint 1, whose
// traces are 9.165 m, or a volume of 1e-12 m3 where the smallest wedge the
// analysis still forms holds about 2e-10 m3) once left every wedge at its
// full size without a word. Apply now leaves each wedge as small as the
// scaling can make it, and a message names each wedge with the limit it did
// not reach; limits it can reach (0.005 m, 1e-6 m3) are met without one.
TEST_F(ScaleWedgesDialogTest, ALimitTheScalingCannotReachLeavesTheSmallestWedgeAndSaysSo) {
  const struct {
    int row;
    const char* typed;
    bool reached;
  } rows[] = {{0, "0.0001", false}, {kVolumeRow, "1e-12", false}, {0, "0.005", true}, {kVolumeRow, "1e-06", true}};
  for (const auto& row : rows) {
    const int type = kFirstScaleDataType + row.row;
    const double limit = std::stod(row.typed);
    SCOPED_TRACE(row.typed);
    document->SetScaleWedgeSettings(original);
    if (!row.reached) host.prompts.AnswerMessage(MessageAnswer::Ok);
    const size_t messages_before = host.prompts.MessageTexts().size();
    std::string unit;
    Then<Dialog>([&](Dialog& dialog) {
      unit = dialog.UnitLabel(row.row)->text().toStdString();
      ClickIndicator(dialog.RowBox(row.row));
      TypeInto(dialog.ScalingEdit(row.row), row.typed);
      Click(dialog.ApplyButton());
      // The row shows the largest wedge's measure after the scaling.
      const double largest = Entry(kAllWedgesInfo, type).GetMaximum();
      EXPECT_EQ(dialog.CurrentEdit(row.row)->text(), QString::asprintf("%g", largest));
      Click(dialog.OkButton());
    });
    EditScaleWedges(*document, kWedgeSelectionAll, nullptr);

    const std::vector<std::string> messages = host.prompts.MessageTexts();
    ASSERT_EQ(messages.size(), messages_before + (row.reached ? 0 : 1));
    const std::string message = row.reached ? std::string() : messages.back();
    const CEnt_Wedges& wedges = *document->GetWedges();
    int formed = 0;
    for (int slot = 0; slot < 8; ++slot) {
      const CWedgeResult result = wedges.GetWedgeResult(slot);
      if (!result.formed) continue;
      ++formed;
      SCOPED_TRACE(wedges.GetWedgeNameLabel(slot));
      // Scaled by the limit, however far from it the smallest wedge stays.
      EXPECT_LT(result.scale_factor, 0.01);
      EXPECT_EQ(result.scaled_by, type);
      const double measure = ScaleQuantityOfResult(result, type);
      if (row.reached) {
        EXPECT_NEAR(measure, limit, limit * 1e-3);
        continue;
      }
      EXPECT_GT(measure, limit);
      const std::string line = LimitLine(*document, slot, type, limit, unit);
      EXPECT_NE(message.find("\n" + line), std::string::npos) << line << "\nin\n" << message;
    }
    EXPECT_GE(formed, 4);
    EXPECT_EQ(UndoSteps().front(), "Scale Wedges");
  }
  EXPECT_EQ(host.prompts.unscripted_count(), 0);
  EXPECT_TRUE(host.prompts.AllAnswersUsed());
}

// Showing another wedge changes the settings' wedge selection: OK records
// the step even with no limit changed, and the next opening shows that wedge.
TEST_F(ScaleWedgesDialogTest, ShowingAnotherWedgeAndOkIsAStep) {
  int slot = -1;
  Then<Dialog>([&](Dialog& dialog) {
    slot = FirstFormedSlot(dialog.WedgeList());
    ChooseListItem(dialog.WedgeList(), dialog.WedgeList()->itemText(dialog.WedgeList()->findData(slot)));
    // The closed list shows the wedge's colour swatch before its name.
    const QImage picture = GrabPicture(dialog, "scale_wedges_one_wedge.png");
    const QColor colour = ToQColor(document->GetDisplayOptions().GetWedgeColour(slot));
    const QRect list(dialog.WedgeList()->mapTo(&dialog, QPoint(0, 0)), dialog.WedgeList()->size());
    int swatch_pixels = 0;
    for (int x = list.left(); x < list.left() + 24; ++x) {
      swatch_pixels += NearColour(picture.pixelColor(x, list.center().y()), colour) ? 1 : 0;
    }
    EXPECT_GE(swatch_pixels, 4);
    Click(dialog.OkButton());
  });
  EditScaleWedges(*document, Settings().GetWedgeSelection(), nullptr);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(Settings().GetWedgeSelection(), slot);
  EXPECT_EQ(UndoSteps().front(), "Scale Wedges");
  EXPECT_TRUE(document->IsModified());
  Then<Dialog>([&](Dialog& dialog) {
    EXPECT_EQ(dialog.WedgeList()->GetSelectedData(), slot);
    Click(dialog.CancelButton());
  });
  EditScaleWedges(*document, Settings().GetWedgeSelection(), nullptr);
}

// A limit must read as a number of at least zero: "0" is taken, while "-0",
// ".0", "1,5", a negative number and an empty text are refused with the
// message, the focus back in the limit, on OK, on Apply and on a change of
// wedge alike (the list then goes back to the wedge shown).
TEST_F(ScaleWedgesDialogTest, LimitsThatAreNoNumberOfAtLeastZeroAreRefused) {
  const struct {
    const char* typed;
    bool refused;
  } rows[] = {{"0", false}, {"-0", true}, {".0", true}, {"1,5", true}, {"-1", true}, {"", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed);
    document->SetScaleWedgeSettings(original);
    const std::vector<std::string> steps_before = UndoSteps();
    // Three refusals; a limit of 0 is taken, and named as not applied.
    for (int i = 0; i < (row.refused ? 3 : 1); ++i) host.prompts.AnswerMessage(MessageAnswer::Ok);
    const size_t messages_before = host.prompts.MessageTexts().size();
    Then<Dialog>([&](Dialog& dialog) {
      ClickIndicator(dialog.RowBox(kVolumeRow));
      TypeInto(dialog.ScalingEdit(kVolumeRow), row.typed);
      if (!row.refused) {
        Click(dialog.OkButton());
        return;
      }
      Click(dialog.ApplyButton());
      dialog.WedgeList()->setFocus();
      QTest::keyClick(dialog.WedgeList(), Qt::Key_Up);
      EXPECT_EQ(dialog.WedgeList()->currentText(), "All Wedges") << "the list goes back";
      Click(dialog.OkButton());
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(QApplication::focusWidget(), dialog.ScalingEdit(kVolumeRow));
      Click(dialog.CancelButton());
    });
    EditScaleWedges(*document, kWedgeSelectionAll, nullptr);
    const std::vector<std::string> messages = host.prompts.MessageTexts();
    if (row.refused) {
      ASSERT_EQ(messages.size(), messages_before + 3);
      for (size_t i = messages_before; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i], "Value must be greater than, or equal to, zero");
      }
      EXPECT_TRUE(Settings().IsEqual(original));
      EXPECT_EQ(UndoSteps(), steps_before);
      continue;
    }
    ASSERT_EQ(messages.size(), messages_before + 1);
    EXPECT_TRUE(messages.back().starts_with("A limit of 0 is not applied")) << messages.back();
    EXPECT_TRUE(Entry(kAllWedgesInfo, kScaleWedgeVolume).IsEnabled());
    EXPECT_EQ(Entry(kAllWedgesInfo, kScaleWedgeVolume).GetScaledValue(), 0.0);
    EXPECT_EQ(UndoSteps().front(), "Scale Wedges");
  }
  EXPECT_EQ(host.prompts.unscripted_count(), 0);
}

// A stored limit shows with every digit: opened and OK'd unchanged, it
// reads back exactly, so there is no step and the flag stays as it was.
TEST_F(ScaleWedgesDialogTest, AStoredLimitOpenedAndOkdIsNoStep) {
  CScaleWedgeSettings limited = original;
  CScaleEntry* entry = limited.GetInfo(kAllWedgesInfo)->EditScaleEntry(kScaleWedgeVolume);
  entry->SetEnabled(true);
  entry->SetScaledValue(1.2345678);
  ASSERT_TRUE(document->SetScaleWedgeSettings(limited));
  document->SetModifiedFlag(false);
  const std::vector<std::string> steps_before = UndoSteps();
  const int computes_before = Computes();
  Then<Dialog>([](Dialog& dialog) {
    EXPECT_TRUE(dialog.RowBox(kVolumeRow)->isChecked());
    EXPECT_EQ(dialog.ScalingEdit(kVolumeRow)->text(), "1.2345678");
    Click(dialog.OkButton());
  });
  EditScaleWedges(*document, kWedgeSelectionAll, nullptr);
  EXPECT_EQ(Entry(kAllWedgesInfo, kScaleWedgeVolume).GetScaledValue(), 1.2345678);
  EXPECT_EQ(UndoSteps(), steps_before);
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(Computes(), computes_before);
}

// "Maximize" switches every limit of every wedge off and recomputes; the
// typed limits are kept for later.
TEST_F(ScaleWedgesDialogTest, MaximizeSwitchesEveryLimitOffAndKeepsTheValues) {
  CScaleWedgeSettings limited = original;
  for (const int info : {3, kAllWedgesInfo}) {
    CScaleEntry* entry = limited.GetInfo(info)->EditScaleEntry(kScaleApexHeight);
    entry->SetEnabled(true);
    entry->SetScaledValue(0.5 + info);
  }
  ASSERT_TRUE(document->SetScaleWedgeSettings(limited));
  const int computes_before = Computes();
  Then<Dialog>([&](Dialog& dialog) {
    Click(dialog.MaximizeButton());
    for (int row = 0; row < Dialog::kRowCount; ++row) {
      EXPECT_FALSE(dialog.RowBox(row)->isChecked());
      EXPECT_FALSE(dialog.ScalingEdit(row)->isEnabled());
    }
    EXPECT_EQ(dialog.ScalingEdit(kVolumeRow)->text(), QString::asprintf("%g", largest_volume));
    Click(dialog.OkButton());
  });
  EditScaleWedges(*document, kWedgeSelectionAll, nullptr);
  EXPECT_EQ(Computes() - computes_before, 1);
  for (int info = 0; info < Settings().GetSize(); ++info) {
    for (int type = kFirstScaleDataType; type <= kLastScaleDataType; ++type) {
      EXPECT_FALSE(Entry(info, type).IsEnabled()) << info << " " << type;
    }
  }
  EXPECT_EQ(Entry(3, kScaleApexHeight).GetScaledValue(), 3.5);
  EXPECT_EQ(Entry(kAllWedgesInfo, kScaleApexHeight).GetScaledValue(), 10.5);
  EXPECT_EQ(UndoSteps().front(), "Scale Wedges");
}

// The rows name the joints selected as A, B and C with their orientation,
// the tunnel's length for a tunnel that is not steep, and the units of the
// model; the current values are the computed ones.
TEST_F(ScaleWedgesDialogTest, RowsShowTheJointsTheUnitsAndTheComputedValues) {
  Then<Dialog>([&](Dialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Scale Wedges");
    const CJointSetList& joints = document->GetJointSetList();
    const std::string format =
        MakeFixedFormat(document->GetDisplayOptions().m_decimal_places.GetDecimals(kQuantityOrientation));
    for (int joint = 0; joint < 3; ++joint) {
      const QString label = QString::fromStdString(joints.FormatJointLabel("Joint ", joint, format));
      EXPECT_TRUE(label.startsWith(QString("Joint %1: ").arg(joints.GetSelectedJoint(joint + 1) + 1)));
      EXPECT_EQ(dialog.RowBox(joint)->text(), label);
      EXPECT_EQ(dialog.RowBox(joint + 3)->text(), label);
    }
    EXPECT_EQ(dialog.RowBox(kScaleOutOfPlaneLength - 1)->text(), "Tunnel Length");
    EXPECT_EQ(dialog.RowBox(kVolumeRow)->text(), "Volume:");
    EXPECT_EQ(dialog.UnitLabel(0)->text(), "m");
    EXPECT_EQ(dialog.UnitLabel(kVolumeRow)->text(), "m3");
    EXPECT_EQ(dialog.UnitLabel(kScaleWedgeWeight - 1)->text(), "MN");
    EXPECT_EQ(dialog.UnitLabel(kScaleFaceArea - 1)->text(), "m2");
    EXPECT_EQ(dialog.CurrentEdit(kVolumeRow)->text(), QString::asprintf("%g", largest_volume));
    EXPECT_TRUE(dialog.CurrentEdit(kVolumeRow)->isReadOnly());
    // A row switched off shows the present value as the current-value
    // column does ("72.1688"), not with fifteen digits.
    for (int row = 0; row < Dialog::kRowCount; ++row) {
      SCOPED_TRACE(row);
      ASSERT_FALSE(dialog.RowBox(row)->isChecked());
      EXPECT_EQ(dialog.ScalingEdit(row)->text(),
                QString::asprintf("%g", Entry(kAllWedgesInfo, kFirstScaleDataType + row).GetMaximum()));
    }
    GrabPicture(dialog, "scale_wedges_dialog.png");
    Click(dialog.CancelButton());
  });
  EditScaleWedges(*document, kWedgeSelectionAll, nullptr);
  EXPECT_TRUE(runner.AllStepsUsed());
}

// The model whose floor, roof and both end wedges form, and its wedges'
// results before any limit.
class ScaleEndWedgesDialogTest : public SettingsDialogTest {
 protected:
  static constexpr const char* kSmallestHeading =
      "Some wedges could not be scaled down to a limit. Each of these is as small as the scaling can make it:";
  static constexpr const char* kNotAppliedHeading =
      "A limit of 0 is not applied, as no wedge can be scaled down to nothing. It does not scale these wedges:";

  void SetUp() override {
    SettingsDialogTest::SetUp();
    document = std::make_unique<CTeskraDoc>(host);
    ASSERT_TRUE(document->OnOpenDocument(WriteSixtyDegreeSquareModel(folder)));
    original = document->GetScaleWedgeSettings();
    for (int slot = 0; slot < CEnt_Wedges::kSlotCount; ++slot) {
      full[slot] = document->GetWedges()->GetWedgeResult(slot);
      if (full[slot].formed) formed.push_back(slot);
    }
    ASSERT_EQ(formed.size(), 4u) << "floor, roof and both ends";
    ASSERT_TRUE(full[kNearEnd].formed && full[kFarEnd].formed);
    ASSERT_EQ(document->GetWedges()->GetWedgeListLabel(kNearEnd), "9  Near End");
  }

  // The message's groups: each reason's heading and its lines, as the
  // blank lines part them.
  static std::vector<std::vector<std::string>> Groups(const std::string& message) {
    std::vector<std::vector<std::string>> groups;
    for (const QString& part : QString::fromStdString(message).split("\n\n")) {
      std::vector<std::string> lines;
      for (const QString& line : part.split('\n')) lines.push_back(line.toStdString());
      groups.push_back(lines);
    }
    return groups;
  }

  // What the Info Viewer shows of the model.
  std::string ReportText() {
    CReport report(&document->GetContent().project_settings.GetUnitSystem(),
                   &document->GetDisplayOptions().m_decimal_places);
    document->WriteInfoReport(report);
    return document->FormatInfoReport(report);
  }
  std::vector<std::string> ScaleSettingsLines() {
    CReport report(&document->GetContent().project_settings.GetUnitSystem(),
                   &document->GetDisplayOptions().m_decimal_places);
    document->WriteInfoReport(report);
    const CReportSection* section = report.FindSection(kReportSectionScaleWedges);
    return section != nullptr ? SectionLines(*section) : std::vector<std::string>{};
  }

  static constexpr int kNearEnd = 8;
  static constexpr int kFarEnd = 9;
  CScaleWedgeSettings original;
  std::array<CWedgeResult, CEnt_Wedges::kSlotCount> full;
  std::vector<int> formed;
};

// A limit at or below the smallest end wedge the analysis builds (1e-9 m3
// on this 10 m section: a trace of 0.003 m on Joint 1, a volume of 1e-12 m3,
// or 1e-9 m3 itself) once lost both end wedges, even the one the limit did
// not touch: they left the list, the report and the side bar unnamed. Each
// is now kept at its smallest, named in the message with the limit it
// misses (the smallest meets a limit of 1e-9 within the fit of a limit, and
// is not named), and the other end stays as it was. A limit of 0 scales
// nothing and is named as not applied, never as a wedge made as small as it
// can be.
TEST_F(ScaleEndWedgesDialogTest, EveryWedgeStaysListedAndEachMissedLimitIsNamed) {
  constexpr int kApexRow = kScaleApexHeight - 1;
  const struct {
    const char* name;
    int wedge;  // the wedge chosen in the list
    int row;
    const char* typed;
    std::vector<int> smallest;  // the wedges left at their smallest
    bool not_applied;           // every wedge named under the limit of 0
  } rows[] = {
      {"all, trace 0.003", kWedgeSelectionAll, 0, "0.003", {kNearEnd, kFarEnd}, false},
      {"all, volume 1e-12", kWedgeSelectionAll, kVolumeRow, "1e-12", formed, false},
      {"near end, volume 1e-9", kNearEnd, kVolumeRow, "1e-9", {}, false},
      {"all, apex height 0", kWedgeSelectionAll, kApexRow, "0", {}, true},
  };
  const CEnt_Wedges& wedges = *document->GetWedges();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const int type = kFirstScaleDataType + row.row;
    const double limit = std::stod(row.typed);
    document->SetScaleWedgeSettings(original);
    const bool told = !row.smallest.empty() || row.not_applied;
    if (told) host.prompts.AnswerMessage(MessageAnswer::Ok);
    const size_t messages_before = host.prompts.MessageTexts().size();
    std::string unit;
    Then<Dialog>([&](Dialog& dialog) {
      if (row.wedge != kWedgeSelectionAll) {
        ChooseListItem(dialog.WedgeList(), QString::fromStdString(wedges.GetWedgeListLabel(row.wedge)));
      }
      unit = dialog.UnitLabel(row.row)->text().toStdString();
      ClickIndicator(dialog.RowBox(row.row));
      TypeInto(dialog.ScalingEdit(row.row), row.typed);
      Click(dialog.ApplyButton());
      Click(dialog.OkButton());
    });
    EditScaleWedges(*document, kWedgeSelectionAll, nullptr);

    // Every wedge is still there, each at its scale or its smallest; a
    // wedge the limit does not select is as without it.
    for (const int slot : formed) {
      SCOPED_TRACE(wedges.GetWedgeNameLabel(slot));
      const CWedgeResult result = wedges.GetWedgeResult(slot);
      ASSERT_TRUE(result.formed);
      const bool limited = row.wedge == kWedgeSelectionAll || row.wedge == slot;
      const bool smallest = std::find(row.smallest.begin(), row.smallest.end(), slot) != row.smallest.end();
      if (!limited || row.not_applied) {
        EXPECT_EQ(result.scale_factor, 1.0);
        EXPECT_EQ(result.volume, full[slot].volume);
        continue;
      }
      EXPECT_LT(result.scale_factor, 0.01);
      EXPECT_EQ(result.scaled_by, type);
      const double measure = ScaleQuantityOfResult(result, type);
      if (smallest) {
        EXPECT_GT(measure, limit);
      } else {
        EXPECT_NEAR(measure, limit, limit * 1e-3);
      }
    }

    // The message: one group per reason, each naming its wedges.
    const std::vector<std::string> messages = host.prompts.MessageTexts();
    ASSERT_EQ(messages.size(), messages_before + (told ? 1 : 0));
    std::vector<std::vector<std::string>> expected;
    auto add_group = [&](const char* heading, const std::vector<int>& named) {
      std::vector<std::string> group{heading};
      for (const int slot : named) group.push_back(LimitLine(*document, slot, type, limit, unit));
      expected.push_back(group);
    };
    if (!row.smallest.empty()) add_group(kSmallestHeading, row.smallest);
    if (row.not_applied) add_group(kNotAppliedHeading, formed);
    if (told) {
      EXPECT_EQ(Groups(messages.back()), expected) << messages.back();
    }

    // The report names every wedge, and the limit of each limited one.
    const std::string report = ReportText();
    const std::vector<std::string> settings = ScaleSettingsLines();
    for (const int slot : formed) {
      const std::string name = wedges.GetWedgeNameLabel(slot);
      EXPECT_NE(report.find(name), std::string::npos) << name;
      const bool limited = row.wedge == kWedgeSelectionAll || row.wedge == slot;
      EXPECT_EQ(std::count(settings.begin(), settings.end(), "  " + name), limited ? 1 : 0) << name;
    }
    EXPECT_EQ(std::count(settings.begin(), settings.end(), "  Not Used"), 0);

    // The list offers every wedge again, none as not formed.
    Then<Dialog>([&](Dialog& dialog) {
      for (const int slot : formed) {
        const int item = dialog.WedgeList()->findData(slot);
        ASSERT_GE(item, 0);
        EXPECT_FALSE(dialog.WedgeList()->IsItemDisabled(item));
        EXPECT_EQ(dialog.WedgeList()->itemText(item).toStdString(), wedges.GetWedgeListLabel(slot));
      }
      Click(dialog.CancelButton());
    });
    EditScaleWedges(*document, kWedgeSelectionAll, nullptr);
  }
  EXPECT_EQ(host.prompts.unscripted_count(), 0);
  EXPECT_TRUE(host.prompts.AllAnswersUsed());
}

}  // namespace
