/*
 * Runs a Python script on a workbook and turns the JSON it prints into a WorkbookCells. The
 * lookups then answer from that copy, without another process.
 */
#include "tests/app/workbook_reader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

std::string WorkbookCells::Value(const std::string& name) const {
  // Uses find because operator[] would insert and cannot run on a const map; an absent cell reads
  // the same as an empty one.
  const auto it = cells.find(name);
  return it == cells.end() ? std::string() : it->second.value;
}

std::string WorkbookCells::Fill(const std::string& name) const {
  const auto it = cells.find(name);
  return it == cells.end() ? std::string() : it->second.fill;
}

WorkbookCells ReadWorkbook(const std::string& path) {
  WorkbookCells result;
  QProcess python;
  // The distribution's python, where python3-openpyxl lives (not one a user put first on the path).
  python.start("/usr/bin/python3", {QString(TESKRA_SOURCE_DIR) + "/tests/app/read_workbook.py", QString::fromStdString(path)});
  // Also true when Python could not start or ran past 60 seconds; read then stays false.
  if (!python.waitForFinished(60000) || python.exitCode() != 0) {
    result.error = python.readAllStandardError().toStdString();
    return result;
  }
  const QJsonObject root = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
  result.sheets = root["sheets"].toInt();
  const QJsonObject cells = root["cells"].toObject();
  for (auto it = cells.begin(); it != cells.end(); ++it) {
    const QJsonObject cell = it.value().toObject();
    result.cells[it.key().toStdString()] = {cell["value"].toString().toStdString(),
                                            cell["fill"].toString().toStdString()};
  }
  const QJsonObject widths = root["widths"].toObject();
  for (auto it = widths.begin(); it != widths.end(); ++it) result.widths[it.key().toStdString()] = it.value().toDouble();
  // Set last, so a result that returned early is not taken for a workbook.
  result.read = true;
  return result;
}
