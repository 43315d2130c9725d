/*
 * Shows a list of items as lines with check boxes and turns the ticks back into the items' shown
 * flags. The filter list must be set before the dialog opens, because OnInitDialog fills the lines
 * from it and later code pairs line i with item i. OK and Apply both validate and then read the
 * ticks; Apply goes on to OnApplyFilter, which the two derived dialogs override to pass the list
 * to their document. Those two also set m_apply_at_once, so a changed tick or a Select All click
 * takes the Apply path by itself.
 */
#include "dialogs/data_filter_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QVBoxLayout>

#include "document/teskra_doc.h"
#include "widgets/control_id.h"
#include "widgets/flat_button.h"
#include "widgets/multi_check_list_box.h"

namespace {

constexpr int kOkId = 1;
constexpr int kCancelId = 2;

}  // namespace

CDataFilterDialog::CDataFilterDialog(const QString& caption, const QString& prompt, int help_id, QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_prompt_text(prompt),
      m_list(new CMultiCheckListBox(this)),
      m_prompt(new QLabel("Select data to view:", this)),
      m_apply(new CFlatButton("Apply", this)) {
  setWindowTitle(caption);
  if (help_id > 0) {
    SetHelpId(help_id);
    SetContextHelp(true);
  }
  SetControlId(m_list, kListId);
  SetControlId(m_prompt, kPromptId);
  SetControlId(m_apply, kApplyId);
  m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);

  struct ButtonRow {
    int id;
    const char* text;
  };
  constexpr ButtonRow kButtons[] = {{kSelectAllId, "&Select All"}, {kClearAllId, "C&lear All"},
                                    {kDefaultsId, "&Defaults"}, {kOkId, "&OK"}, {kCancelId, "&Cancel"}};
  auto* column = new QVBoxLayout;
  for (const ButtonRow& row : kButtons) {
    auto* button = new CFlatButton(row.text, this);
    SetControlId(button, row.id);
    column->addWidget(button);
  }
  // Position 3 puts Apply after Select All, Clear All and Defaults (0 to 2) and before OK, which
  // moves to 4.
  column->insertWidget(3, m_apply);
  column->addStretch(1);
  auto* layout = new QGridLayout(this);
  layout->addWidget(m_prompt, 0, 0);
  layout->addWidget(m_list, 1, 0);
  layout->addLayout(column, 1, 1);

  connect(Button(kSelectAllId), &QAbstractButton::clicked, this,
          [this] { CheckLines([](const CInfoFilterItem&) { return true; }); });
  connect(Button(kClearAllId), &QAbstractButton::clicked, this,
          [this] { CheckLines([](const CInfoFilterItem&) { return false; }); });
  connect(Button(kDefaultsId), &QAbstractButton::clicked, this,
          [this] { CheckLines([](const CInfoFilterItem& item) { return item.defaultShown; }); });
  connect(m_apply, &QAbstractButton::clicked, this, [this] { OnApply(); });
  connect(Button(kOkId), &QAbstractButton::clicked, this, &CDataFilterDialog::accept);
  connect(Button(kCancelId), &QAbstractButton::clicked, this, &QDialog::reject);
  connect(m_list, &CMultiCheckListBox::checkChanged, this, [this] {
    if (m_apply_at_once) OnApply();
  });
  Button(kOkId)->setDefault(true);
}

CFlatButton* CDataFilterDialog::Button(int id) const { return qobject_cast<CFlatButton*>(FindControl(this, id)); }

bool CDataFilterDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  // m_show_apply is read here and not in the constructor, since the derived constructors set it
  // only after the base constructor has run.
  m_apply->setVisible(m_show_apply);
  m_prompt->setText(m_prompt_text);
  for (int i = 0; i < m_filter_list.GetSize(); ++i) {
    const CInfoFilterItem& item = m_filter_list[i];
    const int line = m_list->AddItem(QString::fromStdString(item.caption), item.shown ? 1 : 0);
    m_list->item(line)->setData(Qt::UserRole, item.itemId);
  }
  return true;
}

void CDataFilterDialog::ReadChecks() {
  // Both bounds are needed: while the list has no lines yet, its count of 0 ends the loop and the
  // flags keep their values.
  for (int i = 0; i < m_filter_list.GetSize() && i < m_list->count(); ++i)
    m_filter_list[i].shown = m_list->GetCheck(i) != 0;
}

void CDataFilterDialog::accept() {
  // Failed validation returns before QDialog::accept, so the dialog stays open and the flags stay
  // as they were.
  if (!UpdateData(true)) return;
  ReadChecks();
  QDialog::accept();
}

void CDataFilterDialog::OnApply() {
  if (!UpdateData(true)) return;
  ReadChecks();
  OnApplyFilter();
}

void CDataFilterDialog::CheckLines(bool (*rule)(const CInfoFilterItem&)) {
  for (int i = 0; i < m_filter_list.GetSize() && i < m_list->count(); ++i)
    m_list->SetCheck(i, rule(m_filter_list[i]) ? 1 : 0);
  // Runs after the loop, so that this call reads the ticks of the whole pass.
  if (m_apply_at_once) OnApply();
}

CInfoViewerFilterDialog::CInfoViewerFilterDialog(CTeskraDoc* document, QWidget* parent)
    : CDataFilterDialog("Infoviewer Information Filter", "Select data to list:", 10058, parent),
      m_document(document) {
  m_show_apply = true;
  m_apply_at_once = true;
}

void CInfoViewerFilterDialog::OnApplyFilter() {
  // Without a document the flags are still read into the list, but nothing is passed on.
  if (m_document != nullptr) m_document->SetInfoViewerFilter(GetFilterList());
}

CWedgeInfoFilterDialog::CWedgeInfoFilterDialog(CTeskraDoc* document, QWidget* parent)
    : CDataFilterDialog("Wedge Information Filter", "Select data to view:", 10056, parent), m_document(document) {
  m_show_apply = true;
  m_apply_at_once = true;
}

void CWedgeInfoFilterDialog::OnApplyFilter() {
  if (m_document != nullptr) m_document->SetWedgeInformationFilter(GetFilterList());
}
