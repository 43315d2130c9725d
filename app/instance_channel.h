#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

// How a second launch with files reaches the program that already runs for
// the same user: a local socket in the user's private runtime folder, beside
// the single-instance lock. The launch writes the files' absolute paths, one
// a line, ends with an empty line and waits for "ok"; the running program
// answers, then opens them.
class CInstanceChannel : public QObject {
 public:
  using FileHandler = std::function<void(const QStringList& files)>;
  static constexpr int kHandOverTimeoutMs = 5000;

  // The socket's path; empty when the private runtime folder cannot be used.
  static QString SocketPath();

  // The running program listens; the handler gets the files of each launch
  // once it has answered. Only the holder of the instance lock may listen:
  // it takes over a socket file that a crashed run left behind. False when
  // it cannot listen.
  bool Listen(FileHandler handler);

  // A second launch hands its files over; true when the running program
  // answered within the time.
  static bool HandOver(const QStringList& files, int timeout_ms = kHandOverTimeoutMs);

  CInstanceChannel();
  ~CInstanceChannel() override;

 private:
  void OnConnection();

  std::unique_ptr<QLocalServer> m_server;
  FileHandler m_handler;
};
