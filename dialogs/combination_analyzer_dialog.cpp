/*
 * Computes results for combinations of three joint sets, ranks them by two quantities and lets the
 * user pick one. The work is done on copies of the document's settings and joints. Opening the
 * dialog, computing, or choosing from a drop-list leads to RefreshList, which reads the criteria,
 * summarises, sorts and refills the list. The current row then goes through SelectRow, which
 * records the chosen combination and redraws the stereonet. RunCombinationAnalyzer passes the
 * settings and the choice to the document after OK.
 */
#include "dialogs/combination_analyzer_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/dialog_icons.h"
#include "dialogs/ok_cancel_buttons.h"
#include "widgets/wedge_image_combo.h"
#include "document/teskra_doc.h"
#include "foundation/units/unit_label_scope.h"
#include "platform/prompts.h"
#include "platform_qt/qt_clipboard.h"
#include "widgets/control_id.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/plot_joint_planes.h"
#include "widgets/stereonet_widget.h"
#include "widgets/wait_cursor.h"

namespace {

// The quantities the list can rank by, in the order the drop-lists show them.
constexpr int kRankedQuantities[] = {kQuantityCodeBelowDesignCount, kQuantityCodeFactorOfSafety,
                                     kQuantityCodeWedgeVolume,      kQuantityCodeWedgeWeight,
                                     kQuantityCodeExcavationArea,   kQuantityCodeSupportPressure};

constexpr const char* kCopyFailed = "The list could not be copied to the clipboard.";

QComboBox* MakeQuantityList(int id, QWidget* parent) {
  auto* list = new QComboBox(parent);
  SetControlId(list, id);
  return list;
}

// A code that is not in the list gives index -1, which leaves the list with no selection;
// SelectedCode then answers with its fallback.
void SelectCode(QComboBox* list, int code) { list->setCurrentIndex(list->findData(code)); }

// The fallback is the quantity already in the settings, so a list with nothing selected leaves
// that setting as it was.
int SelectedCode(const QComboBox* list, int fallback) {
  return list->currentIndex() < 0 ? fallback : list->currentData().toInt();
}

QString QuantityTitle(int code) { return QString::fromStdString(GetQuantityName(code, true)); }

}  // namespace

CCombinationAnalyzerDialog::CCombinationAnalyzerDialog(CTeskraDoc& document, QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_document(document),
      m_settings(document.GetContent().combination),
      m_joints(document.GetContent().joint_sets) {
  SetContextHelp(true);
  setWindowTitle("Combination Analyzer");
  BuildControls();
}

// Defined here because the header only forward-declares CClipboard, and destroying the unique_ptr
// to it needs the complete type.
CCombinationAnalyzerDialog::~CCombinationAnalyzerDialog() = default;

bool CCombinationAnalyzerDialog::IsAscending(int quantity) { return quantity == kQuantityCodeFactorOfSafety; }

void CCombinationAnalyzerDialog::BuildControls() {
  m_compute = new CFlatButton("Compute Combinations", this);
  SetControlId(m_compute, 16793);
  m_copy = new CFlatButton("Copy List", this);
  SetControlId(m_copy, 16382);
  m_copy->setIcon(CopyChartIcon());
  m_wedges = new CWedgeImageCombo(nullptr, this);
  SetControlId(m_wedges, 16337);
  m_sort_by = MakeQuantityList(16799, this);
  m_then_by = MakeQuantityList(16801, this);
  m_list = new QTreeWidget(this);
  SetControlId(m_list, 16795);
  m_list->setRootIsDecorated(false);
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_list->setMinimumSize(420, 240);
  m_stereonet = new CStereonetWidget(this);
  SetControlId(m_stereonet, 16442);
  m_stereonet->setMinimumSize(240, 240);
  m_use_selected = new QCheckBox("Use selected combination, when dialog is closed", this);
  SetControlId(m_use_selected, 16802);

  auto* criteria = new QGridLayout;
  criteria->addWidget(new QLabel("Wedge Selection:", this), 0, 0);
  criteria->addWidget(m_wedges, 0, 1);
  criteria->addWidget(new QLabel("Sort By:", this), 1, 0);
  criteria->addWidget(m_sort_by, 1, 1);
  criteria->addWidget(new QLabel("Then By:", this), 2, 0);
  criteria->addWidget(m_then_by, 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_compute);
  buttons->addWidget(m_copy);
  buttons->addStretch(1);
  auto* results = new QHBoxLayout;
  results->addWidget(m_list, 3);
  results->addWidget(m_stereonet, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addLayout(criteria);
  layout->addLayout(results, 1);
  layout->addWidget(m_use_selected);
  layout->addLayout(MakeOkCancelButtons(*this).row);

  connect(m_compute, &QPushButton::clicked, this, [this] { OnComputeCombinations(); });
  connect(m_copy, &QPushButton::clicked, this, [this] { OnCopyList(); });
  // activated is sent when the user picks an item, not when code fills a list or sets its index,
  // so OnInitDialog can set up the three lists without a refresh for each. The cast gives the
  // loop's elements one common type.
  for (QComboBox* list : {static_cast<QComboBox*>(m_wedges), m_sort_by, m_then_by})
    connect(list, &QComboBox::activated, this, [this] { RefreshList(); });
  // The item is null when the list loses its current row; -1 then tells SelectRow that nothing is
  // chosen.
  connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    SelectRow(item == nullptr ? -1 : m_list->indexOfTopLevelItem(item));
  });
}

