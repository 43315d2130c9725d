// Pages as the user prints them from the main window: File > Print into a
// PDF file at 600 dpi, read back as a reader finds it (pdftotext for the
// words, pdftoppm for the pixels), and File > Print Preview, whose page is
// replayed into a recording device and grabbed from the screen.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QFontMetricsF>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPageLayout>
#include <QPrinter>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>

#include "dialogs/page_setup_dialog.h"
#include "document/scene/wedges_entity.h"
#include "foundation/settings/display_options.h"
#include "platform/print_prompts.h"
#include "platform_qt/qt_colour.h"
#include "widgets/font_dialog.h"
#include "tests/app/every_wedge_item_shown.h"
#include "tests/app/printing_program.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/qt_support/pdf_text.h"
#include "tests/widgets/painted_page.h"
#include "tests/widgets/pixel_shapes.h"
#include "tests/widgets/text_lines.h"
#include "tests/widgets/widget_pictures.h"
#include "view3d/opengl_view.h"
#include "views/info_viewer.h"
#include "app/view_selection.h"
#include "widgets/app_print_manager.h"
#include "widgets/application_printer.h"
#include "widgets/flat_button.h"
#include "widgets/info_rich_edit_ctrl.h"
#include "widgets/print_preview.h"
#include "app/app_printing.h"

