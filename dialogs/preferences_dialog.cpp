/*
 * Edits a copy of the program's preferences and hands it back after OK. The values travel by two
 * routes: check boxes and number fields go through DoDataExchange in both directions, while the
 * four lists are filled in OnInitDialog and read in accept. A list row carries its stored code as
 * item data, so codes, not row numbers, end up in the values. SetValues has to come before the
 * dialog runs, and the values are meant to be read only after OK, since some change while it is
 * open.
 */
#include "dialogs/preferences_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/ok_cancel_buttons.h"
#include "model/view_kinds.h"
#include "widgets/chart_copy_format.h"
#include "widgets/combo_items.h"
#include "widgets/data_exchange.h"
#include "widgets/flat_button.h"

namespace {

// The range the epsilon's check reads; the label is not shown.
constexpr const char* kEpsilonRange = "DXF Epsilon [0,1e300]";
constexpr int kTipDurationMs = 7000;

// One row of a list: the text the user sees and the code kept in the values.
struct Choice {
  const char* text;
  int code;
};

// The order here is the order on screen. Rows are found by code, so they can be moved without
// upsetting stored preferences, but a changed code would no longer match them.
constexpr Choice kChartCopyFormats[] = {
    {"Bitmap", kChartCopyBitmap}, {"MetaFile", kChartCopyMetafile}, {"Enhanced MetaFile", kChartCopyEnhancedMetafile}};
constexpr Choice kDataTips[] = {{"Maximum", 118}, {"Minimum", 117}, {"None", 116}};
constexpr Choice kSideBarSides[] = {{"Right Side", 0}, {"Left Side", 1}};
// The orientation contours and chart need a finished scan: never the first view.
constexpr int kInitialViewKinds[] = {kViewOpeningSection,   kViewStereonet,          kViewInfoViewer,
                                     kView3DWedges,         kViewFrontPerspective,   kViewMultiPerspective,
                                     kViewEndWedges,        kViewPerimeterDesigner,  kViewEndSupportDesigner};

// Takes the array by reference so that its length N is deduced, and a new row needs no count
// changed. The last argument is a code, not a row: 117 with the data tips selects "Minimum", the
// second row.
template <std::size_t N>
void Fill(QComboBox* list, const Choice (&choices)[N], int selected) {
  for (const Choice& choice : choices) ComboAddItem(list, choice.text, choice.code);
  ComboSelectItemData(list, selected);
}

}  // namespace

CPreferencesDialog::CPreferencesDialog(QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_xp_style(new QCheckBox("Windows XP Style Menus", this)),
      m_clear_undo(new QCheckBox("Clear undo history after save", this)),
      m_maximize(new QCheckBox("Maximize Perspective View on First Viewing", this)),
      m_reset(new CFlatButton("Reset", this)),
      m_chart_copy(new QComboBox(this)),
      m_initial_view(new QComboBox(this)),
      m_data_tips(new QComboBox(this)),
      m_side_bar(new QComboBox(this)),
      m_arcs(new QLineEdit(this)),
      m_epsilon(new QLineEdit(this)) {
  setWindowTitle("Preferences");
  auto* reset_label = new QLabel("Restore all warning / message dialogs:", this);
  auto* reset_row = new QHBoxLayout;
  reset_row->addWidget(reset_label);
  reset_row->addWidget(m_reset);
  reset_row->addStretch(1);
  auto* form = new QFormLayout;
  form->addRow("Chart Copy Format:", m_chart_copy);
  form->addRow("Initial View after Opening Files:", m_initial_view);
  form->addRow("Initial Setting for Data Tips:", m_data_tips);
  form->addRow("Location of Side Bar:", m_side_bar);
  form->addRow("DXF Arc Discretizations:", m_arcs);
  form->addRow("DXF Epsilon:", m_epsilon);
  auto* layout = new QVBoxLayout(this);
  for (QCheckBox* box : {m_xp_style, m_clear_undo, m_maximize}) layout->addWidget(box);
  layout->addLayout(reset_row);
  layout->addLayout(form);
  const COkCancelButtons buttons = MakeOkCancelButtons(*this);
  m_ok = buttons.ok;
  m_cancel = buttons.cancel;
  layout->addLayout(buttons.row);
  // The reset happens only after OK.
  connect(m_reset, &QAbstractButton::clicked, this, [this] { m_values.reset_warnings = true; });

  // Gives the user 7 seconds for the tips, several of which run over more than one line.
  ToolTips().SetAutoPopDelay(kTipDurationMs);
  ToolTips().AddToolForWindow(m_xp_style, "Selecting this option requires restarting application to get the full effect");
  ToolTips().AddToolForWindow(m_clear_undo,
                              "Selecting this option will conserve disk space used for \ntemporary files, however "
                              "leaving this option unselected \nwill allow you to recover from accidental file saves");
  const QString reset_tip =
      "Resets all warning dialogs that have been made invisible by \nusing a \"In the future, Do not show this "
      "warning\" check box\nie. you will see the warnings again";
  // The label and the button share one tip, so it appears over either.
  ToolTips().AddToolForWindow(reset_label, reset_tip);
  ToolTips().AddToolForWindow(m_reset, reset_tip);
}

bool CPreferencesDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  Fill(m_chart_copy, kChartCopyFormats, m_values.chart_copy_format);
  Fill(m_data_tips, kDataTips, m_values.initial_data_tips);
  Fill(m_side_bar, kSideBarSides, m_values.side_bar_location);
  for (const int kind : kInitialViewKinds) ComboAddItem(m_initial_view, GetViewKindTitle(kind), kind);
  // A stored kind that is not offered here, such as one of the orientation views, is not found and
  // gives a negative result. The first row, the opening section, is then selected, and OK stores
  // that kind in place of the old one.
  if (ComboSelectItemData(m_initial_view, m_values.initial_view) < 0) m_initial_view->setCurrentIndex(0);
  return true;
}

// The && chain stops at the first field that fails, leaving the later ones untransferred. When
// reading, the fields before it are already written to m_values, so a refused OK can leave the
// values partly updated. The arc count is held to 1 to 10000 and the epsilon to the range in its
// text.
bool CPreferencesDialog::DoDataExchange(CDataExchange& exchange) {
  return DDX_Check(exchange, m_xp_style, m_values.xp_style_menus) &&
         DDX_Check(exchange, m_clear_undo, m_values.clear_undo_after_save) &&
         DDX_Check(exchange, m_maximize, m_values.maximize_perspective) &&
         DDX_IntInRange(exchange, m_arcs, m_values.dxf_arc_discretizations, kMinArcDiscretizations,
                        kMaxArcDiscretizations) &&
         DDX_DoubleInRange(exchange, m_epsilon, m_values.dxf_epsilon, kEpsilonRange);
}

void CPreferencesDialog::accept() {
  // A refused number keeps the dialog open, with the list choices not yet copied.
  if (!UpdateData(true)) return;
  // The lists are not part of the exchange, so a new list must be added here as well as in
  // OnInitDialog. Values without a control, such as mdi_tabs, stay as SetValues left them.
  m_values.chart_copy_format = ComboGetSelectedItemData(m_chart_copy);
  m_values.initial_view = ComboGetSelectedItemData(m_initial_view);
  m_values.initial_data_tips = ComboGetSelectedItemData(m_data_tips);
  m_values.side_bar_location = ComboGetSelectedItemData(m_side_bar);
  // Calls QDialog directly because the exchange has already been done above.
  QDialog::accept();
}
