/*
 * Passes the text and format name to the clipboard, a null name as empty.
 */
#include "drawing/clipboard_text.h"

#include "platform/clipboard.h"

bool CopyTextToClipboard(CClipboard& clipboard, const std::string& text,
                         const char* format_name) {
  return clipboard.SetText(text, format_name ? format_name : "");
}
