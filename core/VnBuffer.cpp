#include "core/VnBuffer.h"

namespace vn {

Buffer::Buffer(const QByteArray& bytes)
    : m_bytes(bytes)
{
}

void Buffer::setBytes(const QByteArray& bytes)
{
    m_bytes = bytes;
}

void Buffer::clear()
{
    m_bytes.clear();
}

} // namespace vn

vn::Buffer* copyBuffer(vn::Buffer* buffer)
{
    return buffer ? new vn::Buffer(*buffer) : nullptr;
}
