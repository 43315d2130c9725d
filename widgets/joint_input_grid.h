#pragma once

#include "platform/colour_ref.h"
#include "widgets/combo_grid_ctrl.h"
#include "widgets/input_grid_base.h"

class CJointPropertyList;
class CJointSetList;

// The joint table of the input dialogs: per joint its number, dip, dip
// direction and joint property, chosen from a drop-down of the property
// names. It reads itself back into a joint set list with the range checks
// and messages of the dialogs, and keeps at least three joints.
class CJointInputGrid : public CInputGridBase<CComboGridCtrl> {
  Q_OBJECT

 public:
  static constexpr int kDipColumn = 1;
  static constexpr int kDipDirectionColumn = 2;
  static constexpr int kPropertyColumn = 3;
  static constexpr int kMinimumJoints = 3;
  // Each channel of a joint colour moves this far towards white for its row.
  static constexpr double kRowLightening = 0.87;

  explicit CJointInputGrid(QWidget* parent = nullptr);

  void InitColumns();
  // One row per joint; a joint whose property is not in the list shows an
  // empty property cell.
  void FillJoints(const CJointSetList& joints, const CJointPropertyList& properties);
  // A joint of dip 0 and dip direction 0 with the first property.
  void AddJoint(const CJointPropertyList& properties);
  // Deletes the whole rows selected, or tells why not; true when it did.
  bool DeleteSelectedJoints();
  // Replaces the joints with the table's when every row is good, A, B and C
  // then being the first three. The first bad row ends the read, reported
  // on its cell when asked, with the joints unchanged.
  bool GetJoints(CJointSetList& joints, bool report);
  // Rows of joints A, B and C (indices from 0) in their colours lightened,
  // the others white.
  void HighlightJointRows(int joint_a, int joint_b, int joint_c, COLORREF colour_a, COLORREF colour_b,
                          COLORREF colour_c);

  // The colour a joint's row takes: c + 0.87 (255 - c) per channel, cut to
  // an integer.
  static COLORREF LightenedRowColour(COLORREF colour);

 protected:
  bool AcceptsPaste(int col) const override { return col != kPropertyColumn; }
  int StretchColumn() const override { return kPropertyColumn; }

 private:
  void FillRow(int row, double dip, double dip_direction, const QStringList& options, const QString& property);
  bool ReadAngle(int row, int col, const char* label, double& value, bool report);
};
