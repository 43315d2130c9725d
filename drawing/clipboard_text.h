#pragma once

#include <string>

class CClipboard;

// Puts a text on the clipboard: as plain text without a format name, else
// under the registered format of that name (the DXF exporter's "Stravik DXF
// Exchange"). False when the clipboard refuses.
bool CopyTextToClipboard(CClipboard& clipboard, const std::string& text,
                         const char* format_name = nullptr);
