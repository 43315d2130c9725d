#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "dialogs/enter_coordinates_dialog.h"
#include "tests/widgets/active_window.h"
#include "widgets/editable_grid_ctrl.h"
#include "widgets/scripted_modal_runner.h"

// The next dialog the program runs is the Coordinate Table: made the active
// window as a user sees it, `shown` set, and handed to `step` with its grid.
inline void ScriptCoordinateTable(CScriptedModalRunner& dialogs, bool& shown,
                                  std::function<void(CEnterCoordinatesDialog&, CEditableGridCtrl&)> step) {
  dialogs.Then([&shown, step](QDialog& dialog_shown) {
    auto& dialog = dynamic_cast<CEnterCoordinatesDialog&>(dialog_shown);
    ASSERT_TRUE(MakeActive(dialog));
    shown = true;
    step(dialog, *dialog.Grid());
  });
}
