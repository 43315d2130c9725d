#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/prompts.h"


// Message boxes and file and folder prompts as Qt dialogs, each modal to the
// program's window. A message without a caption carries the program's title.
class CQtPrompts : public teskra::platform::Prompts {
 public:
  static constexpr const char* kProgramTitle = "Teskra";

  // `parent`: the window the dialogs belong to; null: the active window.
  explicit CQtPrompts(QWidget* parent = nullptr) : m_parent(parent) {}
  void SetParentWidget(QWidget* parent) { m_parent = parent; }

  teskra::platform::MessageAnswer ShowMessage(const teskra::platform::MessageRequest& request) override;
  std::optional<std::string> PromptOpenFile(const teskra::platform::FilePromptRequest& request) override;
  std::optional<std::vector<std::string>> PromptOpenFiles(
      const teskra::platform::FilePromptRequest& request) override;
  std::optional<teskra::platform::SaveFileChoice> PromptSaveFile(
      const teskra::platform::FilePromptRequest& request) override;
  std::optional<std::string> PickFolder(const teskra::platform::FolderPromptRequest& request) override;

  // The filters as a Qt file dialog lists them: "description (patterns)",
  // entries joined by ";;"; brackets that end a description are replaced by
  // the filter's own patterns.
  static QString FilterText(const std::vector<teskra::platform::FileFilter>& filters);

 private:
  QWidget* Parent() const;

  QPointer<QWidget> m_parent;
};
