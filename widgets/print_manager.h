#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "widgets/default_printer.h"
#include "widgets/page_layout.h"
#include "widgets/print_context.h"
#include "widgets/print_info.h"

class CMasterView;
class CPrintItem;

// Lays printed pages out for the views. A view hands its printable item to
// the manager for a job; the manager chooses the page layout, computes the
// page rectangle from the layout's margins and the device's page metrics,
// and lets the layout's boxes place the registered items. Items are
// borrowed for one job and forgotten at its end.
class CPrintManager {
 public:
  // The print dialog of the view that prints: false when it was cancelled.
  using PrintDialogRun = std::function<bool(CPrintInfo&)>;

  CPrintManager();
  virtual ~CPrintManager() = default;
  CPrintManager(const CPrintManager&) = delete;
  CPrintManager& operator=(const CPrintManager&) = delete;

  // -- Layouts
  // All layouts go, the current index becomes 0 and "Default" (an empty
  // container) is added.
  virtual void ResetLayouts();
  virtual void SaveAllLayouts() {}
  virtual void AddDefaultLayout();
  void AddLayout(const CPageLayout& layout) { m_layouts.push_back(layout); }
  void RemoveAllLayouts();
  int GetLayoutCount() const { return static_cast<int>(m_layouts.size()); }
  // A copy; a default layout for an index out of range.
  CPageLayout GetLayout(int index) const;
  // False, changing nothing, for an index out of range.
  bool SetLayout(int index, const CPageLayout& layout);
  bool HasCurrentLayout() const { return IsLayoutIndex(m_current_layout); }
  int GetCurrentLayoutIndex() const { return m_current_layout; }
  // With `apply` and a valid index, the default printer takes the layout's
  // orientation, so the print dialog and the preview start with it.
  void SetCurrentLayout(int index, bool apply);

  // -- Registry
  void SetRegistryKey(const std::string& application_key);
  const std::string& GetPrintSettingsKey() const { return m_settings_key; }

  // -- Items
  void AddItem(CPrintItem* item);
  void RemoveAllItems() { m_items.clear(); }
  // The first registered item with the id; null when none or it is disabled.
  CPrintItem* FindItem(int id) const;
  bool HasMultiPageItem() const;
  // The items of a job: just this one (none for null).
  virtual void SetItems(CPrintItem* item);
  // Sets the default printer's orientation to the current layout's.
  virtual void ChooseLayout(CPrintItem* item);

  // -- A job, in the order the views call it
  virtual void PreparePrintJob(CPrintItem* item) { ChooseLayout(item); }
  // Registers the item; a job without multi-page items has one page; then
  // the print dialog decides.
  virtual bool OnPreparePrinting(CMasterView* view, CPrintItem* item, CPrintInfo& info,
                                 const PrintDialogRun& run_print_dialog);
  virtual void OnBeginPrinting(CPrintContext& dc, CPrintInfo& info, CPrintItem* item);
  // The measuring pass of a page: every placed item prepares.
  virtual void PreparePage(CPrintContext& dc, CPrintInfo& info);
  virtual void PrintPage(CPrintContext& dc, CPrintInfo& info);
  virtual void OnEndPrinting(CPrintItem* item);
  virtual void OnBeforePage(CPrintContext& /*dc*/, CPrintInfo& /*info*/, const CPageMetrics& /*metrics*/) {}
  virtual void OnAfterPage(CPrintContext& /*dc*/, CPrintInfo& /*info*/, const CPageMetrics& /*metrics*/) {}

  bool IsPrinting() const { return m_printing; }
  bool IsPrepared() const { return m_prepared; }
  // The first multi-page item of a measuring pass has set the page count.
  bool IsPageCountSet() const { return m_page_count_set; }
  void SetPageCountSet(bool set) { m_page_count_set = set; }

  // -- Printer
  // The printer settings asked about; borrowed, may be null.
  void SetDefaultPrinter(IDefaultPrinter* printer) { m_default_printer = printer; }
  IDefaultPrinter* GetDefaultPrinter() const { return m_default_printer; }
  // The page being prepared or printed, else the default printer's, else
  // all 1 with offsets 0.
  CPageMetrics GetPageMetrics() const;
  std::optional<CDefaultPrinterPage> GetDefaultPrinterPage() const;
  // The default printer's paper standing (portrait) or lying, whichever
  // way the printer holds it now: a layout is set up on its own
  // orientation's paper before the printer is turned to it, and on a
  // printer that cannot be turned.
  std::optional<CPageMetrics> GetDefaultPrinterPaper(bool portrait) const;
  bool SetDefaultPrinterOrientation(bool landscape);

 protected:
  bool IsLayoutIndex(int index) const { return index >= 0 && index < GetLayoutCount(); }
  const std::vector<CPrintItem*>& GetItems() const { return m_items; }

 private:
  // Runs the current layout's boxes on the page of `dc`.
  void RunLayout(CPrintContext& dc, bool measure, CPrintInfo& info);

  bool m_printing = false;
  std::string m_settings_key;
  bool m_page_count_set = false;
  int m_current_layout = -1;
  bool m_prepared = false;
  bool m_in_page = false;
  CPageMetrics m_page_metrics;
  std::vector<CPrintItem*> m_items;
  std::vector<CPageLayout> m_layouts;
  IDefaultPrinter* m_default_printer = nullptr;
};