bool CCombinationAnalyzerDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  m_use_selected->setChecked(true);
  // The box starts checked but hidden, and SelectRow shows it once a row with a result is current.
  m_use_selected->hide();
  // The three drop-lists are filled from the settings before RefreshList, which reads them back
  // into the settings.
  m_document.FillWedgeCombo(m_wedges, m_settings.GetWedgeSelection(), true);
  FillQuantityLists();
  m_stereonet->Net().SetLabelScale(1.5);
  m_stereonet->Net().SetNetRadius(12000);
  PlotJoints();
  RefreshList();
  return true;
}

void CCombinationAnalyzerDialog::FillQuantityLists() {
  for (QComboBox* list : {m_sort_by, m_then_by}) {
    list->clear();
    // The code travels as the item's data, so selecting and reading do not depend on the order of
    // the rows.
    for (const int code : kRankedQuantities) list->addItem(QuantityTitle(code), code);
  }
  SelectCode(m_sort_by, m_settings.GetQuantityOne());
  SelectCode(m_then_by, m_settings.GetQuantityTwo());
}

void CCombinationAnalyzerDialog::PlotJoints() {
  // Each newly selected row plots again, so the planes of the earlier selection are removed first
  // or they would pile up.
  m_stereonet->Net().RemoveAllPlanes();
  PlotJointPlanes(m_stereonet->Net(), m_joints, m_document.GetProjectSettings(), m_document.GetDisplayOptions());
  m_stereonet->update();
}

void CCombinationAnalyzerDialog::OnComputeCombinations() {
  if (!UpdateData(true)) return;
  // When the computation gives false, the list stays as it was and the button stays enabled for
  // another try.
  if (!m_document.ComputeAllCombinations(m_settings)) return;
  RefreshList();
  // Later changes of the drop-lists rank the results already held, so they need no new
  // computation.
  m_compute->setEnabled(false);
}

void CCombinationAnalyzerDialog::OnCopyList() {
  // The system clipboard object is made at the first copy, if none was given, and kept for later
  // copies.
  if (m_clipboard == nullptr && !m_own_clipboard) m_own_clipboard = std::make_unique<CQtClipboard>();
  CClipboard& clipboard = m_clipboard != nullptr ? *m_clipboard : *m_own_clipboard;
  if (m_settings.CopyListToClipboard(m_document.GetDisplayOptions().m_decimal_places,
                                     m_document.GetProjectSettings().GetUnitSystem(), clipboard))
    return;
  GetDialogPrompts().ShowMessage(
      {kCopyFailed, "", teskra::platform::MessageButtons::Ok, teskra::platform::MessageIcon::Warning});
}

void CCombinationAnalyzerDialog::RefreshList() {
  const CWaitCursor wait;
  // Quantities and wedge group go into the settings before the summaries are computed, and the
  // sort directions before the sort. Ranking by factor of safety and then by wedge weight, for
  // example, gives the flags true and false: smallest factor first, and the larger weight first
  // among equals.
  m_settings.SetQuantityOne(SelectedCode(m_sort_by, m_settings.GetQuantityOne()));
  m_settings.SetQuantityTwo(SelectedCode(m_then_by, m_settings.GetQuantityTwo()));
  const int wedges = m_wedges->GetSelectedData();
  // With no wedge group selected the data is -1, and the group already in the settings stays.
  if (wedges != -1) m_settings.SetWedgeSelection(wedges);
  m_settings.ComputeSummaries();
  m_settings.SetSortFlags(IsAscending(m_settings.GetQuantityOne()), IsAscending(m_settings.GetQuantityTwo()));
  m_settings.Sort();
  FillList();
}

