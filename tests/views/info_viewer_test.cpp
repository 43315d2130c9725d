#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>
#include <QScrollBar>
#include <QTextBlock>

#include <gtest/gtest.h>

#include "foundation/lists/info_filter_list.h"
#include "foundation/report/report.h"
#include "model/view_kinds.h"
#include "tests/views/info_viewer_fixture.h"
#include "views/text_edit_lines.h"
#include "widgets/control_id.h"

namespace {

std::vector<std::string> NonEmptyTrimmedLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos)
            continue;
        const auto last = line.find_last_not_of(" \t");
        lines.push_back(line.substr(first, last - first + 1));
    }
    return lines;
}

// The document's own plain-text report of the same model: the sections the
// filter shows, each line once, in order.
std::string PlainReport(CTeskraDoc& document)
{
    CReport report(&document.GetContent().project_settings.GetUnitSystem(),
                   &document.GetDisplayOptions().m_decimal_places);
    document.WriteInfoReport(report);
    return document.FormatInfoReport(report);
}

void SetSectionShown(CTeskraDoc& document, const std::string& caption, bool shown)
{
    CTeskraDoc::RegisterInfoViewerSections();
    CInfoFilterList filter = CTeskraDoc::GetInfoViewerFilter();
    for (int i = 0; i < filter.GetSize(); ++i)
        if (filter[i].caption == caption)
            filter[i].shown = shown;
    document.SetInfoViewerFilter(filter);
}

