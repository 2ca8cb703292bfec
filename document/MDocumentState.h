#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>

class MDocument;

// One undo snapshot: the document's settings and heading, and the record of each question set on its own,
// so that going back reads only the sets that differ and a set left alone costs no memory twice. Copies
// share the bytes.
class MDocumentState
{
public:
    MDocumentState() = default;

    // The document as it is. A set whose record equals one of previous's, at the same place counted from
    // the start or from the end, shares its bytes.
    static MDocumentState capture(MDocument& document, const MDocumentState* previous);

    // Brings the document to this state without announcing it. current is the snapshot of the document as
    // it is now (every change is followed by one): sets whose records this state holds unchanged stay as
    // they are, the others are read from here; when the settings differ every set is read. False, with the
    // document untouched, when a record cannot be read.
    bool restore(MDocument& document, const MDocumentState* current) const;

    const QByteArray& settings() const { return m_settings; }
    const QList<QByteArray>& sets() const { return m_sets; }

private:
    QByteArray m_settings;
    QList<QByteArray> m_sets;
};
