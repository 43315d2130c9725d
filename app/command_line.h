#pragma once

#include <QStringList>

// What the program was started to do: a new model, open the named models,
// or print them and end. "--print", "-p" and "/p" (the desktop's print
// request) ask for printing wherever they stand; every other argument names
// a model file.
struct CCommandLine {
  enum class ShellCommand { FileNew, FileOpen, FilePrint };

  ShellCommand command = ShellCommand::FileNew;
  QStringList files;

  bool IsPrint() const { return command == ShellCommand::FilePrint; }
};

CCommandLine ParseCommandLine(const QStringList& arguments);
