#pragma once

#include <memory>
#include <string>
#include <utility>

#include <QApplication>

#include "bench/app/bench_application.h"
#include "document/headless_document_host.h"
#include "document/teskra_doc.h"
#include "tests/qt_support/recording_main_frame.h"
#include "widgets/app_registry.h"
#include "widgets/view_kind_registry.h"

// A view of the program on one of the shipped examples, as the view
// benchmarks measure it: a document and a main window stand-in of its own,
// the view shown at its size with its first update done. `extra` goes to
// the view's constructor after the menus and commands.
template <typename View>
class CBenchViewScene {
public:
    template <typename... Extra>
    CBenchViewScene(const std::string& example, int width, int height, Extra&&... extra)
    {
        m_document.OnOpenDocument(std::string(TESKRA_SOURCE_DIR) + "/examples/" + example);
        m_view = std::make_unique<View>(CViewContext{m_document, &m_frame, nullptr}, m_registry.Menus(),
                                        m_registry.Commands(), std::forward<Extra>(extra)...);
        m_view->resize(width, height);
        m_view->show();
        m_view->OnInitialUpdate();
    }

    CTeskraDoc& Document() { return m_document; }
    const CTeskraDoc& Document() const { return m_document; }
    const CHeadlessDocumentHost& Host() const { return m_host; }
    View& GetView() const { return *m_view; }

private:
    // First: the view's window needs the application.
    QApplication& m_application = BenchApplication();
    CHeadlessDocumentHost m_host;
    CTeskraDoc m_document{m_host};
    CRecordingMainFrame m_frame;
    CAppRegistry m_registry;
    std::unique_ptr<View> m_view;
};
