/*
 * Sorts the arguments into print switches and file names, then picks the command from what was
 * found.
 */
#include "app/command_line.h"

namespace {

bool IsPrintSwitch(const QString& argument) {
  return argument == "--print" || argument == "-p" || argument == "/p";
}

}  // namespace

CCommandLine ParseCommandLine(const QStringList& arguments) {
  CCommandLine command_line;
  bool print = false;
  for (const QString& argument : arguments) {
    if (IsPrintSwitch(argument)) {
      print = true;
    } else {
      command_line.files << argument;
    }
  }
  // Printing wins over opening, and a switch without files still gives FilePrint, with an empty
  // list.
  if (print) {
    command_line.command = CCommandLine::ShellCommand::FilePrint;
  } else if (!command_line.files.isEmpty()) {
    command_line.command = CCommandLine::ShellCommand::FileOpen;
  }
  return command_line;
}
