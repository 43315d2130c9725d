/*
 * Keeps two preset page layouts in step with the stored settings, Page Setup and the print job. A
 * preset starts from built-in values, is overlaid with stored ones and gets its boxes last,
 * because the boxes take the border and panel width as they are at that moment. The panel's
 * settings sit beside the layouts in m_wedge_info under the same index, so both must change
 * together. For a job, the printed item decides the layout, and the wedge text is written once the
 * base class has accepted the job.
 */
#include "widgets/app_print_manager.h"

#include <cmath>

#include <QLocale>

#include "document/report_rtf_writer.h"
#include "document/teskra_doc.h"
#include "foundation/lists/info_filter_list.h"
#include "foundation/registry/registry_key.h"
#include "foundation/report/report.h"
#include "widgets/info_rich_edit_ctrl.h"
#include "widgets/master_view.h"
#include "widgets/print_item.h"

namespace {

constexpr const char* kLayoutNames[] = {"All Views", "Infoviewer View"};
// Stored margins and panel widths beyond 100 in would round to pixel counts
// past any paper; such a value, like one that is not a number, is refused.
constexpr double kMostInches = 100.0;

// The two presets are round figures, not conversions of each other: 3 in is 76.2 mm, while the
// metric preset is 75 mm.
double PresetWedgeInfoWidth(bool inches) { return inches ? 3.0 : 75.0; }

// Loads a stored length only when it is a real length on paper; the
// preset's value stays otherwise.
void ExchangeLength(CRegistryKey& key, const std::string& name, double& length, bool inches) {
  if (key.IsStoring()) {
    key.WriteDouble(name, length);
    return;
  }
  const double stored = key.ReadDouble(name, length);
  // The limit is in the unit being read, so a stored 300 is refused in inches but accepted in
  // millimetres. Zero and the limit itself pass.
  const double limit = inches ? kMostInches : kMostInches * kMillimetresPerInch;
  if (std::isfinite(stored) && stored >= 0.0 && stored <= limit) length = stored;
}

// The document's wedge information for a printed view of that kind,
// replacing the panel's text.
void WriteWedgeInfo(CInfoRichEditCtrl& control, CTeskraDoc& document, int view_kind, int slot) {
  CReport report(&document.GetContent().project_settings.GetUnitSystem(),
                 &document.GetDisplayOptions().m_decimal_places);
  document.WriteWedgeReportForView(report, view_kind, slot);
  // The report is complete before this point; BeginRtf and FlushRtf must bracket the writer, which
  // puts its output into the panel.
  control.BeginRtf();
  CReportRtfWriter writer;
  writer.SetRichEdit(&control);
  writer.SetDocument(&document);
  const CInfoFilterList everything;
  writer.WriteReport(&report, &everything);
  control.FlushRtf();
}

}  // namespace

bool LocaleMeasuresInInches() { return QLocale().measurementSystem() == QLocale::ImperialUSSystem; }

CAppPrintManager::CAppPrintManager(bool inches) : m_inches(inches) {
  // Set here already, so that GetWedgeInfo gives a width in the chosen unit even before
  // ResetLayouts has run.
  for (CWedgeInfoSettings& settings : m_wedge_info) settings.width = PresetWedgeInfoWidth(inches);
}

CAppPrintManager::~CAppPrintManager() = default;

void CAppPrintManager::CreateWedgeInfoControl(QWidget* parent) {
  // The Qt parent owns the control, so the manager keeps a plain pointer and does not delete it.
  m_wedge_info_control = new CInfoRichEditCtrl(parent);
  m_wedge_info_control->hide();
  // The panel wraps its rows between values, never inside a number nor
  // between a number and its unit; a value wider than the panel is cut at
  // its edge rather than split, and a wrapped row goes on at its indent.
  m_wedge_info_control->SetKeepValuesWhole(true);
  m_wedge_info_control->SetPrintsValueRows(true);
  m_wedge_info_control->SetItemId(kPrintItemWedgeInfo);
}

const CWedgeInfoSettings& CAppPrintManager::GetWedgeInfo(int index) const {
  // An index outside the presets falls back to entry 0, the All Views settings.
  return m_wedge_info[IsPreset(index) ? static_cast<std::size_t>(index) : 0];
}

// -- Layouts

void CAppPrintManager::ResetLayouts() {
  RemoveAllLayouts();
  // Added in preset order to an emptied list, so that a layout's position equals its index in
  // m_wedge_info and kLayoutNames.
  for (int index : {kLayoutAllViews, kLayoutInfoviewer}) {
    CPageLayout layout;
    FillPreset(index, layout, true);
    AddLayout(layout);
  }
  SetCurrentLayout(kLayoutAllViews, false);
}

