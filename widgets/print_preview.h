#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QWidget>

#include "widgets/print_info.h"

class CCommandTable;
class CFlatButton;
class CMasterView;
class CPrintItem;
class QMenu;
class QPrintPreviewWidget;
class QPrinter;
struct CPrintServices;

// The preview's buttons, by their command ids.
inline constexpr int kIdPreviewPrint = 58116;
inline constexpr int kIdPreviewZoomIn = 58117;
inline constexpr int kIdPreviewClose = 58112;
inline constexpr int kIdPreviewZoomOut = 58118;
inline constexpr int kIdPreviewNextPage = 58114;
inline constexpr int kIdPreviewPrevPage = 58115;

// The print preview of a view's printable item: a bar of flat buttons over
// the pages, drawn by the print manager's page layout on the application's
// printer exactly as they will print. A text that pages itself gets Next
// Page and Prev Page; a drawing has one page and no page buttons. The
// preview redraws (Redraw) when the page setup changed. A right click on it
// offers Page Setup, Print and Close.
class CPrintPreview : public QWidget {
  Q_OBJECT

 public:
  // `page_setup` runs Page Setup; the services and the view are borrowed
  // and must outlive the preview. The buttons and the context menu take
  // their pictures and tips from the commands of `pictures` (none: text
  // only).
  CPrintPreview(CPrintServices& services, CMasterView& view, CPrintItem* item, std::function<void()> page_setup,
                const CCommandTable* pictures = nullptr, QWidget* parent = nullptr);
  ~CPrintPreview() override;

  bool HasPageButtons() const { return m_multi_page; }
  // Null for a button the bar does not have.
  CFlatButton* Button(int id) const;
  // The bar's buttons from left to right, by their command ids.
  std::vector<int> ButtonIds() const;
  QPrintPreviewWidget* PreviewWidget() const { return m_preview; }
  // The pages the last drawing made.
  int GetPageCount() const { return m_page_count; }
  void Redraw();

 signals:
  // The preview has ended: closed by its Close, by its view going, or by
  // being deleted. Sent once.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddButton(int id, const char* text, int picture_id, const std::function<void()>& action);
  // Page Setup, Print and Close with their pictures, for the right click.
  QMenu* MakeContextMenu();
  void ShowContextMenu(const QPoint& global);
  void Print();
  void PaintPages(QPrinter* printer);
  void TurnPage(int step);
  void UpdatePageButtons();
  // The manager forgets the item and the preview says it has ended.
  void End();

  CPrintServices& m_services;
  CMasterView& m_view;
  CPrintItem* m_item;
  std::function<void()> m_page_setup;
  const CCommandTable* m_pictures;
  bool m_multi_page = false;
  bool m_ended = false;
  CPrintInfo m_info;
  int m_page_count = 0;
  QPrintPreviewWidget* m_preview = nullptr;
  QWidget* m_bar = nullptr;
  std::vector<std::pair<int, CFlatButton*>> m_buttons;
};
