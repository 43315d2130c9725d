#pragma once

#include <functional>
#include <map>

#include <QWidget>

#include "widgets/print_info.h"

class CFlatButton;
class CMasterView;
class CPrintItem;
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
// preview redraws (Redraw) when the page setup changed.
class CPrintPreview : public QWidget {
  Q_OBJECT

 public:
  // `page_setup` runs Page Setup; the services and the view are borrowed
  // and must outlive the preview.
  CPrintPreview(CPrintServices& services, CMasterView& view, CPrintItem* item, std::function<void()> page_setup,
                QWidget* parent = nullptr);
  ~CPrintPreview() override;

  bool HasPageButtons() const { return m_multi_page; }
  // Null for a button the bar does not have.
  CFlatButton* Button(int id) const;
  QPrintPreviewWidget* PreviewWidget() const { return m_preview; }
  // The pages the last drawing made.
  int GetPageCount() const { return m_page_count; }
  void Redraw();

 signals:
  void closed();

 private:
  void AddButton(int id, const char* text, const std::function<void()>& action);
  void PaintPages(QPrinter* printer);

  CPrintServices& m_services;
  CMasterView& m_view;
  CPrintItem* m_item;
  bool m_multi_page = false;
  CPrintInfo m_info;
  int m_page_count = 0;
  QPrintPreviewWidget* m_preview = nullptr;
  QWidget* m_bar = nullptr;
  std::map<int, CFlatButton*> m_buttons;
};
