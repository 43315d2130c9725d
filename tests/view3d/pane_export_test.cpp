#include "tests/view3d/shown_layout.h"

#include "widgets/view_image_exporter.h"

#include <QClipboard>
#include <QGuiApplication>

#include <filesystem>

namespace {

int Brightness(const QColor& c)
{
    return c.red() + c.green() + c.blue();
}

// Colours compared channel by channel; a JPEG at quality 100 keeps each
// within a few levels away from edges.
bool Near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

using PaneExport = ShownLayoutTest;

// "Export Image..." of the front pane of "4 Views": "a.jpg" decodes to the
// pane's size with the roof wedge's colour at the middle of its body (the
// JPEG reader of Qt's image plugin, a libjpeg decoder apart from our
// writer), "a.bmp" reads back pixel for pixel as the pane's frame, and
// "a.png" writes nothing and says which formats there are.
TEST_F(PaneExport, FrontPaneExportsAsJpegAndBitmap)
{
    auto& layout = Show<COpenGLSplitterWndPerimeter>();
    CEnt_Wedges& wedges = *document->GetWedges();
    wedges.SetWedgeSelection(kRoofWedge);
    COpenGLView& front = *layout.GetPane(1, 0);
    const QImage frame = front.grabFramebuffer();
    Keep(frame, "export_front_pane");
    const std::optional<QPoint> roof = PixelOf(front, BodyCentre(*wedges.GetWedge(kRoofWedge)));
    ASSERT_TRUE(roof.has_value());
    const QColor roof_colour = frame.pixelColor(*roof);
    ASSERT_LT(Brightness(roof_colour), 3 * 255) << "the wedge is drawn there";

    const std::filesystem::path folder = std::filesystem::path(TESKRA_BINARY_DIR) / "tests" / "view3d";
    const std::string jpg = (folder / "a.jpg").string();
    const std::string bmp = (folder / "a.bmp").string();
    const std::string png = (folder / "a.png").string();
    std::filesystem::remove(png);
    host.prompts.AnswerFile(jpg);
    front.OnExportImage();
    host.prompts.AnswerFile(bmp);
    front.OnExportImage();
    host.prompts.AnswerFile(png);
    front.OnExportImage();
    EXPECT_TRUE(host.prompts.AllAnswersUsed());

    const QImage jpeg(QString::fromStdString(jpg), "JPG");
    ASSERT_FALSE(jpeg.isNull());
    EXPECT_EQ(jpeg.size(), frame.size());
    EXPECT_TRUE(Near(jpeg.pixelColor(*roof), roof_colour, 8)) << jpeg.pixelColor(*roof).name().toStdString();

    const QImage bitmap(QString::fromStdString(bmp), "BMP");
    ASSERT_EQ(bitmap.size(), frame.size());
    EXPECT_EQ(bitmap.convertToFormat(QImage::Format_RGB32), frame.convertToFormat(QImage::Format_RGB32));

    EXPECT_FALSE(std::filesystem::exists(png));
    ASSERT_FALSE(host.prompts.MessageTexts().empty());
    EXPECT_EQ(host.prompts.MessageTexts().back(), CViewImageExporter::kMessageFormats);
}

// Copy puts the whole splitter on the clipboard: the picture has the
// splitter's size and, where the front pane sits in it, the front pane's
// frame; once the front pane fills the splitter, the pane alone.
TEST_F(PaneExport, CopyTakesTheSplitterOrTheMaximisedPane)
{
    auto& layout = Show<COpenGLSplitterWndPerimeter>();
    CEnt_Wedges& wedges = *document->GetWedges();
    COpenGLView& front = *layout.GetPane(1, 0);
    const QImage frame = front.grabFramebuffer();
    const std::optional<QPoint> roof = PixelOf(front, BodyCentre(*wedges.GetWedge(kRoofWedge)));
    ASSERT_TRUE(roof.has_value());

    front.OnEditCopy();
    const QImage copied = QGuiApplication::clipboard()->image();
    Keep(copied, "copy_four_views");
    ASSERT_EQ(copied.size(), layout.size() * layout.devicePixelRatioF());
    const QPoint in_splitter = front.mapTo(&layout, *roof / front.devicePixelRatioF()) * front.devicePixelRatioF();
    EXPECT_EQ(copied.pixelColor(in_splitter), frame.pixelColor(*roof));

    layout.MaximisePane(1, 0);
    layout.ApplyFractions(-1, -1, true);
    QApplication::processEvents();
    front.OnEditCopy();
    const QImage alone = QGuiApplication::clipboard()->image();
    Keep(alone, "copy_maximised_front");
    EXPECT_EQ(alone.size(), front.size() * front.devicePixelRatioF());
}

// "Export 3D DXF..." proposes the model's name with ".dxf", writes the
// pane's scene there, and names the file when it cannot be written.
TEST_F(PaneExport, Dxf3DProposesTheModelNameAndWritesThePane)
{
    auto& layout = Show<COpenGLSplitterWndPerimeter>();
    COpenGLView& front = *layout.GetPane(1, 0);
    const std::filesystem::path path = std::filesystem::path(TESKRA_BINARY_DIR) / "tests" / "view3d" / "scene.dxf";
    std::filesystem::remove(path);
    host.prompts.AnswerFile(path.string());
    front.OnExportDxf3D();
    ASSERT_FALSE(host.prompts.records().empty());
    EXPECT_EQ(std::filesystem::path(host.prompts.records().back().file.file_name).filename(),
              "tunnel_square_three_joints.dxf");
    const std::string text = FileText(path);
    EXPECT_NE(text.find("3DFACE"), std::string::npos);
    EXPECT_NE(text.find("Tunnel"), std::string::npos);

    const std::string unwritable = (path / "no_folder" / "x.dxf").string();
    host.prompts.AnswerFile(unwritable);
    front.OnExportDxf3D();
    ASSERT_FALSE(host.prompts.MessageTexts().empty());
    EXPECT_EQ(host.prompts.MessageTexts().back().rfind("Could not write " + unwritable, 0), 0u);
}

}  // namespace
