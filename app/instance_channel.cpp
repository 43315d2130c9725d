#include "app/instance_channel.h"

#include <optional>

#include <QLocalServer>
#include <QLocalSocket>

#include "platform/private_folder.h"

namespace {

constexpr const char* kSocketName = "teskra-3.0.socket";
constexpr const char* kAnswer = "ok\n";
// A launch's list ends with an empty line; a longer message is not ours.
constexpr qsizetype kMaxMessageBytes = 1 << 20;

// The files of a complete message; none while it is not complete.
std::optional<QStringList> ParseMessage(const QByteArray& buffer) {
  const qsizetype end = buffer.indexOf("\n\n");
  if (end < 0 && !buffer.startsWith('\n')) return std::nullopt;
  const QByteArray body = end < 0 ? QByteArray() : buffer.left(end);
  QStringList files;
  for (const QByteArray& line : body.split('\n')) {
    if (!line.isEmpty()) files << QString::fromUtf8(line);
  }
  return files;
}

}  // namespace

QString CInstanceChannel::SocketPath() {
  const teskra::platform::FolderResult folder = teskra::platform::PrivateRuntimeFolder();
  if (!folder.ok()) return {};
  return QString::fromStdString((folder.path / kSocketName).string());
}

CInstanceChannel::CInstanceChannel() = default;
CInstanceChannel::~CInstanceChannel() = default;

bool CInstanceChannel::Listen(FileHandler handler) {
  const QString path = SocketPath();
  if (path.isEmpty()) return false;
  m_handler = std::move(handler);
  m_server = std::make_unique<QLocalServer>();
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(path);
  if (!m_server->listen(path)) {
    m_server.reset();
    return false;
  }
  connect(m_server.get(), &QLocalServer::newConnection, this, &CInstanceChannel::OnConnection);
  return true;
}

void CInstanceChannel::OnConnection() {
  while (QLocalSocket* socket = m_server->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
      buffer->append(socket->readAll());
      if (buffer->size() > kMaxMessageBytes) {
        socket->abort();
        return;
      }
      const std::optional<QStringList> files = ParseMessage(*buffer);
      if (!files) return;
      socket->write(kAnswer);
      socket->flush();
      socket->disconnectFromServer();
      // Opening may ask questions; the launch has its answer already.
      QMetaObject::invokeMethod(
          this, [this, files = *files] { if (m_handler) m_handler(files); }, Qt::QueuedConnection);
    });
  }
}

bool CInstanceChannel::HandOver(const QStringList& files, int timeout_ms) {
  const QString path = SocketPath();
  if (path.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(timeout_ms)) return false;
  QByteArray message;
  for (const QString& file : files) message += file.toUtf8() + '\n';
  message += '\n';
  socket.write(message);
  if (!socket.waitForBytesWritten(timeout_ms)) return false;
  QByteArray answer;
  while (!answer.contains('\n') && socket.waitForReadyRead(timeout_ms)) answer += socket.readAll();
  // The program may have answered and gone before the last wait.
  answer += socket.readAll();
  return answer == kAnswer;
}
