#include "platform_qt/qt_prompts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>

#include "platform/path_without_dots.h"

namespace {

using teskra::platform::FileFilter;
using teskra::platform::FilePromptRequest;
using teskra::platform::MessageAnswer;
using teskra::platform::MessageButtons;
using teskra::platform::MessageIcon;

QMessageBox::StandardButton ButtonOf(MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::Ok: return QMessageBox::Ok;
    case MessageAnswer::Cancel: return QMessageBox::Cancel;
    case MessageAnswer::Yes: return QMessageBox::Yes;
    case MessageAnswer::No: return QMessageBox::No;
    case MessageAnswer::Retry: return QMessageBox::Retry;
    case MessageAnswer::Abort: return QMessageBox::Abort;
    case MessageAnswer::Ignore: break;
  }
  return QMessageBox::Ignore;
}

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: break;
  }
  return QMessageBox::Question;
}

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// A typed name as the system reads it, absolute and without "." or "..",
// relative names from the dialog's folder, "~" the home folder.
QString SystemNameOf(const QString& typed, const QDir& folder) {
  QString name = typed;
  if (name == "~" || name.startsWith("~/")) name.replace(0, 1, QDir::homePath());
  const QString absolute = QDir::isAbsolutePath(name) ? name : folder.path() + '/' + name;
  return QString::fromStdString(teskra::platform::PathWithoutDots(absolute.toStdString()).string());
}

// Qt's own file dialog cleans a typed name as text before it looks for the
// file: "sub/../a.tkx" becomes the "a.tkx" beside "sub", where the system,
// with "sub" a link, reads the "a.tkx" above the folder the link names, so
// the dialog opened, replaced or refused another file than the one typed.
// Before the dialog judges what was typed (a file to open, one to replace,
// a folder to enter), every typed name that steps up with ".." is put as
// the system reads it; names without ".." are left to the dialog.
class CSystemNamesFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    TakeTypedNamesAsTheSystemReadsThem();
    QFileDialog::accept();
  }

 private:
  void TakeTypedNamesAsTheSystemReadsThem() {
    auto* edit = findChild<QLineEdit*>("fileNameEdit");
    if (edit == nullptr || !edit->text().contains("..")) return;
    // Several names come quoted, as the dialog writes a choice of many.
    const bool quoted = edit->text().contains('"');
    QStringList names = quoted ? QuotedNames(edit->text()) : QStringList{edit->text()};
    bool stepped_up = false;
    for (QString& name : names) {
      if (!QDir::fromNativeSeparators(name).split('/').contains("..")) continue;
      name = SystemNameOf(name, directory());
      stepped_up = true;
    }
    if (!stepped_up) return;
    // A name typed selects the file the dialog's cleaning found in its
    // list, and that choice would count before the text.
    if (auto* list = findChild<QAbstractItemView*>("listView"); list != nullptr && list->selectionModel() != nullptr) {
      list->selectionModel()->clearSelection();
    }
    edit->setText(quoted ? '"' + names.join("\" \"") + '"' : names.front());
  }

  static QStringList QuotedNames(const QString& text) {
    QStringList names;
    const QStringList pieces = text.split('"');
    for (qsizetype i = 1; i < pieces.size(); i += 2) names << pieces[i];
    return names;
  }
};

// A file dialog set up from the request; Qt's own dialog, so that it looks
// and behaves alike on every desktop and tests can drive it. A request
// without a title still gets one that says what the prompt does
// (`untitled`: "Open" or "Save As"), never an empty title bar.
void SetUpFileDialog(QFileDialog& dialog, const FilePromptRequest& request, const char* untitled) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(request.title.empty() ? QString(untitled) : ToQt(request.title));
  if (!request.folder.empty()) dialog.setDirectory(SystemNameOf(ToQt(request.folder), QDir::current()));
  const QStringList filters = CQtPrompts::FilterText(request.filters).split(";;", Qt::SkipEmptyParts);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    if (request.filter_index >= 0 && request.filter_index < filters.size()) {
      dialog.selectNameFilter(filters[request.filter_index]);
    }
  }
  if (!request.file_name.empty()) dialog.selectFile(ToQt(request.file_name));
  dialog.setDefaultSuffix(ToQt(request.default_extension));
}

