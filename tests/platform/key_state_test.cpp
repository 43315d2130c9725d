/*
 * Checks that a key question goes to the provider of the innermost scope still alive, and that the
 * keys asked about count as up when no scope is in force.
 */
#include "platform/key_state.h"

#include <gtest/gtest.h>

namespace {

using teskra::platform::IsKeyDown;
using teskra::platform::Key;
using teskra::platform::KeyStateScope;
using teskra::platform::ManualKeyState;

TEST(KeyState, NoKeyIsDownWithoutAProvider)
{
    for (Key key : {Key::Shift, Key::Control, Key::X, Key::Y, Key::Z})
        EXPECT_FALSE(IsKeyDown(key));
}

TEST(KeyState, ScopesNestAndPutThePreviousProviderBack)
{
    ManualKeyState outer;
    outer.Press(Key::Shift);
    ManualKeyState inner;
    inner.Press(Key::X);
    inner.Press(Key::Z);
    inner.Release(Key::Z);
    {
        const KeyStateScope first(outer);
        {
            const KeyStateScope second(inner);
            EXPECT_TRUE(IsKeyDown(Key::X));
            EXPECT_FALSE(IsKeyDown(Key::Z));
            EXPECT_FALSE(IsKeyDown(Key::Shift));
        }
        EXPECT_TRUE(IsKeyDown(Key::Shift));
        outer.ReleaseAll();
        EXPECT_FALSE(IsKeyDown(Key::Shift));
    }
    // Both scopes have ended, so a press on a provider that was once in force must no longer reach
    // IsKeyDown.
    inner.Press(Key::Y);
    EXPECT_FALSE(IsKeyDown(Key::Y));
}

}  // namespace
