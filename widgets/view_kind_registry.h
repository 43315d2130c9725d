#pragma once

#include <functional>
#include <map>
#include <memory>

#include <QIcon>

class CMasterView;
class CTeskraDoc;
class CViewLayout;
class IMainFrame;
class QWidget;

// What a view or a layout is made for: its document, the main frame and the
// widget that becomes its parent.
struct CViewContext {
  CTeskraDoc& document;
  IMainFrame* main_frame;
  QWidget* parent;
};

// How each view kind is made, registered by the library that brings the kind:
// the 2D views 111-117 as one CMasterView, the 3D layouts 118-121 as a
// CViewLayout of panes. A factory returns null when the view cannot be made;
// the view's widget is created as a child of the context's parent, which owns it.
//
//   registry.ViewKinds().RegisterView(kViewStereonet,
//       [](const CViewContext& c) { return new CPlanesView(c.document, c.main_frame, c.parent); },
//       MakeViewKindIcon(kViewStereonet));
//   registry.ViewKinds().RegisterLayout(kView3DWedges,
//       [](const CViewContext& c) { return std::make_unique<C4PaneLayout>(c); }, {});
//
// A later registration of a kind replaces the earlier (the application's
// placeholders give way to the real views).
class CViewKindRegistry {
 public:
  using ViewFactory = std::function<CMasterView*(const CViewContext&)>;
  using LayoutFactory = std::function<std::unique_ptr<CViewLayout>(const CViewContext&)>;

  // False for a kind that is no 2D view kind (111-117).
  bool RegisterView(int kind, ViewFactory factory, const QIcon& icon);
  // False for a kind that is no 3D layout kind (118-121).
  bool RegisterLayout(int kind, LayoutFactory factory, const QIcon& icon);

  bool Has(int kind) const;
  // Null when the kind has no factory of that form.
  const ViewFactory* FindView(int kind) const;
  const LayoutFactory* FindLayout(int kind) const;
  // The frame icon of the kind; null when none was given (the frame then
  // carries the program's own icon).
  QIcon GetIcon(int kind) const;

 private:
  std::map<int, ViewFactory> m_views;
  std::map<int, LayoutFactory> m_layouts;
  std::map<int, QIcon> m_icons;
};