std::optional<std::string> ChosenFile(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace

QWidget* CQtPrompts::Parent() const {
  if (m_parent) return m_parent;
  return QApplication::activeWindow();
}

MessageAnswer CQtPrompts::ShowMessage(const teskra::platform::MessageRequest& request) {
  QMessageBox box(Parent());
  box.setWindowTitle(request.caption.empty() ? QString(kProgramTitle) : ToQt(request.caption));
  box.setText(ToQt(request.text));
  box.setIcon(IconOf(request.icon));
  const auto answers = teskra::platform::AnswersOf(request.buttons);
  QMessageBox::StandardButtons buttons;
  for (const MessageAnswer answer : answers) buttons |= ButtonOf(answer);
  box.setStandardButtons(buttons);
  for (std::size_t i = 0; i < answers.size() && i < request.button_texts.size(); ++i) {
    box.button(ButtonOf(answers[i]))->setText(ToQt(request.button_texts[i]));
  }
  const std::size_t default_index = static_cast<std::size_t>(std::max(0, request.default_button));
  box.setDefaultButton(ButtonOf(answers[std::min(default_index, answers.size() - 1)]));
  box.setEscapeButton(ButtonOf(teskra::platform::DismissAnswer(request.buttons)));
  box.exec();
  const QAbstractButton* clicked = box.clickedButton();
  for (const MessageAnswer answer : answers) {
    if (clicked != nullptr && clicked == box.button(ButtonOf(answer))) return answer;
  }
  return teskra::platform::DismissAnswer(request.buttons);
}

std::optional<std::string> CQtPrompts::PromptOpenFile(const FilePromptRequest& request) {
  CSystemNamesFileDialog dialog(Parent());
  SetUpFileDialog(dialog, request, "Open");
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return ChosenFile(dialog);
}

std::optional<std::vector<std::string>> CQtPrompts::PromptOpenFiles(const FilePromptRequest& request) {
  CSystemNamesFileDialog dialog(Parent());
  SetUpFileDialog(dialog, request, "Open");
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  std::vector<std::string> paths;
  for (const QString& path : dialog.selectedFiles()) paths.push_back(path.toStdString());
  return paths;
}

std::optional<teskra::platform::SaveFileChoice> CQtPrompts::PromptSaveFile(const FilePromptRequest& request) {
  CSystemNamesFileDialog dialog(Parent());
  SetUpFileDialog(dialog, request, "Save As");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirm_overwrite);
  auto path = ChosenFile(dialog);
  if (!path) return std::nullopt;
  // The chosen filter tells the caller which format to write.
  const qsizetype filter = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
  return teskra::platform::SaveFileChoice{std::move(*path), static_cast<int>(std::max<qsizetype>(filter, 0))};
}

std::optional<std::string> CQtPrompts::PickFolder(const teskra::platform::FolderPromptRequest& request) {
  CSystemNamesFileDialog dialog(Parent());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(ToQt(request.title));
  if (!request.folder.empty()) dialog.setDirectory(ToQt(request.folder));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  return ChosenFile(dialog);
}

QString CQtPrompts::FilterText(const std::vector<FileFilter>& filters) {
  QStringList entries;
  for (const FileFilter& filter : filters) {
    QStringList patterns;
    for (const std::string& pattern : filter.patterns) patterns << ToQt(pattern);
    if (patterns.isEmpty()) patterns << "*";
    QString description = ToQt(filter.description).trimmed();
    // Qt takes the patterns from the brackets that end an entry, separated by
    // blanks: a description that names its own patterns ("JPEG (*.jpg)")
    // gets them written Qt's way, any other gets them added.
    const qsizetype open = description.lastIndexOf('(');
    if (description.endsWith(')') && open >= 0) description = description.left(open).trimmed();
    entries << description + " (" + patterns.join(' ') + ")";
  }
  return entries.join(";;");
}
