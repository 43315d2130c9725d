/*
 * Keeps the page layouts and the items of the current job, and runs the current layout over each
 * page. OnPreparePrinting registers the item, OnBeginPrinting measures a multi-page one, each page
 * then goes through PreparePage and PrintPage, and OnEndPrinting forgets the items. Both page
 * calls store the device's metrics and share RunLayout, once to measure and once to draw.
 * Questions about the printer go to the borrowed default printer.
 */
#include "widgets/print_manager.h"

#include <algorithm>

#include "platform/drawing_surface.h"
#include "widgets/print_item.h"

namespace {

// The page turned a quarter: across and down change places, with their
// resolutions and unprintable strips.
CPageMetrics Turned(const CPageMetrics& m) {
  // The values are positional and each pair goes in swapped, so their order must follow the fields
  // of CPageMetrics.
  return {m.offset_y, m.offset_x, m.pixels_per_inch_y, m.pixels_per_inch_x, m.physical_height, m.physical_width,
          m.printable_height, m.printable_width};
}

}  // namespace

CPrintManager::CPrintManager() = default;

// -- Layouts

void CPrintManager::ResetLayouts() {
  RemoveAllLayouts();
  // Comes after RemoveAllLayouts, which sets the index to -1.
  m_current_layout = 0;
  AddDefaultLayout();
}

void CPrintManager::AddDefaultLayout() { AddLayout(CPageLayout(0, "Default")); }

void CPrintManager::RemoveAllLayouts() {
  m_layouts.clear();
  m_current_layout = -1;
}

CPageLayout CPrintManager::GetLayout(int index) const {
  return IsLayoutIndex(index) ? m_layouts[static_cast<std::size_t>(index)] : CPageLayout();
}

bool CPrintManager::SetLayout(int index, const CPageLayout& layout) {
  if (!IsLayoutIndex(index)) return false;
  m_layouts[static_cast<std::size_t>(index)] = layout;
  return true;
}

void CPrintManager::SetCurrentLayout(int index, bool apply) {
  // The index is stored even when out of range; HasCurrentLayout is then false and pages run no
  // layout.
  m_current_layout = index;
  if (apply && HasCurrentLayout())
    SetDefaultPrinterOrientation(!m_layouts[static_cast<std::size_t>(index)].IsPortrait());
}

void CPrintManager::SetRegistryKey(const std::string& application_key) {
  m_settings_key = application_key + "\\Print Settings";
}

// -- Items

void CPrintManager::AddItem(CPrintItem* item) {
  if (item != nullptr) m_items.push_back(item);
}

CPrintItem* CPrintManager::FindItem(int id) const {
  const auto found =
      std::find_if(m_items.begin(), m_items.end(), [id](const CPrintItem* item) { return item->GetItemId() == id; });
  return found != m_items.end() && (*found)->IsEnabled() ? *found : nullptr;
}

bool CPrintManager::HasMultiPageItem() const {
  return std::any_of(m_items.begin(), m_items.end(), [](const CPrintItem* item) { return item->IsMultiPage(); });
}

void CPrintManager::SetItems(CPrintItem* item) {
  RemoveAllItems();
  AddItem(item);
}

void CPrintManager::ChooseLayout(CPrintItem* /*item*/) {
  if (HasCurrentLayout())
    SetDefaultPrinterOrientation(!m_layouts[static_cast<std::size_t>(m_current_layout)].IsPortrait());
}

// -- A job

bool CPrintManager::OnPreparePrinting(CMasterView* /*view*/, CPrintItem* item, CPrintInfo& info,
                                      const PrintDialogRun& run_print_dialog) {
  SetItems(item);
  if (!HasMultiPageItem()) info.max_page = 1;
  return run_print_dialog && run_print_dialog(info);
}

void CPrintManager::OnBeginPrinting(CPrintContext& dc, CPrintInfo& info, CPrintItem* /*item*/) {
  m_printing = true;
  if (info.preview) return;
  // Gives a multi-page item the chance to set its page count before PrintPage checks it.
  if (HasMultiPageItem()) PreparePage(dc, info);
}

void CPrintManager::PreparePage(CPrintContext& dc, CPrintInfo& info) {
  if (!dc.surface.IsPrinting()) return;
  // Stored before the layout runs, because GetPageMetrics answers with these while m_in_page is
  // set.
  m_page_metrics = dc.metrics;
  m_in_page = true;
  if (HasCurrentLayout()) {
    // Cleared for each measuring pass, so that the page count can be set afresh.
    m_page_count_set = false;
    RunLayout(dc, true, info);
  }
  m_in_page = false;
  m_prepared = true;
}

void CPrintManager::PrintPage(CPrintContext& dc, CPrintInfo& info) {
  // The job's page loop tests continue_printing, so clearing it ends the job here; a preview goes
  // on without a known count.
  if (info.max_page == kUnknownPageCount && !info.preview) {
    info.continue_printing = false;
    m_prepared = false;
    return;
  }
  m_page_metrics = dc.metrics;
  m_in_page = true;
  OnBeforePage(dc, info, m_page_metrics);
  if (HasCurrentLayout()) RunLayout(dc, false, info);
  OnAfterPage(dc, info, m_page_metrics);
  m_in_page = false;
  m_prepared = false;
}

void CPrintManager::OnEndPrinting(CPrintItem* /*item*/) {
  m_printing = false;
  // The registered items are told, not the parameter, so this must come before the list is
  // cleared.
  for (CPrintItem* item : m_items)
    if (item->IsMultiPage()) item->EndPrinting();
  RemoveAllItems();
}

void CPrintManager::RunLayout(CPrintContext& dc, bool measure, CPrintInfo& info) {
  // The index is not checked here: callers test HasCurrentLayout first.
  const CPageLayout& layout = m_layouts[static_cast<std::size_t>(m_current_layout)];
  const CPixelRect page = ComputePageRect(layout.GetMargins(), layout.IsInches(), m_page_metrics);
  layout.Layout(dc, measure, page, info, *this);
}

// -- Printer

CPageMetrics CPrintManager::GetPageMetrics() const {
  if (m_in_page) return m_page_metrics;
  const auto page = GetDefaultPrinterPage();
  return page ? page->metrics : CPageMetrics{};
}

std::optional<CDefaultPrinterPage> CPrintManager::GetDefaultPrinterPage() const {
  if (m_default_printer == nullptr) return std::nullopt;
  return m_default_printer->GetPage();
}

std::optional<CPageMetrics> CPrintManager::GetDefaultPrinterPaper(bool portrait) const {
  const auto page = GetDefaultPrinterPage();
  if (!page) return std::nullopt;
  // With the printer set to landscape, asking for portrait paper swaps its metrics and asking for
  // landscape returns them unchanged.
  return page->portrait == portrait ? page->metrics : Turned(page->metrics);
}

bool CPrintManager::SetDefaultPrinterOrientation(bool landscape) {
  // False also when no default printer is set.
  return m_default_printer != nullptr && m_default_printer->SetOrientation(landscape);
}
