#pragma once

#include <QCoreApplication>
#include <QTest>

#include "app/dock_form.h"
#include "app/view_selection.h"
#include "document/optimization_settings.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "tests/app/designer_frame.h"
#include "views/sphere_data_view.h"
#include "widgets/flat_button.h"

// The started program with its window on a tunnel axis study's contour
// view, and what the main loop does once an event has been handled.
class ContourViewFrameTest : public DesignerFrameTest {
 protected:
  static constexpr int kContourViewButton = 16558;

  // The program settles as the main loop would: what a window dropped is
  // freed once nothing is handling an event any more.
  void SettleAndFree() {
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The window on the contour view of a study of three trends and three
  // plunges, scanned one sample at a time so that its progress window
  // answers between samples.
  CSphereDataView* ShowContourView() {
    Document().SetScanThreadCount(1);
    COptimizationSettings settings = Document().GetOptimizationSettings();
    settings.SetRangeType(kRangeOfTrendAndPlunge);
    settings.SetNumTrend(3);
    settings.SetNumPlunge(3);
    Document().SetOptimizationSettings(settings);
    Settle();
    ClickButton(1, kIdViewTunnelAxisPlot);
    CFlatButton* contours = main->GetDockForm()->GetPanelButton(kContourViewButton);
    if (contours == nullptr) return nullptr;
    QTest::mouseClick(contours, Qt::LeftButton);
    Settle();
    if (ActiveFrame()->GetViewKind() != kViewOptimizationContours) return nullptr;
    return dynamic_cast<CSphereDataView*>(ActiveFrame()->GetActiveView());
  }
};
