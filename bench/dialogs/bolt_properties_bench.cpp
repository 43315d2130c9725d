// Bolt Properties shows one tab per bolt property, and a model may hold 2000
// of them: Add up to that many, and the open of the dialog on a model that
// holds them, must each take seconds at most (a tab bar laid out again after
// every tab added took 15 minutes for 32767). Switching tabs and Delete at
// that size must stay quick.

#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include "bench/app/bench_application.h"
#include "bench/dialogs/bench_square_model.h"
#include "dialogs/add_property_dialog.h"
#include "dialogs/bolt_properties_command.h"
#include "dialogs/bolt_properties_dialog.h"
#include "widgets/flat_button.h"
#include "widgets/guarded_tab_bar.h"
#include "widgets/scripted_modal_runner.h"

namespace {

constexpr int kPropertyLimit = 2000;

CBoltPropertyList PropertiesOfCount(int count) {
  CBoltPropertyList list;
  list.SetSize(count);
  for (int i = 0; i < count; ++i) list.GetProperty(i)->SetName("Bolt Property " + std::to_string(i + 1));
  return list;
}

// The dialog shown on a list of `count` properties, as its command opens it.
class CShownDialog {
 public:
  explicit CShownDialog(int count) {
    m_dialog.SetProperties(PropertiesOfCount(count));
    m_dialog.show();
    QApplication::processEvents();
  }
  CBoltPropertiesDialog& Dialog() { return m_dialog; }

 private:
  QApplication& m_application = BenchApplication();
  CBoltPropertiesDialog m_dialog{0, CUnitSystem(kUnitsMetricMPa)};
};

// "Add default properties" with the count typed, then OK.
void ScriptAdd(CScriptedModalRunner& runner, int count) {
  runner.Then([count](QDialog& shown) {
    auto& add = dynamic_cast<CAddPropertyDialog&>(shown);
    add.GetOptionButton(CAddPropertyDialog::kAddDefaults)->click();
    add.GetCountEdit()->setText(QString::number(count));
    add.GetOkButton()->click();
  });
}

// Add of 1999 properties to the one a new model has, with the tabs laid
// out and painted.
void BM_AddBoltPropertiesToTheLimit(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    CShownDialog shown(1);
    CScriptedModalRunner runner;
    const CScopedDialogEnvironment environment(nullptr, runner.AsRunner());
    ScriptAdd(runner, kPropertyLimit - 1);
    state.ResumeTiming();
    shown.Dialog().AddButton()->click();
    QApplication::processEvents();
    if (shown.Dialog().Tabs()->count() != kPropertyLimit) state.SkipWithError("the properties were not added");
  }
}
BENCHMARK(BM_AddBoltPropertiesToTheLimit)->Unit(benchmark::kMillisecond)->Iterations(3);

// Bolt Properties on a model holding 2000 properties, opened by its command
// and closed with OK after the current property is renamed, which records
// the one undo step.
void BM_OpenBoltPropertiesAtTheLimit(benchmark::State& state) {
  CBenchSquareModel model;
  if (!model.opened) {
    state.SkipWithError("the example did not open");
    return;
  }
  CTeskraDoc& document = model.document;
  document.GetContent().bolt_properties = PropertiesOfCount(kPropertyLimit);
  int opened = 0;
  int renames = 0;
  for (auto _ : state) {
    CScriptedModalRunner runner;
    const CScopedDialogEnvironment environment(&model.host.prompts, runner.AsRunner());
    runner.Then([&opened, &renames](QDialog& shown) {
      auto& dialog = dynamic_cast<CBoltPropertiesDialog&>(shown);
      QApplication::processEvents();
      opened = dialog.Tabs()->count();
      dialog.NameEdit()->setText(QString("Renamed %1").arg(++renames));
      dialog.OkButton()->click();
    });
    if (!EditBoltProperties(document, nullptr) || opened != kPropertyLimit)
      state.SkipWithError("the dialog did not open on every property or OK changed nothing");
  }
}
BENCHMARK(BM_OpenBoltPropertiesAtTheLimit)->Unit(benchmark::kMillisecond)->Iterations(3);

// A click from the first tab to the last and back, each saving the property
// left and showing the one taken.
void BM_SwitchBoltPropertyTabsAtTheLimit(benchmark::State& state) {
  CShownDialog shown(kPropertyLimit);
  CGuardedTabBar& tabs = *shown.Dialog().Tabs();
  for (auto _ : state) {
    tabs.setCurrentIndex(tabs.currentIndex() == 0 ? kPropertyLimit - 1 : 0);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SwitchBoltPropertyTabsAtTheLimit)->Unit(benchmark::kMillisecond);

// Delete of the property shown, from a list at the limit.
void BM_DeleteBoltPropertyAtTheLimit(benchmark::State& state) {
  CShownDialog shown(kPropertyLimit);
  for (auto _ : state) {
    shown.Dialog().DeleteButton()->click();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_DeleteBoltPropertyAtTheLimit)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
