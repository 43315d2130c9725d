#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// How a second launch with files reaches the program that already runs for
// the same user: a local socket in the user's private runtime folder, beside
// the single-instance lock. Exactly one of the two programs opens the files,
// whenever either is busy:
// 1. the launch writes the files' absolute paths, one a line, and an empty line;
// 2. the running program answers "ok" and keeps the connection;
// 3. the launch, having read the answer within one deadline for the whole
//    exchange, confirms with "open", waits until that is written and exits;
//    without the answer in time, or when the confirmation cannot be written,
//    it closes without confirming and opens the files itself;
// 4. the running program opens the files only once it reads the confirmation.
//    It sets no time limit of its own: a close is judged after what the socket
//    still held is read, so a confirmation followed at once by a close counts.
class CInstanceChannel : public QObject {
 public:
  using FileHandler = std::function<void(const QStringList& files)>;
  static constexpr int kHandOverTimeoutMs = 5000;

  // The socket's path; empty when the private runtime folder cannot be used.
  static QString SocketPath();

  // The running program listens; the handler gets the files of each launch
  // that confirmed. Only the holder of the instance lock may listen: it takes
  // over a socket file that a crashed run left behind. False when it cannot
  // listen.
  bool Listen(FileHandler handler);

  // A second launch hands its files over; true when the running program
  // answered within the time and the confirmation was written, so that it,
  // and only it, opens them.
  static bool HandOver(const QStringList& files, int timeout_ms = kHandOverTimeoutMs);

  // Launches whose exchange is over, confirmed or not: tests wait on it to
  // know that a launch was judged.
  int ExchangesEnded() const { return m_exchanges_ended; }

  // -- A program that is ending
  // While declining, a launch gets no answer and starts beside this program
  // with its files; one still sending them is closed at once. Launches
  // answered before still count: they confirm or go.
  void SetDeclining(bool declining);
  // Waits, letting no other event through, until every launch answered so
  // far has confirmed or gone, or the launches' own deadline has passed.
  void SettleAnswered();
  // Confirmed launches whose files the handler has not had yet.
  int Undelivered() const { return m_undelivered; }

  CInstanceChannel();
  ~CInstanceChannel() override;

 private:
  struct Exchange;
  void OnConnection();
  // Reads what the launch sent; `closed`: the launch has gone, so whatever
  // it did not send is never coming.
  void Advance(QLocalSocket* socket, Exchange& exchange, bool closed);
  // Answers once the launch's whole message is in; false while the
  // exchange cannot go on to the confirmation.
  bool Answer(QLocalSocket* socket, Exchange& exchange, bool closed);
  void End(QLocalSocket* socket, Exchange& exchange);

  std::unique_ptr<QLocalServer> m_server;
  FileHandler m_handler;
  // The exchanges not yet ended, each with its socket.
  std::vector<std::shared_ptr<Exchange>> m_open_exchanges;
  int m_exchanges_ended = 0;
  int m_undelivered = 0;
  bool m_declining = false;
};
