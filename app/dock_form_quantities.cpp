// The orientation plots' lists on the side bar: which study quantity the
// active plot shows and which one sizes its bubbles.

#include <QComboBox>

#include "app/dock_form.h"
#include "app/main_frame.h"
#include "app/view_selection.h"
#include "document/optimization_data.h"
#include "document/optimization_settings.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "widgets/combo_items.h"
#include "widgets/master_view.h"
#include "widgets/orientation_plot_view.h"
#include "widgets/quantity_combo.h"

namespace {

// Keeps the "Data to Plot:" and "Bubble Size:" lists in step with the active orientation plot.
// FillDataLists goes from plot to lists, and the On... handlers go from lists to plot, with the
// document remembering the last quantity chosen. A choice may first switch between contours and
// chart through a routed document command, which can change the active view, so the plot is looked
// up again afterwards. The lists are found by control id, so the panels must exist before
// ConnectQuantityLists runs.
QComboBox* List(const CDockForm& form, int id) { return qobject_cast<QComboBox*>(form.GetControl(id)); }

}  // namespace

void CDockForm::ConnectQuantityLists() {
  // QComboBox emits activated for a user's choice and not for changes made in code, so refilling
  // the lists does not come back as a choice.
  connect(List(*this, kDataToPlotList), &QComboBox::activated, this, [this] { OnDataToPlotChosen(); });
  connect(List(*this, kBubbleSizeList), &QComboBox::activated, this, [this] { OnBubbleSizeChosen(); });
}

IOrientationPlotView* CDockForm::ActiveOrientationPlot() const {
  if (m_view == nullptr || !IsOrientationViewKind(m_view->GetViewKind())) return nullptr;
  return dynamic_cast<IOrientationPlotView*>(m_view);
}

// A window that has not made its plot yet shows the quantity the document
// keeps for the next plot.
void CDockForm::FillDataLists(int view_kind) {
  if (!IsOrientationViewKind(view_kind)) return;
  QComboBox* data_list = List(*this, kDataToPlotList);
  const COptimizationData* data = m_document->GetOptimizationData();
  // Without study results the old items stay and the list is merely disabled; the bubble list is
  // left untouched.
  if (data == nullptr) {
    data_list->setEnabled(false);
    return;
  }
  const IOrientationPlotView* plot = ActiveOrientationPlot();
  const int quantity = plot != nullptr ? plot->GetDataToPlot() : m_document->GetSupportDefaults().side_bar_axis_quantity;
  const int bubbles = plot != nullptr ? plot->GetBubbleSize() : kQuantityCodeConstantSize;
  CQuantityCombo data_combo(*data_list);
  data->FillQuantityCombo(data_combo, false, quantity);
  CQuantityCombo bubble_combo(*List(*this, kBubbleSizeList));
  data->FillQuantityCombo(bubble_combo, true, bubbles);
  data_list->setEnabled(true);
}

void CDockForm::OnDataToPlotChosen() {
  const int code = ComboGetSelectedItemData(List(*this, kDataToPlotList));
  if (m_document == nullptr || code == -1) return;
  // Stored before any switch, so that a plot made by the switch can start from this quantity.
  m_document->GetSupportDefaults().side_bar_axis_quantity = code;
  if (SwitchPlotFor(code)) return;
  if (IOrientationPlotView* plot = ActiveOrientationPlot()) plot->SetDataToPlot(code);
}

bool CDockForm::SwitchPlotFor(int code) {
  // Switching makes sense just when both angles were studied and the display options allow it.
  if (m_view == nullptr || m_document->GetOptimizationSettings().GetRangeType() != kRangeOfTrendAndPlunge ||
      m_document->GetDisplayOptions().m_optimization_pick_views == 0)
    return false;
  const int kind = m_view->GetViewKind();
  const int quantity_class = GetQuantityViewClass(code);
  int command = 0;
  // A count chosen over the contours asks for the histogram, and a value chosen over the chart
  // asks for the contours. A quantity that already suits the active plot leaves command at 0, and
  // the caller sets it directly.
  if (quantity_class == kViewClassCounts && kind == kViewOptimizationContours) command = kIdViewTunnelAxisHistogram;
  if (quantity_class == kViewClassValues && kind == kViewOptimizationChart) command = kIdViewTunnelAxisContours;
  if (command == 0) return false;
  // The plot left behind shows the quantity too when the user comes back.
  if (IOrientationPlotView* plot = ActiveOrientationPlot()) plot->SetDataToPlot(code);
  m_main_frame.GetRouter().RouteToDocument(*m_document, command);
  // Looked up afresh, because routing the command may have made another view active.
  if (IOrientationPlotView* plot = ActiveOrientationPlot()) plot->SetDataToPlot(code);
  if (m_view != nullptr) FillDataLists(m_view->GetViewKind());
  List(*this, kDataToPlotList)->setFocus();
  return true;
}

void CDockForm::OnBubbleSizeChosen() {
  const int code = ComboGetSelectedItemData(List(*this, kBubbleSizeList));
  if (code == -1) return;
  if (IOrientationPlotView* plot = ActiveOrientationPlot()) plot->SetBubbleSize(code);
}

void CDockForm::OnPlotButton(int command) {
  if (m_document == nullptr) return;
  // Read before routing, since activating the other plot may refill the list with that plot's own
  // quantity.
  const int code = ComboGetSelectedItemData(List(*this, kDataToPlotList));
  const int kind = command == kIdViewTunnelAxisContours ? kViewOptimizationContours : kViewOptimizationChart;
  m_main_frame.GetRouter().RouteToDocument(*m_document, command);
  // If the command did not bring up the plot asked for, the quantity is not forced on whatever
  // view is active.
  if (m_view == nullptr || m_view->GetViewKind() != kind) return;
  IOrientationPlotView* plot = ActiveOrientationPlot();
  if (plot != nullptr && code != -1) plot->SetDataToPlot(code);
  FillDataLists(kind);
}
