#pragma once

#include <optional>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QWidget;

// The tips of one dialog (or page, or roll-up): a tip for any control, static
// text, group box or rectangle of the owner, registered with one call and
// shown also over disabled controls. A static text's tip covers its whole
// rectangle, a group box's only its caption line, so that the controls inside
// the box keep their own tips. Tips show on several lines where their text
// has line breaks.
class CTipsDialogToolTips : public QObject {
 public:
  enum ToolKind { kWindowTool = 0, kStaticTool = 1, kGroupBoxTool = 2, kRectTool = 3 };

  struct Tool {
    ToolKind kind = kWindowTool;
    QPointer<QWidget> window;  // the control; the owner for a rectangle tool
    QString text;
    int id = 0;    // static, group-box and rectangle tools: the lowest id free when added
    QRect rect;    // rectangle tools only, in owner coordinates
  };

  explicit CTipsDialogToolTips(QWidget* owner);
  ~CTipsDialogToolTips() override;

  // Starts showing tips; registrations before it fail.
  void Create();
  bool IsCreated() const { return m_created; }
  // Called at the end of Create; roll-ups register their caption buttons here.
  virtual void OnToolTipCreated() {}

  void SetAutoPopDelay(int milliseconds) { m_auto_pop_ms = milliseconds; }
  int GetAutoPopDelay() const { return m_auto_pop_ms; }

  // -- Registering
  // The tip of the owner's control with that control id; false when none.
  bool AddToolForItem(int item_id, const QString& text);
  // The same text for each id; true only when every one succeeded.
  bool AddToolsForItems(const QString& text, std::initializer_list<int> item_ids);
  // Registers or replaces the tip of a control. A static text or group box
  // registered again keeps its first text.
  bool AddToolForWindow(QWidget* control, const QString& text);
  // The tip of a rectangle of the owner; a rectangle tool with an equal
  // rectangle is replaced, and an empty text only removes it.
  bool AddToolForRect(const QRect& rect, const QString& text);
  void RemoveAllTools();

  // -- Looking up
  const std::vector<Tool>& GetTools() const { return m_tools; }
  // Where the tool's tip shows, in owner coordinates (empty for a control that is gone).
  QRect GetToolRect(const Tool& tool) const;
  // The tool whose tip shows at a point of the owner, if any.
  const Tool* ToolAt(const QPoint& point) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int NextFreeToolId() const;
  bool ShowTipAt(const QPoint& point, const QPoint& global_point);

  QWidget* m_owner;
  std::vector<Tool> m_tools;
  int m_auto_pop_ms = 10000;
  bool m_created = false;
};
