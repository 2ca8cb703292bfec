#pragma once

#include "core/CObList.h"
#include "document/MGenerator.h"
#include "document/MReadOnlyGenerator.h"

#include <QtCore/QList>

// The elements of a list that holds only objects of type T, in order.
template <class T>
QList<T*> elementsOf(const CPtrList& list)
{
    QList<T*> elements;
    for (CPtrList::Position position = list.headPosition(); position;)
        elements.append(static_cast<T*>(list.GetNext(position)));
    return elements;
}

// The question sets of a document's list, in order.
inline QList<MGenerator*> questionSetsIn(const CObList& list)
{
    return elementsOf<MGenerator>(list);
}

// Replaces the list's elements by sets, in order.
inline void setQuestionSets(CObList& list, const QList<MGenerator*>& sets)
{
    list.RemoveAll();
    for (MGenerator* set : sets)
        list.AddTail(set);
}

// A set whose class this program lacks: it keeps its questions and options as they are.
inline bool isReadOnlyQuestionSet(const MGenerator* set)
{
    return dynamic_cast<const MReadOnlyGenerator*>(set) != nullptr;
}
