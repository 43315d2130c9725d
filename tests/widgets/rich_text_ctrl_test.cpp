#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QClipboard>
#include <QRegularExpression>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "document/report_rtf_writer.h"
#include "foundation/lists/info_filter_list.h"
#include "foundation/report/report.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/text_lines.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/info_rich_edit_ctrl.h"
#include "widgets/rich_text_ctrl.h"

namespace {

// The character format in the middle of a block's text.
QTextCharFormat FormatInBlock(const QTextBlock& block, int offset)
{
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + offset + 1);
    return cursor.charFormat();
}

std::vector<QString> BlockTexts(const QTextDocument& document)
{
    std::vector<QString> texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts.push_back(block.text());
    return texts;
}

std::string RunPandoc(const std::string& path)
{
    const std::string command = "pandoc -f rtf -t plain '" + path + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return "pandoc could not be started";
    std::string out;
    char chunk[512];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe))
        out.append(chunk, n);
    pclose(pipe);
    return out;
}

}  // namespace

// The report control reads back what the writer wrote: the blanks of the
// indent (one of them the control word's delimiter), the words with their
// sizes and styles, and the blank paragraph that ends the section.
TEST(RichTextCtrl, ReadsTheReportWritersParagraphsBack)
{
    CReport report(nullptr, nullptr);
    CReportSection* section = report.AddSection(std::make_unique<CReportSection>(kReportSectionTitle));
    section->AddLine(kReportFormatTitle, "Report");
    section->Indent();
    section->AddLine(kReportFormatHeading, "Joints");
    CInfoFilterList filter;

    CInfoRichEditCtrl control;
    control.resize(400, 200);
    control.BeginRtf();
    CReportRtfWriter writer;
    writer.SetRichEdit(&control);
    writer.WriteReport(&report, &filter);
    control.FlushRtf();

    const QTextDocument& document = *control.document();
    const std::vector<QString> blocks = BlockTexts(document);
    ASSERT_EQ(blocks.size(), 5u);
    EXPECT_EQ(blocks[0], "    ");
    EXPECT_EQ(blocks[1], "    Report ");
    EXPECT_EQ(blocks[2], "         Joints ");
    EXPECT_EQ(blocks[3], "     ");
    EXPECT_EQ(blocks[4], "");

    const QTextBlock title = document.findBlockByNumber(1);
    const QTextCharFormat indent = FormatInBlock(title, 1);
    EXPECT_DOUBLE_EQ(indent.fontPointSize(), 7.0);
    const QTextCharFormat word = FormatInBlock(title, 5);
    EXPECT_DOUBLE_EQ(word.fontPointSize(), 18.0);
    EXPECT_EQ(word.fontWeight(), QFont::Bold);
    EXPECT_TRUE(word.fontItalic());
    EXPECT_FALSE(word.fontUnderline());
    // "\f3" is not in the table: the "\deff" font.
    EXPECT_EQ(word.fontFamilies().toStringList(), QStringList{"Arial"});

    const QTextCharFormat heading = FormatInBlock(document.findBlockByNumber(2), 11);
    EXPECT_DOUBLE_EQ(heading.fontPointSize(), 12.0);
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    EXPECT_FALSE(heading.fontItalic());
    EXPECT_TRUE(heading.fontUnderline());
    GrabPicture(control, "rich_text_report.png");
}

// Text with RTF's own characters, a tab and characters outside ASCII comes
// back unchanged, in our reader and in another program's (pandoc).
TEST(RichTextCtrl, SavedTextReadsBackUnchangedHereAndInPandoc)
{
    const std::string line = "C:\\x{y} 45\xC2\xB0\tend \xE2\x82\xAC \xF0\x9F\x98\x80";
    CReportRtfBuffer buffer;
    buffer.Begin();
    buffer.AddParagraph(line, 10, -1, false, false, false);
    buffer.End();

    CRichTextCtrl control;
    control.SetText(buffer.GetText());
    // Without an indent the blank after "\fs20" is its delimiter: the text starts at once.
    EXPECT_EQ(control.document()->findBlockByNumber(1).text().toStdString(), line + " ");

    teskra::platform::TempFolder folder;
    const std::string path = (folder.path() / "line.rtf").string();
    std::ofstream(path, std::ios::binary) << buffer.GetText();
    const std::string pandoc = RunPandoc(path);
    EXPECT_NE(pandoc.find("C:\\x{y} 45\xC2\xB0"), std::string::npos) << pandoc;
    // pandoc joins no surrogate pairs, so only the characters of the basic plane are compared there.
    EXPECT_NE(pandoc.find("end \xE2\x82\xAC"), std::string::npos) << pandoc;
}

