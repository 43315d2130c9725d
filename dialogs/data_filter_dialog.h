#pragma once

#include <QString>

#include "foundation/lists/info_filter_list.h"
#include "widgets/tips_dialog.h"

class CFlatButton;
class CMultiCheckListBox;
class CTeskraDoc;
class QLabel;

// Picks which items of a list are shown: the report's sections, the data of
// the wedge labels and bolt tips, the wedges of a custom selection. The
// plain dialog hands its list back only after OK; the two below apply every
// change to the document at once.
class CDataFilterDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10046;
  static constexpr int kListId = 16374;
  static constexpr int kPromptId = 16570;
  static constexpr int kSelectAllId = 16373;
  static constexpr int kClearAllId = 16080;
  static constexpr int kDefaultsId = 16596;
  static constexpr int kApplyId = 16379;

  // A help id of 0 or less leaves the dialog without context help.
  CDataFilterDialog(const QString& caption, const QString& prompt, int help_id, QWidget* parent = nullptr);

  void SetFilterList(const CInfoFilterList& list) { m_filter_list = list; }
  // The items with the shown flags as OK or Apply last read them.
  const CInfoFilterList& GetFilterList() const { return m_filter_list; }

  CMultiCheckListBox* List() const { return m_list; }
  QLabel* Prompt() const { return m_prompt; }
  CFlatButton* Button(int id) const;

 public slots:
  void accept() override;

 protected:
  bool OnInitDialog() override;
  // What Apply does once the flags are read; nothing here.
  virtual void OnApplyFilter() {}

  bool m_show_apply = false;
  bool m_apply_at_once = false;

 private:
  void ReadChecks();
  void OnApply();
  // Ticks every line for which the rule holds and unticks the rest.
  void CheckLines(bool (*rule)(const CInfoFilterItem&));

  QString m_prompt_text;
  CInfoFilterList m_filter_list;
  CMultiCheckListBox* m_list;
  QLabel* m_prompt;
  CFlatButton* m_apply;
};

// The report's sections: every click shows at once in the open reports.
class CInfoViewerFilterDialog : public CDataFilterDialog {
  Q_OBJECT

 public:
  CInfoViewerFilterDialog(CTeskraDoc* document, QWidget* parent = nullptr);

 protected:
  void OnApplyFilter() override;

 private:
  CTeskraDoc* m_document;
};

// The data of the wedge labels and the side bar's wedge information: every
// click shows at once.
class CWedgeInfoFilterDialog : public CDataFilterDialog {
  Q_OBJECT

 public:
  CWedgeInfoFilterDialog(CTeskraDoc* document, QWidget* parent = nullptr);

 protected:
  void OnApplyFilter() override;

 private:
  CTeskraDoc* m_document;
};
