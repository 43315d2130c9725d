/*
 * Answers key queries through one global provider pointer, which may be null.
 */
#include "platform/key_state.h"

#include <atomic>

namespace teskra::platform {

namespace {

std::atomic<const KeyState*> g_provider{nullptr};

// One bit per key, by its place in the enum: Z has the value 4, so its bit is 16.
unsigned Bit(Key key) { return 1u << static_cast<unsigned>(key); }

}  // namespace

bool ManualKeyState::IsDown(Key key) const { return (down_ & Bit(key)) != 0; }

void ManualKeyState::Press(Key key) { down_ |= Bit(key); }

void ManualKeyState::Release(Key key) { down_ &= ~Bit(key); }

void SetKeyState(const KeyState* provider) { g_provider = provider; }

bool IsKeyDown(Key key) {
  // A single load serves both the null check and the call, even if the provider is removed
  // meanwhile.
  const KeyState* provider = g_provider;
  return provider != nullptr && provider->IsDown(key);
}

KeyStateScope::KeyStateScope(const KeyState& provider) : previous_(g_provider.exchange(&provider)) {}

KeyStateScope::~KeyStateScope() { g_provider = previous_; }

}  // namespace teskra::platform
