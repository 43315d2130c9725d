#pragma once

#include <string>

#include <QRect>

#include "widgets/modeless_rollup.h"
#include "widgets/tips_dialog.h"

class CRollupCaption;
class QCloseEvent;

// The base of the program's modeless tool windows (the Input Data,
// Animation and Lighting Options roll-ups): a frameless tool window over the
// main window with its own caption (see CRollupCaption). Rolling it up
// leaves only the caption; Enter and Escape close it (OnOK and OnCancel
// destroy the window rather than end a modal loop). It remembers where it
// stood over its parent under the roll-up root followed by its registry name,
// and comes back there, kept inside the screen's work area.
//
// Derived roll-ups put their controls into GetClientArea(), restore their
// position when they initialise, and do their last steps in PostNcDestroy,
// which runs as the window closes; the object is deleted afterwards, later
// in the event loop.
class CModeless_Rollup : public CTipsDialog, public IModelessRollup {
  Q_OBJECT

 public:
  static constexpr const char* kValueRelativeX = "relative_x";
  static constexpr const char* kValueRelativeY = "relative_y";
  static constexpr const char* kValueSavedBarState = "saved barstate";
  static constexpr const char* kValueRolledUp = "rolled up";
  static constexpr const char* kSharedRoot = "Software\\Stravik\\SharedSettings\\Rollup\\";

  explicit CModeless_Rollup(int template_id, QWidget* parent = nullptr);
  ~CModeless_Rollup() override;

  CRollupCaption* GetCaption() const { return m_caption; }
  QWidget* GetClientArea() const { return m_client; }

  // -- Rolling
  void RollUp();
  void RollUpOrDown();
  void SetRolledUp(bool rolled_up);
  bool IsRolledUp() const { return m_rolled_up; }
  void SetHelpButton(bool shown);
  // Empty texts show "Close" and "Help".
  void SetCloseTip(const QString& text) { m_close_tip = text; }
  void SetHelpTip(const QString& text) { m_help_tip = text; }

  // -- Position: the key is the roll-up root followed by the registry name,
  // or by `name` while no registry name is set.
  void SetRegistryName(const std::string& name) { m_registry_name = name; }
  // Every roll-up's root; an empty root puts back the shared one.
  static void SetRollupRegistryRoot(const std::string& root);
  static std::string GetRollupRegistryRoot();
  bool SavePosition(const std::string& name, bool save_rolled_state);
  // Without a stored place the roll-up is centred over its parent; no key is
  // made. False when it has no parent window.
  bool RestorePosition(const std::string& name);

  // -- Context: the view and document the roll-up works on.
  CMasterView* GetView() const override { return m_view; }
  CTeskraDoc* GetDocument() const override;

  // Closes the roll-up: saves its position and rolled state under its
  // registry name (when it has one), hides it, runs PostNcDestroy and
  // deletes the object from the event loop. Later calls do nothing.
  void DestroyWindow();
  bool IsDestroying() const { return m_destroying; }

  // -- IModelessRollup
  void SetContext(CMasterView* view, CTeskraDoc* document) override;
  void OnContextChanged() override {}
  void RollDown() override;
  void Close() override { DestroyWindow(); }

 public slots:
  void accept() override { OnOK(); }
  void reject() override { OnCancel(); }

 protected:
  virtual void OnOK() { DestroyWindow(); }
  virtual void OnCancel() { DestroyWindow(); }
  // The caption's Close and the window manager's close.
  virtual void OnClose();
  // The derived roll-up's last steps as its window closes.
  virtual void PostNcDestroy() = 0;

  bool OnInitDialog() override;
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::string KeyPath(const std::string& name) const;
  QRect ParentRect() const;
  void RegisterCaptionTips();
  // The roll-up's rectangle as it is when unrolled.
  QRect UnrolledRect() const;

  CRollupCaption* m_caption;
  QWidget* m_client;
  bool m_rolled_up = false;
  int m_unrolled_height = 0;
  bool m_destroying = false;
  std::string m_registry_name;
  QString m_close_tip;
  QString m_help_tip;
  CMasterView* m_view = nullptr;
  CTeskraDoc* m_document = nullptr;
  // The caption tips as registered, replaced when the caption changes width.
  QList<QRect> m_tip_rects;
};
