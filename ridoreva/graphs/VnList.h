#pragma once

#include <memory>
#include <vector>

namespace vn {

// A sequence whose copies share one vector until one of them changes: passing it by value is cheap and
// appending copies the elements only while they are shared.
template <class T>
class List
{
public:
    int size() const { return m_items ? int(m_items->size()) : 0; }
    bool isEmpty() const { return size() == 0; }
    const T& at(int i) const { return (*m_items)[std::size_t(i)]; }
    typename std::vector<T>::const_iterator begin() const
    {
        return m_items ? m_items->cbegin() : emptyItems().cbegin();
    }
    typename std::vector<T>::const_iterator end() const
    {
        return m_items ? m_items->cend() : emptyItems().cend();
    }

    // A vector of this list's own: new when there is none, a copy while it is shared.
    void detach()
    {
        if (!m_items)
            m_items = std::make_shared<std::vector<T>>();
        else if (m_items.use_count() > 1)
            m_items = std::make_shared<std::vector<T>>(*m_items);
    }
    void append(const T& value)
    {
        detach();
        m_items->push_back(value);
    }

private:
    static const std::vector<T>& emptyItems()
    {
        static const std::vector<T> none;
        return none;
    }

    std::shared_ptr<std::vector<T>> m_items;
};

} // namespace vn