void CAppPrintManager::SaveAllLayouts() {
  for (int index = 0; index < GetLayoutCount(); ++index) {
    // The exchange takes a layout it may modify, so a copy is passed and the list itself stays as
    // it is.
    CPageLayout layout = GetLayout(index);
    ExchangeLayoutSettings(true, layout, index);
  }
}

void CAppPrintManager::FillAllViewsLayout(CPageLayout& layout, bool load) { FillPreset(kLayoutAllViews, layout, load); }

void CAppPrintManager::FillInfoviewerLayout(CPageLayout& layout, bool load) {
  FillPreset(kLayoutInfoviewer, layout, load);
}

void CAppPrintManager::FillPreset(int index, CPageLayout& layout, bool load) {
  // The panel's settings return to their built-in values even when nothing is loaded; otherwise a
  // reset would keep an edited width.
  m_wedge_info[static_cast<std::size_t>(index)] = {true, true, PresetWedgeInfoWidth(m_inches)};
  layout.Reset();
  // The name must be set before loading, because LayoutKey builds the registry path from it.
  layout.SetName(kLayoutNames[index]);
  layout.SetPortrait(index == kLayoutInfoviewer);
  layout.SetBorder(index == kLayoutAllViews);
  layout.SetUnits(m_inches, false, false);
  if (load) ExchangeLayoutSettings(false, layout, index);
  BuildPresetBoxes(index, layout);
}

void CAppPrintManager::BuildPresetBoxes(int index, CPageLayout& layout) const {
  if (index == kLayoutAllViews)
    BuildAllViewsBoxes(layout);
  else
    BuildInfoviewerBoxes(layout);
}

void CAppPrintManager::BuildAllViewsBoxes(CPageLayout& layout) const {
  const CWedgeInfoSettings& info = m_wedge_info[kLayoutAllViews];
  const bool inches = layout.IsInches();
  layout.SetDirection(0);
  CLayoutBox wedge_box(kPrintItemWedgeInfo, BoxSizeMode::Fixed, info.width);
  wedge_box.SetMargin(inches ? 0.2 : 5.0);
  wedge_box.SetBorder(layout.GetBorder());
  CLayoutBox view_box(kPrintItemView, BoxSizeMode::Share, -1.0);
  view_box.SetBorder(layout.GetBorder());
  // The order of adding puts the fixed-width panel before or after the view. At most one of the
  // two tests succeeds, and with the panel not printed the view is the only child.
  if (info.print && !info.on_right) layout.AddChild(wedge_box);
  layout.AddChild(view_box);
  if (info.print && info.on_right) layout.AddChild(wedge_box);
  layout.SetUnits(inches, true, false);
}

void CAppPrintManager::BuildInfoviewerBoxes(CPageLayout& layout) {
  CLayoutBox report_box(kPrintItemReport, BoxSizeMode::Share, -1.0);
  report_box.SetBorder(layout.GetBorder());
  layout.AddChild(report_box);
  layout.SetUnits(layout.IsInches(), true, false);
}

std::string CAppPrintManager::LayoutKey(const CPageLayout& layout) const {
  // With a settings key K, the first preset is kept under K\All Views, so renaming a layout would
  // lose its saved values.
  return GetPrintSettingsKey() + "\\" + layout.GetName();
}

void CAppPrintManager::ExchangeLayoutSettings(bool storing, CPageLayout& layout, int index) {
  // Layouts other than the presets are not stored, and without a settings key the registry is not
  // touched.
  if (!IsPreset(index) || GetPrintSettingsKey().empty()) return;
  CRegistryKey key;
  key.SetStoring(storing);
  if (!key.OpenKey(LayoutKey(layout), storing)) return;
  // Nothing returns between here and CommitWrites, so a store that begins is also committed;
  // values added later must keep to this.
  if (storing) key.BeginWrites();
  CWedgeInfoSettings& info = m_wedge_info[static_cast<std::size_t>(index)];
  bool portrait = layout.IsPortrait();
  key.ExchangeBool("Portrait Orientation", portrait);
  layout.SetPortrait(portrait);
  bool borders = layout.GetBorder();
  key.ExchangeBool("Print Borders", borders);
  layout.SetBorder(borders);
  bool inches = layout.IsInches();
  // The unit is exchanged before any length, because the lengths below are stored in it and
  // checked against its limit.
  key.ExchangeBool("Measure In Inches", inches);
  // A stored unit other than the preset's: the preset's lengths follow it,
  // so a length that is not stored keeps its size on paper.
  if (inches != layout.IsInches()) {
    layout.SetUnits(inches, true, true);
    // A preset of 3 in with a stored metric unit becomes 76.2 mm here, and that stands unless a
    // stored width replaces it.
    info.width = ConvertLength(info.width, inches);
  }
  CPageMargins margins = layout.GetMargins();
  ExchangeLength(key, "Margin Left", margins.left, inches);
  ExchangeLength(key, "Margin Top", margins.top, inches);
  ExchangeLength(key, "Margin Right", margins.right, inches);
  ExchangeLength(key, "Margin Bottom", margins.bottom, inches);
  layout.SetMargins(margins);
  key.ExchangeBool("Print Wedge Info", info.print);
  key.ExchangeBool("Wedge Info On Right", info.on_right);
  ExchangeLength(key, "Wedge Info Width", info.width, inches);
  if (storing) key.CommitWrites();
}

