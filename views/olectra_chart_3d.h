#pragma once

#include "widgets/surface_chart_window.h"

class CTeskraDoc;

// The surface chart of the orientation chart view: its tips name the trend
// and plunge of the node under the mouse and the plotted quantity's value
// there, read from the document's orientation results.
class COptimizationChart3D : public CChart3D {
  Q_OBJECT

 public:
  explicit COptimizationChart3D(QWidget* parent = nullptr) : CChart3D(parent) {}

  // The document and the view's plotted quantity code; either may be null
  // (no tips).
  void SetContext(CTeskraDoc* document, const int* data_to_plot);
  bool get_tip_text(int i, int j, std::string& text) const override;

 private:
  CTeskraDoc* m_document = nullptr;
  const int* m_data_to_plot = nullptr;
};
