#pragma once

// How the PDF writer lays its objects into the file; used only by the writer's own sources.

#include "core/VnByteArray.h"
#include "output/VnPdfEmitter.h"

// The file as it grows: each object's offset is recorded as it is written, so that an object's number
// is its position in the record.
class VnPdfEmitter::FileBuilder
{
public:
    QByteArray out;
    QList<qsizetype> offsets;

    int writeObject(QByteArray const& body)
    {
        offsets.append(out.size());
        int const number = int(offsets.size());
        out += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
        return number;
    }

    int writeStream(QByteArray const& entries, QByteArray const& data)
    {
        return writeObject("<<" + entries + "/Length " + QByteArray::number(data.size()) + ">>\nstream\n" +
                           data + "\nendstream");
    }

    int writeFlateStream(QByteArray const& entries, QByteArray const& data)
    {
        vn::ByteArray const packed = vn::ByteArray::compressZlib(vn::ByteArray(data), -1);
        // The container's 4-byte length prefix is not part of a PDF stream.
        if (!packed.isNull() && packed.size() > 4 && packed.size() - 4 < data.size())
            return writeStream(entries + "/Filter/FlateDecode", packed.bytes().mid(4));
        return writeStream(entries, data);
    }
};
