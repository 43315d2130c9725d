#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTextCursor>

#include <gtest/gtest.h>

#include "platform/recording_prompts.h"
#include "tests/platform/temp_folder.h"
#include "tests/views/info_viewer_fixture.h"
#include "views/info_viewer_commands.h"
#include "views/text_edit_lines.h"
#include "widgets/dialog_environment.h"
#include "widgets/editable_grid_commands.h"
#include "widgets/rich_text_ctrl.h"

namespace {

using editable_grid::kIdCopy;
using teskra::platform::PromptRecord;
using teskra::platform::RecordingPrompts;
using teskra::platform::TempFolder;

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Selects the characters [from, to) of the box's text.
void Select(QTextEdit& edit, int from, int to)
{
    QTextCursor cursor(edit.document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

}  // namespace

// Copy with nothing selected puts the whole report on the clipboard and
// leaves nothing selected and the same line at the top; with a selection
// it copies just that.
TEST(InfoViewerCommands, CopyTakesTheWholeTextOnlyWithoutASelection)
{
    InfoViewerFixture fixture(QSize(500, 200));
    ASSERT_TRUE(fixture.opened);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    ScrollToLine(fixture.Edit(), 5);
    const int scroll = fixture.Edit().verticalScrollBar()->value();

    EXPECT_TRUE(fixture.view->OnCommand(kIdCopy));
    EXPECT_EQ(clipboard->text(), fixture.Edit().toPlainText());
    EXPECT_FALSE(fixture.Edit().textCursor().hasSelection());
    EXPECT_EQ(fixture.Edit().verticalScrollBar()->value(), scroll);

    const QString text = fixture.Edit().toPlainText();
    const int start = static_cast<int>(text.indexOf("Teskra Analysis"));
    Select(fixture.Edit(), start, start + 6);
    EXPECT_TRUE(fixture.view->OnCommand(kIdCopy));
    EXPECT_EQ(clipboard->text(), "Teskra");
    EXPECT_TRUE(fixture.Edit().textCursor().hasSelection());
}

// Line Up and Line Down scroll ten lines, Pan Up and Pan Down one, never
// above the first line.
TEST(InfoViewerCommands, ScrollCommandsMoveByTheirLineCounts)
{
    InfoViewerFixture fixture(QSize(500, 200));
    ASSERT_TRUE(fixture.opened);
    struct Step {
        int command;
        int first_line_after;
    };
    const Step steps[] = {{kIdReportLineDown, 10}, {kIdReportPanDown, 11}, {kIdReportLineDown, 21},
                          {kIdReportPanUp, 20},    {kIdReportLineUp, 10},   {kIdReportLineUp, 0},
                          {kIdReportPanUp, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        EXPECT_TRUE(fixture.view->OnCommand(step.command));
        EXPECT_EQ(FirstVisibleLine(fixture.Edit()), step.first_line_after);
    }
}

// The exports: the .txt file gets the selection or, without one, the whole
// text; the .rtf file the report's last RTF text, which reads back to the
// same text. The proposed name is the model's with the extension replaced,
// whatever the length of the old one.
TEST(InfoViewerCommands, ExportsWriteTheTextOrTheRtfUnderTheProposedName)
{
    InfoViewerFixture fixture;
    ASSERT_TRUE(fixture.opened);
    TempFolder folder;
    fixture.document.SetPathName(folder.path() / "model");
    RecordingPrompts prompts;
    CScopedDialogEnvironment environment(&prompts);
    const QString whole = fixture.Edit().toPlainText();
    const int start = static_cast<int>(whole.indexOf("Teskra Analysis"));

    struct Case {
        const char* name;
        int command;
        bool select;
        const char* file;
        const char* proposed;
        const char* filter;
    };
    const Case cases[] = {
        {"whole text", kIdSaveReportText, false, "all.txt", "model.txt", "Text File (*.txt)"},
        {"selection", kIdSaveReportText, true, "part.txt", "model.txt", "Text File (*.txt)"},
        {"rich text", kIdSaveReportRtf, false, "report.rtf", "model.rtf", "Rich Text File (*.rtf)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.select)
            Select(fixture.Edit(), start, start + 6);
        else
            Select(fixture.Edit(), 0, 0);
        const std::filesystem::path target = folder.path() / c.file;
        prompts.AnswerFile(target.string());
        EXPECT_TRUE(fixture.view->OnCommand(c.command));
        ASSERT_FALSE(prompts.records().empty());
        const PromptRecord& record = prompts.records().back();
        EXPECT_EQ(record.kind, PromptRecord::Kind::SaveFile);
        EXPECT_EQ(std::filesystem::path(record.file.file_name).filename(), c.proposed);
        ASSERT_EQ(record.file.filters.size(), 2U);
        EXPECT_EQ(record.file.filters[0].description, c.filter);
        const std::string written = ReadFile(target);
        if (c.command == kIdSaveReportRtf) {
            EXPECT_EQ(written, fixture.view->GetLastRtf());
            CRichTextCtrl reader;
            reader.SetText(written);
            EXPECT_EQ(reader.toPlainText(), whole);
        } else {
            EXPECT_EQ(written, (c.select ? QString("Teskra") : whole).toStdString());
        }
    }
    EXPECT_TRUE(prompts.MessageTexts().empty());
}

// A file that cannot be written is reported with its path and the reason;
// a cancelled prompt writes nothing and says nothing.
TEST(InfoViewerCommands, FailedExportIsReportedAndCancelWritesNothing)
{
    InfoViewerFixture fixture;
    RecordingPrompts prompts;
    CScopedDialogEnvironment environment(&prompts);
    TempFolder folder;
    const std::string missing = (folder.path() / "no such folder" / "report.txt").string();

    prompts.AnswerFile(missing);
    EXPECT_FALSE(fixture.view->SaveAsText());
    ASSERT_EQ(prompts.MessageTexts().size(), 1U);
    const std::string message = prompts.MessageTexts()[0];
    EXPECT_NE(message.find(missing), std::string::npos) << message;
    EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;

    prompts.AnswerFile(std::nullopt);
    EXPECT_FALSE(fixture.view->SaveAsRtf());
    EXPECT_EQ(prompts.MessageTexts().size(), 1U);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// A model never saved has no name to propose.
TEST(InfoViewerCommands, DefaultExportNameReplacesTheExtension)
{
    InfoViewerFixture fixture;
    struct Case {
        std::string path;
        std::string proposed;
    };
    const Case cases[] = {{"/m/model", "/m/model.txt"},
                          {"/m/square.tkx", "/m/square.txt"},
                          {"/m/a.tk", "/m/a.txt"},
                          {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fixture.document.SetPathName(c.path);
        EXPECT_EQ(fixture.view->GetDefaultExportName("txt"), c.proposed);
    }
}

// "Close the Infoviewer" closes the view's window once the command is over.
TEST(InfoViewerCommands, CloseCommandClosesTheViewsWindow)
{
    InfoViewerFixture fixture;
    EXPECT_TRUE(fixture.view->OnCommand(kIdCloseInfoViewer));
    EXPECT_TRUE(fixture.frame->isVisible()) << "not while the command runs";
    QCoreApplication::processEvents();
    EXPECT_FALSE(fixture.frame->isVisible());
}

// The context menu offers the report's commands and the document's two
// filters, in the order of its menu; the view answers for its own.
TEST(InfoViewerCommands, ContextMenuListsTheReportCommands)
{
    InfoViewerFixture fixture;
    QMenu menu;
    fixture.registry.Menus().Fill(kInfoViewerContextMenu, menu, fixture.registry.Commands());
    QStringList texts;
    for (QAction* action : menu.actions())
        texts << action->text();
    EXPECT_EQ(texts, QStringList({"&Copy", "&Save as .rtf file...", "Save as .txt file...",
                                  "Filter Infoviewer Information...", "Filter Wedge Information...",
                                  "&Close Menu"}));
    for (const int id : {kIdCopy, kIdSaveReportRtf, kIdSaveReportText, kIdCloseMenu, kIdReportLineUp,
                         kIdReportLineDown, kIdReportPanUp, kIdReportPanDown, kIdCloseInfoViewer}) {
        CCmdUi ui(id);
        EXPECT_TRUE(fixture.view->OnUpdateCommand(ui)) << id;
        EXPECT_TRUE(ui.IsEnabled()) << id;
    }
    CCmdUi filter(kIdFilterInfoViewerInformation);
    EXPECT_FALSE(fixture.view->OnUpdateCommand(filter)) << "the document's command";
}
