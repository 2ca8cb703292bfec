/*
 * Feeds damaged archive bytes to the readers and expects each read to end normally or with an
 * MArchiveException. The inputs are cut short, mutated or random, and they start from two samples:
 * an object graph and a keyed record. Each input goes through readEveryWay, which tries both kinds
 * of content over both kinds of source. Any other exception escapes and fails the test.
 */
#include "ArchiveTestSupport.h"

#include "core/MArchiveException.h"
#include "core/MSerializeHelper.h"
#include "core/VnBuffer.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtGui/QTransform>

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// Stores one record with values of several types, then a loose string and a transform, so that
// cuts and changes can land in any of them. The list only points at the local point, which is
// still alive when storedBytes writes.
QByteArray sampleRecord()
{
    TestPoint point(5, 6);
    CObList list;
    list.AddTail(&point);
    MSerializeHelper record;
    record.addValue("i", 1);
    record.addValue("s", CString("text"));
    record.addValue("r", CRect(1, 2, 3, 4));
    record.addValue("t", QDateTime::fromSecsSinceEpoch(1000));
    record.addValue("b", QByteArray("bytes"));
    record.addValue("o", &list, 1, 1);
    record.addValue("p", CPoint(7, 8));
    return storedBytes([&](CArchive& ar) {
        record.store(ar);
        ar << CString("after") << QTransform(1, 0, 0, 1, 5, 6);
    });
}

// Reads the bytes as a graph and a record, on memory and on a device: only archive exceptions may come out,
// and whatever is read is released again (the sanitizers see any fault or leak).
void readEveryWay(const QByteArray& input)
{
    for (bool onDevice : {false, true}) {
        // A fresh copy for each source, since both the buffer and the archive take a pointer to an
        // array that is not const.
        QByteArray bytes = input;
        QBuffer device(&bytes);
        device.open(QIODevice::ReadOnly);
        for (int reader = 0; reader < 2; ++reader) {
            // The first reader leaves the device wherever it stopped, so the second must rewind
            // it.
            device.seek(0);
            std::unique_ptr<CArchive> ar = onDevice ? std::make_unique<CArchive>(&device, CArchive::load)
                                                    : std::make_unique<CArchive>(&bytes, CArchive::load);
            try {
                if (reader == 0) {
                    deleteGraph(ar->ReadObject(nullptr));
                } else {
                    // This order matches sampleRecord up to the transform. That sample stores
                    // nothing for the buffer, so even the intact record has no bytes left for it.
                    MSerializeHelper record;
                    record.load(*ar);
                    CString text;
                    QTransform transform;
                    vn::Buffer buffer;
                    *ar >> text >> transform >> buffer;
                }
            } catch (const MArchiveException&) {
            }
        }
    }
}

TEST(ArchiveFuzz, EveryTruncationReadsSafely)
{
    for (const QByteArray& sample : {sampleGraphBytes(), sampleRecord()}) {
        // Both ends are included: length 0 gives an empty archive and the last turn gives the
        // whole sample.
        for (qsizetype length = 0; length <= sample.size(); ++length) {
            SCOPED_TRACE(length);
            readEveryWay(sample.left(length));
        }
    }
}

TEST(ArchiveFuzz, MutatedArchivesReadSafely)
{
    const QByteArray samples[] = {sampleGraphBytes(), sampleRecord()};
    for (unsigned int seed = 1; seed <= 600; ++seed) {
        SCOPED_TRACE(seed);
        // The seed fixes every choice below, so the traced number is enough to repeat a failure.
        // Odd seeds mutate the record and even seeds the graph.
        std::mt19937 random(seed);
        QByteArray bytes = samples[seed % 2];
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int change = 0; change < changes; ++change) {
            // The remainder needs a size above zero, which is why the loop stops once a removal
            // has emptied the array.
            const auto at = static_cast<qsizetype>(random() % static_cast<unsigned int>(bytes.size()));
            switch (random() % 4) {
            case 0:
                bytes[at] = static_cast<char>(random());
                break;
            case 1:
                bytes[at] = static_cast<char>(0xFF);
                break;
            case 2:
                bytes.remove(at, 1 + static_cast<qsizetype>(random() % 3));
                break;
            default:
                bytes.insert(at, static_cast<char>(random() % 8));
                break;
            }
            if (bytes.isEmpty())
                break;
        }
        readEveryWay(bytes);
    }
}

TEST(ArchiveFuzz, RandomBytesReadSafely)
{
    for (unsigned int seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // From 0 to 95 bytes, so some inputs may be empty.
        QByteArray bytes(static_cast<qsizetype>(random() % 96), '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        // Half the cases start like an archive, so the reader gets past the first tag.
        if (seed % 2)
            bytes.prepend(hexBytes("ffff 0000 0700") + QByteArray("CObList"));
        readEveryWay(bytes);
    }
}

} // namespace
