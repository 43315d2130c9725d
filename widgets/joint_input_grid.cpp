/*
 * Fills, edits, reads back and colours a table in which grid row r stands for joint index r - 1.
 * InitColumns has to run before rows are filled, since it creates the columns that FillRow writes
 * to. FillJoints and AddJoint both write rows through FillRow; GetJoints takes them back through
 * ReadAngle into a temporary list that reaches the caller only when every row passes. The minimum
 * number of joints is enforced on deletion and again on reading.
 */
#include "widgets/joint_input_grid.h"

#include <string>

#include "document/model_value_ranges.h"
#include "foundation/text/printf_text.h"
#include "foundation/text/range_label.h"
#include "model/joint_property_list.h"
#include "model/joint_set_list.h"
#include "platform_qt/qt_colour.h"

namespace {

QStringList PropertyNames(const CJointPropertyList& properties) {
  QStringList names;
  for (int i = 0; i < properties.GetSize(); ++i) names.append(QString::fromStdString(properties.GetProperty(i)->GetName()));
  return names;
}

QString AngleText(double degrees) { return QString::fromStdString(FormatText("%g", degrees)); }

}  // namespace

CJointInputGrid::CJointInputGrid(QWidget* parent) : CInputGridBase<CComboGridCtrl>(parent) {}

void CJointInputGrid::InitColumns() {
  ApplyInputGridSettings(*this);
  SetGridHeadings(*this, {"Joint", "Dip ", "Dip Direction", "Properties"});
}

void CJointInputGrid::FillRow(int row, double dip, double dip_direction, const QStringList& options,
                              const QString& property) {
  // The full number goes in together with its shorter text, which is what lets ReadAngle get back
  // the digits that "%g" drops.
  SetItemNumber(row, kDipColumn, dip, AngleText(dip));
  SetItemNumber(row, kDipDirectionColumn, dip_direction, AngleText(dip_direction));
  // The options are set before the text, since the cell shows only a property name that is among
  // them.
  SetCellOptions(row, kPropertyColumn, options);
  SetCellOptionText(row, kPropertyColumn, property);
  SetItemFormat(row, kDipColumn, Qt::AlignCenter);
  SetItemFormat(row, kDipDirectionColumn, Qt::AlignCenter);
  SetItemFormat(row, kPropertyColumn, Qt::AlignLeft | Qt::AlignVCenter);
}

void CJointInputGrid::FillJoints(const CJointSetList& joints, const CJointPropertyList& properties) {
  // The rows are replaced: an editor left open would write its text over the new row.
  EndOpenEdit(false);
  const QStringList options = PropertyNames(properties);
  // The extra row is the heading, so an empty joint list leaves just that.
  SetRowCount(joints.GetSize() + 1);
  for (int i = 0; i < joints.GetSize(); ++i) {
    const CJointSet& joint = *joints.GetJointSet(i);
    FillRow(i + 1, joint.GetDip(), joint.GetDipDirection(), options,
            QString::fromStdString(joint.GetJointPropertyName()));
  }
  RenumberGridRows(*this);
  FitToContent();
}

void CJointInputGrid::AddJoint(const CJointPropertyList& properties) {
  const QStringList options = PropertyNames(properties);
  // The count includes the heading row and is taken before the insertion, so it equals the new
  // joint's number: with four joints it is 5.
  const int row = InsertRow(QString::number(GetRowCount()));
  // With no properties defined, value(0) gives an empty string, where indexing the empty list
  // would be out of bounds.
  FillRow(row, 0.0, 0.0, options, options.value(0));
  RenumberGridRows(*this);
  EnsureVisible(row, kDipColumn);
  SetModified(true);
}

bool CJointInputGrid::DeleteSelectedJoints() {
  const std::vector<int> rows = GetSelectedRows();
  if (rows.empty()) {
    TellGridMessage("Select a row by clicking on a number in the Joint column");
    return false;
  }
  // The heading row is no joint: with five joints GetRowCount() is 6, so 6 - 1 - 3 = 2 rows may go
  // and a third is refused.
  if (static_cast<int>(rows.size()) > GetRowCount() - 1 - kMinimumJoints) {
    TellGridMessage("Cannot delete selected rows because minimum of 3 joints must exist");
    return false;
  }
  DeleteGridRows(*this, rows);
  return true;
}

