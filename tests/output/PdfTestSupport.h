/*
 * Takes a finished PDF apart into numbered objects, so that tests can look at dictionaries and
 * stream contents. parse() goes from the last startxref to the table, collects the offsets and
 * cuts out the bodies; dictionary() and streamData() then work on those. The two flags start as
 * true and are cleared at a mismatch, so without a startxref they stay true while there are no
 * objects: a test has to look at size() as well.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRegularExpression>

#include <zlib.h>

#include <algorithm>

// Reads back what the own PDF writer wrote, through its cross-reference table only, so that a wrong
// offset shows up as a wrong object.
struct PdfFile
{
    QByteArray bytes;
    QList<qsizetype> offsets;      // by object number - 1
    QMap<int, QByteArray> objects; // body of each object, without "N 0 obj\n" and "\nendobj\n"
    QByteArray trailer;
    bool xrefEntriesAre20Bytes = true;
    bool offsetsPointAtTheirObjects = true;

    static PdfFile parse(QByteArray const& bytes)
    {
        PdfFile file;
        file.bytes = bytes;
        qsizetype const startxref = bytes.lastIndexOf("startxref\n");
        if (startxref < 0)
            return file;
        qsizetype const xref = bytes.mid(startxref + 10).split('\n').value(0).toLongLong();
        file.trailer = bytes.mid(bytes.indexOf("trailer\n", xref));
        QList<QByteArray> const lines =
            bytes.mid(xref, file.trailer.isEmpty() ? -1 : bytes.indexOf("trailer\n", xref) - xref)
                .split('\n');
        int const count = lines.value(1).split(' ').value(1).toInt();
        // Skips the "xref" line and the line with first number and count: for "0 6" that is 5 + 4
        // = 9 bytes.
        qsizetype entry = xref + lines.value(0).size() + 1 + lines.value(1).size() + 1;
        // Steps by a fixed 20 bytes whatever the entry holds, so one entry of another length also
        // shifts the reading of those after it. Entry 0 heads the free list: its length is
        // checked, but it gives no offset.
        for (int n = 0; n < count; ++n, entry += 20) {
            QByteArray const line = bytes.mid(entry, 20);
            if (line.size() != 20 || !line.endsWith(" \n"))
                file.xrefEntriesAre20Bytes = false;
            if (n > 0)
                file.offsets.append(line.left(10).toLongLong());
        }
        for (int n = 1; n <= file.offsets.size(); ++n) {
            qsizetype const at = file.offsets.at(n - 1);
            QByteArray const head = QByteArray::number(n) + " 0 obj\n";
            if (bytes.mid(at, head.size()) != head)
                file.offsetsPointAtTheirObjects = false;
            // A body ends where the next object in the file starts, or at the table for the last
            // one. Searching all offsets for the nearest larger one allows objects that are not
            // stored in numerical order.
            qsizetype end = xref;
            for (qsizetype other : file.offsets) {
                if (other > at)
                    end = std::min(end, other);
            }
            QByteArray body = bytes.mid(at + head.size(), end - at - head.size());
            if (body.endsWith("\nendobj\n"))
                body.chop(8);
            file.objects.insert(n, body);
        }
        return file;
    }

    int size() const { return int(objects.size()); }

    // The dictionary of a stream object.
    QByteArray dictionary(int n) const
    {
        QByteArray const body = objects.value(n);
        qsizetype const at = body.indexOf(">>\nstream\n");
        // The + 2 keeps the closing ">>". An object without a stream is returned whole.
        return at < 0 ? body : body.left(at + 2);
    }

    // The data of a stream object, inflated when it is compressed.
    QByteArray streamData(int n) const
    {
        QByteArray const body = objects.value(n);
        qsizetype const at = body.indexOf(">>\nstream\n");
        if (at < 0)
            return QByteArray();
        QByteArray data = body.mid(at + 10);
        if (data.endsWith("\nendstream"))
            data.chop(10);
        return dictionary(n).contains("/FlateDecode") ? inflate(data) : data;
    }

    static QByteArray inflate(QByteArray const& data)
    {
        // The zeroed structure selects zlib's default allocators and an empty input, which
        // inflateInit expects to find set.
        z_stream stream{};
        if (inflateInit(&stream) != Z_OK)
            return QByteArray();
        QByteArray out;
        char buffer[65536];
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
        stream.avail_in = uInt(data.size());
        int status = Z_OK;
        // Runs until zlib reports something other than Z_OK. Data that breaks off early ends in an
        // error status once no progress is possible, so the loop stops and the answer is empty
        // instead of partial.
        while (status == Z_OK) {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            // The :: is needed because the member function of the same name hides zlib's.
            status = ::inflate(&stream, Z_NO_FLUSH);
            out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        }
        inflateEnd(&stream);
        return status == Z_STREAM_END ? out : QByteArray();
    }
};
