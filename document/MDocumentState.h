#pragma once

#include <QtCore/QByteArray>

// One undo snapshot: the document's compressed payload. Copies share the bytes.
class MDocumentState
{
public:
    MDocumentState() = default;
    explicit MDocumentState(QByteArray payload)
        : m_payload(std::move(payload))
    {
    }

    const QByteArray& payload() const { return m_payload; }

private:
    QByteArray m_payload;
};
