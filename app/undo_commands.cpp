/*
 * Registers Undo and Redo in two tables joined by the command id: the command list gets the menu
 * text, keys and hints, the document commands get the handlers that act on a document.
 */
#include "app/undo_commands.h"

#include "document/teskra_doc.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"

void RegisterUndoCommands(CAppRegistry& registry)
{
    registry.Commands().Add({kIdEditUndo, "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), "Undo the last action",
                             "Undo", {}});
    registry.Commands().Add({kIdEditRedo, "&Redo", QKeySequence(Qt::CTRL | Qt::Key_Y),
                             "Redo the previously undone action", "Redo", {}});
    registry.DocumentCommands()
        .On(kIdEditUndo, [](CTeskraDoc& document) { document.OnEditUndo(); })
        .OnUpdate(kIdEditUndo,
                  [](CTeskraDoc& document, CCmdUi& ui) {
                      // State and text are both read from the undo manager at each update, so the
                      // item follows the history without being told of changes.
                      ui.Enable(document.GetUndoManager().CanUndo());
                      ui.SetText(QString::fromStdString(document.GetUndoManager().GetUndoMenuText()));
                  })
        .On(kIdEditRedo, [](CTeskraDoc& document) { document.OnEditRedo(); })
        .OnUpdate(kIdEditRedo, [](CTeskraDoc& document, CCmdUi& ui) {
            ui.Enable(document.GetUndoManager().CanRedo());
            ui.SetText(QString::fromStdString(document.GetUndoManager().GetRedoMenuText()));
        });
}
