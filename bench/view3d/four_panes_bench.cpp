#include "document/headless_document_host.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "engine/bolts/bolt_model.h"
#include "foundation/settings/display_options.h"
#include "tests/qt_support/recording_main_frame.h"
#include "view3d/opengl_splitter.h"
#include "view3d/opengl_view.h"
#include "widgets/gl_surface_format.h"
#include "widgets/view_kind_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>

namespace {

constexpr int kInstalledBolt = CBoltModel::kDisplayOnlyType;
constexpr int kFormedWedges = 7;

// The panes draw on a real X server (run the benchmark under xvfb-run).
QApplication* Application()
{
    static int argc = 1;
    static char name[] = "bench_view3d";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        if (std::getenv("DISPLAY") == nullptr)
            return static_cast<QApplication*>(nullptr);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        SetDefaultGLSurfaceFormat();
        return new QApplication(argc, argv);
    }();
    return application;
}

// The text with the first match of the pattern's value, all after the
// pattern up to the end of its line, replaced.
std::string SetValue(const std::string& text, const std::string& pattern, const std::string& value)
{
    std::smatch found;
    if (!std::regex_search(text, found, std::regex(pattern)))
        return text;
    const std::size_t start = static_cast<std::size_t>(found.position(0) + found.length(0));
    const std::size_t end = text.find_first_of("\r\n", start);
    return text.substr(0, start) + value + text.substr(end);
}

