#pragma once

#include "widgets/print_job.h"

class CCommandMap;
class CMasterView;

// Print (57607), direct print (57608) and Print Preview (57609) of a view: a print job of the
// view's printable item through the application's print services; both are
// disabled while there are no services or the view has nothing to print.
void BindViewPrintCommands(CCommandMap& commands, CMasterView& view);

// The view's print preview through the application's preview host.
void PreviewView(CMasterView& view);

// Runs the print job (without the print dialog unless `show_dialog`) and
// says so when the printer could not be started. Failed too when there are
// no print services or the view has nothing to print.
PrintJobResult PrintView(CMasterView& view, bool show_dialog);
