#pragma once

#include "views/support_dialogs.h"
#include "views/teskra_view.h"

class CSupportDesignInput;

// The perimeter support designer (view kind 116): the section editor's
// window with the support modes of CSupportDesignInput and their commands.
class CSupportDesignView : public CTeskraView {
 public:
  CSupportDesignView(const CViewContext& context, const CMenuTable& menus, const CCommandTable& commands,
                     const CSupportDialogs& dialogs);

  CSupportDesignInput& GetSupportInput() const;

 protected:
  void OnExportDxf() override;

 private:
  void BindSupportCommands();
};
