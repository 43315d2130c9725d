#pragma once

// The print dialog's "page count not known yet": a job whose count is still
// this when its first page comes stops before printing it.
constexpr int kUnknownPageCount = 0xFFFF;

// What one print job or preview carries from page to page.
struct CPrintInfo {
  bool preview = false;
  int current_page = 1;
  int min_page = 1;
  int max_page = kUnknownPageCount;
  bool continue_printing = true;
};
