/*
 * Splits key queries in two: X, Y and Z are answered from a set that Press fills and Release and
 * ReleaseAll empty, and the other keys go straight to the keyboard.
 */
#include "view3d/axis_key_hold.h"

#include "platform_qt/qt_key_state.h"

using teskra::platform::Key;

namespace {

bool IsAxis(Key key)
{
    return key == Key::X || key == Key::Y || key == Key::Z;
}

}  // namespace

bool CAxisKeyHold::IsDown(Key key) const
{
    return IsAxis(key) ? m_axes.IsDown(key) : m_keyboard.IsDown(key);
}

void CAxisKeyHold::Press(Key key)
{
    if (IsAxis(key))
        m_axes.Press(key);
}

bool CAxisKeyHold::Release(Key key)
{
    // Read before the release, after which the key no longer counts as held.
    const bool held = IsAxis(key) && m_axes.IsDown(key);
    m_axes.Release(key);
    return held;
}

bool CAxisKeyHold::ReleaseAll()
{
    const bool held = m_axes.IsDown(Key::X) || m_axes.IsDown(Key::Y) || m_axes.IsDown(Key::Z);
    m_axes.ReleaseAll();
    return held;
}

CAxisKeyHold& AxisKeyHold()
{
    static CQtKeyState keyboard;
    static CAxisKeyHold hold(keyboard);
    return hold;
}
