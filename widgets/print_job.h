#pragma once

class CMasterView;
class CPrintItem;
struct CPrintServices;

enum class PrintJobResult { Printed, Cancelled, Failed };

// A print job of a view's printable item, as the views' Print command runs
// it: the manager chooses the layout, the print dialog picks the printer
// (or the PDF file) and the pages, a text that pages itself counts its
// pages when printing begins, and every page of the range is laid out and
// printed. Failed when the printer could not be opened; the caller says so.
// Without `show_dialog` a real printer prints every page at once; a PDF
// printer still asks for its file. No model opens meanwhile (CModelOpenHold).
PrintJobResult RunPrintJob(CPrintServices& services, CMasterView* view, CPrintItem* item, bool show_dialog = true);
