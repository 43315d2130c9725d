// Printing from the command line: each named model opens in a window of its
// own, its first view prints as the view's direct print would, and the
// window closes again.

#include <algorithm>

#include <QCoreApplication>
#include <QEventLoop>
#include <QOpenGLWidget>
#include <QTimer>
#include <QWindow>

#include "app/main_frame.h"
#include "app/teskra_app.h"
#include "app/universal_frame.h"
#include "document/teskra_doc.h"
#include "foundation/text/text_encoding.h"
#include "model/view_kinds.h"
#include "platform/prompts.h"
#include "widgets/master_view.h"
#include "widgets/print_command_ids.h"
#include "widgets/view_print_commands.h"

namespace {

// How long a window may take to reach the screen before the print gives up.
constexpr int kDrawnTimeoutMs = 15000;
constexpr int kDrawnPollMs = 10;

// A 3D view renders its page picture in its own OpenGL context, which
// exists only once its window is on the screen.
bool IsDrawn(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr || !handle->isExposed()) return false;
  const QList<QOpenGLWidget*> views = window.findChildren<QOpenGLWidget*>();
  return std::all_of(views.begin(), views.end(),
                     [](const QOpenGLWidget* view) { return !view->isVisible() || view->isValid(); });
}

// Runs the events until the window is drawn (and once more, for its first
// paint); false when it did not come in time.
bool WaitUntilDrawn(const QWidget& window) {
  if (!IsDrawn(window)) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (IsDrawn(window)) loop.quit();
    });
    QTimer::singleShot(kDrawnTimeoutMs, &loop, &QEventLoop::quit);
    poll.start(kDrawnPollMs);
    loop.exec();
    if (!IsDrawn(window)) return false;
  }
  QCoreApplication::processEvents();
  return true;
}

}  // namespace

void CTeskraApp::PrintFromCommandLine(const QStringList& files) {
  m_exit_status = 1;
  for (const QString& file : files) {
    // The document says why when it cannot read the file.
    CTeskraDoc* document = OpenModelWindow(file.toStdString());
    if (document == nullptr) return;
    const PrintJobResult result = PrintFirstView(*document);
    m_host.CloseDocument(*document);
    if (result != PrintJobResult::Printed) return;
  }
  m_exit_status = 0;
}

PrintJobResult CTeskraApp::PrintFirstView(CTeskraDoc& document) {
  const std::string name = EscapeControlCharacters(document.GetTitle());
  if (!WaitUntilDrawn(*m_main_frame)) {
    ShowCommandLineMessage(name + " could not be drawn for printing.", true);
    return PrintJobResult::Failed;
  }
  const std::vector<CUniversalFrame*> frames = m_host.GetFrames(document);
  CMasterView* view = frames.empty() ? nullptr : frames.front()->GetActiveView();
  // Enabled as the File menu's Print is for the user: the view prints and
  // the printing is there.
  if (view == nullptr || !m_main_frame->GetRouter().IsCommandEnabled(kIdFilePrintDirect)) {
    const std::string kind = view == nullptr ? "" : std::string(" (") + GetViewKindTitle(view->GetViewKind()) + ")";
    ShowCommandLineMessage("The first view of " + name + kind + " cannot be printed.", true);
    return PrintJobResult::Failed;
  }
  // A failed printer has been named by the print itself.
  const PrintJobResult result = PrintView(*view, false);
  if (result == PrintJobResult::Cancelled)
    ShowCommandLineMessage("Printing " + name + " was cancelled; nothing was printed.", false);
  return result;
}

void CTeskraApp::ShowCommandLineMessage(const std::string& text, bool warning) {
  teskra::platform::MessageRequest request;
  request.text = text;
  request.icon = warning ? teskra::platform::MessageIcon::Warning : teskra::platform::MessageIcon::Information;
  m_prompts.ShowMessage(request);
}
