#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "drawing/dxf/stereonet_dxf_writer.h"
#include "platform/pixel_geometry.h"
#include "widgets/command_map.h"
#include "widgets/master_view.h"
#include "widgets/view_print_item.h"

class CAppRegistry;
class CDrawingSurface;
class CStereonetCtrl;
class QAction;
class QMenu;
struct CViewContext;

// The stereonet view (kind 111): the model's joint planes and tunnel axis on
// a lower-hemisphere net, joints A, B and C in their joint colours, the
// others in light grey while "Show Unused Joints" is on. It keeps no model
// data: every paint, export and print builds a stereonet from the document
// and draws it, on the screen, into a page rectangle or into a DXF file.
class CPlanesView : public QWidget, public CMasterView {
  Q_OBJECT

 public:
  // The context menu's popups in the menu table.
  static constexpr const char* kMenuResource = "6010";
  static constexpr const char* kDxfFilter = "DXF Files (*.dxf)|*.dxf|All Files (*.*)|*.*||";
  // The net radius in the DXF pass: the writer maps 10000 drawing units to
  // the radius the user chose, whatever the window's shape.
  static constexpr int kDxfNetRadius = 10000;
  // Shows a context menu at a screen point and gives the chosen action
  // (null: dismissed). Tests replace it, so no menu waits for a user.
  using MenuRunner = std::function<QAction*(QMenu& menu, const QPoint& global)>;

  // The registry gives the context menu; without one the view has none.
  CPlanesView(const CViewContext& context, const CAppRegistry* registry);

  void SetMenuRunner(MenuRunner runner) { m_menu_runner = std::move(runner); }
  void SetDxfPropertiesPrompt(IDxfPropertiesPrompt* prompt) { m_dxf_prompt = prompt; }

  // -- Drawing
  // 12000 x (shorter side / longer side) of the last size, at least 1.
  int GetNetRadius() const { return m_radius; }
  // The document's net: caption, axis, joints, projection and grey switch.
  void BuildStereonet(CStereonetCtrl& net) const;
  // The whole net drawn into `target` of the surface: the client area on
  // the screen, a page rectangle when printing.
  void DrawStereonet(CDrawingSurface& surface, const CPixelRect& target) const;
  // The picture of the client area, drawn afresh (the image export and the
  // clipboard take it; never a copy of the screen).
  QImage RenderImage() const;

  // -- Commands
  // False when nothing was written (cancelled or failed; a failure is told).
  bool OnExportDxf();
  bool OnExportImage();
  void OnEditCopy();
  void OnShowUnusedJoints();
  // Shows the context menu at a screen point.
  void ShowContextMenu(const QPoint& global);

  // -- CMasterView
  QWidget* GetWidget() override { return this; }
  // The net drawn into the page rectangle of its box (item 1).
  CPrintItem* GetPrintItem() override;
  void OnUpdate(CMasterView* sender, const CEntity* hint) override;
  bool OnCommand(int id) override { return m_commands.OnCommand(id); }
  bool OnUpdateCommand(CCmdUi& ui) override { return m_commands.OnUpdateCommand(ui); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void BindCommands();
  // Writes the net through the writer, which is open.
  void DrawIntoDxf(CStereonetDxfWriter& writer) const;

  const CAppRegistry* m_registry;
  CCommandMap m_commands;
  MenuRunner m_menu_runner;
  IDxfPropertiesPrompt* m_dxf_prompt = nullptr;
  // Kept for the view's life, so a second export starts from the first's.
  CStereonetDxfSettings m_dxf_settings;
  int m_radius = 12000;
  std::unique_ptr<CViewPrintItem> m_print_item;
};
