// The stereonet view's commands: DXF and image export, the clipboard, the
// unused joints switch, printing and closing the view.

#include <QImage>

#include "dialogs/dxf_properties_dialog.h"
#include "document/teskra_doc.h"
#include "foundation/files/file_name_helpers.h"
#include "platform/prompts.h"
#include "platform_qt/packed_dib_image.h"
#include "platform_qt/qt_clipboard.h"
#include "views/planes_view.h"
#include "views/planes_view_command_ids.h"
#include "views/section_command_ids.h"
#include "widgets/cmd_ui.h"
#include "widgets/dialog_environment.h"
#include "widgets/editable_grid_commands.h"
#include "widgets/file_prompts.h"
#include "widgets/view_frame_close.h"
#include "widgets/view_image_exporter.h"
#include "widgets/view_print_commands.h"
#include "widgets/wait_cursor.h"

// Ties each command id to its handler and, for the unused joints switch, to an update handler that
// sets its enabled and checked state. The lambdas capture the view itself, and the map holding
// them is its own member. Close Menu is bound to an empty handler, because the item has no work of
// its own to do.
void CPlanesView::BindCommands() {
  m_commands.On(kIdExportDxf, [this] { OnExportDxf(); })
      .On(kIdExportImage, [this] { OnExportImage(); })
      .On(editable_grid::kIdCopy, [this] { OnEditCopy(); })
      .On(kIdShowUnusedJoints, [this] { OnShowUnusedJoints(); })
      .OnUpdate(kIdShowUnusedJoints,
                [this](CCmdUi& ui) {
                  ui.Enable(IsReady());
                  // The document is reached only after IsReady() holds, so the item shows
                  // unchecked, as well as disabled, while the view is not ready.
                  ui.SetCheck(IsReady() && GetDocument()->GetDisplayOptions().m_stereo_unused_joints != 0 ? 1 : 0);
                })
      .On(kIdCloseView, [this] { PostCloseViewFrame(*this); })
      .On(kIdCloseMenu, [] {});
  BindViewPrintCommands(m_commands, *this);
}

bool CPlanesView::OnExportDxf() {
  if (!IsReady()) return false;
  const std::string model = GetDocument()->GetPathName().string();
  // The suggested name is the model's path with its extension changed, so plate.abc is offered as
  // plate.dxf; a model without a path starts with an empty name.
  std::string path = model.empty() ? std::string() : ReplaceFileExtension(model, "dxf");
  if (!PromptSaveFileName("Export 2D DXF", path, kDxfFilter, "dxf", "", nullptr)) return false;
  CStereonetDxfWriter writer(&GetDialogPrompts());
  // The last accepted settings go in before the prompt and come back only when it is accepted, so
  // a cancel leaves them as they were. They are kept before the file is opened, so an export that
  // fails later still remembers the choices.
  writer.SetSettings(m_dxf_settings);
  CDxfPropertiesPrompt dialog_prompt(this);
  if (!writer.RunPropertiesPrompt(m_dxf_prompt != nullptr ? *m_dxf_prompt : dialog_prompt)) return false;
  m_dxf_settings = writer.GetSettings();
  if (!writer.Open(path)) return false;
  CWaitCursor wait;
  DrawIntoDxf(writer);
  // DrawIntoDxf returns nothing, so the result of the export is what Close reports.
  const bool written = writer.Close();
  update();
  return written;
}

bool CPlanesView::OnExportImage() {
  if (!IsReady()) return false;
  CViewImageExporter exporter(GetDialogPrompts());
  // The exporter is handed a function that renders, not a finished picture, so the net is drawn
  // when the exporter calls for it.
  return exporter.OnExportImage([this] { return RenderImage(); });
}

void CPlanesView::OnEditCopy() {
  if (!IsReady()) return;
  CWaitCursor wait;
  CQtClipboard clipboard;
  if (clipboard.SetBitmap(ToPackedDib(RenderImage()))) return;
  teskra::platform::MessageRequest request;
  request.text = "The stereonet could not be put on the clipboard.";
  request.icon = teskra::platform::MessageIcon::Warning;
  GetDialogPrompts().ShowMessage(request);
}

// A display switch: no undo step, the model stays unmodified; every view
// and the joint preview follow.
void CPlanesView::OnShowUnusedJoints() {
  if (!IsReady()) return;
  CTeskraDoc& document = *GetDocument();
  // The switch is flipped in a copy and handed back through ApplyDisplayOptions rather than
  // changed in place. Any value other than 0 counts as on and becomes 0; 0 becomes 1.
  CDisplayOptions options = document.GetDisplayOptions();
  options.m_stereo_unused_joints = options.m_stereo_unused_joints != 0 ? 0 : 1;
  document.ApplyDisplayOptions(options);
  update();
}
