#pragma once

#include "platform/key_state.h"

// The keys the 3D panes ask for outside key events. X, Y and Z count as
// held only from their press in a perspective pane to their release: the
// rotation aid shows, and a drag turns about one axis, only then. A key that
// a menu, a menu's mnemonic or a dialog takes never reaches the pane; and a
// pane that loses the focus lets go of every key, since the release then
// goes elsewhere or nowhere (the window system drops it while a dialog
// blocks the window). Shift and Control come from the keyboard.
class CAxisKeyHold : public teskra::platform::KeyState {
public:
    explicit CAxisKeyHold(const teskra::platform::KeyState& keyboard) : m_keyboard(keyboard) {}

    bool IsDown(teskra::platform::Key key) const override;

    // X, Y or Z pressed in a perspective pane; other keys are not held here.
    void Press(teskra::platform::Key key);
    // Whether the key was held; a pane that drew the aid for it must draw
    // again without.
    bool Release(teskra::platform::Key key);
    // Whether any axis key was held.
    bool ReleaseAll();

private:
    const teskra::platform::KeyState& m_keyboard;
    teskra::platform::ManualKeyState m_axes;
};

// The program's one hold, which the 3D view's registration installs as the
// key state (on first use; needs the running application).
CAxisKeyHold& AxisKeyHold();
