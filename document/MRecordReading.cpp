/*
 * Turns a keyed record's reported load failure into an archive exception.
 */
#include "document/MRecordReading.h"

#include "core/MArchiveException.h"
#include "core/MSerializeHelper.h"

void loadKeyedRecord(CArchive& ar, MSerializeHelper& record)
{
    if (!record.load(ar))
        throw MArchiveUnknownSchema();
}
