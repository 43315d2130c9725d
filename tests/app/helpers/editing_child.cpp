// A program that edits a model as the desktop program does and is then
// killed: the start-up tests use it for a run that really died. It keeps its
// settings in $TESKRA_CONFIG_DIR and its snapshots below $TMPDIR, sets up the
// undo module as the program does, opens the model named first, commits a
// trend of 77, applies a side-bar trend of 88 (without an undo step), prints
// "edited" and waits to be killed.
//   editing_child <model>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "document/headless_document_host.h"
#include "document/registry_paths.h"
#include "document/side_bar_orientation.h"
#include "document/teskra_doc.h"
#include "document/undo_files.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/config_folder.h"
#include "platform/file_registry_store.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  teskra::platform::FileRegistryStore store(teskra::platform::ConfigFolder());
  const CRegistryStoreScope scope(&store);
  SetUndoTempFolder("StravikTempTeskra3", std::string(kAppRegistryKey) + "\\Preferences");
  SetRecoveryRegistryKey(std::string(kAppRegistryKey) + "\\");
  CHeadlessDocumentHost host;
  CTeskraDoc document(host);
  if (!document.OnOpenDocument(argv[1])) return 1;
  document.GetContent().project_settings.SetTrend(77.0);
  document.RecordUndoableAction("Input Data");
  CSideBarOrientation orientation = CSideBarOrientation::Read(document);
  orientation.trend = 88.0;
  orientation.Apply(document, false);
  std::puts("edited");
  std::fflush(stdout);
  while (true) ::pause();
}
