// The document target: whole assignment files opened as File > Open opens them.

#include "fuzz/VnFuzzTargets.h"

#include "core/CArchive.h"
#include "core/CSize.h"
#include "core/VnByteArray.h"
#include "core/VnDigest.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <algorithm>

namespace vn::fuzz {

namespace {

constexpr const char* target = "document";
// Marks the document that an input finds open, so that a failed open can be seen to have left it alone.
constexpr int untouchedStartNumber = 4321;
// A quarter of screen resolution: every drawing call runs, on a small page image.
constexpr double pageImageZoom = 0.25;
// Drawing more pages finds nothing new and slows every input down.
constexpr int pagesDrawn = 2;

// The checksum covers the compressed bytes, not the payload, so the payload has to be packed
// before anything is written. The layout is four magic numbers, two further integers, the 16-bit
// checksum and last the packed data.
QByteArray currentContainer(const QByteArray& payload)
{
    const QByteArray packed = vn::ByteArray::compress(vn::ByteArray(payload), -1).bytes();
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    for (const unsigned int magic : {8012006u, 3132007u, 8152008u, 4082010u})
        ar << magic;
    ar << 3u << 2u;
    ar << static_cast<unsigned short>(crc16X25(packed));
    ar << packed;
    // The archive writes through a pointer into `bytes`, so it is closed before the array is
    // returned.
    ar.Close();
    return bytes;
}

void drawPages(MDocument& document)
{
    const int pages = document.getNumPages(MAnswerFormat::answerSheet, true);
    const CSize size = document.getPhysicalPageSize();
    // A cx of 12240 gives 816 and, after the zoom, 204 pixels. The clamp keeps the image valid
    // when the page size rounds to nothing, and bounds it at 2000 by 2000 pixels whatever size a
    // mutated file asks for.
    const int width = std::clamp(int(size.cx / 15 * pageImageZoom), 1, 2000);
    const int height = std::clamp(int(size.cy / 15 * pageImageZoom), 1, 2000);
    QImage image(width, height, QImage::Format_ARGB32);
    // Pages count from 1. The painter ends with each pass, so the image is no longer being painted
    // on when the next pass fills it.
    for (int page = 1; page <= std::min(pages, pagesDrawn); ++page) {
        image.fill(Qt::white);
        VnPainter painter(&image);
        prepareOutputPD(&painter, 0, pageImageZoom);
        document.renderPageToScreen(&painter, page);
    }
}

} // namespace

QByteArray documentFileInput(MDocument& document)
{
    QByteArray bytes;
    document.saveToBuffer(bytes);
    return char(0) + bytes;
}

QByteArray documentPayloadInput(MDocument& document)
{
    return char(1) + document.storeData();
}

QByteArray documentFileBytes(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return QByteArray();
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    // Only the lowest bit counts: 0 and 2 both pass the rest through, 1 and 3 both wrap it.
    return data[0] & 1 ? currentContainer(bytes) : bytes;
}

void documentFile(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    const QByteArray bytes = documentFileBytes(data, size);

    MDocument* document = g.document();
    document->init();
    // Set after init(), so that the mark is in place when open() runs; together with the empty
    // generator list it shows whether a refused file touched the document.
    document->setStartNum(untouchedStartNumber);
    if (!document->open(bytes)) {
        check(document->loadProblem() != MDocument::LoadProblem::none, target,
              "a file that did not open gives no reason");
        check(!MDocument::loadProblemText(document->loadProblem()).isEmpty(), target,
              "a file that did not open has no message");
        check(document->getStartNum() == untouchedStartNumber && document->generators().isEmpty(), target,
              "a file that did not open changed the open document");
        return;
    }
    drawPages(*document);
    // The input itself is not compared, only the two saves.
    const QByteArray saved = document->saveForOvrelt();
    check(document->open(saved), target, "a saved assignment does not open");
    check(document->saveForOvrelt() == saved, target, "an assignment changes when saved, opened and saved");
    document->init();
}

} // namespace vn::fuzz