namespace {

constexpr int kDpi = kPrintedDotsPerInch;
constexpr double kPointsPerInch = 72.0;
constexpr double kMillimetresPerInch = 25.4;
// The panel's text starts no further left than its heading (a wrapped row
// goes on at its own indent): a point of slack, far less than the panel's
// inset of 5 mm, so that no text of the drawing beside it is taken.
constexpr double kColumnSlack = kDpi / kPointsPerInch;

// The preview's first page as the user sees it, and replayed into a
// recording device: everything in the page's pixels at 600 dpi, from the
// paper's corner.
struct PreviewPage {
  CPaintedPage painted;
  // The preview's view as it shows the page, and where a point of the page
  // falls in it.
  QImage shown;
  QTransform to_shown;
};

// The preview lays its pages out in the printer's pixels, the first page's
// corner at the scene's origin. A page replays its recording as a QPicture
// does, scaled by the device's resolution over the QPicture's own: the
// recording device has the QPicture's resolution, which leaves the scene's
// units as they are.
PreviewPage ReadPreviewPage(CPrintPreview& preview, const std::string& png_name) {
  auto* view = preview.PreviewWidget()->findChild<QGraphicsView*>();
  if (view == nullptr || view->scene() == nullptr) return {};
  QGraphicsScene& scene = *view->scene();
  // The first page: the one at the top.
  QGraphicsItem* paper = nullptr;
  for (QGraphicsItem* item : scene.items()) {
    // A page item keeps a picture of itself; drawn without it, it replays
    // its recording of the page.
    item->setCacheMode(QGraphicsItem::NoCache);
    if (paper == nullptr || item->scenePos().y() < paper->scenePos().y()) paper = item;
  }
  if (paper == nullptr) return {};
  PreviewPage page;
  page.shown = GrabPicture(*view->viewport(), png_name);
  page.to_shown = QTransform::fromTranslate(paper->scenePos().x(), paper->scenePos().y()) * view->viewportTransform();
  const QRectF source = scene.itemsBoundingRect();
  page.painted = RecordPainting(source.size().toSize(), QPicture().logicalDpiX(), [&](QPainter& painter) {
    painter.translate(-paper->scenePos());
    scene.render(&painter, source, source);
  });
  return page;
}

// A line of the panel as a reader of the PDF finds it: its words, where its
// first word starts and whether its last reaches the paper's right edge
// (past which a reader finds no text).
struct CPdfPanelLine {
  QString text;
  double left = 0;
  bool at_paper_edge = false;
};

// The panel's lines in a PDF page: the words from the heading's first word
// (the topmost such word) down, no further left than it, those on one
// baseline (within a point) joined from left to right. Words are taken one
// by one, so a wedge number of the drawing beside the panel is never taken
// with a row.
std::vector<CPdfPanelLine> ReadPdfPanel(const CPdfTextPage& page, const QString& heading) {
  const QString first_word = heading.section(' ', 0, 0, QString::SectionSkipEmpty);
  const CPdfWord* anchor = nullptr;
  for (const CPdfTextLine& line : page.lines)
    for (const CPdfWord& word : line.words)
      if (word.text == first_word && (anchor == nullptr || word.box.top() < anchor->box.top())) anchor = &word;
  if (anchor == nullptr) return {};
  std::vector<const CPdfWord*> column;
  for (const CPdfTextLine& line : page.lines)
    for (const CPdfWord& word : line.words)
      if (word.box.left() >= anchor->box.left() - 1 && word.box.top() >= anchor->box.top() - 1) column.push_back(&word);
  std::sort(column.begin(), column.end(), [](const CPdfWord* a, const CPdfWord* b) {
    if (std::abs(a->box.bottom() - b->box.bottom()) > 1.0) return a->box.bottom() < b->box.bottom();
    return a->box.left() < b->box.left();
  });
  std::vector<CPdfPanelLine> lines;
  double bottom = -1;
  for (const CPdfWord* word : column) {
    if (lines.empty() || std::abs(word->box.bottom() - bottom) > 1.0) {
      lines.push_back({{}, word->box.left(), false});
      bottom = word->box.bottom();
    }
    lines.back().text += (lines.back().text.isEmpty() ? "" : " ") + word->text;
    lines.back().at_paper_edge = word->box.right() >= page.size.width() - 1;
  }
  return lines;
}

// The panel's lines' texts in a PDF page.
std::vector<QString> PdfPanelLines(const CPdfTextPage& page, const QString& heading) {
  std::vector<QString> texts;
  for (const CPdfPanelLine& line : ReadPdfPanel(page, heading)) texts.push_back(line.text);
  return texts;
}

QString FirstParagraph(const std::vector<QString>& paragraphs) {
  for (const QString& paragraph : paragraphs) {
    if (!paragraph.simplified().isEmpty()) return paragraph.simplified();
  }
  return {};
}

// The panel's lines in the preview, whose runs are gathered on their
// baselines from the heading's left edge on.
std::vector<QString> PreviewPanelLines(const CPaintedPage& page, const QString& heading) {
  const CPaintedText* first = nullptr;
  for (const CPaintedText& run : page.texts) {
    if (first == nullptr && run.text.simplified() == heading) first = &run;
  }
  if (first == nullptr) return {};
  return page.TextLinesIn(QRectF(first->baseline.x() - kColumnSlack, first->baseline.y() - 1, 1e6, 1e6));
}

std::vector<QString> Paragraphs(const CInfoRichEditCtrl& panel) {
  std::vector<QString> paragraphs;
  for (const QString& paragraph : panel.GetPlainText().split('\n')) paragraphs.push_back(paragraph);
  return paragraphs;
}

// The program started on a model, printing into PDF files at 600 dpi, its
// pages also read in the preview.
class PrintedPageFrameTest : public PrintingProgramTest {
 protected:
  // The height of the 3D font's text on a 600 dpi page.
  double PrintedTextHeight() {
    CLogFont face;
    int point_size = 10;
    ActiveFrame()->GetDocument().GetDisplayOptions().GetOpenGLFont(face, point_size);
    QImage page(1, 1, QImage::Format_RGB32);
    page.setDotsPerMeterX(static_cast<int>(std::lround(kDpi / 0.0254)));
    page.setDotsPerMeterY(static_cast<int>(std::lround(kDpi / 0.0254)));
    return QFontMetricsF(ToQFont(face, point_size), &page).height();
  }

  // File > Print Preview, its page drawn.
  CPrintPreview* ShowPreview() {
    EXPECT_TRUE(ChooseFromMenu("&File", "Print Pre&view"));
    CPrintPreview* preview = app.GetPrinting()->GetPreview();
    if (preview != nullptr) {
      EXPECT_TRUE(QTest::qWaitFor([preview] { return preview->GetPageCount() > 0; }, 10000));
    }
    return preview;
  }

  void ClosePreview(CPrintPreview& preview) {
    QTest::mouseClick(preview.Button(kIdPreviewClose), Qt::LeftButton);
    Settle();
  }
};

class PrintedWedgeInformationTest : public PrintedPageFrameTest {
 protected:
  const char* StartExample() const override { return "tunnel_horseshoe_rock_bolts.tkx"; }

