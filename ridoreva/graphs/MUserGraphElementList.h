#pragma once

#include "core/CPtrList.h"

class CArchive;
class CString;
class MRidorevaGraph;
class MUserGraphElement;

// A teacher's graph as an owned list of typed commands in display order, written inside its owner's record
// and redrawn onto a fresh plane whenever one is made.
class MUserGraphElementList
{
public:
    MUserGraphElementList();
    MUserGraphElementList(const MUserGraphElementList& other);
    MUserGraphElementList& operator=(const MUserGraphElementList& other);
    virtual ~MUserGraphElementList();

    void deleteAll();
    // Forgets the elements without deleting them, for a holder that manages their lifetime itself.
    void clear();
    // The list takes ownership.
    void add(MUserGraphElement* element);
    int count() const { return m_elements.count(); }
    // Null outside the list.
    MUserGraphElement* getAt(int i) const;
    void setColorAll(unsigned int colour);
    void setTextAll(const CString& text);
    void setThicknessFactorAll(double factor);
    // Appends default elements up to count; never removes.
    void growTo(int count);
    // Draws every element in order; how many gave an element.
    int addAllToGraph(MRidorevaGraph& graph);

    // Version 1, count, the elements. A count never sizes anything: reading stops where the data ends.
    virtual void Serialize(CArchive& ar);

    // Greatest count growTo makes.
    static constexpr int maxGrowth = 10000;

private:
    CPtrList m_elements;
};
