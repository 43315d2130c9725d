#pragma once

#include <string>

#include <QWidget>

#include "document/rtf_text.h"
#include "widgets/command_map.h"
#include "widgets/master_view.h"

class CAppRegistry;
class CPrintableRichEdit;
struct CViewContext;

// The report view (kind 112): the model's information report as formatted
// text in a read-only rich text box that fills the view. The document's
// report is written into the view's RTF buffer and streamed into the box;
// the text can be copied, scrolled by lines and saved as RTF or plain text.
class CInfoViewer : public QWidget, public CMasterView, public IReportRtfOutput {
    Q_OBJECT
public:
    // The rich text box's control id.
    static constexpr int kRichEditId = 1;
    static constexpr const char* kTextFilter = "Text File (*.txt)|*.txt|All Files (*.*)|*.*||";
    static constexpr const char* kRtfFilter = "Rich Text File (*.rtf)|*.rtf|All Files (*.*)|*.*||";

    // The registry gives the context menu; without one the view has none.
    CInfoViewer(const CViewContext& context, const CAppRegistry* registry);

    QWidget* GetWidget() override { return this; }
    CPrintableRichEdit* GetRichEdit() const { return m_edit; }

    // -- The report buffer
    void BeginRtf() { m_rtf.Begin(); }
    void AddParagraph(const std::string& text, int points, int indent, bool bold, bool italic,
                      bool underline) override
    {
        m_rtf.AddParagraph(text, points, indent, bold, italic, underline);
    }
    void SelectAll();
    // Ends the buffer and puts it in place of the selection (the whole text
    // after SelectAll); the buffer is empty afterwards and the text is kept
    // for the RTF export.
    void EndRtf();
    const std::string& GetLastRtf() const { return m_last_rtf; }

    // -- Refilling
    bool IsDirty() const { return m_dirty; }
    void MarkDirty() { m_dirty = true; }

    // -- Commands
    // The selection, or the whole text when nothing is selected (which
    // stays unselected and in view).
    void OnEditCopy();
    void OnScrollLines(int count);
    // False when the prompt was cancelled or the file could not be written
    // (which the user is told, with the path and the reason).
    bool SaveAsText();
    bool SaveAsRtf();
    // The view's window closes once the command that asked has returned.
    void CloseFrame();
    // The selected text, or the whole text when nothing is selected.
    QString GetExportText() const;
    // The model's path with the extension replaced; empty for a model never saved.
    std::string GetDefaultExportName(const std::string& extension) const;

    // -- CMasterView
    void OnUpdate(CMasterView* sender, const CEntity* hint) override;
    void OnActivateView(bool activate, CMasterView* activated, CMasterView* deactivated) override;
    bool OnCommand(int id) override { return m_commands.OnCommand(id); }
    bool OnUpdateCommand(CCmdUi& ui) override { return m_commands.OnUpdateCommand(ui); }
    // The report's text box, which pages itself on paper.
    CPrintItem* GetPrintItem() override;

private:
    void BindCommands();
    void Refill();
    bool WriteExport(const std::string& path, const std::string& content);
    void ShowContextMenu(const QPoint& position);

    const CAppRegistry* m_registry;
    CPrintableRichEdit* m_edit;
    CCommandMap m_commands;
    CReportRtfBuffer m_rtf;
    std::string m_last_rtf;
    bool m_dirty = true;
    int m_seen_generation = 0;
};
