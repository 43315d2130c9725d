#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QTest>

#include "document/teskra_doc.h"
#include "model/spot_bolt.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/document/document_fixture.h"
#include "tests/widgets/active_window.h"
#include "widgets/dialog_environment.h"
#include "widgets/scripted_modal_runner.h"

// A spot bolt on the crown of the horseshoe example's roof: collar
// (0, 5.5), 2 m straight up to (0, 7.5).
inline CSpotBolt HorseshoeCrownSpotBolt() {
  CSpotBolt bolt;
  bolt.SetExcavationPoint(0.0, 5.5, 0.0, false);
  bolt.SetRockPoint(0.0, 7.5, 0.0);
  bolt.SetBoltLength(2.0, false);
  return bolt;
}

// A document on one of the example models, its dialogs run from a script
// and its messages (the document's and the dialogs') answered and kept by
// one set of recording prompts. The analyses are counted by the wait
// cursor every one of them shows.
class SupportDialogTest : public DocumentTest {
 protected:
  void Open(const char* model) {
    document = std::make_unique<CTeskraDoc>(host);
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel(model)));
    host.prompts.AnswerMessage(teskra::platform::MessageAnswer::Ok);
  }

  int Computes() const { return host.wait_cursor_begins; }
  std::vector<std::string> UndoList() const { return document->GetUndoManager().GetActionList(true); }
  std::string UndoTop() const {
    const std::vector<std::string> list = UndoList();
    return list.empty() ? std::string() : list.front();
  }
  std::vector<std::string> Messages() const { return host.prompts.MessageTexts(); }

  // The next dialog run, made the active window, is handed to `step` as the
  // dialog class it must be.
  template <typename Dialog>
  void Script(const std::function<void(Dialog&)>& step) {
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
