/*
 * Runs poppler's command-line tools as child processes and turns their output into Qt values.
 * ReadPdfText walks pdftotext's XML once, putting each line into the latest page and each word
 * into the latest line, while DrawPdfPart has pdftoppm write a PNG and loads it back. Either call
 * blocks its caller for up to a minute.
 */
#include "tests/qt_support/pdf_text.h"

#include <QProcess>
#include <QXmlStreamReader>

namespace {

// QRectF wants a width and height, so the edges are subtracted: xMin 10 and xMax 35 give a width
// of 25.
QRectF BoxOf(const QXmlStreamAttributes& attributes) {
  const double left = attributes.value("xMin").toDouble();
  const double top = attributes.value("yMin").toDouble();
  return {left, top, attributes.value("xMax").toDouble() - left, attributes.value("yMax").toDouble() - top};
}

}  // namespace

QString CPdfTextLine::Text() const {
  QStringList texts;
  for (const CPdfWord& word : words) texts << word.text;
  return texts.join(' ');
}

std::vector<CPdfTextPage> ReadPdfText(const std::string& path, std::string* error) {
  QProcess reader;
  reader.start("pdftotext", {"-bbox-layout", QString::fromStdString(path), "-"});
  if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
    if (error != nullptr) *error = "pdftotext: " + reader.errorString().toStdString() + reader.readAllStandardError().toStdString();
    return {};
  }
  std::vector<CPdfTextPage> pages;
  QXmlStreamReader xml(reader.readAllStandardOutput());
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes attributes = xml.attributes();
    if (xml.name() == u"page") {
      pages.push_back({{attributes.value("width").toDouble(), attributes.value("height").toDouble()}, {}});
    } else if (xml.name() == u"line" && !pages.empty()) {
      pages.back().lines.push_back({BoxOf(attributes), {}});
    } else if (xml.name() == u"word" && !pages.empty() && !pages.back().lines.empty()) {
      const QRectF box = BoxOf(attributes);
      pages.back().lines.back().words.push_back({box, xml.readElementText()});
    }
  }
  // Pages read before the XML broke off are still returned, so a caller must look at the error
  // text as well as the result.
  if (xml.hasError() && error != nullptr) *error = "pdftotext output: " + xml.errorString().toStdString();
  return pages;
}

QImage DrawPdfPart(const std::string& path, const QRect& part, int dots_per_inch, const std::string& png_path) {
  // pdftoppm adds ".png" to the name it is given.
  QString prefix = QString::fromStdString(png_path);
  // "out/a.png" becomes "out/a"; the path must end in ".png", or the load below looks for a file
  // of another name.
  prefix.chop(4);
  QProcess drawer;
  drawer.start("pdftoppm", {"-r", QString::number(dots_per_inch), "-f", "1", "-l", "1", "-x", QString::number(part.x()),
                            "-y", QString::number(part.y()), "-W", QString::number(part.width()), "-H",
                            QString::number(part.height()), "-png", "-singlefile", QString::fromStdString(path),
                            prefix});
  if (!drawer.waitForFinished(60000) || drawer.exitStatus() != QProcess::NormalExit || drawer.exitCode() != 0) return {};
  return QImage(QString::fromStdString(png_path));
}
