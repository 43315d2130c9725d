#pragma once

// A stereonet view made through its registered kind, as a frame makes it,
// on a document of the test, with the dialogs' prompts and modal runs
// scripted.

#include <cmath>
#include <memory>

#include <QCoreApplication>
#include <QImage>

#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "platform/recording_prompts.h"
#include "tests/document/document_fixture.h"
#include "tests/qt_support/recording_main_frame.h"
#include "views/planes_view.h"
#include "views/views_registration.h"
#include "widgets/app_registry.h"
#include "widgets/dialog_environment.h"
#include "widgets/scripted_modal_runner.h"
#include "widgets/view_kind_registry.h"

class PlanesViewTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    RegisterViews(registry);
    document = std::make_unique<CTeskraDoc>(host);
  }
  void TearDown() override {
    view.reset();
    document.reset();
    DocumentTest::TearDown();
  }
  void OpenSquareExample() {
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
  }
  // The view at the size, shown, first update done.
  void ShowView(int width, int height) {
    const CViewContext context{*document, &main_frame, nullptr};
    view.reset(dynamic_cast<CPlanesView*>((*registry.ViewKinds().FindView(kViewStereonet))(context)));
    ASSERT_NE(view, nullptr);
    view->resize(width, height);
    view->show();
    view->OnInitialUpdate();
    QCoreApplication::processEvents();
  }
  std::string TempPath(const std::string& name) const { return (folder / name).string(); }

  teskra::platform::RecordingPrompts prompts;
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&prompts, runner.AsRunner()};
  CAppRegistry registry;
  CRecordingMainFrame main_frame;
  std::unique_ptr<CTeskraDoc> document;
  std::unique_ptr<CPlanesView> view;
};

// The pixel of a direction (trend, plunge) on an equal-angle net of `radius`
// pixels centred at `centre`, worked out afresh from the projection:
// r = radius tan((90 - plunge) / 2), x east, y down the screen.
inline QPointF EqualAnglePixel(QPointF centre, double radius, double trend, double plunge) {
  const double kDegree = 3.14159265358979323846 / 180.0;
  const double r = radius * std::tan((90.0 - plunge) / 2.0 * kDegree);
  return {centre.x() + r * std::sin(trend * kDegree), centre.y() - r * std::cos(trend * kDegree)};
}

// Whether a pixel of the colour lies within `reach` pixels of the point.
inline bool ColourNear(const QImage& picture, QPointF at, const QColor& colour, int reach = 1) {
  const QPoint centre = at.toPoint();
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const QPoint p = centre + QPoint(dx, dy);
      if (picture.valid(p) && picture.pixelColor(p) == colour) return true;
    }
  }
  return false;
}

inline int CountColour(const QImage& picture, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) count += picture.pixelColor(x, y) == colour ? 1 : 0;
  }
  return count;
}