  // File > Page Setup..., the wedge information's width typed in millimetres.
  void SetPanelWidth(const char* millimetres) {
    dialogs.Then([millimetres](QDialog& shown) {
      auto& setup = dynamic_cast<CPageSetupDialog&>(shown);
      setup.MillimetersButton()->click();
      TypeInto(setup.WedgeWidthEdit(), millimetres);
      QTest::mouseClick(setup.OkButton(), Qt::LeftButton);
    });
    ASSERT_TRUE(ChooseFromMenu("&File", "Page Set&up..."));
    EXPECT_EQ(dialogs.titles().back(), "Page Setup");
  }
};

// The horseshoe's 3D view printed with every item of the wedge information:
// Qt broke the panel's rows inside numbers ("2) 0." / "00 t") and between a
// number and its unit ("5.60" / "m"). In the preview and in the PDF, at a
// wide and a narrow panel (its heading still on one line), the rows wrap
// between values only, and the printed characters are the panel's text.
// The PDF files stay in the build folder, to be looked at.
TEST_F(PrintedWedgeInformationTest, ThePanelWrapsBetweenValuesInThePreviewAndThePdf) {
  const EveryWedgeItemShown every_item;
  for (const char* width : {"75", "62"}) {
    SCOPED_TRACE(std::string("panel ") + width + " mm");
    SetPanelWidth(width);
    ASSERT_DOUBLE_EQ(Manager().GetPageSetupData().wedge_info.width, std::stod(width));

    CPrintPreview* preview = ShowPreview();
    ASSERT_NE(preview, nullptr);
    const std::vector<QString> paragraphs = Paragraphs(*Manager().GetWedgeInfoControl());
    ASSERT_GT(paragraphs.size(), 10u);
    const QString heading = FirstParagraph(paragraphs);
    const PreviewPage page = ReadPreviewPage(*preview, std::string("panel_") + width + "_mm_preview.png");
    ClosePreview(*preview);
    const std::vector<QString> previewed = PreviewPanelLines(page.painted, heading);
    const CPrintedLineEnds in_preview = ReadPrintedLineEnds(paragraphs, previewed);
    // The panel holds the first two wedges' rows at 75 mm, five of them
    // wrapped (the rows below its foot are no longer drawn).
    EXPECT_GT(in_preview.wraps, 3) << "the panel is wide enough to wrap nothing";
    EXPECT_TRUE(in_preview.cuts.empty()) << in_preview.cuts.size() << " cut, the first: "
                                         << in_preview.cuts.front().toStdString();

    const std::string pdf = std::string(TESKRA_BINARY_DIR) + "/tests/app/panel_" + width + ".pdf";
    const std::vector<CPdfTextPage> pages = PrintToPdf(pdf);
    ASSERT_FALSE(pages.empty());
    const std::vector<QString> printed = PdfPanelLines(pages.front(), heading);
    const CPrintedLineEnds in_pdf = ReadPrintedLineEnds(paragraphs, printed);
    EXPECT_EQ(in_pdf.wraps, in_preview.wraps) << "the PDF wraps as the preview";
    EXPECT_TRUE(in_pdf.cuts.empty()) << in_pdf.cuts.size() << " cut, the first: " << in_pdf.cuts.front().toStdString();
  }
}

// The square example with its section made 100 m wide and high: wedges of
// a hundred thousand cubic metres, whose numbers are the panel's widest.
std::string WriteWideSquare(const std::filesystem::path& folder) {
  QFile example(QString(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx");
  if (!example.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(example.readAll()).replace("\r\n", "\n");
  const QString square = "    -3, 0\n    3, 0\n    3, 6\n    -3, 6";
  if (!text.contains(square)) return {};
  text.replace(square, "    -50, 0\n    50, 0\n    50, 100\n    -50, 100");
  const std::string path = (folder / "wide_square.tkx").string();
  QFile wide(QString::fromStdString(path));
  if (!wide.open(QIODevice::WriteOnly) || wide.write(text.toUtf8()) < 0) return {};
  return path;
}

// The horseshoe and the square made 100 m wide, every item of the wedge
// information shown, printed with panels 25, 40 and 75 mm wide: Qt split
// values and words that a line could not hold ("187638.837 tonne" / "s",
// "72168.78" / "4 m3", "Wedg" / "e") and began a wrapped row's next line at
// the panel's edge, left of the row. Now no line of the PDF's panel ends
// inside a value; a value wider than the panel stays whole on its line (cut
// at the panel's edge; where it runs past the paper a reader finds what lies
// on it); and a row's later lines start where its first line's text does.
TEST_F(PrintedWedgeInformationTest, NoValueIsSplitAtAnyWidthAndWrappedRowsKeepTheirIndent) {
  const EveryWedgeItemShown every_item;
  const std::string wide_square = WriteWideSquare(output.path());
  ASSERT_FALSE(wide_square.empty());
  for (const char* model : {"horseshoe", "wide_square"}) {
    SCOPED_TRACE(model);
    if (std::string(model) == "wide_square") {
      ASSERT_NE(OpenFromFileMenu(wide_square), nullptr);
    }
    for (const char* width : {"25", "40", "75"}) {
      SCOPED_TRACE(std::string("panel ") + width + " mm");
      SetPanelWidth(width);
      const std::string pdf =
          std::string(TESKRA_BINARY_DIR) + "/tests/app/panel_" + model + "_" + width + "_mm.pdf";
      const std::vector<CPdfTextPage> pages = PrintToPdf(pdf);
      ASSERT_FALSE(pages.empty());
      const std::vector<QString> paragraphs = Paragraphs(*Manager().GetWedgeInfoControl());
      ASSERT_GT(paragraphs.size(), 10u);
      const std::vector<CPdfPanelLine> lines = ReadPdfPanel(pages.front(), FirstParagraph(paragraphs));
      ASSERT_GT(lines.size(), 10u);
      std::vector<QString> texts;
      std::vector<bool> cut_short;
      for (const CPdfPanelLine& line : lines) {
        texts.push_back(line.text);
        cut_short.push_back(line.at_paper_edge);
      }
      const CPrintedLineEnds ends = ReadPrintedLineEnds(paragraphs, texts, cut_short);
      EXPECT_TRUE(ends.cuts.empty()) << ends.cuts.size() << " cut, the first: " << ends.cuts.front().toStdString();
      EXPECT_GT(ends.wraps, 3) << "the panel is wide enough to wrap nothing";
      ASSERT_EQ(ends.paragraph_of_line.size(), lines.size());
      int continued = 0;
      for (std::size_t i = 1; i < lines.size(); ++i) {
        if (ends.paragraph_of_line[i] < 0 || ends.paragraph_of_line[i] != ends.paragraph_of_line[i - 1]) continue;
        std::size_t first = i - 1;
        while (first > 0 && ends.paragraph_of_line[first - 1] == ends.paragraph_of_line[i]) --first;
        ++continued;
        EXPECT_NEAR(lines[i].left, lines[first].left, 0.5)
            << "\"" << lines[i].text.toStdString() << "\" goes on from \"" << lines[first].text.toStdString() << "\"";
      }
      EXPECT_GT(continued, 3);
    }
  }
}

// The horseshoe's report printed into a PDF file: Qt drew the lines at a
// page's foot on the next page too, clipped from its picture but in its
// text, so a reader found them twice. The PDF's text, page after page, is
// the report's text once, in order.
class PrintedReportTest : public PrintedPageFrameTest {
 protected:
  const char* StartExample() const override { return "tunnel_horseshoe_rock_bolts.tkx"; }
};

// The text without its blanks, ligatures as their letters: what a reader's
// words come to whichever way they are cut.
QString Squeezed(const QString& text) {
  QString squeezed = text.normalized(QString::NormalizationForm_KC);
  squeezed.remove(QRegularExpression("\\s"));
  return squeezed;
}

TEST_F(PrintedReportTest, EveryLineOfTheReportIsInThePdfOnceAndInOrder) {
  ClickButton(1, kIdViewInfoViewer);
  auto* viewer = dynamic_cast<CInfoViewer*>(ActiveFrame()->GetActiveView());
  ASSERT_NE(viewer, nullptr);
  const QString report = Squeezed(viewer->GetRichEdit()->GetPlainText());
  ASSERT_GT(report.size(), 1000);
  // Margins of 70 mm above and below give the report four pages or more.
  Manager().SetCurrentLayout(kLayoutInfoviewer, false);
  CPageSetupData margins = Manager().GetPageSetupData();
  margins.inches = false;
  margins.margins = {0, 70, 0, 70};
  Manager().ApplyPageSetupData(margins, false);
  const std::string pdf = std::string(TESKRA_BINARY_DIR) + "/tests/app/horseshoe_report.pdf";
  const std::vector<CPdfTextPage> pages = PrintToPdf(pdf);
  ASSERT_GE(pages.size(), 4u);
  QString printed;
  for (const CPdfTextPage& page : pages) {
    std::vector<const CPdfTextLine*> lines;
    for (const CPdfTextLine& line : page.lines) lines.push_back(&line);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const CPdfTextLine* a, const CPdfTextLine* b) { return a->box.top() < b->box.top(); });
    for (const CPdfTextLine* line : lines) printed += Squeezed(line->Text());
  }
  qsizetype same = 0;
  while (same < report.size() && same < printed.size() && report.at(same) == printed.at(same)) ++same;
  EXPECT_EQ(printed.size(), report.size());
  EXPECT_EQ(same, report.size()) << "the PDF goes on \"" << printed.mid(same, 60).toStdString() << "\" where the report goes on \""
                                 << report.mid(same, 60).toStdString() << "\"";
}

// The square example's Top pane: the floor wedge's number, which the roof
// wedge hides on the screen, was printed over the roof wedge, and the
// numbers stood farther from their wedges than on the screen; the north
// arrow printed as hairlines of the off-screen picture that the preview
// shrank to dots.
class PrintedTopPaneTest : public PrintedPageFrameTest {
 protected:
  COpenGLView* TopPane() const { return PaneWithProjection(101); }
  COpenGLView* PerspectivePane() const { return PaneWithProjection(104); }
  COpenGLView* PaneWithProjection(int code) const {
    for (COpenGLView* pane : main->findChildren<COpenGLView*>()) {
      if (pane->isVisible() && pane->GetRenderer().GetCamera().GetProjectionCode() == code) return pane;
    }
    return nullptr;
  }
  CTeskraDoc& Document() { return ActiveFrame()->GetDocument(); }
};

// The numbers the pane shows on the screen: the pixels that change when the
// numbers are switched off, each in the exact colour of its wedge.
std::map<QRgb, QRectF> NumbersOnScreen(COpenGLView& pane, CDisplayOptions& options, const std::set<QRgb>& wedge_colours) {
  const QImage with = pane.grabFramebuffer();
  options.m_numbers_beside_wedges = 0;
  const QImage without = pane.grabFramebuffer();
  options.m_numbers_beside_wedges = 1;
  SavePicture(with.convertToFormat(QImage::Format_RGB32), "top_pane_on_screen.png");
  std::map<QRgb, QRectF> shown;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      const QRgb colour = with.pixel(x, y) | 0xFF000000u;
      if (colour == (without.pixel(x, y) | 0xFF000000u) || wedge_colours.count(colour) == 0) continue;
      shown[colour] |= QRectF(x, y, 1, 1);
    }
  }
  return shown;
}

