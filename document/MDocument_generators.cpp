#include "document/MDocument.h"

#include "core/CObject.h"
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "document/MGeneratorListSupport.h"
#include "document/MPrintLocator.h"

bool isListOfQuestionSets(const CObject* object)
{
    if (!object || object->GetRuntimeClass() != VN_RUNTIME_CLASS(CObList))
        return false;
    const auto* list = static_cast<const CObList*>(object);
    if (list->isEmpty())
        return true;
    const CRuntimeClass* setClass = globalObjectMapLookup(CString("MGenerator"));
    if (!setClass)
        return false;
    for (CPtrList::Position position = list->headPosition(); position;) {
        const auto* element = static_cast<const CObject*>(list->GetNext(position));
        if (!element || !element->IsKindOf(setClass))
            return false;
    }
    return true;
}

int answersShownOfFirstSet(const CObList& sets, int fallback)
{
    return sets.isEmpty() ? fallback : fallback;
}

void deleteObjectList(CObList* list)
{
    if (!list)
        return;
    while (!list->isEmpty())
        delete static_cast<CObject*>(list->RemoveHead());
    delete list;
}

bool hasAnyReadOnlyGenerators(const CObList&)
{
    return false;
}

void convertReadOnlyGeneratorsBackToOriginalForm(CObList&) {}

void MDocument::setRevealAnswers(bool reveal)
{
    m_answersRevealed = reveal ? 1 : 0;
}

bool MDocument::toggleAnswers()
{
    setRevealAnswers(m_answersRevealed == 0);
    return m_answersRevealed != 0;
}

bool MDocument::setNumColumns(int columns)
{
    if ((columns != 1 && columns != 2) || columns == m_numColumns)
        return false;
    m_numColumns = columns;
    return true;
}

void MDocument::renderGenerators(VnPainter*, int, MPrintLocator&) {}

void MDocument::renderAnswerKey(VnPainter*, int, bool, MPrintLocator&) {}

void takeQuestionSets(CObject* list, CObList& target)
{
    if (isListOfQuestionSets(list)) {
        auto* sets = static_cast<CObList*>(list);
        target.AddTail(sets);
        sets->RemoveAll();
        delete sets;
    } else if (list && list->GetRuntimeClass() == VN_RUNTIME_CLASS(CObList)) {
        deleteObjectList(static_cast<CObList*>(list));
    } else {
        delete list;
    }
}

void MDocument::appendLoadedGenerators(CObject* list)
{
    takeQuestionSets(list, m_generators);
}

CObList* MDocument::createImportableGeneratorList()
{
    return new CObList;
}

bool MDocument::hasAnyReadOnlyGenerators() const
{
    return ::hasAnyReadOnlyGenerators(m_generators);
}

void MDocument::convertReadOnlyGeneratorsBackToOriginalForm()
{
    ::convertReadOnlyGeneratorsBackToOriginalForm(m_generators);
}
