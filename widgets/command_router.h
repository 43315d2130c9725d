#pragma once

#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QTimer>

class CCmdUi;
class CCommandTable;
class CDocumentCommandMap;
class CMasterView;
class CTeskraDoc;
class ICommandTarget;
class IViewFrame;

// Routes every command of the program, as the menus, toolbars, shortcuts,
// context menus and side-bar buttons give it, through the chain
//
//   active view → its document → its child frame → main frame → application
//
// The first target with a handler runs the command. The command's state
// (enabled, checked, text) is set by the first target with an update
// handler; a target that has only a command handler enables it; an id that
// nobody handles is disabled and unchecked. "Active" is the MDI area's current child
// window and the view it remembers, so focus in a dialog, a dock or the
// prompt line leaves the chain as it was.
//
// The idle pass brings every action and registered button up to date when
// the event loop runs out of work (at most every 100 ms), and each menu
// when it is about to show.
class CCommandRouter : public QObject {
 public:
  static constexpr int kIdleIntervalMs = 100;

  CCommandRouter(CCommandTable& commands, const CDocumentCommandMap& document_commands,
                 QObject* parent = nullptr);

  void SetMdiArea(QMdiArea* area) { m_mdi_area = area; }
  void SetMainFrameTarget(ICommandTarget* target) { m_main_frame = target; }
  void SetApplicationTarget(ICommandTarget* target) { m_application = target; }

  IViewFrame* GetActiveFrame() const;
  CMasterView* GetActiveView() const;

  // Runs before every command routed here, enabled or not, so that the
  // command sees the model as the user left it (a side-bar value still
  // waiting to be applied goes in first).
  void AddBeforeCommandHandler(std::function<void()> handler) { m_before_command.push_back(std::move(handler)); }
  // Runs those handlers alone, for what reads the model without a command
  // (the save question of a window closed by its caption or the desktop).
  void BeforeCommand();
  // Runs the command when it is enabled; false when it is disabled or
  // nobody handles it.
  bool RouteCommand(int id);
  bool IsCommandEnabled(int id);
  void UpdateCommandUi(CCmdUi& ui);
  // A command sent to one view, as the side bar's panel buttons send theirs:
  // the view, then its document, and nobody else. Runs only when enabled.
  bool RouteToView(CMasterView& view, int id);
  // The state that view and its document give the command; disabled when
  // neither handles it.
  void UpdateViewCommandUi(CMasterView& view, CCmdUi& ui);
  // The same for a command of the document alone.
  bool RouteToDocument(CTeskraDoc& document, int id);
  void UpdateDocumentCommandUi(CTeskraDoc& document, CCmdUi& ui);

  // -- The idle pass
  // Connects the pass to the event loop's idle moments.
  void StartIdleUpdates();
  void RunUpdatePass();
  // Something else the idle pass brings up to date after the commands (the
  // status bar's panes).
  void AddIdleHandler(std::function<void()> handler) { m_idle_handlers.push_back(std::move(handler)); }
  // The menu's actions are brought up to date each time it opens, its
  // sub-menus' when they open.
  void WatchMenu(QMenu* menu);
  // A form's button that carries a command: clicks route the command, the
  // idle pass sets its state.
  void AddButton(int id, QAbstractButton* button);

 private:
  // Asks the stages of the chain in turn until one answers true; false when
  // none does.
  template <typename AskTarget, typename AskDocument>
  bool AskChain(AskTarget ask_target, AskDocument ask_document) const;
  void OnAboutToBlock();
  void UpdateMenu(QMenu* menu);

  CCommandTable& m_commands;
  const CDocumentCommandMap& m_document_commands;
  QPointer<QMdiArea> m_mdi_area;
  ICommandTarget* m_main_frame = nullptr;
  ICommandTarget* m_application = nullptr;

  struct Button {
    int id;
    QPointer<QAbstractButton> button;
  };
  std::vector<Button> m_buttons;
  std::vector<QPointer<QMenu>> m_menus;
  std::vector<std::function<void()>> m_idle_handlers;
  std::vector<std::function<void()>> m_before_command;

  QElapsedTimer m_since_pass;
  QTimer m_deferred_pass;
  // The loop goes idle again right after a deferred pass; that moment
  // brings nothing new and must not schedule the next pass.
  bool m_ignore_next_idle = false;
};
