/*
 * Turns the dialogs' plain string arguments into the platform prompts' request objects and copies
 * the answer back. Each of the three prompts builds its request through MakeRequest, runs the
 * matching call of GetDialogPrompts and writes to the caller's variables only once a non-empty
 * answer has come back.
 */
#include "widgets/file_prompts.h"

#include "platform/prompts.h"
#include "widgets/dialog_environment.h"

namespace {

using teskra::platform::FilePromptRequest;

FilePromptRequest MakeRequest(const std::string& title, const std::string& proposed, const std::string& filter,
                              const std::string& default_extension, const std::string& initial_folder) {
  FilePromptRequest request;
  request.title = title;
  request.folder = initial_folder;
  request.file_name = proposed;
  request.filters = teskra::platform::FileFiltersFromText(filter);
  // The prompt adds it to a typed name without one; it is given without its dot.
  request.default_extension = default_extension.starts_with('.') ? default_extension.substr(1) : default_extension;
  return request;
}

}  // namespace

bool PromptOpenFileName(const std::string& title, std::string& path, const std::string& filter, const std::string& default_extension,
                        const std::string& initial_folder) {
  const auto chosen =
      GetDialogPrompts().PromptOpenFile(MakeRequest(title, path, filter, default_extension, initial_folder));
  // An empty path counts as a cancel, so true always comes with a usable name in `path`, which
  // until here still holds the proposal.
  if (!chosen || chosen->empty()) return false;
  path = *chosen;
  return true;
}

bool PromptSaveFileName(const std::string& title, std::string& path, const std::string& filter, const std::string& default_extension,
                        const std::string& initial_folder, int* filter_index) {
  FilePromptRequest request = MakeRequest(title, path, filter, default_extension, initial_folder);
  request.confirm_overwrite = true;
  const auto chosen = GetDialogPrompts().PromptSaveFile(request);
  if (!chosen || chosen->path.empty()) return false;
  path = chosen->path;
  // The prompt's index counts from 0: its second filter arrives as 1 and is handed out as 2.
  // Callers that don't need it pass null.
  if (filter_index != nullptr) *filter_index = chosen->filter_index + 1;
  return true;
}

bool PromptOpenFileNames(const std::string& title, std::vector<std::string>& paths, const std::string& filter,
                         const std::string& default_extension, const std::string& initial_folder) {
  // No file name is proposed, because `paths` is output only: its old content is replaced, not
  // extended.
  const auto chosen =
      GetDialogPrompts().PromptOpenFiles(MakeRequest(title, "", filter, default_extension, initial_folder));
  if (!chosen || chosen->empty()) return false;
  paths = *chosen;
  return true;
}
