#pragma once

// Whether a key is held down at this moment, asked outside any key event:
// the axis keys X, Y and Z while a 3D view draws its rotation aid, Shift
// when a command decides whether it acts on every pane. The application
// installs the provider that watches its keyboard; without one no key is down.

namespace teskra::platform {

enum class Key { Shift, Control, X, Y, Z };

class KeyState {
 public:
  virtual ~KeyState() = default;
  virtual bool IsDown(Key key) const = 0;
};

// A key state that tests set by hand.
class ManualKeyState : public KeyState {
 public:
  bool IsDown(Key key) const override;
  void Press(Key key);
  void Release(Key key);
  void ReleaseAll() { down_ = 0; }

 private:
  unsigned down_ = 0;
};

// The provider stays the caller's; null removes it.
void SetKeyState(const KeyState* provider);
bool IsKeyDown(Key key);

// Installs a provider for one scope and puts the previous one back.
class KeyStateScope {
 public:
  explicit KeyStateScope(const KeyState& provider);
  ~KeyStateScope();
  KeyStateScope(const KeyStateScope&) = delete;
  KeyStateScope& operator=(const KeyStateScope&) = delete;

 private:
  const KeyState* previous_;
};

}  // namespace teskra::platform
