// Input Data > Joint Orientations > Import... of 2000 planes on a model of
// 10,000 joint properties, the first named with 28,000 characters, so that
// every row shows that name: the table measured every property name in
// every row, and again at each resize, which froze the program for minutes.
// It must take seconds at most. Each joint names its property in the model
// file, so with the longest name, 32,767 characters, the 2000 joints would
// pass what a model file may hold and the import is refused; 28,000 leaves
// the model within it, the size check included in what is measured.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench/dialogs/bench_square_model.h"
#include "dialogs/input_data_rollup.h"
#include "widgets/control_id.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/joint_input_grid.h"

namespace {

constexpr int kPlanes = 2000;
constexpr int kProperties = 10000;
constexpr int kLongName = 28000;
constexpr int kImportButton = 16530;

// Poles spread over the lower hemisphere, each within the table's ranges.
std::string PlanesText() {
  std::string text = "Orbel planes\nwritten for the benchmark\n\n0 0 " + std::to_string(kPlanes) + "\n";
  for (int i = 0; i < kPlanes; ++i)
    text += "1 " + std::to_string(i % 360) + " " + std::to_string(i % 91) + "\n";
  return text;
}

CJointPropertyList ManyProperties() {
  CJointPropertyList properties;
  properties.GetProperty(0)->SetName(std::string(kLongName, 'W'));
  for (int i = 1; i < kProperties; ++i) {
    CJointProperty property;
    property.SetName("Joint Properties " + std::to_string(i + 1));
    properties.Add(property);
  }
  return properties;
}

void BM_ImportPlanesBesideTenThousandProperties(benchmark::State& state) {
  CBenchSquareModel model;
  if (!model.opened) {
    state.SkipWithError("the example did not open");
    return;
  }
  CTeskraDoc& document = model.document;
  document.GetContent().joint_properties = ManyProperties();
  document.SetInputDataPage(CInputDataRollup::kJointOrientationsPage);
  // Named after the process, so that two runs side by side keep their own.
  const std::filesystem::path planes =
      std::filesystem::temp_directory_path() / ("teskra_bench_planes_" + std::to_string(getpid()) + ".obp");
  std::ofstream(planes, std::ios::binary) << PlanesText();
  const CScopedDialogEnvironment environment(&model.host.prompts);
  CInputDataRollup rollup;
  rollup.SetDocument(&document);
  rollup.resize(420, 760);
  rollup.show();
  QApplication::processEvents();
  auto* import = qobject_cast<CFlatButton*>(FindControl(&rollup, kImportButton));
  for (auto _ : state) {
    model.host.prompts.AnswerFile(planes.string());
    import->click();
    QApplication::processEvents();
    if (rollup.GetJointGrid()->GetRowCount() != kPlanes + 1) state.SkipWithError("the planes were not imported");
  }
  std::filesystem::remove(planes);
}
BENCHMARK(BM_ImportPlanesBesideTenThousandProperties)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
