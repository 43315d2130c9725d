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

// The pictures of the file's image objects, in file order, as the printer
// wrote them: JPEG streams (DCTDecode) and 8-bit RGB deflated ones
// (FlateDecode). A stream of another kind comes back as a null image, so it
// is still counted.
inline std::vector<QImage> PdfImages(const std::string& pdf)
{
    static const std::regex image(R"(/Subtype\s*/Image\s*/Width\s+(\d+)\s*/Height\s+(\d+))"
                                  R"([^>]*?/Length\s+(\d+)(\s+0\s+R)?[^>]*?/Filter\s*/(\w+)\s*>>\s*stream\r?\n)");
    std::vector<QImage> images;
    for (auto match = std::sregex_iterator(pdf.begin(), pdf.end(), image); match != std::sregex_iterator(); ++match) {
        const int width = std::stoi((*match)[1]);
        const int height = std::stoi((*match)[2]);
        std::size_t length = std::stoul((*match)[3]);
        if ((*match)[4].matched) {
            // The length is an object of its own: "<n> 0 obj <length> endobj".
            const std::regex object("(^|\\n)" + (*match)[3].str() + R"(\s+0\s+obj\s+(\d+))");
            std::smatch found;
            if (!std::regex_search(pdf, found, object))
                continue;
            length = std::stoul(found[2]);
        }
        const std::size_t start = static_cast<std::size_t>(match->position(0) + match->length(0));
        const QByteArray stream = QByteArray::fromStdString(pdf.substr(start, length));
        QImage picture;
        if ((*match)[5] == "DCTDecode") {
            picture = QImage::fromData(stream, "JPEG");
        } else if ((*match)[5] == "FlateDecode") {
            // qUncompress wants the expected size in front, big-endian.
            const qsizetype size = qsizetype(width) * height * 3;
            QByteArray sized(4, '\0');
            for (int i = 0; i < 4; ++i)
                sized[i] = static_cast<char>((size >> (24 - 8 * i)) & 0xFF);
            const QByteArray pixels = qUncompress(sized + stream);
            if (pixels.size() == size)
                picture = QImage(reinterpret_cast<const uchar*>(pixels.constData()), width, height, width * 3,
                                 QImage::Format_RGB888)
                              .copy();
        }
        images.push_back(picture);
    }
    return images;
}
