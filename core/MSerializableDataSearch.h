#pragma once

class CString;
class QByteArray;

// The text of the last STRING item of the name anywhere in bytes, read where it stands: for a keyed record
// that does not read from its start. False when no such item reads whole.
bool findTextItem(const QByteArray& bytes, const CString& name, CString& text);
