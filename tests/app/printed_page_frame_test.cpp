// Pages as the user prints them from the main window: File > Print into a
// PDF file at 600 dpi, read back as a reader finds it (pdftotext for the
// words, pdftoppm for the pixels), and File > Print Preview, whose page is
// replayed into a recording device and grabbed from the screen.

#include <cmath>
#include <iostream>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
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
#include "tests/app/started_program.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/qt_support/pdf_text.h"
#include "tests/widgets/painted_page.h"
#include "tests/widgets/text_lines.h"
#include "view3d/opengl_view.h"
#include "widgets/app_print_manager.h"
#include "widgets/application_printer.h"
#include "widgets/flat_button.h"
#include "widgets/info_rich_edit_ctrl.h"
#include "widgets/print_preview.h"
#include "app/app_printing.h"

namespace {

constexpr int kDpi = 600;
constexpr double kPointsPerInch = 72.0;
constexpr double kMillimetresPerInch = 25.4;
// How far left of the heading a wrapped row may go on (0.19 inch): less than
// the panel's own inset of 5 mm, so that no text of the drawing beside it is
// taken.
constexpr double kHangingIndent = 0.19 * kDpi;

// A line of text where it starts on the page, in the page's pixels.
struct PageLine {
  QPointF start;
  QString text;
};

// The preview's first page replayed into a recording device: everything in
// the page's pixels at 600 dpi, from the paper's corner.
struct PreviewPage {
  CPaintedPage painted;
};

// `text_height` is the height the 3D font's text has at 600 dpi, which
// gives the scale of the scene.
PreviewPage ReadPreviewPage(CPrintPreview& preview, double text_height, const QString& number) {
  auto* view = preview.PreviewWidget()->findChild<QGraphicsView*>();
  if (view == nullptr || view->scene() == nullptr) return {};
  QGraphicsScene& scene = *view->scene();
  // A page item keeps a picture of itself; drawn without it, it replays
  // its recording of the page. The page's corner is the item's origin.
  QGraphicsItem* paper = nullptr;
  for (QGraphicsItem* item : scene.items()) {
    item->setCacheMode(QGraphicsItem::NoCache);
    if (paper == nullptr || item->boundingRect().width() > paper->boundingRect().width()) paper = item;
  }
  const QRectF source = scene.itemsBoundingRect();
  PreviewPage page;
  page.painted = RecordPainting(source.size().toSize(), kDpi, [&](QPainter& painter) {
    scene.render(&painter, QRectF(QPointF(0, 0), source.size()), source);
  });
  double recorded_height = 0;
  for (const CPaintedText& text : page.painted.texts) {
    if (text.text == number) recorded_height = text.box.height();
  }
  if (paper == nullptr || recorded_height <= 0) return page;
  const QPointF origin = paper->scenePos() - source.topLeft();
  const double scale = text_height / recorded_height;
  const QTransform to_page = QTransform::fromScale(scale, scale).translate(-origin.x(), -origin.y());
  for (CPaintedText& text : page.painted.texts) {
    text.baseline = to_page.map(text.baseline);
    text.box = to_page.mapRect(text.box);
  }
  for (CPaintedPicture& picture : page.painted.pictures) picture.target = to_page.mapRect(picture.target);
  for (CPaintedLine& line : page.painted.lines) {
    line.points = to_page.map(line.points);
    line.width *= scale;
  }
  return page;
}

// The lines of a PDF page in the page's pixels, the pieces pdftotext finds
// on one baseline joined from left to right.
std::vector<PageLine> PdfLines(const CPdfTextPage& page) {
  std::vector<CPdfTextLine> lines = page.lines;
  std::sort(lines.begin(), lines.end(), [](const CPdfTextLine& a, const CPdfTextLine& b) {
    if (std::abs(a.box.bottom() - b.box.bottom()) > 1.0) return a.box.bottom() < b.box.bottom();
    return a.box.left() < b.box.left();
  });
  const double scale = kDpi / kPointsPerInch;
  std::vector<PageLine> joined;
  double bottom = -1;
  for (const CPdfTextLine& line : lines) {
    if (joined.empty() || std::abs(line.box.bottom() - bottom) > 1.0) {
      joined.push_back({line.box.topLeft() * scale, {}});
      bottom = line.box.bottom();
    }
    joined.back().text += line.Text() + " ";
  }
  return joined;
}

QString FirstParagraph(const std::vector<QString>& paragraphs) {
  for (const QString& paragraph : paragraphs) {
    if (!paragraph.simplified().isEmpty()) return paragraph.simplified();
  }
  return {};
}

// The panel's lines: from the line that starts the wedge information (its
// heading) down, those that start no further left than it does.
std::vector<QString> PanelLines(const std::vector<PageLine>& lines, const QString& heading) {
  const PageLine* first = nullptr;
  for (const PageLine& line : lines) {
    if (first == nullptr && line.text.simplified() == heading) first = &line;
  }
  std::vector<QString> panel;
  if (first == nullptr) return panel;
  for (const PageLine& line : lines) {
    if (line.start.x() >= first->start.x() - kHangingIndent && line.start.y() >= first->start.y() - 1)
      panel.push_back(line.text);
  }
  return panel;
}

// The same in the preview, whose runs are gathered on their baselines
// from the heading's left edge on.
std::vector<QString> PreviewPanelLines(const CPaintedPage& page, const QString& heading) {
  const CPaintedText* first = nullptr;
  for (const CPaintedText& run : page.texts) {
    if (first == nullptr && run.text.simplified() == heading) first = &run;
  }
  if (first == nullptr) return {};
  return page.TextLinesIn(QRectF(first->baseline.x() - kHangingIndent, first->baseline.y() - 1, 1e6, 1e6));
}

std::vector<QString> Paragraphs(const CInfoRichEditCtrl& panel) {
  std::vector<QString> paragraphs;
  for (const QString& paragraph : panel.GetPlainText().split('\n')) paragraphs.push_back(paragraph);
  return paragraphs;
}

// The dark pixels of a picture (a grey level below 160).
std::vector<QPoint> DarkPixels(const QImage& image, const QRect& area) {
  std::vector<QPoint> dark;
  for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y) {
    for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x) {
      if (qGray(image.pixel(x, y)) < 160) dark.push_back({x, y});
    }
  }
  return dark;
}

