/*
 * Edits a working copy of the end shotcrete layers and moves it into the document on Apply or OK.
 * SetDocument has to run before the dialog opens, because it sets the document pointer and fills
 * both copies the other methods use. Adding and removing change m_working and then rebuild the
 * installed list from it, so row i of that list is layer i. OK and Cancel compare the document
 * with m_saved to decide whether an undo step or a restore is needed. While m_updating is above
 * zero, selection signals from list refills do not reach UpdateButtons.
 */
#include "dialogs/end_shotcrete_dialog.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/support_dialog_parts.h"
#include "document/teskra_doc.h"
#include "model/shotcrete_property_list.h"
#include "widgets/colour_swatch.h"
#include "widgets/control_id.h"
#include "widgets/flat_button.h"

namespace {

QTreeWidget* MakeList(QWidget* parent, int id, const QString& column) {
  auto* list = new QTreeWidget(parent);
  SetControlId(list, id);
  list->setHeaderLabels({column});
  list->setRootIsDecorated(false);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->header()->setStretchLastSection(true);
  return list;
}

// The property index travels in the item's user data, and OnAdd reads it back from there. Items
// are appended, so the order of the calls is the order of the rows.
void AddItem(QTreeWidget* list, const std::string& name, const QIcon& swatch, int property) {
  auto* item = new QTreeWidgetItem(list, {QString::fromStdString(name)});
  item->setIcon(0, swatch);
  item->setData(0, Qt::UserRole, property);
}

}  // namespace

CEndShotcreteDialog::CEndShotcreteDialog(QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_available(MakeList(this, 16766, "Property Name")),
      m_installed(MakeList(this, 16767, "Layer Name")),
      m_add(MakeDialogButton(this, "Add >>", 16241)),
      m_remove(MakeDialogButton(this, "<< Remove", 16768)),
      m_apply(MakeDialogButton(this, "Apply", 16335)),
      m_ok(MakeDialogButton(this, "OK", 1)),
      m_cancel(MakeDialogButton(this, "Cancel", 2)) {
  SetContextHelp(true);
  setWindowTitle("Add / Edit Shotcrete Layers on Ends");
  auto* moves = new QVBoxLayout;
  moves->addStretch(1);
  moves->addWidget(m_add);
  moves->addWidget(m_remove);
  moves->addStretch(1);
  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel("Available shotcrete properties", this), 0, 0);
  lists->addWidget(new QLabel("Installed as shotcrete layers", this), 0, 2);
  lists->addWidget(m_available, 1, 0);
  lists->addLayout(moves, 1, 1);
  lists->addWidget(m_installed, 1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addLayout(MakeButtonRow(nullptr, m_apply, m_ok, m_cancel));
  connect(m_ok, &QPushButton::clicked, this, &CEndShotcreteDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CEndShotcreteDialog::reject);
  connect(m_apply, &QPushButton::clicked, this, &CEndShotcreteDialog::OnApply);
  connect(m_add, &QPushButton::clicked, this, &CEndShotcreteDialog::OnAdd);
  connect(m_remove, &QPushButton::clicked, this, &CEndShotcreteDialog::OnRemove);
  // A double-click runs the same slots as the buttons. They take no item and act on whatever rows
  // are selected.
  connect(m_available, &QTreeWidget::itemDoubleClicked, this, &CEndShotcreteDialog::OnAdd);
  connect(m_installed, &QTreeWidget::itemDoubleClicked, this, &CEndShotcreteDialog::OnRemove);
  for (QTreeWidget* list : {m_available, m_installed})
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this] {
      if (m_updating == 0) UpdateButtons();
    });
}

// The document is kept by pointer and must outlive the dialog. Both copies start equal to it, so
// OK without an edit records nothing.
void CEndShotcreteDialog::SetDocument(CTeskraDoc& document) {
  m_document = &document;
  m_saved.CopyFrom(DocumentLayers());
  m_working.CopyFrom(DocumentLayers());
}

CEnt_Ends_Shotcrete& CEndShotcreteDialog::DocumentLayers() const { return *m_document->GetEndShotcrete(); }

bool CEndShotcreteDialog::OnInitDialog() {
  // A counter rather than a flag, because FillLists calls FillInstalledList, which raises and
  // lowers it again: 1, 2, 1, then 0 here. The buttons are then set once, from the finished lists.
  ++m_updating;
  CTipsDialog::OnInitDialog();
  FillLists();
  --m_updating;
  UpdateButtons();
  ToolTips().AddToolForWindow(m_add, "Add selected properties as shotcrete layers");
  ToolTips().AddToolForWindow(m_remove, "Remove selected shotcrete layers");
  return true;
}

