// The prompt line of the main window: Done, Cancel, the history and the
// end of interactive commands.

#include "app/main_frame.h"
#include "app/prompt_bar.h"
#include "app/prompt_commands.h"
#include "app/universal_frame.h"
#include "document/scene/wedge_scene_host.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "widgets/input_events.h"
#include "widgets/master_view.h"
#include "widgets/mouse_action.h"

namespace {

// The opening-section editor and the two support designers built on it.
bool IsSectionEditorKind(int kind) { return kind >= kViewOpeningSection && kind <= kViewEndSupportDesigner; }

}  // namespace

// The text is offered first to the prompt commands, then to the developer words if there are any,
// and only then to the active view. In a 3D view the trimmed text decides the event: " * " becomes
// "*" and sends kInputDoneAll, while anything else, even an empty line, sends kInputDone. In a
// view of another kind the text stays where it is.
void CMainFrame::OnDone() {
  CTeskraDoc* document = GetActiveTeskraDoc();
  if (m_in_print_preview || document == nullptr) return;
  const std::string text = GetPromptText(false);
  if (RunPromptCommand(document, text, m_prompts) || (m_developer_words && m_developer_words(document, text))) {
    m_history.Add(text);
    SetPromptText({});
    return;
  }
  // Cleared before the view is called, so that only a handler run by this Done can ask for its
  // text to stay; a value left from an earlier one would keep the line filled.
  m_keep_prompt_text = false;
  CMasterView* view = GetActiveMasterView();
  if (IsSectionEditorKind(view->GetViewKind())) {
    // A Done the editor does not take leaves the text on the line, ready to be corrected, and out
    // of the history.
    if (!view->OnInputEvent(kInputDone, 0, 0, 0)) return;
    m_history.Add(text);
    if (!m_keep_prompt_text) SetPromptText({});
  } else if (Is3DViewKind(view->GetViewKind())) {
    // The text stays out of the history: the 3D modes read their own values.
    CMouseAction action(view->GetWidget(), GetPromptText(true) == "*" ? kInputDoneAll : kInputDone);
    view->DispatchMouseAction(action);
    if (!m_keep_prompt_text) SetPromptText({});
  }
}

void CMainFrame::OnCancel() {
  CTeskraDoc* document = GetActiveTeskraDoc();
  if (m_in_print_preview || document == nullptr) return;
  CMasterView* view = GetActiveMasterView();
  // An editor that returns false has not used the Cancel, which then goes on to end the whole
  // command.
  if (IsSectionEditorKind(view->GetViewKind()) && view->OnInputEvent(kInputCancel, 0, 0, 0)) return;
  // In this mode the view gets the Cancel and the document's modes are not ended here; in the
  // other 3D modes Cancel ends them all.
  if (Is3DViewKind(view->GetViewKind()) && document->GetEditMode() == kEditModeMoveSpotBolts) {
    CMouseAction action(view->GetWidget(), kInputCancel);
    view->DispatchMouseAction(action);
    return;
  }
  EndInteractiveCommand();
}

// The modes end before the update, so that the views and the side bar are refreshed from the
// document's state without them.
void CMainFrame::EndInteractiveCommand() {
  CTeskraDoc* document = GetActiveTeskraDoc();
  if (document == nullptr) return;
  document->CancelAllModes();
  FocusPrompt();
  document->UpdateAllViewsAndSideBar();
}

// Works on the view given and its own document, which need not be the active one that
// EndInteractiveCommand takes.
void CMainFrame::CancelViewCommand(CMasterView* view) {
  if (m_in_print_preview || view == nullptr || view->GetDocument() == nullptr) return;
  view->CancelCommand();
  CTeskraDoc& document = *view->GetDocument();
  document.CancelAllModes();
  document.UpdateAllViewsAndSideBar();
  FocusPrompt();
}

// When the history has no entry to give, what the user has typed is left as it is.
void CMainFrame::OnPromptHistoryBack() {
  if (const std::optional<std::string> text = m_history.Back()) SetPromptText(*text);
}

void CMainFrame::OnPromptHistoryForward() {
  if (const std::optional<std::string> text = m_history.Forward()) SetPromptText(*text);
}

// Sets the label of the prompt line; the text typed beside it is changed by SetPromptText.
void CMainFrame::SetPrompt(const std::string& text) { m_prompt_bar->SetPromptLabel(text); }

void CMainFrame::FocusPrompt() { m_prompt_bar->FocusPromptLine(); }

std::string CMainFrame::GetPromptText(bool trim) const { return m_prompt_bar->GetPromptText(trim); }

void CMainFrame::SetPromptText(const std::string& text) { m_prompt_bar->SetPromptText(text); }