bool CJointInputGrid::ReadAngle(int row, int col, const char* label, double& value, bool report) {
  // A cell left as shown keeps the joint's angle to the last digit: "%g"
  // shows six, and OK would otherwise turn a dip of 45.123456789 into 45.1235.
  if (!GetShownNumber(row, col, value) && !GetCellNumber(row, col, value, report)) return false;
  std::string message;
  // The limits come in with the label. An angle left as loaded is checked too, so a stored value
  // out of range is refused even when its cell was not edited.
  if (CheckValueAgainstLabel(value, label, message)) return true;
  if (report) ReportCellError(row, col, QString::fromStdString(message));
  return false;
}

bool CJointInputGrid::GetJoints(CJointSetList& joints, bool report) {
  // The ranges the model reader checks, so that a joint saved from the table
  // opens again as typed.
  static const std::string kDipLabel = ModelRangeLabel("Dip", model_range::kDip);
  static const std::string kDipDirectionLabel = ModelRangeLabel("Dip Direction", model_range::kDipDirection);
  if (GetRowCount() - 1 < kMinimumJoints) {
    if (report) {
      setFocus(Qt::OtherFocusReason);
      TellGridMessage("Please define minimum of 3 joint planes");
    }
    return false;
  }
  CJointSetList read;
  // Emptied explicitly, so that nothing a new list may start with stands before the table's
  // joints.
  read.SetSize(0);
  for (int row = 1; row < GetRowCount(); ++row) {
    double dip = 0.0;
    double dip_direction = 0.0;
    if (!ReadAngle(row, kDipColumn, kDipLabel.c_str(), dip, report)) return false;
    if (!ReadAngle(row, kDipDirectionColumn, kDipDirectionLabel.c_str(), dip_direction, report)) return false;
    // An index below 0 means that the cell's text is none of its options, as for a joint whose
    // property is no longer in the list.
    if (GetCellOptionIndex(row, kPropertyColumn) < 0) {
      if (report) ReportCellError(row, kPropertyColumn, "Please, select a valid joint property from the list");
      return false;
    }
    CJointSet joint(row - 1);
    joint.SetDip(dip);
    joint.SetDipDirection(dip_direction);
    joint.SetJointPropertyName(GetItemText(row, kPropertyColumn).toStdString());
    read.Add(joint);
  }
  // The row count checked at the start guarantees that indices 0 to 2 exist. Any earlier choice of
  // A, B and C in the caller's list is replaced along with the joints.
  read.SetJointA(0);
  read.SetJointB(1);
  read.SetJointC(2);
  joints = read;
  return true;
}

COLORREF CJointInputGrid::LightenedRowColour(COLORREF colour) {
  const auto lighten = [](unsigned channel) {
    // A channel of 100 becomes 100 + 0.87 * 155 = 234.85, cut to 234. The ends of the scale give
    // 221 for 0 and 255 for 255, so the result stays within a byte.
    return static_cast<unsigned>(channel + kRowLightening * (255.0 - channel));
  };
  return MakeColour(lighten(RedOf(colour)), lighten(GreenOf(colour)), lighten(BlueOf(colour)));
}

void CJointInputGrid::HighlightJointRows(int joint_a, int joint_b, int joint_c, COLORREF colour_a,
                                         COLORREF colour_b, COLORREF colour_c) {
  // With fewer than three joints no choice of A, B and C stands.
  if (GetRowCount() < kMinimumJoints + 1) return;
  for (int row = 1; row < GetRowCount(); ++row) {
    const int joint = row - 1;
    // A default QColor is invalid and stands for no colour of its own. Setting it on the remaining
    // rows clears what an earlier call left there.
    QColor colour;
    // The first match wins: when A and B name the same joint, its row takes the colour of A. An
    // index of -1 matches no row.
    if (joint == joint_a) colour = ToQColor(LightenedRowColour(colour_a));
    else if (joint == joint_b) colour = ToQColor(LightenedRowColour(colour_b));
    else if (joint == joint_c) colour = ToQColor(LightenedRowColour(colour_c));
    for (int col = 1; col < GetColumnCount(); ++col) SetItemBkColour(row, col, colour);
  }
}
