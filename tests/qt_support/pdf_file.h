#pragma once
// What a printed PDF file holds, read from its text: its pages and the
// pictures drawn on them.

#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <QByteArray>
#include <QImage>

// The pages of a PDF file: its page objects ("/Type /Page", not the
// "/Pages" tree above them).
inline int PdfPageCount(const std::string& pdf)
{
    static const std::regex page(R"(/Type\s*/Page[^s])");
    return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// The pictures of the file's image objects, in file order. Qt's PDF printer
// writes an opaque colour picture as a JPEG stream (DCTDecode); a stream of
// another kind comes back as a null image, so it is still counted.
inline std::vector<QImage> PdfImages(const std::string& pdf)
{
    static const std::regex image(
        R"(/Subtype\s*/Image[^>]*?/Length\s+(\d+)(\s+0\s+R)?[^>]*?/Filter\s*/(\w+)\s*>>\s*stream\r?\n)");
    std::vector<QImage> images;
    for (auto match = std::sregex_iterator(pdf.begin(), pdf.end(), image); match != std::sregex_iterator(); ++match) {
        std::string length = (*match)[1];
        if ((*match)[2].matched) {
            // The length is an object of its own: "<n> 0 obj <length> endobj".
            const std::regex object("(^|\\n)" + length + R"(\s+0\s+obj\s+(\d+))");
            std::smatch found;
            length = std::regex_search(pdf, found, object) ? found[2].str() : "0";
        }
        const std::size_t start = static_cast<std::size_t>(match->position(0) + match->length(0));
        const QByteArray stream = QByteArray::fromStdString(pdf.substr(start, std::stoul(length)));
        images.push_back((*match)[3] == "DCTDecode" ? QImage::fromData(stream, "JPEG") : QImage());
    }
    return images;
}
