#pragma once

#include <map>
#include <utility>

#include <QList>
#include <QString>

#include "document/optimization_settings.h"
#include "widgets/tips_dialog.h"

class CCJFlatComboBox;
class CFlatButton;
class CTeskraDoc;
class CWedgeImageCombo;
class QGroupBox;
class QLabel;
class QLineEdit;

// "Tunnel Axis Plot Settings": which angles of the tunnel axis the
// orientation study varies, over which ranges, in how many intervals, and
// which wedges count. It edits a copy; the caller hands the copy to the
// document after OK. The fields show intervals, the settings keep sample
// counts (one more). A grid the scan would refuse as too large is refused
// here, so the user can correct it while the values are still in front of
// them.
class CTunnelAxisPlotSettingsDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10043;
  // The edits, by their control ids.
  enum Field {
    kTrendMin = 16235,
    kTrendMax = 16068,
    kPlungeMin = 16239,
    kPlungeMax = 16020,
    kGridTrendIntervals = 16571,
    kGridPlungeIntervals = 16572,
    kTrendOnlyIntervals = 16573,
    kPlungeOnlyIntervals = 16102,
  };
  static constexpr const char* kFixedTrendTip = "Change the trend using the tunnel axis trend (in the sidebar)";
  static constexpr const char* kFixedPlungeTip = "Change the plunge using the tunnel axis plunge (in the sidebar)";
  static constexpr const char* kWedgesTip =
      "Wedges shown as \"not formed\" only apply\nto the current tunnel axis orientation.\n(these wedges may be "
      "formed at different orientations)";

  explicit CTunnelAxisPlotSettingsDialog(CTeskraDoc& document, QWidget* parent = nullptr);

  void SetSettings(const COptimizationSettings& settings) { m_settings = settings; }
  const COptimizationSettings& GetSettings() const { return m_settings; }
  // "Trend = 30° (from tunnel axis orientation)" and the plunge's line: the
  // angle a single-axis study keeps fixed.
  void SetFixedAngleTexts(const QString& trend, const QString& plunge);

  QLineEdit* GetEdit(Field field) const;
  CCJFlatComboBox* RangeTypeList() const { return m_range_type; }
  CWedgeImageCombo* WedgesList() const { return m_wedges; }
  QLabel* FixedTrendLabel() const { return m_fixed_trend; }
  QLabel* FixedPlungeLabel() const { return m_fixed_plunge; }
  // The interval group shown for a range type (10, 11 or 12).
  QGroupBox* IntervalGroup(int range_type) const;
  CFlatButton* DefaultsButton() const { return m_defaults; }
  CFlatButton* OkButton() const { return m_ok; }

 public slots:
  void accept() override;

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  struct Values {
    int trend_min = 0;
    int trend_max = 0;
    int plunge_min = 0;
    int plunge_max = 0;
    int grid_trend = 5;
    int grid_plunge = 5;
    int trend_only = 10;
    int plunge_only = 10;
  };

  void BuildControls();
  QLineEdit* MakeEdit(Field field);
  QGroupBox* MakeIntervalGroup(const char* caption, int id, const QList<std::pair<const char*, Field>>& rows);
  void FillControls();
  void ShowControlsFor(int range_type);
  int SelectedRangeType() const;
  // The first refusal of the ranges for the range type, empty when none.
  QString CheckRanges(int range_type) const;
  bool Commit();
  void OnDefaults();

  CTeskraDoc& m_document;
  COptimizationSettings m_settings;
  Values m_values;
  QString m_fixed_trend_text;
  QString m_fixed_plunge_text;

  std::map<int, QLineEdit*> m_edits;
  QList<QWidget*> m_trend_range;
  QList<QWidget*> m_plunge_range;
  std::map<int, QGroupBox*> m_interval_groups;
  CCJFlatComboBox* m_range_type = nullptr;
  CWedgeImageCombo* m_wedges = nullptr;
  QLabel* m_wedges_label = nullptr;
  QLabel* m_fixed_trend = nullptr;
  QLabel* m_fixed_plunge = nullptr;
  CFlatButton* m_defaults = nullptr;
  CFlatButton* m_ok = nullptr;
};

// The document's "Tunnel Axis Plot Settings...": the dialog on a copy of the
// document's settings, which go back to the document after OK (a changed
// copy reruns the scan). True on OK.
bool RunTunnelAxisPlotSettings(CTeskraDoc& document, QWidget* parent);