void CEndShotcreteDialog::FillLists() {
  const CShotcretePropertyList& properties = m_document->GetContent().shotcrete_properties;
  // Swatch i belongs to property i. FillInstalledList looks swatches up by property index, so they
  // must be rebuilt before it runs.
  m_swatches.clear();
  m_available->clear();
  for (int i = 0; i < properties.GetSize(); ++i) {
    AddSmallColourSwatch(&m_swatches, properties.GetProperty(i)->GetColour(), false);
    AddItem(m_available, properties.GetProperty(i)->GetName(), m_swatches.back(), i);
  }
  FillInstalledList();
}

// A layer whose property is gone shows no name and no swatch.
void CEndShotcreteDialog::FillInstalledList() {
  const CShotcretePropertyList& properties = m_document->GetContent().shotcrete_properties;
  ++m_updating;
  m_installed->clear();
  for (int i = 0; i < m_working.GetLayerCount(); ++i) {
    const int property = m_working.GetLayerProperty(i);
    const CShotcreteProperty* shown = properties.GetProperty(property);
    // The swatch is looked up only for a property that was found, since the index of a missing one
    // may lie outside m_swatches.
    AddItem(m_installed, shown != nullptr ? shown->GetName() : std::string(),
            shown != nullptr ? m_swatches[property] : QIcon(), property);
  }
  --m_updating;
}

void CEndShotcreteDialog::UpdateButtons() {
  m_add->setEnabled(!m_available->selectedItems().isEmpty());
  m_remove->setEnabled(!m_installed->selectedItems().isEmpty());
  // Both tests count: after adding a layer and removing it again m_changed is still true, but the
  // layers equal the document's and Apply stays disabled.
  m_apply->setEnabled(m_changed && !m_working.IsEqual(DocumentLayers()));
}

void CEndShotcreteDialog::OnAdd() {
  bool added = false;
  // Walks the rows from the top, so layers are added in list order whatever the order of the
  // clicks: selecting row 2 and then row 0 adds property 0 first.
  for (int i = 0; i < m_available->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = m_available->topLevelItem(i);
    if (!item->isSelected()) continue;
    m_working.AddLayer(item->data(0, Qt::UserRole).toInt());
    added = true;
  }
  if (!added) return;
  m_changed = true;
  ++m_updating;
  m_available->clearSelection();
  --m_updating;
  FillInstalledList();
  UpdateButtons();
}

void CEndShotcreteDialog::OnRemove() {
  bool removed = false;
  // Runs from the bottom so that a removal does not shift layers still to be removed. With rows 1
  // and 3 selected, layer 3 goes first and layer 1 keeps its index. The list itself is rebuilt
  // only after the loop.
  for (int i = m_installed->topLevelItemCount() - 1; i >= 0; --i) {
    if (!m_installed->topLevelItem(i)->isSelected()) continue;
    m_working.RemoveLayer(i);
    removed = true;
  }
  if (!removed) return;
  m_changed = true;
  FillInstalledList();
  UpdateButtons();
}

void CEndShotcreteDialog::OnApply() {
  if (!m_changed || m_working.IsEqual(DocumentLayers())) return;
  // The layers go in before DataChanged, so that what it sets off sees the new ones. m_saved stays
  // as it was, which lets Cancel go back past several Applies.
  DocumentLayers().CopyFrom(m_working);
  m_document->DataChanged(false);
  m_changed = false;
  UpdateButtons();
}

// The undo snapshot taken before the dialog lacks the new layers, so the
// change becomes a step of its own: an Undo then returns to the layers the
// dialog opened with.
void CEndShotcreteDialog::accept() {
  if (m_changed) OnApply();
  // Compared with the layers at opening, not with the last Apply: several Applies give one undo
  // step, and layers edited back to their first state give none.
  if (!DocumentLayers().IsEqual(m_saved))
    m_document->RecordUndoableAction("Edit shotcrete layers on ends", true, false);
  QDialog::accept();
}

void CEndShotcreteDialog::reject() {
  // Without an Apply the document still equals m_saved, so nothing is written or recomputed. Edits
  // not yet applied are left behind in m_working.
  if (!DocumentLayers().IsEqual(m_saved)) {
    DocumentLayers().CopyFrom(m_saved);
    m_document->DataChanged(false);
  }
  QDialog::reject();
}
