#include "app/mouse_work_ending.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "document/document_host.h"
#include "widgets/command_router.h"

namespace {

// Each window a modal window blocks hears of it before the modal window
// takes any input.
class CModalWindowWatch : public QObject {
 public:
  CModalWindowWatch(IDocumentHost& host, QObject& owner) : QObject(&owner), m_host(host) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked && watched->isWindowType()) m_host.EndMouseWork();
    return false;
  }

 private:
  IDocumentHost& m_host;
};

}  // namespace

void EndMouseWorkOnTakeOver(CCommandRouter& router, IDocumentHost& host, QObject& owner) {
  router.AddBeforeCommandHandler([&host] { host.EndMouseWork(); });
  QCoreApplication::instance()->installEventFilter(new CModalWindowWatch(host, owner));
}
