#pragma once

class CArchive;
class MSerializeHelper;

// Reads the keyed record that follows in the archive into record. A record of another version would leave
// the rest of the data unread and everything after it misaligned, so it raises MArchiveUnknownSchema.
void loadKeyedRecord(CArchive& ar, MSerializeHelper& record);