std::filesystem::path PictureFolder()
{
    const std::filesystem::path folder = std::filesystem::path(TESKRA_BINARY_DIR) / "pictures" / "views";
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

// The view shows the report the document writes, through the RTF writer
// and our reader: line for line the document's own plain-text report (the
// blanks of the indents aside), and the title is the 18 pt bold italic heading.
TEST(InfoViewer, ShowsTheDocumentsReportLineForLine)
{
    InfoViewerFixture fixture;
    ASSERT_TRUE(fixture.opened);
    ASSERT_NE(fixture.view, nullptr);
    EXPECT_EQ(fixture.view->GetViewKind(), kViewInfoViewer);
    EXPECT_EQ(FindControl(fixture.view, CInfoViewer::kRichEditId), &fixture.Edit());
    EXPECT_TRUE(fixture.Edit().isReadOnly());
    EXPECT_FALSE(fixture.view->IsDirty());

    const std::vector<std::string> shown = NonEmptyTrimmedLines(fixture.Edit().toPlainText().toStdString());
    const std::vector<std::string> expected = NonEmptyTrimmedLines(PlainReport(fixture.document));
    ASSERT_GT(expected.size(), 20U);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(fixture.view->GetLastRtf().rfind("{\\rtf1", 0), 0U);

    const QTextBlock title = fixture.Edit().document()->findBlockByNumber(1);
    ASSERT_TRUE(title.text().contains("Teskra Analysis Information"));
    QTextCursor cursor(title);
    cursor.setPosition(title.position() + title.text().indexOf("Teskra") + 1);
    EXPECT_DOUBLE_EQ(cursor.charFormat().fontPointSize(), 18.0);
    EXPECT_TRUE(cursor.charFormat().fontItalic());
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
}

// Refills follow the document: after any update outside an interactive
// edit mode; during one only when the report filter changed (a hidden
// section then disappears at once).
TEST(InfoViewer, RefillsOutsideEditModesAndAfterAFilterChange)
{
    InfoViewerFixture fixture;
    ASSERT_TRUE(fixture.opened);
    const QString before = fixture.Edit().toPlainText();
    ASSERT_TRUE(before.contains("Joint Orientations"));

    // During an edit mode a model change leaves the report as it was.
    fixture.document.SetEditMode(1);
    fixture.Edit().setPlainText("stale");
    fixture.view->OnUpdate(nullptr, nullptr);
    EXPECT_EQ(fixture.Edit().toPlainText(), "stale");

    SetSectionShown(fixture.document, "Joint Orientations", false);
    fixture.view->OnUpdate(nullptr, nullptr);
    const QString filtered = fixture.Edit().toPlainText();
    EXPECT_FALSE(filtered.contains("Joint Orientations"));
    EXPECT_TRUE(filtered.contains("Teskra Analysis Information"));

    fixture.document.SetEditMode(0);
    SetSectionShown(fixture.document, "Joint Orientations", true);
    fixture.view->OnUpdate(nullptr, nullptr);
    EXPECT_EQ(fixture.Edit().toPlainText(), before);
}

// A refresh keeps the line at the top of the box, wherever the user had
// scrolled to; at the top it stays at the top.
TEST(InfoViewer, RefreshKeepsTheFirstVisibleLine)
{
    for (const int line : {0, 7, 23}) {
        SCOPED_TRACE(line);
        InfoViewerFixture fixture(QSize(500, 200));
        ASSERT_TRUE(fixture.opened);
        ScrollToLine(fixture.Edit(), line);
        ASSERT_EQ(FirstVisibleLine(fixture.Edit()), line);
        const int scroll = fixture.Edit().verticalScrollBar()->value();
        EXPECT_EQ(scroll > 0, line > 0);
        const QString top_text = fixture.Edit().cursorForPosition(QPoint(1, 1)).block().text();

        fixture.view->OnUpdate(nullptr, nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(FirstVisibleLine(fixture.Edit()), line);
        EXPECT_EQ(fixture.Edit().verticalScrollBar()->value(), scroll);
        EXPECT_EQ(fixture.Edit().cursorForPosition(QPoint(1, 1)).block().text(), top_text);
    }
}

// Activation blanks the status bar's coordinates (the report has no
// cursor position) before the menus follow the view.
TEST(InfoViewer, ActivationBlanksTheCoordinatePane)
{
    InfoViewerFixture fixture;
    fixture.main_frame.coordinates.clear();
    fixture.view->OnActivateView(true, fixture.view, nullptr);
    ASSERT_EQ(fixture.main_frame.coordinates.size(), 1U);
    EXPECT_EQ(fixture.main_frame.coordinates[0].first, kViewNone);
    EXPECT_EQ(fixture.main_frame.coordinates[0].second.x, DBL_MAX);
    ASSERT_FALSE(fixture.main_frame.menu_swaps.empty());
    EXPECT_EQ(fixture.main_frame.menu_swaps.back(), kViewInfoViewer);
}

// The picture: a white page, the title's heavy black letters near the top
// left after the five blanks of its indent, nothing drawn at the far right.
TEST(InfoViewer, PictureShowsTheTitleAtTheTopLeft)
{
    InfoViewerFixture fixture(QSize(600, 400));
    const QImage picture = fixture.view->grab().toImage();
    picture.save(QString::fromStdString((PictureFolder() / "info_viewer.png").string()));
    ASSERT_FALSE(picture.isNull());
    const QRect title_line = fixture.Edit().cursorRect(QTextCursor(fixture.Edit().document()->findBlockByNumber(1)));
    int dark = 0;
    for (int x = 0; x < picture.width() / 2; ++x)
        for (int y = title_line.top(); y <= title_line.bottom() + 8; ++y)
            dark += qGray(picture.pixel(x, y)) < 80 ? 1 : 0;
    EXPECT_GT(dark, 150) << "the title's letters";
    EXPECT_EQ(picture.pixelColor(picture.width() - 40, 5), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(5, title_line.center().y()), QColor(Qt::white)) << "the indent is blank";
}

// A new model has no opening section and no wedges: the report still shows
// its title and says the wedge information is not available.
TEST(InfoViewer, NewModelWithoutSectionShowsItsReport)
{
    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    ASSERT_TRUE(document.OnNewDocument());
    CRecordingMainFrame main_frame;
    QWidget parent;
    const CViewContext context{document, &main_frame, &parent};
    CInfoViewer view(context, nullptr);
    view.OnInitialUpdate();
    const QString text = view.GetRichEdit()->toPlainText();
    EXPECT_TRUE(text.contains("Teskra Analysis Information"));
    EXPECT_TRUE(text.contains("Not Available (no opening section)")) << text.toStdString();
    EXPECT_EQ(NonEmptyTrimmedLines(text.toStdString()), NonEmptyTrimmedLines(PlainReport(document)));
}
