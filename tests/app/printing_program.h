#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_printing.h"
#include "platform/print_prompts.h"
#include "tests/app/started_program.h"
#include "tests/platform/temp_folder.h"
#include "tests/qt_support/pdf_text.h"
#include "widgets/app_print_manager.h"
#include "widgets/application_printer.h"

// The resolution the started program prints its PDF files at.
constexpr int kPrintedDotsPerInch = 600;

// The program started on a model, printing into PDF files at 600 dpi
// through scripted print dialogs.
class PrintingProgramTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    if (HasFatalFailure()) return;
    app.GetPrinting()->SetPrinter(std::make_unique<CApplicationPrinter>(kPrintedDotsPerInch));
    app.GetPrinting()->SetPrompts(&print_prompts);
  }

  CAppPrintManager& Manager() { return app.GetPrinting()->Manager(); }

  // File > Print into the file (pages `from` to `to`, 0 and 0 for all);
  // its pages as pdftotext reads them.
  std::vector<CPdfTextPage> PrintToPdf(const std::string& pdf, int from = 0, int to = 0) {
    print_prompts.AnswerPrint(teskra::platform::PrintChoice{from, to, pdf});
    EXPECT_TRUE(ChooseFromMenu("&File", "&Print..."));
    std::string error;
    std::vector<CPdfTextPage> pages = ReadPdfText(pdf, &error);
    EXPECT_FALSE(pages.empty()) << error;
    return pages;
  }

  teskra::platform::RecordingPrintPrompts print_prompts;
  teskra::platform::TempFolder output;
};
