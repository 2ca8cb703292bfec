#pragma once

#include <QtCore/QByteArray>

namespace vn {

// A heap byte array whose storage is shared between copies until one of them changes (copy on write).
// Archived as an 8-byte length and the bytes.
class Buffer
{
public:
    Buffer() = default;
    explicit Buffer(const QByteArray& bytes);

    qsizetype size() const { return m_bytes.size(); }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    const char* constData() const { return m_bytes.constData(); }
    const QByteArray& bytes() const { return m_bytes; }
    void setBytes(const QByteArray& bytes);
    void clear();

private:
    QByteArray m_bytes;
};

} // namespace vn

// A new buffer sharing the bytes of buffer; null for null. The caller owns it.
vn::Buffer* copyBuffer(vn::Buffer* buffer);
