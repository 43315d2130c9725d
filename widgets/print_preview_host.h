#pragma once

class CMasterView;
class CPrintItem;

// Where a view's "Print Preview" shows: the application's main window.
class IPrintPreviewHost {
 public:
  virtual ~IPrintPreviewHost() = default;
  // Shows the page of the view's printable item as the page layout will
  // print it, until the preview is closed.
  virtual void ShowPrintPreview(CMasterView& view, CPrintItem* item) = 0;
};