// The horseshoe example turned into a round opening: a 24-gon of radius 5,
// the joints 70/030, 60/150 and 50/270, the axis 330/0, and its perimeter
// bolt pattern spread over the whole perimeter at 0.5 m by 0.25 m. Five
// perimeter wedges and both end wedges form (no axis gives these joints six
// perimeter wedges in this opening).
std::string RoundTunnelModel()
{
    std::ifstream in(std::filesystem::path(TESKRA_SOURCE_DIR) / "examples" / "tunnel_horseshoe_rock_bolts.tkx",
                     std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    const char* const joints[3][2] = {{"70", "30"}, {"60", "150"}, {"50", "270"}};
    for (int j = 0; j < 3; ++j) {
        const std::string n = std::to_string(j + 1);
        text = SetValue(text, "joint " + n + ":\\s*dip: ", joints[j][0]);
        text = SetValue(text, "joint " + n + ":\\s*dip: [^\\r\\n]*\\s*dip direction: ", joints[j][1]);
    }
    text = SetValue(text, "tunnel trend: ", "330");
    text = SetValue(text, "tunnel plunge: ", "0");
    text = SetValue(text, "spacing in plane: ", "0.5");
    text = SetValue(text, "spacing out of plane: ", "0.25");
    for (const auto& [key, value] : {std::pair{"vertex start: ", "0"}, std::pair{"vertex end: ", "23"},
                                     std::pair{"distance start: ", "0"}, std::pair{"distance end: ", "1"}})
        text = SetValue(text, std::string("start pattern 1:[\\s\\S]*") + key, value);
    std::ostringstream polygon;
    polygon.precision(17);
    polygon << "geometry:\r\n  numvert: 24\r\n";
    for (int i = 0; i < 24; ++i) {
        const double a = 2.0 * std::numbers::pi * i / 24.0;
        polygon << "    " << 5.0 * std::cos(a) << ", " << 5.0 + 5.0 * std::sin(a) << "\r\n";
    }
    return text.substr(0, text.find("geometry:")) + polygon.str();
}

int FormedWedges(const CEnt_Wedges& wedges)
{
    int formed = 0;
    for (int slot = 0; slot <= wedges.GetLastWedgeIndex(); ++slot)
        formed += wedges.GetWedge(slot)->IsFormed() ? 1 : 0;
    return formed;
}

int InstalledBolts(const CEnt_Wedges& wedges)
{
    int installed = 0;
    for (int b = 0; b < wedges.GetBoltCount(); ++b)
        installed += wedges.GetBolt(b)->GetType() == kInstalledBolt ? 1 : 0;
    return installed;
}

bool WaitUntilExposed(QWidget& window)
{
    QElapsedTimer waited;
    waited.start();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        if (waited.elapsed() > 5000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// The four-pane layout of the round tunnel with every installed bolt shown,
// each pane painted once; no layout (and the state told why) when it cannot
// be. Needs the application.
class CShownRoundTunnel {
public:
    explicit CShownRoundTunnel(benchmark::State& state);
    COpenGLSplitterWndPerimeter* Layout() { return m_layout.get(); }

private:
    CHeadlessDocumentHost m_host;
    CTeskraDoc m_document{m_host};
    CRecordingMainFrame m_main_frame;
    std::unique_ptr<COpenGLSplitterWndPerimeter> m_layout;
};

CShownRoundTunnel::CShownRoundTunnel(benchmark::State& state)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "teskra_bench_round_tunnel.tkx";
    std::ofstream(path, std::ios::binary) << RoundTunnelModel();
    const bool opened = m_document.OnOpenDocument(path);
    std::filesystem::remove(path);
    if (!opened || m_document.GetWedges() == nullptr) {
        state.SkipWithError("the round tunnel model does not open");
        return;
    }
    m_document.GetDisplayOptions().SetBoltVisibility(kBoltVisibilityAll);
    const CEnt_Wedges& wedges = *m_document.GetWedges();
    state.counters["wedges"] = FormedWedges(wedges);
    state.counters["bolts"] = InstalledBolts(wedges);
    if (FormedWedges(wedges) != kFormedWedges || InstalledBolts(wedges) < 1000) {
        const std::string found = "the model forms " + std::to_string(FormedWedges(wedges)) + " wedges and " +
                                  std::to_string(InstalledBolts(wedges)) + " bolts, not 7 and at least 1000";
        state.SkipWithError(found.c_str());
        return;
    }

    auto layout = std::make_unique<COpenGLSplitterWndPerimeter>(CViewContext{m_document, &m_main_frame, nullptr});
    layout->resize(1200, 800);
    layout->show();
    if (!WaitUntilExposed(*layout)) {
        state.SkipWithError("the layout was not shown");
        return;
    }
    for (CMasterView* pane : layout->GetPanes())
        pane->OnInitialUpdate();
    const auto all_painted = [&layout] {
        for (CMasterView* pane : layout->GetPanes())
            if (!static_cast<COpenGLView*>(pane->GetWidget())->GetRenderer().GetPassSnapshot().IsValid())
                return false;
        return true;
    };
    // A pane paints once its window system has shown it.
    for (int attempt = 0; attempt < 20 && !all_painted(); ++attempt) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        layout->repaint();
    }
    if (!all_painted()) {
        state.SkipWithError("a pane was not painted");
        return;
    }
    m_layout = std::move(layout);
}

// Runs one frame per iteration on the shown round tunnel.
template <typename Frame>
void TimeFrames(benchmark::State& state, Frame frame)
{
    if (Application() == nullptr) {
        state.SkipWithError("no X server: run the benchmark under xvfb-run");
        return;
    }
    CShownRoundTunnel shown(state);
    if (shown.Layout() == nullptr)
        return;
    for (auto _ : state)
        frame(*shown.Layout());
}

// The four panes each draw the whole scene into their framebuffers and wait
// for OpenGL to finish: the frame the view itself costs.
void BM_FourPaneDrawing(benchmark::State& state)
{
    TimeFrames(state, [](COpenGLSplitterWndPerimeter& layout) {
        for (CMasterView* pane : layout.GetPanes())
            static_cast<COpenGLView*>(pane->GetWidget())->RenderScene();
    });
}
BENCHMARK(BM_FourPaneDrawing)->Unit(benchmark::kMillisecond);

// The same frame as the user gets it: the panes painted through Qt, which
// also composes them into the window on the X server.
void BM_FourPaneFrameShown(benchmark::State& state)
{
    TimeFrames(state, [](COpenGLSplitterWndPerimeter& layout) {
        for (CMasterView* pane : layout.GetPanes())
            pane->GetWidget()->update();
        layout.repaint();
    });
}
BENCHMARK(BM_FourPaneFrameShown)->Unit(benchmark::kMillisecond);

}  // namespace
