#include "views/olectra_chart_3d.h"

#include "document/optimization_data.h"
#include "document/teskra_doc.h"

void COptimizationChart3D::SetContext(CTeskraDoc* document, const int* data_to_plot) {
  m_document = document;
  m_data_to_plot = data_to_plot;
}

// The angles are printed as they are ("%g"): the orientation decimals of the
// labels would hide which sample the node is.
bool COptimizationChart3D::get_tip_text(int i, int j, std::string& text) const {
  text.clear();
  if (m_document == nullptr || m_data_to_plot == nullptr || m_document->IsOrientationScanRunning()) return false;
  COptimizationData* data = m_document->GetOptimizationData();
  if (data == nullptr) return false;
  const COptimizationSettings& settings = data->GetSettings();
  if (settings.GetRangeType() != kRangeOfTrendAndPlunge) return false;
  if (i < 0 || i >= data->GetTrendCount() || j < 0 || j >= data->GetPlungeCount()) return false;
  data->SelectQuantity(*m_data_to_plot);
  text = data->FormatCurrentValueText(nullptr, settings.GetTrendAt(i), settings.GetPlungeAt(j), data->GetValue(i, j));
  return !text.empty();
}