// Loaded as RTF only when longer than five characters and starting with
// "{\rtf" in any case.
TEST(RichTextCtrl, ChoosesRtfOrPlainTextByTheStart)
{
    struct Case {
        std::string text;
        QString shown;
    };
    const std::vector<Case> cases = {
        {"{\\RTF1 x}", "x"},
        {"{\\rtf1\\b bold}", "bold"},
        {"{\\rtf", "{\\rtf"},
        {"plain {\\rtf1 x}", "plain {\\rtf1 x}"},
    };
    CRichTextCtrl control;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        control.SetText(c.text);
        EXPECT_EQ(control.toPlainText(), c.shown);
        EXPECT_TRUE(control.isReadOnly());
    }
}

// Faulty input never fails: parameters are clamped, unknown fonts and
// colours give the defaults, stray and missing braces are tolerated, and
// destinations the reader does not know stay out of the text.
TEST(RichTextCtrl, ToleratesWhatItDoesNotKnow)
{
    struct Case {
        const char* rtf;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"{\\rtf1 a}}}b", "ab"},
        {"{\\rtf1 {{a", "a"},
        {"{\\rtf1\\fs999999999999 big\\cf77 c\\f99 d}", "bigcd"},
        {"{\\rtf1{\\*\\generator x;}{\\stylesheet{\\s0 Normal;}}\\foo12 a\\'e9b\\", "ab"},
        {"{\\rtf1 \\u-10179?\\u-8704?\\u8364?x}", "\xF0\x9F\x98\x80\xE2\x82\xACx"},
        {"{\\rtf1 a\r\nb\\line c}", "ab\xE2\x80\xA8" "c"},
    };
    CRichTextCtrl control;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        control.SetText(c.rtf);
        EXPECT_EQ(control.document()->toRawText().toStdString(), c.text);
    }
    control.SetText("{\\rtf1\\fs999999999999 big}");
    EXPECT_DOUBLE_EQ(FormatInBlock(control.document()->begin(), 1).fontPointSize(), 1000.0);
}

