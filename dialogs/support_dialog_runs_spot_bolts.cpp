/*
 * Runs the spot bolt dialog and hands its verdict to the document: EditSpotBolt leaves at once if
 * the index yields no bolt, otherwise FinishSpotBoltEdit is called with true for OK and false for
 * any other way out.
 */
#include "dialogs/spot_bolt_dialog.h"
#include "dialogs/support_dialog_runs.h"
#include "document/teskra_doc.h"
#include "model/spot_bolts_entity.h"
#include "widgets/dialog_environment.h"

namespace {

constexpr int kHelpAddSpotBolt = 10028;
constexpr int kHelpEditSpotBolt = 10066;

}  // namespace

bool ShowSpotBoltDialog(CTeskraDoc& document, int index, bool add) {
  CSpotBoltDialog dialog(document, *document.GetSpotBolts(), index, add ? kHelpAddSpotBolt : kHelpEditSpotBolt);
  return RunModal(dialog) == QDialog::Accepted;
}

void EditSpotBolt(CTeskraDoc& document, int index, bool add) {
  if (document.GetSpotBolts()->GetSpotBolt(index) == nullptr) return;
  document.FinishSpotBoltEdit(ShowSpotBoltDialog(document, index, add));
}