// The shapes the pixels make, pixels that touch (also at a corner) making
// one shape; the largest first.
std::vector<std::vector<QPoint>> Shapes(const std::vector<QPoint>& pixels) {
  std::set<std::pair<int, int>> left;
  for (const QPoint& p : pixels) left.insert({p.x(), p.y()});
  std::vector<std::vector<QPoint>> shapes;
  while (!left.empty()) {
    shapes.emplace_back();
    std::deque<std::pair<int, int>> next{*left.begin()};
    left.erase(left.begin());
    while (!next.empty()) {
      const auto [x, y] = next.front();
      next.pop_front();
      shapes.back().push_back({x, y});
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const auto found = left.find({x + dx, y + dy});
          if (found == left.end()) continue;
          next.push_back(*found);
          left.erase(found);
        }
      }
    }
  }
  std::sort(shapes.begin(), shapes.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return shapes;
}

QRect BoundsOf(const std::vector<QPoint>& pixels) {
  QRect bounds;
  for (const QPoint& p : pixels) bounds |= QRect(p, QSize(1, 1));
  return bounds;
}

// The share of the pixels that lie in a disk of 5 pixels across made of
// them all: a stroke at least 5 pixels wide keeps nearly all, a hairline of
// two or three pixels almost none.
double ShareInFivePixelDisks(const std::vector<QPoint>& pixels) {
  std::set<std::pair<int, int>> all;
  for (const QPoint& p : pixels) all.insert({p.x(), p.y()});
  std::vector<std::pair<int, int>> disk;
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      if (dx * dx + dy * dy <= 5) disk.push_back({dx, dy});
    }
  }
  std::set<std::pair<int, int>> covered;
  for (const auto& [x, y] : all) {
    bool whole = true;
    for (const auto& [dx, dy] : disk) whole = whole && all.count({x + dx, y + dy}) > 0;
    if (!whole) continue;
    for (const auto& [dx, dy] : disk) covered.insert({x + dx, y + dy});
  }
  return all.empty() ? 0.0 : static_cast<double>(covered.size()) / static_cast<double>(all.size());
}

// A part of a PDF page drawn at 600 dpi by pdftoppm, in the page's pixels.
QImage RasterisePdf(const std::string& pdf, const QRect& part, const std::string& prefix) {
  QProcess rasteriser;
  rasteriser.start("pdftoppm", {"-r", QString::number(kDpi), "-x", QString::number(part.x()), "-y",
                                QString::number(part.y()), "-W", QString::number(part.width()), "-H",
                                QString::number(part.height()), "-png", "-singlefile", QString::fromStdString(pdf),
                                QString::fromStdString(prefix)});
  if (!rasteriser.waitForFinished(60000) || rasteriser.exitCode() != 0) return {};
  return QImage(QString::fromStdString(prefix + ".png"));
}

