/*
 * Stores the message as a CString when the exception is made, so that what() can return its bytes
 * without converting from QString.
 */
#include "core/MException.h"

#include <QtCore/QString>

MException::MException(const QString& message)
    : m_message(message)
{
}

MException::MException(const MException& other)
    : std::exception(other)
    , m_message(other.m_message)
{
}

MException::~MException() = default;

const char* MException::what() const noexcept
{
    return m_message;
}

void MException::raise() const
{
    throw *this;
}

MException* MException::clone() const
{
    return new MException(*this);
}
