#pragma once
// Message boxes and file and folder prompts, as the program asks for them. The
// Qt backend shows real dialogs; RecordingPrompts answers from a script in tests.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teskra::platform {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageRequest {
  std::string text;
  std::string caption;  // empty: the program's title
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
  int default_button = 0;  // index into the buttons, from the left
  // Texts in place of the standard ones, one per answer of AnswersOf(buttons)
  // in that order ("Save &As...", "&Overwrite", "Cancel"); empty: the
  // standard texts.
  std::vector<std::string> button_texts;
};

// The answers a button set offers, in order from the left.
std::vector<MessageAnswer> AnswersOf(MessageButtons buttons);
// The answer of a box closed without a choice: Cancel where offered, else No,
// else the first answer.
MessageAnswer DismissAnswer(MessageButtons buttons);

struct FileFilter {
  std::string description;            // "Teskra Files (*.tkx)"
  std::vector<std::string> patterns;  // {"*.tkx"}
};

// The filters of a "|" filter text as the program writes them:
// "Teskra Files (*.tkx)|*.tkx|Images (*.jpg;*.bmp)|*.jpg;*.bmp||" gives two
// filters, the second with two patterns. The text ends at an empty
// description; a description without patterns is left out.
std::vector<FileFilter> FileFiltersFromText(std::string_view text);

struct FilePromptRequest {
  std::string title;
  std::string folder;        // where the prompt opens; empty: the prompt's own choice
  std::string file_name;     // proposed name
  std::vector<FileFilter> filters;
  int filter_index = 0;      // the filter shown first, counted from 0
  std::string default_extension;  // added to a typed name without one, without the dot ("tkx")
  bool confirm_overwrite = true;  // save prompts: ask before replacing a file
};

// A file chosen in a save prompt and the filter chosen with it (counted from 0,
// as FilePromptRequest::filter_index), which tells the format to write.
struct SaveFileChoice {
  std::string path;
  int filter_index = 0;
};

struct FolderPromptRequest {
  std::string title;
  std::string folder;  // where the prompt opens
};

class Prompts {
 public:
  virtual ~Prompts() = default;
  virtual MessageAnswer ShowMessage(const MessageRequest& request) = 0;
  // The chosen path, or nullopt when the user cancelled.
  virtual std::optional<std::string> PromptOpenFile(const FilePromptRequest& request) = 0;
  // Several existing files chosen at once, never an empty list; nullopt when
  // the user cancelled.
  virtual std::optional<std::vector<std::string>> PromptOpenFiles(const FilePromptRequest& request) = 0;
  virtual std::optional<SaveFileChoice> PromptSaveFile(const FilePromptRequest& request) = 0;
  virtual std::optional<std::string> PickFolder(const FolderPromptRequest& request) = 0;
};

}  // namespace teskra::platform
