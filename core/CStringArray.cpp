#include "core/CStringArray.h"

#include <QtCore/QString>

CStringArray::CStringArray(const QList<QString>& list)
{
    m_strings.reserve(list.size());
    for (const QString& s : list)
        m_strings.append(CString(s));
}

CStringArray::~CStringArray() = default;

const CString& CStringArray::at(int i) const
{
    static const CString empty;
    return contains(i) ? m_strings.at(i) : empty;
}

int CStringArray::Add(const CString& s)
{
    m_strings.append(s);
    return count() - 1;
}

int CStringArray::Append(const CStringArray& other)
{
    const int first = count();
    // Copied first: other may be this array.
    const QList<CString> added = other.m_strings;
    m_strings.append(added);
    return first;
}

void CStringArray::SetAt(int i, const char* s)
{
    if (contains(i))
        m_strings[i] = CString(s);
}

void CStringArray::RemoveAt(int i)
{
    if (contains(i))
        m_strings.removeAt(i);
}

CString& CStringArray::operator[](int i)
{
    if (contains(i))
        return m_strings[i];
    // A bad index gets a string that belongs to no element, emptied each time it is handed out.
    thread_local CString missing;
    missing.freeMemory();
    return missing;
}

void CStringArray::removeDuplicates(bool caseSensitive)
{
    for (int i = 0; i + 1 < count(); ++i) {
        const CString value = m_strings.at(i);
        for (int j = i + 1; j < count();) {
            const CString& other = m_strings.at(j);
            const bool equal = caseSensitive ? value == other : value.CompareNoCase(other) == 0;
            if (equal)
                m_strings.removeAt(j);
            else
                ++j;
        }
    }
}

QList<QString> CStringArray::toUnicode(const char* encoding) const
{
    QList<QString> list;
    list.reserve(m_strings.size());
    for (const CString& s : m_strings)
        list.append(s.toUnicode(encoding));
    return list;
}

CStringArray::operator QList<QString>() const
{
    return toUnicode("UTF-8");
}
