// The printed rich text: the report's pages and the wedge-information panel,
// recorded as they are drawn (what a PDF file gets as its text, whether a
// clip hides it or not).

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "platform_qt/qt_printer_surface.h"
#include "tests/widgets/painted_page.h"
#include "tests/widgets/text_lines.h"
#include "widgets/info_rich_edit_ctrl.h"
#include "widgets/print_context.h"
#include "widgets/print_info.h"
#include "widgets/print_manager.h"

namespace {

constexpr int kDpi = 300;
constexpr double kMillimetresPerInch = 25.4;

int Pixels(double millimetres) { return static_cast<int>(std::lround(millimetres / kMillimetresPerInch * kDpi)); }

// A line as drawn: its runs on one baseline, from left to right.
struct CDrawnLine {
  double baseline = 0;
  double bottom = 0;
  QString text;
  // Where its first character that is no blank begins.
  double text_left = 0;
  double right = 0;
};

// The page's lines from top to bottom. A run that is only blanks (a row's
// indent) does not move the line's text start.
std::vector<CDrawnLine> DrawnLines(const CPaintedPage& page) {
  std::vector<const CPaintedText*> runs;
  for (const CPaintedText& run : page.texts) runs.push_back(&run);
  std::stable_sort(runs.begin(), runs.end(), [](const CPaintedText* a, const CPaintedText* b) {
    if (std::abs(a->baseline.y() - b->baseline.y()) > 0.5) return a->baseline.y() < b->baseline.y();
    return a->baseline.x() < b->baseline.x();
  });
  std::vector<CDrawnLine> lines;
  for (const CPaintedText* run : runs) {
    if (lines.empty() || std::abs(run->baseline.y() - lines.back().baseline) > 0.5) {
      lines.push_back({run->baseline.y(), run->box.bottom(), {}, NAN, run->box.right()});
    }
    CDrawnLine& line = lines.back();
    if (std::isnan(line.text_left) && !run->text.trimmed().isEmpty()) {
      EXPECT_FALSE(run->text.front().isSpace()) << "a run that starts with blanks: " << run->text.toStdString();
      line.text_left = run->box.left();
    }
    line.text += run->text;
    line.bottom = std::max(line.bottom, run->box.bottom());
    line.right = std::max(line.right, run->box.right());
  }
  return lines;
}

// The words of a text as a reader takes them, without the marks that keep
// values whole.
QStringList Words(QString text) {
  text.remove(QChar(0x2060)).replace(QChar(0x00A0), QChar(' '));
  return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// Prints pages of the control into recording devices `box` big.
class PrintedText {
 public:
  PrintedText(CPrintableRichEdit& control, QSize box) : m_control(control), m_box{0, 0, box.width() - 1, box.height() - 1} {}

  CPaintedPage Page(int number, bool preview = false) {
    m_info.preview = preview;
    return RecordPainting(QSize(m_box.Width(), m_box.Height()), kDpi, [&](QPainter& painter) {
      CQtPrinterSurface surface(painter, {m_box.Width(), m_box.Height()}, kDpi, kDpi);
      const CPageMetrics metrics{0, 0, kDpi, kDpi, m_box.Width(), m_box.Height(), m_box.Width(), m_box.Height()};
      CPrintContext dc{surface, &painter, metrics};
      m_info.current_page = number;
      m_control.Prepare(dc, m_box, m_info, m_manager);
      m_info.current_page = number;
      m_control.Print(dc, m_box, m_info, m_manager);
    });
  }
  int PageCount() const { return m_info.max_page; }

 private:
  CPrintableRichEdit& m_control;
  CPixelRect m_box;
  CPrintManager m_manager;
  CPrintInfo m_info;
};

// A report long enough for several pages of 40 mm, its rows wrapping at
// 60 mm.
void WriteReport(CInfoRichEditCtrl& report, int rows) {
  report.BeginRtf();
  for (int row = 1; row <= rows; ++row) {
    report.AddParagraph("Wedge [" + std::to_string(row) + "]", 10, 0, true, false, false);
    report.AddParagraph("Factor of Safety: " + std::to_string(row) + ".125 with a few more words to wrap", 8, 1,
                        false, false, false);
  }
  report.FlushRtf();
}

// The report printed page by page: Qt drew the lines at a page's foot on
// both pages, clipped from the picture of one of them but in its text. Each
// line is drawn once, on the page whose height holds it, and the report's
// closing empty paragraph makes no page of its own.
TEST(PrintedReport, EveryLineIsDrawnOnceOnThePageThatShowsIt) {
  CInfoRichEditCtrl report;
  report.SetMultiPage(true);
  WriteReport(report, 40);
  const QSize box(Pixels(60), Pixels(40));
  PrintedText printed(report, box);
  QStringList words;
  std::vector<CPaintedPage> pages{printed.Page(1)};
  ASSERT_GE(printed.PageCount(), 5);
  for (int page = 2; page <= printed.PageCount(); ++page) pages.push_back(printed.Page(page));
  for (std::size_t page = 0; page < pages.size(); ++page) {
    SCOPED_TRACE(page + 1);
    const std::vector<CDrawnLine> lines = DrawnLines(pages[page]);
    ASSERT_FALSE(lines.empty()) << "a page without text (the report's closing empty paragraph)";
    EXPECT_GE(lines.front().baseline, 0.0);
    EXPECT_LE(lines.back().bottom, box.height() + 0.5) << "a line below the page's foot was drawn";
    for (const CDrawnLine& line : lines) words += Words(line.text);
  }
  EXPECT_EQ(words, Words(report.GetPlainText())) << "each word once, in order";
  EXPECT_TRUE(printed.Page(static_cast<int>(pages.size()) + 1).texts.empty()) << "no page past the last";
}

// A report that opens with an empty paragraph and has one after each row,
// printed on pages that hold a 10 pt line but not a second one (6.5 mm: a
// 10 pt line is 3.5 to 5.5 mm in any font): the empty paragraph that no
// longer fit started a page of its own, so every other page came out blank,
// the first one too. Now each page holds a row, and nothing else.
TEST(PrintedReport, PagesTooShortForTwoLinesHoldEveryRowAndNoPageIsBlank) {
  CInfoRichEditCtrl report;
  report.SetMultiPage(true);
  constexpr int kRows = 6;
  report.BeginRtf();
  report.AddParagraph("", 10, 0, false, false, false);
  for (int row = 1; row <= kRows; ++row) {
    report.AddParagraph("Wedge " + std::to_string(row), 10, 0, true, false, false);
    report.AddParagraph("", 10, 0, false, false, false);
  }
  report.FlushRtf();
  const QSize box(Pixels(60), Pixels(6.5));
  PrintedText printed(report, box);
  std::vector<CPaintedPage> pages{printed.Page(1)};
  EXPECT_EQ(printed.PageCount(), kRows);
  for (int page = 2; page <= printed.PageCount(); ++page) pages.push_back(printed.Page(page));
  for (std::size_t page = 0; page < pages.size(); ++page) {
    SCOPED_TRACE(page + 1);
    const std::vector<CDrawnLine> lines = DrawnLines(pages[page]);
    ASSERT_EQ(lines.size(), 1u) << "a page without its row";
    EXPECT_EQ(Words(lines.front().text), QStringList({"Wedge", QString::number(page + 1)}));
    EXPECT_LE(lines.front().bottom, box.height() + 0.5) << "the row is drawn below the page's foot";
  }
}

// A row of values printed into a panel narrower than some of its values: a
// line breaks between values only, a value wider than the panel stays whole
// on its line (the clip cuts it at the panel's edge), and the lines a row
// wraps onto start where the row's text starts, right of the heading.
TEST(PrintedPanel, RowsBreakBetweenValuesAndGoOnAtTheirIndent) {
  CInfoRichEditCtrl panel;
  panel.SetKeepValuesWhole(true);
  panel.SetPrintsValueRows(true);
  panel.BeginRtf();
  panel.AddParagraph("Wedge Information", 10, 0, true, false, false);
  panel.AddParagraph("Roof wedge [8]", 8, 0, false, false, false);
  panel.AddParagraph("Weight: 187638.837 tonnes", 8, 1, false, false, false);
  panel.AddParagraph("Joint Areas: 1) 4.000000 m2, 2) 12.500000 m2, 3) 7.12 m2", 8, 1, false, false, false);
  panel.AddParagraph("Directions: 123/45 deg, 210/05 deg, 318/72 deg", 8, 2, false, false, false);
  panel.FlushRtf();
  std::vector<QString> paragraphs;
  for (const QString& paragraph : panel.GetPlainText().split('\n')) paragraphs.push_back(paragraph);
  const auto paragraph_with = [&](const char* text) {
    return static_cast<int>(std::find_if(paragraphs.begin(), paragraphs.end(),
                                         [text](const QString& paragraph) { return paragraph.contains(text); }) -
                            paragraphs.begin());
  };
  const int heading = paragraph_with("Wedge Information");
  const int areas = paragraph_with("Joint Areas");

  for (const int millimetres : {15, 30, 100}) {
    SCOPED_TRACE(std::to_string(millimetres) + " mm");
    const QSize box(Pixels(millimetres), Pixels(100));
    const CPaintedPage page = PrintedText(panel, box).Page(1);
    const std::vector<CDrawnLine> lines = DrawnLines(page);
    std::vector<QString> texts;
    for (const CDrawnLine& line : lines) texts.push_back(line.text);
    const CPrintedLineEnds ends = ReadPrintedLineEnds(paragraphs, texts);
    EXPECT_TRUE(ends.cuts.empty()) << ends.cuts.size() << " cut, the first: " << ends.cuts.front().toStdString();
    if (millimetres < 100) {
      EXPECT_GT(ends.wraps, 0) << "the panel is wide enough to wrap nothing";
    } else {
      EXPECT_EQ(ends.wraps, 0);
    }

    // Each line's paragraph, and the first line of each.
    std::map<int, const CDrawnLine*> first_of;
    ASSERT_EQ(ends.paragraph_of_line.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int paragraph = ends.paragraph_of_line[i];
      if (paragraph < 0) continue;
      if (first_of.count(paragraph) == 0) {
        first_of[paragraph] = &lines[i];
        continue;
      }
      EXPECT_NEAR(lines[i].text_left, first_of[paragraph]->text_left, 0.5)
          << "a wrapped line of \"" << paragraphs[static_cast<std::size_t>(paragraph)].simplified().toStdString()
          << "\" starts at " << lines[i].text_left;
    }
    ASSERT_EQ(first_of.count(heading) + first_of.count(areas), 2u);
    EXPECT_GT(first_of[areas]->text_left, first_of[heading]->text_left) << "a row stands right of the heading";

    // The weight stays whole on one line; at 15 mm it reaches past the panel.
    const auto weight = std::find_if(lines.begin(), lines.end(), [](const CDrawnLine& line) {
      return line.text.contains("187638.837");
    });
    ASSERT_NE(weight, lines.end());
    EXPECT_TRUE(Words(weight->text).join(' ').endsWith("187638.837 tonnes")) << weight->text.toStdString();
    if (millimetres == 15) {
      EXPECT_GT(weight->right, box.width());
    }
  }
}

}  // namespace
