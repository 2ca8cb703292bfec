#pragma once

#include "core/CString.h"

#include <exception>

class QString;

// Base of the exceptions that archive reading and writing throw. Thrown by value, caught by reference;
// raise() and clone() keep the most-derived type when an exception is held through a base.
class MException : public std::exception
{
public:
    explicit MException(const QString& message);
    MException(const MException& other);
    ~MException() override;

    // The message's UTF-8 bytes, valid while the exception lives.
    const char* what() const noexcept override;
    [[noreturn]] virtual void raise() const;
    // A heap copy of the most-derived type; the caller owns it.
    virtual MException* clone() const;

private:
    CString m_message;
};
