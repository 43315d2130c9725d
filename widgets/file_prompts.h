#pragma once

#include <string>
#include <vector>

// The open and save prompts as the dialogs ask for them, with the filters
// written as one "|" text ("Teskra Files (*.tkx)|*.tkx|All Files (*.*)|*.*||")
// and shown through the dialog prompts (GetDialogPrompts). Each prompt is
// titled with its purpose ("Import Coordinates"), as the user reads it. Each
// returns false when the user cancels, leaving the output as it was.

// The prompt for one existing file, proposing `path`; on OK `path` is the
// chosen file.
bool PromptOpenFileName(const std::string& title, std::string& path, const std::string& filter, const std::string& default_extension,
                        const std::string& initial_folder);

// The save prompt (it asks before replacing a file). On OK `path` is the
// chosen file and, when asked, `filter_index` the chosen filter counted from 1.
bool PromptSaveFileName(const std::string& title, std::string& path, const std::string& filter, const std::string& default_extension,
                        const std::string& initial_folder, int* filter_index);

// The prompt for several existing files; on OK `paths` holds the full
// path of each.
bool PromptOpenFileNames(const std::string& title, std::vector<std::string>& paths, const std::string& filter,
                         const std::string& default_extension, const std::string& initial_folder);
