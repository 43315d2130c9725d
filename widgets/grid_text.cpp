/*
 * Joins cells into tab-separated lines and splits such text back, passing cell text through
 * unquoted.
 */
#include "widgets/grid_text.h"

QString JoinGridText(const QList<QStringList>& rows) {
  QStringList lines;
  lines.reserve(rows.size());
  for (const QStringList& row : rows) lines.append(row.join('\t'));
  return lines.join(QStringLiteral("\r\n"));
}

QList<QStringList> SplitGridText(const QString& text) {
  QStringList lines = text.split('\n');
  // Empty text also splits into one empty line, so it gives no rows.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  QList<QStringList> rows;
  rows.reserve(lines.size());
  for (QString& line : lines) {
    if (line.endsWith('\r')) line.chop(1);
    rows.append(line.split('\t'));
  }
  return rows;
}
