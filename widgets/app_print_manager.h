#pragma once

#include <array>
#include <functional>
#include <memory>

#include "widgets/page_setup_data.h"
#include "widgets/print_manager.h"

class CInfoRichEditCtrl;
class QWidget;

// Preset layout indexes.
constexpr int kLayoutAllViews = 0;
constexpr int kLayoutInfoviewer = 1;

// The program's print manager: two preset layouts, "All Views" (a view's
// drawing beside the wedge-information panel) and "Infoviewer View" (the
// report alone), chosen by the item printed, kept under "\Print Settings"
// and edited in Page Setup.
class CAppPrintManager : public CPrintManager {
 public:
  // `inches`: the unit of new layouts (LocaleMeasuresInInches for the user's).
  explicit CAppPrintManager(bool inches);
  ~CAppPrintManager() override;

  // The wedge-information panel, a hidden child of `parent`, item id 2.
  void CreateWedgeInfoControl(QWidget* parent);
  CInfoRichEditCtrl* GetWedgeInfoControl() const { return m_wedge_info_control; }
  bool IsInches() const { return m_inches; }
  const CWedgeInfoSettings& GetWedgeInfo(int index) const;

  // -- Layouts
  void ResetLayouts() override;
  void SaveAllLayouts() override;
  void FillAllViewsLayout(CPageLayout& layout, bool load);
  void FillInfoviewerLayout(CPageLayout& layout, bool load);
  void BuildAllViewsBoxes(CPageLayout& layout) const;
  static void BuildInfoviewerBoxes(CPageLayout& layout);
  // Reads (or with `storing` writes) the layout's values under its name.
  void ExchangeLayoutSettings(bool storing, CPageLayout& layout, int index);
  void SaveCurrentLayout();
  // The current preset layout from its built-in values; with
  // `delete_saved` its registry key goes too.
  void ResetCurrentLayout(bool delete_saved);

  // -- Page Setup
  CPageSetupData GetPageSetupData() const;
  void ApplyPageSetupData(const CPageSetupData& data, bool apply);
  // Whether the main frame shows a print preview, and how it is redrawn.
  void SetPreviewHooks(std::function<bool()> preview_shown, std::function<void()> redraw_preview);

  // -- A job
  void SetItems(CPrintItem* item) override;
  void ChooseLayout(CPrintItem* item) override;
  // With the dialog confirmed, the view's wedge information goes into the
  // panel.
  bool OnPreparePrinting(CMasterView* view, CPrintItem* item, CPrintInfo& info,
                         const PrintDialogRun& run_print_dialog) override;

 private:
  bool IsPreset(int index) const { return index == kLayoutAllViews || index == kLayoutInfoviewer; }
  void FillPreset(int index, CPageLayout& layout, bool load);
  void BuildPresetBoxes(int index, CPageLayout& layout) const;
  std::string LayoutKey(const CPageLayout& layout) const;

  std::array<CWedgeInfoSettings, 2> m_wedge_info;
  CInfoRichEditCtrl* m_wedge_info_control = nullptr;
  bool m_inches;
  std::function<bool()> m_preview_shown;
  std::function<void()> m_redraw_preview;
};

// True when the user's locale measures in the U.S. system.
bool LocaleMeasuresInInches();
