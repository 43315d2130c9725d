#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/model_limits.h"
#include "platform/prompts.h"
#include "widgets/tips_dialog.h"

class CFlatButton;
class CNumericSpinCtrl;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

// "Add Property": how new material properties join a property list: a number
// of copies of the current property, a number of default properties, or the
// properties of another model file. The caller makes the properties; the
// dialog carries the names in use and makes new names unique.
class CAddPropertyDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10032;
  enum Option { kCopyCurrent = 0, kAddDefaults = 1, kImportFromFile = 2 };
  static constexpr const char* kModelFileFilter = "Teskra Files (*.tkx)|*.tkx|All Files (*.*)|*.*||";

  explicit CAddPropertyDialog(QWidget* parent = nullptr);

  // -- Set by the caller before the dialog runs
  void SetCaption(const std::string& caption) { m_caption = caption; }
  void SetCountLabel(const std::string& text) { m_count_label_text = text; }
  void SetResultOption(int option) { m_result_option = option; }
  // The list the properties join and how many it holds: a count past the
  // room left is refused with the room message. No list set, no limit.
  void SetRoom(const SItemLimit& limit, int held) {
    m_limit = limit;
    m_held = held;
  }

  // -- Read by the caller after OK
  int GetResultOption() const { return m_result_option; }
  int GetNumberToAdd() const { return m_number_to_add; }
  const std::string& GetFileName() const { return m_file_name; }

  // -- Names: the caller fills the names in use and the base name, asks for
  // one name per new property and adds each to the names in use.
  std::vector<std::string>& NamesInUse() { return m_names_in_use; }
  void SetBaseName(const std::string& base_name) { m_base_name = base_name; }
  // The base name itself or, numbered by the pattern ("%s %d" when null),
  // the first one no name in use equals.
  std::string MakeUniqueName(const char* pattern, bool number_first) const;

  // -- Controls, for tests
  QRadioButton* GetOptionButton(int option) const;
  QLineEdit* GetCountEdit() const { return m_count_edit; }
  QLineEdit* GetFileEdit() const { return m_file_edit; }
  CFlatButton* GetBrowseButton() const { return m_browse; }
  CFlatButton* GetOkButton() const { return m_ok; }

 public slots:
  void accept() override;

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  QWidget* MakeOptionsGroup();
  void EnableByOption();
  void OnBrowse();
  bool CheckChoice();
  // Tells why the count cannot be used and puts the focus there; false.
  bool RefuseCount(const std::string& message, teskra::platform::MessageIcon icon);

  int m_number_to_add = 1;
  int m_option = kCopyCurrent;
  int m_result_option = kCopyCurrent;
  std::string m_count_label_text = "Number of properties to add:";
  std::string m_file_name;
  std::string m_caption = "Add Joint Property";
  std::vector<std::string> m_names_in_use;
  std::string m_base_name;
  std::optional<SItemLimit> m_limit;
  int m_held = 0;

  QButtonGroup* m_options = nullptr;
  QLineEdit* m_file_edit = nullptr;
  CFlatButton* m_browse = nullptr;
  QLabel* m_count_label = nullptr;
  QLineEdit* m_count_edit = nullptr;
  CNumericSpinCtrl* m_count_spin = nullptr;
  CFlatButton* m_ok = nullptr;
};
