#pragma once

#include <string>

#include <QApplication>

#include "bench/app/bench_application.h"
#include "document/headless_document_host.h"
#include "document/teskra_doc.h"

// The square example open in a document of its own, its messages kept by
// the host's recording prompts, for the benchmarks of the dialogs that edit
// a model.
struct CBenchSquareModel {
  QApplication& application = BenchApplication();
  CHeadlessDocumentHost host;
  CTeskraDoc document{host};
  bool opened =
      document.OnOpenDocument(std::string(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx");
};