void CAppPrintManager::SaveCurrentLayout() {
  if (!HasCurrentLayout()) return;
  CPageLayout layout = GetLayout(GetCurrentLayoutIndex());
  ExchangeLayoutSettings(true, layout, GetCurrentLayoutIndex());
}

void CAppPrintManager::ResetCurrentLayout(bool delete_saved) {
  const int index = GetCurrentLayoutIndex();
  if (!IsPreset(index) || !HasCurrentLayout()) return;
  CPageLayout layout;
  // Saved values are not read here, but they stay in the registry unless delete_saved is set, and
  // the next ResetLayouts would load them again.
  FillPreset(index, layout, false);
  SetLayout(index, layout);
  if (!delete_saved) return;
  CRegistryKey key;
  key.DeleteSubKey(GetPrintSettingsKey(), layout.GetName());
}

// -- Page Setup

CPageSetupData CAppPrintManager::GetPageSetupData() const {
  CPageSetupData data;
  const int index = GetCurrentLayoutIndex();
  if (!IsPreset(index) || !HasCurrentLayout()) return data;
  const CPageLayout layout = GetLayout(index);
  data.portrait = layout.IsPortrait();
  data.inches = layout.IsInches();
  data.margins = layout.GetMargins();
  data.wedge_info = m_wedge_info[static_cast<std::size_t>(index)];
  data.print_borders = layout.GetBorder();
  data.layout_index = index;
  // An unset hook counts as no preview; calling an empty std::function would throw.
  data.preview_shown = m_preview_shown && m_preview_shown();
  return data;
}

void CAppPrintManager::ApplyPageSetupData(const CPageSetupData& data, bool apply) {
  const int index = data.layout_index;
  if (!IsPreset(index) || !IsLayoutIndex(index)) return;
  CWedgeInfoSettings& info = m_wedge_info[static_cast<std::size_t>(index)];
  info = data.wedge_info;
  CPageLayout layout = GetLayout(index);
  // BuildPresetBoxes appends its boxes, so the old ones must go first or each would appear twice.
  layout.RemoveAllChildren();
  layout.SetPortrait(data.portrait);
  layout.SetBorder(data.print_borders);
  layout.SetMargins(data.margins);
  // The margins and width just taken from the data are treated as being in the layout's former
  // unit and are converted together: a width of 3 becomes 76.2 on a change to millimetres. They
  // must therefore be set before this step.
  if (data.inches != layout.IsInches()) {
    layout.SetUnits(data.inches, true, true);
    info.width = ConvertLength(info.width, data.inches);
  }
  BuildPresetBoxes(index, layout);
  SetLayout(index, layout);
  SetCurrentLayout(index, true);
  if (apply && m_preview_shown && m_preview_shown() && m_redraw_preview) m_redraw_preview();
}

void CAppPrintManager::SetPreviewHooks(std::function<bool()> preview_shown, std::function<void()> redraw_preview) {
  m_preview_shown = std::move(preview_shown);
  m_redraw_preview = std::move(redraw_preview);
}

// -- A job

void CAppPrintManager::SetItems(CPrintItem* item) {
  RemoveAllItems();
  // A null item leaves the job with an empty list, without the panel.
  if (item == nullptr) return;
  AddItem(item);
  AddItem(m_wedge_info_control);
}

void CAppPrintManager::ChooseLayout(CPrintItem* item) {
  // Anything but the report, a null item included, is printed with the All Views layout.
  const bool report = item != nullptr && item->GetItemId() == kPrintItemReport;
  SetCurrentLayout(report ? kLayoutInfoviewer : kLayoutAllViews, true);
}

bool CAppPrintManager::OnPreparePrinting(CMasterView* view, CPrintItem* item, CPrintInfo& info,
                                         const PrintDialogRun& run_print_dialog) {
  // The base class goes first, so a job it turns down leaves the panel's text alone. If the view,
  // its document or the panel is missing, the job still proceeds, without new wedge text.
  if (!CPrintManager::OnPreparePrinting(view, item, info, run_print_dialog)) return false;
  if (view != nullptr && view->GetDocument() != nullptr && m_wedge_info_control != nullptr)
    WriteWedgeInfo(*m_wedge_info_control, *view->GetDocument(), view->GetViewKind(), view->GetPrintedWedgeSlot());
  return true;
}