// The side bar's colour table: entry i is "\cf" i; an entry without
// components, an index past the table and "\plain" give the box's colour.
TEST(RichTextCtrl, ColoursComeFromTheTable)
{
    CRichTextCtrl control;
    QPalette palette = control.palette();
    palette.setColor(QPalette::Text, QColor(1, 2, 3));
    control.setPalette(palette);
    control.SetText("{\\rtf1{\\fonttbl{\\f0\\froman Tahoma;}{\\f1\\fswiss Arial;}{\\f2\\ftech Symbol;}}"
                    "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                    "\\cf1 r\\cf2 b\\cf0 d\\cf9 e\\cf1\\plain p\\f1 s}");
    const QTextBlock block = control.document()->begin();
    ASSERT_EQ(block.text(), "rbdeps");
    struct Case {
        int offset;
        QColor colour;
        QString family;
    };
    const std::vector<Case> cases = {
        {0, QColor(255, 0, 0), "Tahoma"}, {1, QColor(0, 0, 255), "Tahoma"}, {2, QColor(1, 2, 3), "Tahoma"},
        {3, QColor(1, 2, 3), "Tahoma"},   {4, QColor(1, 2, 3), "Tahoma"},   {5, QColor(1, 2, 3), "Arial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + c.offset + 1);
        EXPECT_EQ(cursor.charFormat().foreground().color(), c.colour);
        EXPECT_EQ(cursor.charFormat().fontFamilies().toStringList(), QStringList{c.family});
    }
}

// Qt offers a line break after the point of a number that follows an item
// number (" 1) 4.|000000 m2"), after a slash and at every blank, so a narrow
// box showed half a number on one line and the rest on the next, or a number
// without its unit. A box that keeps values whole breaks none of them at any
// width where its values fit, while copying (everything or a part) gives the
// text as it was set: no joiners, blanks where it shows non-breaking ones.
TEST(RichTextCtrl, KeepsValuesWholeAtEveryWidthAndCopiesTheTextAsSet)
{
    const std::string rtf = "{\\rtf1{\\fonttbl{\\f0\\froman Tahoma;}}{\\colortbl;\\red200\\green0\\blue0;}"
                            "\\f0\\fs16 Joint Areas:"
                            "\n\\par  1) 4.000000 m2,  2) 12.500000 m2,  3) 0.031250 m2"
                            "\n\\par \\cf1 Support Pressure: 0.00 MPa, Apex Angle: 103.83 degrees"
                            "\n\\par Directions: 123/45 deg, 210/05 deg, 318/72 deg\n\\par }";
    // Inside a window, so that each narrowing lays the text out again at once.
    QWidget window;
    window.resize(420, 320);
    CRichTextCtrl plain(&window);
    plain.SetText(rtf);
    CRichTextCtrl kept(&window);
    kept.SetKeepValuesWhole(true);
    kept.SetText(rtf);
    const QString text = plain.toPlainText();
    ASSERT_FALSE(BreaksInsideWords(text).empty()) << "the text no longer shows the fault";
    EXPECT_EQ(kept.GetPlainText(), text);
    EXPECT_NE(kept.document()->toRawText(), plain.document()->toRawText());

    // The widest run the box may not break decides the narrowest box in which
    // every value fits on a line.
    const QFontMetricsF metrics(FormatInBlock(kept.document()->findBlockByNumber(1), 2).font());
    qreal widest = 0;
    const QString shown = kept.document()->toRawText().remove(QChar(0x2060));
    for (const QString& run : shown.split(QRegularExpression("[ \\x{2029}\\x{2028}]+"), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(run));
    window.show();
    int plain_cuts = 0;
    for (CRichTextCtrl* control : {&plain, &kept}) {
        control->resize(400, 300);
        const int chrome = control->width() - control->viewport()->width() +
                           2 * static_cast<int>(control->document()->documentMargin());
        const int narrowest = static_cast<int>(widest) + chrome + 2;
        for (int width = narrowest; width <= 400; width += 3) {
            SCOPED_TRACE(width);
            control->resize(width, 300);
            const std::vector<QString> cuts = LineEndsInsideValues(*control->document());
            if (control == &plain) {
                plain_cuts += static_cast<int>(cuts.size());
                continue;
            }
            EXPECT_TRUE(cuts.empty()) << cuts.size() << " cut, the first: " << cuts.front().toStdString();
            if (width == narrowest) {
                GrabPicture(*control, "rich_text_values_whole.png");
                EXPECT_GT(control->document()->findBlockByNumber(1).layout()->lineCount(), 2);
            }
        }
    }
    EXPECT_GT(plain_cuts, 0) << "a box that does not keep values whole cuts some at these widths";

    QClipboard& clipboard = *QGuiApplication::clipboard();
    plain.selectAll();
    plain.copy();
    const QString plain_html = clipboard.mimeData()->html();
    kept.selectAll();
    kept.copy();
    EXPECT_EQ(clipboard.mimeData()->text(), text);
    EXPECT_EQ(clipboard.mimeData()->html(), plain_html);
    EXPECT_TRUE(clipboard.mimeData()->hasFormat("application/vnd.oasis.opendocument.text"));
    QTextCursor line(kept.document()->findBlockByNumber(2));
    line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    kept.setTextCursor(line);
    kept.copy();
    EXPECT_EQ(clipboard.text(), "Support Pressure: 0.00 MPa, Apex Angle: 103.83 degrees");
}
