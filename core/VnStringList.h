#pragma once

#include "core/VnString.h"

#include <initializer_list>
#include <vector>

namespace vn {

// An ordered list of strings with value semantics.
class StringList
{
public:
    StringList() = default;
    StringList(std::initializer_list<String> strings)
        : m_strings(strings)
    {
    }

    void append(const String& s) { m_strings.push_back(s); }
    StringList& operator<<(const String& s)
    {
        append(s);
        return *this;
    }

    int size() const { return int(m_strings.size()); }
    int count() const { return size(); }
    bool isEmpty() const { return m_strings.empty(); }
    const String& at(int i) const { return m_strings[std::size_t(i)]; }
    const String& operator[](int i) const { return at(i); }
    String& operator[](int i) { return m_strings[std::size_t(i)]; }
    void clear() { m_strings.clear(); }

    std::vector<String>::const_iterator begin() const { return m_strings.begin(); }
    std::vector<String>::const_iterator end() const { return m_strings.end(); }

    // Ascending by String::compare with the case flag; equal strings may change places.
    void sort(int cs = 1);
    // The null string for an empty list.
    String join(const String& separator) const;

    bool operator==(const StringList& o) const { return m_strings == o.m_strings; }
    bool operator!=(const StringList& o) const { return m_strings != o.m_strings; }

private:
    std::vector<String> m_strings;
};

} // namespace vn
