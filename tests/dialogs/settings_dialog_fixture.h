#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QDialog>
#include <QTest>

#include "document/registry_paths.h"
#include "document/settings_defaults_key.h"
#include "document/teskra_doc.h"
#include "foundation/registry/app_registry_key.h"
#include "foundation/settings/field_stress_settings.h"
#include "foundation/settings/project_settings.h"
#include "tests/document/document_fixture.h"
#include "tests/widgets/active_window.h"
#include "widgets/dialog_environment.h"
#include "widgets/scripted_modal_runner.h"

// The square example open in a document whose settings dialogs run from a
// script: what each dialog does is read back from the document, its undo
// list, its modified flag and the analyses it ran. The settings records keep
// their defaults under the program's own key, as in the program.
class SettingsDialogTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    SetSettingsDefaultsKey(kAppDefaultsRegistryKey);
    document = std::make_unique<CTeskraDoc>(host);
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
  }

  // Every analysis of the model runs under the wait cursor.
  int Computes() const { return host.wait_cursor_begins; }
  std::vector<std::string> UndoSteps() const { return document->GetUndoManager().GetActionList(true); }

  // The next dialog run gets the step, made the active window first so
  // that keys and focus go where a user's would.
  template <typename Dialog>
  void Then(std::function<void(Dialog&)> step) {
    runner.Then([step](QDialog& shown) {
      auto& dialog = dynamic_cast<Dialog&>(shown);
      ASSERT_TRUE(MakeActive(dialog));
      step(dialog);
    });
  }

  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&host.prompts, runner.AsRunner()};
  std::unique_ptr<CTeskraDoc> document;
};

// Chooses the list's item with that text by keys, as a user would with the
// list closed: the list reports the choice as made by the user.
inline void ChooseListItem(QComboBox* list, const QString& text) {
  const int wanted = list->findText(text);
  ASSERT_GE(wanted, 0) << text.toStdString();
  list->setFocus();
  while (list->currentIndex() != wanted) {
    const int before = list->currentIndex();
    QTest::keyClick(list, list->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_NE(list->currentIndex(), before) << "the list did not move to " << text.toStdString();
  }
}