// The program started on a model, printing into PDF files at 600 dpi.
class PrintedPageFrameTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    if (HasFatalFailure()) return;
    app.GetPrinting()->SetPrinter(std::make_unique<CApplicationPrinter>(kDpi));
    app.GetPrinting()->SetPrompts(&print_prompts);
  }

  CAppPrintManager& Manager() { return app.GetPrinting()->Manager(); }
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

  // File > Print into the file; its pages as pdftotext reads them.
  std::vector<CPdfTextPage> PrintToPdf(const std::string& pdf) {
    print_prompts.AnswerPrint(teskra::platform::PrintChoice{0, 0, pdf});
    EXPECT_TRUE(ChooseFromMenu("&File", "&Print..."));
    std::string error;
    std::vector<CPdfTextPage> pages = ReadPdfText(pdf, &error);
    EXPECT_FALSE(pages.empty()) << error;
    return pages;
  }

  // File > Print Preview, its page drawn.
  CPrintPreview* ShowPreview() {
    EXPECT_TRUE(ChooseFromMenu("&File", "Print Pre&view"));
    CPrintPreview* preview = app.GetPrinting()->GetPreview();
    if (preview != nullptr) EXPECT_TRUE(QTest::qWaitFor([preview] { return preview->GetPageCount() > 0; }, 10000));
    return preview;
  }

  void ClosePreview(CPrintPreview& preview) {
    QTest::mouseClick(preview.Button(kIdPreviewClose), Qt::LeftButton);
    Settle();
  }

  teskra::platform::RecordingPrintPrompts print_prompts;
  teskra::platform::TempFolder output;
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
// wide and a narrow panel (its heading still on one line), the rows wrap between values only, and the
// printed characters are the panel's text.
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
    const PreviewPage page = ReadPreviewPage(*preview, PrintedTextHeight(), "Top");
    ClosePreview(*preview);
    const std::vector<QString> previewed = PreviewPanelLines(page.painted, heading);
    const CPrintedLineEnds in_preview = ReadPrintedLineEnds(paragraphs, previewed);
    EXPECT_GT(in_preview.wraps, 5) << "the panel is wide enough to wrap nothing";
    EXPECT_TRUE(in_preview.cuts.empty()) << in_preview.cuts.size() << " cut, the first: "
                                         << in_preview.cuts.front().toStdString();

    // The PDF is read at the preset width: at the narrow one pdftotext
    // leaves out some of the wrapped rows' pieces.
    if (std::string(width) != "75") continue;
    const std::string pdf = (output.path() / (std::string("panel_") + width + ".pdf")).string();
    const std::vector<CPdfTextPage> pages = PrintToPdf(pdf);
    ASSERT_FALSE(pages.empty());
    const std::vector<QString> printed = PanelLines(PdfLines(pages.front()), heading);
    const CPrintedLineEnds in_pdf = ReadPrintedLineEnds(paragraphs, printed);
    EXPECT_EQ(in_pdf.wraps, in_preview.wraps) << "the PDF wraps as the preview";
    EXPECT_TRUE(in_pdf.cuts.empty()) << in_pdf.cuts.size() << " cut, the first: " << in_pdf.cuts.front().toStdString();
  }
}

// The square example's Top pane: the floor wedge's number, which the roof
// wedge hides on the screen, was printed over the roof wedge, and the
// numbers stood farther from their wedges than on the screen; the north
// arrow printed as hairlines of the off-screen picture that the preview
// shrank to dots.
class PrintedTopPaneTest : public PrintedPageFrameTest {
 protected:
  COpenGLView* TopPane() const {
    for (COpenGLView* pane : main->findChildren<COpenGLView*>()) {
      if (pane->isVisible() && pane->GetRenderer().GetCamera().GetProjectionCode() == 101) return pane;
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
  with.save(QString(TESKRA_BINARY_DIR) + "/tests/app/top_pane_on_screen.png");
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
  const PreviewPage page = ReadPreviewPage(*preview, PrintedTextHeight(), "Top");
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
  // each at least 0.25 mm wide (5.9 pixels at 600 dpi).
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

  ClosePreview(*preview);

  // In the PDF at 600 dpi: the largest dark shape around the arrow spans
  // it, in strokes at least 5 pixels wide.
  const std::string pdf = (output.path() / "top_pane.pdf").string();
  PrintToPdf(pdf);
  const QRect part = arrow.toAlignedRect().adjusted(-arrow.width(), -arrow.height() / 4, arrow.width() / 4,
                                                    arrow.height() / 4);
  const QImage printed_arrow =
      RasterisePdf(pdf, part, std::string(TESKRA_BINARY_DIR) + "/tests/app/top_pane_north_arrow");
  ASSERT_FALSE(printed_arrow.isNull());
  const std::vector<std::vector<QPoint>> in_pdf = Shapes(DarkPixels(printed_arrow, printed_arrow.rect()));
  ASSERT_FALSE(in_pdf.empty());
  std::size_t dark = 0;
  for (const auto& shape : in_pdf) dark += shape.size();
  EXPECT_GE(BoundsOf(in_pdf.front()).height(), 0.6 * arrow.height());
  EXPECT_LT(dark - in_pdf.front().size(), dark / 20) << "the arrow and its N are one shape in the PDF";
  EXPECT_GT(ShareInFivePixelDisks(in_pdf.front()), 0.9);
}

}  // namespace