TEST_F(PrintedTopPaneTest, TheTopPanePrintsTheNumbersTheScreenShowsWhereItShowsThemAndAWholeNorthArrow) {
  CTeskraDoc& document = Document();
  CDisplayOptions& options = document.GetDisplayOptions();
  ASSERT_EQ(options.m_north_arrow, 1);
  COpenGLView* top = TopPane();
  ASSERT_NE(top, nullptr);
  std::set<QRgb> wedge_colours;
  for (int slot = 0; slot < CEnt_Wedges::kSlotCount; ++slot)
    wedge_colours.insert(ToQColor(options.GetWedgeColour(slot)).rgb() | 0xFF000000u);
  const std::map<QRgb, QRectF> on_screen = NumbersOnScreen(*top, options, wedge_colours);
  ASSERT_FALSE(on_screen.empty());
  int formed = 0;
  for (int slot = 0; slot < CEnt_Wedges::kSlotCount; ++slot) {
    const CWedgeDisplay* wedge = document.GetWedges()->GetWedge(slot);
    formed += wedge != nullptr && wedge->IsFormed() && document.GetWedges()->IsVisible(slot) ? 1 : 0;
  }
  ASSERT_LT(static_cast<int>(on_screen.size()), formed) << "a wedge hides another's number on the screen";
  const QSizeF pane(top->grabFramebuffer().size());

  CPrintPreview* preview = ShowPreview();
  ASSERT_NE(preview, nullptr);
  const PreviewPage page = ReadPreviewPage(*preview, "top_pane_print_preview.png");
  ClosePreview(*preview);
  // The page is read in its pixels: its title is as high as the 3D font's
  // text at 600 dpi.
  const auto title = std::find_if(page.painted.texts.begin(), page.painted.texts.end(),
                                  [](const CPaintedText& text) { return text.text == "Top"; });
  ASSERT_NE(title, page.painted.texts.end());
  EXPECT_NEAR(title->box.height(), PrintedTextHeight(), 0.03 * PrintedTextHeight());
  // The panes print row by row, each picture in its cell.
  const int columns = 2;
  const std::size_t index = static_cast<std::size_t>(top->GetRenderer().GetRow() * columns + top->GetRenderer().GetColumn());
  ASSERT_GT(page.painted.pictures.size(), index);
  const QRectF image = page.painted.pictures[index].target;

  // Only the numbers the screen shows, each within one of its heights of
  // where the screen puts it relative to the pane.
  static const QRegularExpression number(R"(^\d+s?$)");
  std::set<QRgb> printed;
  for (const CPaintedText& text : page.painted.texts) {
    const QRgb colour = text.colour.rgb() | 0xFF000000u;
    if (!image.contains(text.box.center()) || !number.match(text.text).hasMatch() || wedge_colours.count(colour) == 0)
      continue;
    SCOPED_TRACE(text.text.toStdString());
    printed.insert(colour);
    const auto shown = on_screen.find(colour);
    if (shown == on_screen.end()) {
      ADD_FAILURE() << "printed a number the screen hides";
      continue;
    }
    const QPointF fraction((shown->second.center().x() + 0.5) / pane.width(), (shown->second.center().y() + 0.5) / pane.height());
    const QPointF screen_place(image.left() + fraction.x() * image.width(), image.top() + fraction.y() * image.height());
    const QPointF offset = text.box.center() - screen_place;
    EXPECT_LE(std::hypot(offset.x(), offset.y()), text.box.height())
        << "printed at (" << text.box.center().x() << ", " << text.box.center().y() << "), the screen's place ("
        << screen_place.x() << ", " << screen_place.y() << ")";
  }
  EXPECT_EQ(printed.size(), on_screen.size()) << "every number the screen shows is printed";

  // The north arrow: two black strokes in the pane's upper right quarter,
  // each at least 0.25 mm wide: 0.25 mm x 600 dpi / 25.4 mm an inch = 5.91
  // pixels. Their ink reaches half a stroke past their points.
  const QRectF corner(image.center().x(), image.top(), image.width() / 2, image.height() / 2);
  QRectF arrow;
  int strokes = 0;
  for (const CPaintedLine& line : page.painted.lines) {
    if (line.colour != Qt::black || !corner.contains(line.points.boundingRect())) continue;
    ++strokes;
    EXPECT_GE(line.width, 0.25 / kMillimetresPerInch * kDpi);
    const double half = line.width / 2;
    arrow |= line.points.boundingRect().adjusted(-half, -half, half, half);
  }
  ASSERT_EQ(strokes, 2) << "the arrow and the N";

  // In the preview as the user sees it, shrunk to the window: the arrow and
  // its N are one shape of pixels that spans them (a grey level below 224
  // takes the shrunk strokes' antialiased pixels).
  const QRect shown_arrow = page.to_shown.mapRect(arrow).toAlignedRect();
  ASSERT_GE(shown_arrow.height(), 8) << "the arrow is big enough in the preview to be seen";
  const QRect around_shown = shown_arrow.adjusted(-3, -3, 3, 3);
  SavePicture(page.shown.copy(around_shown).scaled(around_shown.size() * 8), "top_pane_north_arrow_preview.png");
  const std::vector<QPoint> dark_shown = DarkPixels(page.shown, around_shown, 224);
  const std::vector<std::vector<QPoint>> previewed = Shapes(dark_shown);
  ASSERT_FALSE(previewed.empty());
  EXPECT_EQ(previewed.size(), 1u) << "the arrow and its N are one shape in the preview";
  const QRect previewed_bounds = BoundsOf(previewed.front());
  EXPECT_GE(previewed_bounds.width(), shown_arrow.width() - 2);
  EXPECT_GE(previewed_bounds.height(), shown_arrow.height() - 2);

  // In the PDF drawn at 600 dpi: all the dark pixels around the arrow (a
  // grey level below 160) make one shape that spans the arrow where the
  // preview has it, in strokes a disk 6 pixels (0.254 mm) across runs along
  // everywhere.
  const std::string pdf = (output.path() / "top_pane.pdf").string();
  PrintToPdf(pdf);
  const QRect arrow_on_page = arrow.toAlignedRect();
  const int margin = arrow_on_page.height() / 4;
  const QRect part = arrow_on_page.adjusted(-margin, -margin, margin, margin);
  const QImage printed_arrow = DrawPdfPart(pdf, part, kDpi, (output.path() / "top_pane_north_arrow.png").string());
  ASSERT_FALSE(printed_arrow.isNull());
  SavePicture(printed_arrow, "top_pane_north_arrow_pdf.png");
  const std::vector<std::vector<QPoint>> in_pdf = Shapes(DarkPixels(printed_arrow, printed_arrow.rect(), 160));
  ASSERT_FALSE(in_pdf.empty());
  EXPECT_EQ(in_pdf.size(), 1u) << "the arrow and its N are one shape in the PDF";
  const QRect printed_bounds = BoundsOf(in_pdf.front()).translated(part.topLeft());
  EXPECT_NEAR(printed_bounds.left(), arrow.left(), 3);
  EXPECT_NEAR(printed_bounds.right() + 1, arrow.right(), 3);
  EXPECT_NEAR(printed_bounds.top(), arrow.top(), 3);
  EXPECT_NEAR(printed_bounds.bottom() + 1, arrow.bottom(), 3);
  EXPECT_GT(ShareReachedByDisk(in_pdf.front(), 6), 0.97);
}

