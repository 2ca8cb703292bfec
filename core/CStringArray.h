#pragma once

#include "core/CObject.h"
#include "core/CString.h"

#include <QtCore/QList>

class QString;

// An ordered array of strings; it owns only its string copies. Copies share their data until one of them
// changes. Indexes outside 0..count - 1 change nothing, and reading one gives an empty string.
class CStringArray : public CObject
{
public:
    CStringArray() = default;
    // Each entry converted to UTF-8.
    CStringArray(const QList<QString>& list);
    CStringArray(const CStringArray& other) = default;
    CStringArray& operator=(const CStringArray& other) = default;
    ~CStringArray() override;

    int count() const { return static_cast<int>(m_strings.size()); }
    bool isEmpty() const { return m_strings.isEmpty(); }
    const CString& at(int i) const;
    QList<CString>::const_iterator begin() const { return m_strings.cbegin(); }
    QList<CString>::const_iterator end() const { return m_strings.cend(); }

    // Return the index of the (first) string added.
    int Add(const CString& s);
    int Append(const CStringArray& other);
    void SetAt(int i, const char* s);
    void RemoveAt(int i);
    CString& operator[](int i);
    // Keeps the first of equal strings, in order; without caseSensitive ASCII letters compare folded.
    void removeDuplicates(bool caseSensitive);

    QList<QString> toUnicode(const char* encoding) const;
    operator QList<QString>() const;

private:
    bool contains(int i) const { return i >= 0 && i < count(); }

    QList<CString> m_strings;
};