void CCombinationAnalyzerDialog::FillList() {
  // Clearing the list and setting its current item would each signal a change of row. With signals
  // blocked, SelectRow runs once, by the direct call at the end or in FillPlaceholder.
  const QSignalBlocker quiet(m_list);
  m_list->clear();
  const std::vector<CCombinationResult>& records = m_settings.GetResults();
  if (records.empty()) {
    FillPlaceholder();
    return;
  }
  const int width = m_list->viewport()->width();
  const int arrow = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
  const int first = m_settings.GetQuantityOne();
  const int second = m_settings.GetQuantityTwo();
  m_list->setColumnCount(3);
  m_list->setHeaderLabels({"Combination", QuantityTitle(first), QuantityTitle(second)});
  for (int column : {1, 2}) m_list->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  const CDecimalPlaces& decimals = m_document.GetDisplayOptions().m_decimal_places;
  // A copy of the project's units, since the label scope takes a pointer it could write through.
  // The scope has to outlive the loop, where the values are formatted.
  CUnitSystem units = m_document.GetProjectSettings().GetUnitSystem();
  const CUnitLabelScope spaced(&units, " ", "");
  // Rows are added in the order of the sorted records, and SelectRow uses the row number as an
  // index into them. Letting the widget sort its own rows would break this.
  for (const CCombinationResult& record : records) {
    auto* row = new QTreeWidgetItem(m_list);
    row->setText(0, QString::fromStdString(FormatJointCombination(record.joint_a, record.joint_b, record.joint_c)));
    row->setText(1, QString::fromStdString(FormatCombinationValue(decimals, units, first, record.value_1)));
    row->setText(2, QString::fromStdString(FormatCombinationValue(decimals, units, second, record.value_2)));
    for (int column : {1, 2}) row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  }
  // Comes after the rows are filled because it measures their text.
  SetColumnWidths(width, arrow);
  QTreeWidgetItem* top = m_list->topLevelItem(0);
  m_list->setCurrentItem(top);
  m_list->scrollToItem(top);
  SelectRow(0);
}

// A fifth of the width for the combination, twice that for the first value
// and the rest, less a scroll-bar arrow, for the second; a combination
// wider than its fifth ("Joints 3, 6, 7" at a small width) takes what it
// needs, half from each value. Digits are as wide as each other in the
// fonts of dialogs, so the row of the most characters is the widest.
void CCombinationAnalyzerDialog::SetColumnWidths(int width, int arrow) {
  int longest_row = 0;
  // Starting below zero lets the first row win even if its text is empty; rows of equal length
  // keep the earlier one.
  qsizetype longest = -1;
  for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
    const qsizetype length = m_list->topLevelItem(row)->text(0).size();
    if (length > longest) {
      longest = length;
      longest_row = row;
    }
  }
  const int fifth = width / 5;
  // The header's own width counts too, so the title is not cut off when the row texts are short.
  const int needed = std::max(m_list->sizeHintForIndex(m_list->model()->index(longest_row, 0)).width(),
                              m_list->header()->sectionSizeHint(0));
  const int combination = std::max(fifth, needed);
  // The excess over a fifth is shared, with the odd pixel taken from the first value. At width 500
  // and arrow 16 a fifth is 100. If 80 is needed, the columns are 100, 200 and 184. If 131 is
  // needed, the excess is 31, the first value gives up 16 and the columns are 131, 184 and 169.
  // The lower limit of zero guards very narrow lists.
  const int first_value = std::max(0, 2 * fifth - (combination - fifth + 1) / 2);
  m_list->setColumnWidth(0, combination);
  m_list->setColumnWidth(1, first_value);
  m_list->setColumnWidth(2, std::max(0, width - combination - first_value - arrow));
}

// Drops to a single column as wide as the view, so the message is not squeezed into the
// combination's column; FillList sets three columns again once there are results.
void CCombinationAnalyzerDialog::FillPlaceholder() {
  m_list->setColumnCount(1);
  m_list->setHeaderLabels({" "});
  m_list->setColumnWidth(0, m_list->viewport()->width());
  new QTreeWidgetItem(m_list, QStringList{kPlaceholderRow});
  SelectRow(-1);
}

void CCombinationAnalyzerDialog::SelectRow(int row) {
  const std::vector<CCombinationResult>& records = m_settings.GetResults();
  // The upper bound also covers the placeholder: clicking it reports row 0 while the results are
  // empty, so it must not count as a choice.
  if (row < 0 || row >= static_cast<int>(records.size())) {
    m_use_selected->hide();
    m_chosen = -1;
    return;
  }
  m_use_selected->show();
  // The choice is kept as the record's combination index and not as the row, because a row's
  // number changes with each new ranking.
  m_chosen = records[static_cast<std::size_t>(row)].combination_index;
  // Changes the dialog's own copy of the joints, which PlotJoints then draws as the preview.
  m_joints.SelectCombination(m_chosen);
  PlotJoints();
}

void CCombinationAnalyzerDialog::accept() {
  if (!UpdateData(true)) return;
  // Settled before the results are cleared, since the test for an empty list would otherwise
  // discard every choice.
  if (!m_use_selected->isChecked() || m_settings.GetResults().empty()) m_chosen = -1;
  m_settings.GetResults().clear();
  QDialog::accept();
}

bool RunCombinationAnalyzer(CTeskraDoc& document, QWidget* parent) {
  CCombinationAnalyzerDialog dialog(document, parent);
  if (RunModal(dialog) != QDialog::Accepted) return false;
  // Settings are applied after OK even when the chosen combination is -1; any other way of closing
  // returns before this call.
  document.ApplyCombinationAnalyzer(dialog.GetSettings(), dialog.GetChosenCombination());
  return true;
}
