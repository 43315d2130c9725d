#pragma once

#include <memory>

#include "document/combination_settings.h"
#include "model/joint_set_list.h"
#include "widgets/tips_dialog.h"

class CClipboard;
class CStereonetWidget;
class CTeskraDoc;
class CWedgeImageCombo;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTreeWidget;

// The choice of the three joint sets the analysis uses when a model has more:
// every combination of three is analysed, the list ranks them by two result
// quantities over a group of wedges, and the chosen one, previewed on the
// stereonet, becomes joints A, B and C on OK. The dialog works on copies of
// the document's records and joints; only OK hands them back.
class CCombinationAnalyzerDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10068;
  static constexpr const char* kPlaceholderRow =
      "Press Compute Combinations, then define criteria using the drop-lists";

  explicit CCombinationAnalyzerDialog(CTeskraDoc& document, QWidget* parent = nullptr);
  ~CCombinationAnalyzerDialog() override;

  const CCombinationSettings& GetSettings() const { return m_settings; }
  // The combination that becomes joints A, B and C on OK; -1 for none.
  int GetChosenCombination() const { return m_chosen; }
  // Tests give their own clipboard; the system's is used otherwise.
  void SetClipboard(CClipboard* clipboard) { m_clipboard = clipboard; }

  // The factor of safety ranks from the smallest; every other quantity from
  // the largest.
  static bool IsAscending(int quantity);

 public slots:
  void accept() override;

 protected:
  bool OnInitDialog() override;

 private:
  void BuildControls();
  void FillQuantityLists();
  void OnComputeCombinations();
  void OnCopyList();
  void RefreshList();
  void FillList();
  void FillPlaceholder();
  void SetColumnWidths(int width, int arrow);
  void SelectRow(int row);
  void PlotJoints();

  CTeskraDoc& m_document;
  CCombinationSettings m_settings;
  CJointSetList m_joints;
  int m_chosen = -1;
  CClipboard* m_clipboard = nullptr;
  std::unique_ptr<CClipboard> m_own_clipboard;

  QPushButton* m_compute = nullptr;
  QPushButton* m_copy = nullptr;
  QTreeWidget* m_list = nullptr;
  QComboBox* m_sort_by = nullptr;
  QComboBox* m_then_by = nullptr;
  CWedgeImageCombo* m_wedges = nullptr;
  CStereonetWidget* m_stereonet = nullptr;
  QCheckBox* m_use_selected = nullptr;
};

// Runs the dialog on the document; OK commits its records, quantities, wedge
// group and chosen combination as one undo step. True on OK.
bool RunCombinationAnalyzer(CTeskraDoc& document, QWidget* parent);
