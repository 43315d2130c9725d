#include "app/instance_channel.h"

#include <algorithm>
#include <optional>

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

#include "platform/private_folder.h"

namespace {

// Named apart from the socket of builds that opened on the answer alone: a
// launch of one kind never talks to a program of the other, whose ends of
// the exchange would not match, and starts beside it instead.
constexpr const char* kSocketName = "teskra-3.0-confirmed.socket";
constexpr char kAnswer[] = "ok\n";
constexpr char kConfirmation[] = "open\n";
// A launch's list ends with an empty line; a longer message is not ours.
constexpr qsizetype kMaxMessageBytes = 1 << 20;

// The files of a complete message, which leaves `buffer`; none while the
// message is not complete.
std::optional<QStringList> TakeMessage(QByteArray& buffer) {
  const qsizetype end = buffer.startsWith('\n') ? 0 : buffer.indexOf("\n\n");
  if (end < 0) return std::nullopt;
  QStringList files;
  for (const QByteArray& line : buffer.left(end).split('\n')) {
    if (!line.isEmpty()) files << QString::fromUtf8(line);
  }
  buffer.remove(0, end == 0 ? 1 : end + 2);
  return files;
}

int Remaining(const QDeadlineTimer& deadline) {
  return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
}

// Connects, writes the launch's message and reads the running program's
// answer, all before the deadline.
bool Answered(QLocalSocket& socket, const QString& path, const QByteArray& message, const QDeadlineTimer& deadline) {
  socket.connectToServer(path);
  if (!socket.waitForConnected(Remaining(deadline))) return false;
  socket.write(message);
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(Remaining(deadline))) return false;
  }
  QByteArray answer;
  while (!answer.contains('\n') && socket.waitForReadyRead(Remaining(deadline))) answer += socket.readAll();
  answer += socket.readAll();
  return answer == kAnswer;
}

// True once the whole confirmation is in the socket, which the running
// program then reads even after this launch has gone. A write that fails
// wrote nothing: the counted bytes say so, not the socket's state, which a
// program that read the confirmation and closed changes too.
bool Confirmed(QLocalSocket& socket, const QDeadlineTimer& deadline) {
  const qint64 size = static_cast<qint64>(sizeof kConfirmation) - 1;
  qint64 written = 0;
  const QMetaObject::Connection counting =
      QObject::connect(&socket, &QLocalSocket::bytesWritten, [&written](qint64 bytes) { written += bytes; });
  socket.write(kConfirmation, size);
  socket.flush();
  while (written < size && socket.state() == QLocalSocket::ConnectedState &&
         socket.waitForBytesWritten(Remaining(deadline))) {
  }
  QObject::disconnect(counting);
  return written == size;
}

}  // namespace

struct CInstanceChannel::Exchange {
  QPointer<QLocalSocket> socket;
  QByteArray buffer;
  std::optional<QStringList> files;  // once the message is read and answered
  bool ended = false;
};

QString CInstanceChannel::SocketPath() {
  const teskra::platform::FolderResult folder = teskra::platform::PrivateRuntimeFolder();
  if (!folder.ok()) return {};
  return QString::fromStdString((folder.path / kSocketName).string());
}

CInstanceChannel::CInstanceChannel() = default;

// The sockets go with the server; their last signals must not reach a
// channel that is half gone.
CInstanceChannel::~CInstanceChannel() {
  if (!m_server) return;
  for (QLocalSocket* socket : m_server->findChildren<QLocalSocket*>()) QObject::disconnect(socket, nullptr, this, nullptr);
}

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
    auto exchange = std::make_shared<Exchange>();
    exchange->socket = socket;
    m_open_exchanges.push_back(exchange);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, exchange] { Advance(socket, *exchange, false); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, exchange] {
      Advance(socket, *exchange, true);
      socket->deleteLater();
    });
    Advance(socket, *exchange, socket->state() != QLocalSocket::ConnectedState);
  }
}

void CInstanceChannel::Advance(QLocalSocket* socket, Exchange& exchange, bool closed) {
  if (exchange.ended) return;
  // A socket closed by a failed write holds nothing more to read.
  if (socket->isOpen()) exchange.buffer += socket->readAll();
  if (!exchange.files && !Answer(socket, exchange, closed)) return;
  const QByteArray confirmation(kConfirmation);
  if (exchange.buffer.startsWith(confirmation)) {
    // Opening may ask questions; this handler must be over first.
    ++m_undelivered;
    QMetaObject::invokeMethod(
        this,
        [this, files = *exchange.files] {
          --m_undelivered;
          if (m_handler) m_handler(files);
        },
        Qt::QueuedConnection);
    return End(socket, exchange);
  }
  // Anything but the start of the confirmation is not ours, and a launch
  // that closed without it opens the files itself.
  if (closed || !confirmation.startsWith(exchange.buffer)) End(socket, exchange);
}

bool CInstanceChannel::Answer(QLocalSocket* socket, Exchange& exchange, bool closed) {
  if (exchange.buffer.size() > kMaxMessageBytes) {
    End(socket, exchange);
    return false;
  }
  exchange.files = TakeMessage(exchange.buffer);
  // A launch that has gone before the answer opens the files itself, and so
  // does one that an ending program declines.
  if (!exchange.files || closed || m_declining) {
    if (closed || m_declining) End(socket, exchange);
    return false;
  }
  socket->write(kAnswer);
  socket->flush();
  // A failed write may have ended the exchange already.
  return !exchange.ended;
}

void CInstanceChannel::End(QLocalSocket* socket, Exchange& exchange) {
  exchange.ended = true;
  ++m_exchanges_ended;
  std::erase_if(m_open_exchanges,
                [&exchange](const std::shared_ptr<Exchange>& open) { return open.get() == &exchange; });
  if (socket->state() != QLocalSocket::UnconnectedState) socket->disconnectFromServer();
}

void CInstanceChannel::SetDeclining(bool declining) {
  m_declining = declining;
  if (!declining) return;
  const std::vector<std::shared_ptr<Exchange>> open = m_open_exchanges;
  for (const std::shared_ptr<Exchange>& exchange : open) {
    if (!exchange->files && !exchange->ended) End(exchange->socket, *exchange);
  }
}

// An answered launch writes its confirmation at once, before its deadline:
// by the end of a deadline as long, counted from now, it has confirmed or
// given up. Reading the socket here runs Advance as the event loop would.
void CInstanceChannel::SettleAnswered() {
  const QDeadlineTimer deadline(kHandOverTimeoutMs);
  while (!m_open_exchanges.empty()) {
    const std::shared_ptr<Exchange> exchange = m_open_exchanges.front();
    QLocalSocket* socket = exchange->socket;
    if (socket->state() == QLocalSocket::ConnectedState && socket->waitForReadyRead(Remaining(deadline))) continue;
    Advance(socket, *exchange, true);
  }
}

bool CInstanceChannel::HandOver(const QStringList& files, int timeout_ms) {
  const QString path = SocketPath();
  if (path.isEmpty()) return false;
  const QDeadlineTimer deadline(timeout_ms);
  QByteArray message;
  for (const QString& file : files) message += file.toUtf8() + '\n';
  message += '\n';
  QLocalSocket socket;
  if (Answered(socket, path, message, deadline) && Confirmed(socket, deadline)) return true;
  // Closed at once, nothing left to write: the running program sees no
  // confirmation and opens nothing.
  socket.abort();
  return false;
}
