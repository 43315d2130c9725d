#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Cells as the clipboard carries them between the grids and other programs:
// a tab between the cells of a row, CR LF between rows.

// The rows joined; no line end after the last row.
QString JoinGridText(const QList<QStringList>& rows);
// Rows at each line feed (a carriage return before it dropped), cells at
// each tab. The empty line after a final line end is no row.
QList<QStringList> SplitGridText(const QString& text);