// The square example's Perspective pane shows the floor wedge's number
// through the see-through opening surface, tinted by it; the page left it
// off as if the surface hid it.
TEST_F(PrintedTopPaneTest, ANumberTheScreenShowsThroughTheOpeningSurfaceIsPrinted) {
  CDisplayOptions& options = Document().GetDisplayOptions();
  ASSERT_GT(options.m_opengl_tunnel, 0);
  ASSERT_LT(options.m_tunnel_alpha_percent, 100);
  COpenGLView* pane = PerspectivePane();
  ASSERT_NE(pane, nullptr);
  // The numbers on the screen: shapes of the pixels that change when the
  // numbers are switched off, whatever their tint.
  const QImage with = pane->grabFramebuffer();
  options.m_numbers_beside_wedges = 0;
  const QImage without = pane->grabFramebuffer();
  options.m_numbers_beside_wedges = 1;
  SavePicture(with.convertToFormat(QImage::Format_RGB32), "perspective_pane_on_screen.png");
  std::vector<QPoint> changed;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if ((with.pixel(x, y) | 0xFF000000u) != (without.pixel(x, y) | 0xFF000000u)) changed.emplace_back(x, y);
    }
  }
  const std::vector<std::vector<QPoint>> on_screen = Shapes(changed);
  ASSERT_EQ(on_screen.size(), 4u) << "the numbers 1, 2, 7 and 8";

  CPrintPreview* preview = ShowPreview();
  ASSERT_NE(preview, nullptr);
  const PreviewPage page = ReadPreviewPage(*preview, "perspective_pane_print_preview.png");
  ClosePreview(*preview);
  const std::size_t index = static_cast<std::size_t>(pane->GetRenderer().GetRow() * 2 + pane->GetRenderer().GetColumn());
  ASSERT_GT(page.painted.pictures.size(), index);
  const QRectF image = page.painted.pictures[index].target;
  const QSizeF size(with.size());
  static const QRegularExpression number(R"(^\d+$)");
  std::set<std::string> printed;
  for (const CPaintedText& text : page.painted.texts) {
    if (!image.contains(text.box.center()) || !number.match(text.text).hasMatch()) continue;
    printed.insert(text.text.toStdString());
    // Printed where some number stands on the screen, within one of its heights.
    const auto near = std::find_if(on_screen.begin(), on_screen.end(), [&](const std::vector<QPoint>& shape) {
      const QPointF centre = QRectF(BoundsOf(shape)).center();
      const QPointF place(image.left() + (centre.x() + 0.5) / size.width() * image.width(),
                          image.top() + (centre.y() + 0.5) / size.height() * image.height());
      return std::hypot(text.box.center().x() - place.x(), text.box.center().y() - place.y()) <= text.box.height();
    });
    EXPECT_NE(near, on_screen.end()) << text.text.toStdString() << " printed where the screen shows no number";
  }
  EXPECT_EQ(printed, (std::set<std::string>{"1", "2", "7", "8"}));
}

}  // namespace
