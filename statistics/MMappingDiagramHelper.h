#pragma once

#include "core/CString.h"
#include "math/objects/MMathSet.h"

#include <QList>
#include <QPair>

class MExpression;
class MMathList;
class MMathObject;
class MOrderedPair;
class MShape;

// The mapping diagram of a relation: the domain values in a rounded box on the left, the range values in
// one on the right, each value once, and an arrow from each domain value to each range value it is paired
// with. Values and pairs are collected first; asShape makes a new figure each time. Owns its values.
class MMappingDiagramHelper
{
public:
    MMappingDiagramHelper() = default;
    MMappingDiagramHelper(const MMappingDiagramHelper&) = delete;
    MMappingDiagramHelper& operator=(const MMappingDiagramHelper&) = delete;

    // Whether the value was added; an equal value already there keeps its place.
    bool addToDomain(const MExpression& value);
    bool addToRange(const MExpression& value);
    // Takes ownership only when added; otherwise the caller keeps the object.
    bool addToDomain(MMathObject* value);
    bool addToRange(MMathObject* value);
    // With discardUnused an object equal to one already present is deleted.
    void addArrow(MMathObject* from, MMathObject* to, bool discardUnused);
    void addArrow(const MExpression& from, const MExpression& to);
    void addArrow(const MMathObject& from, const MMathObject& to);
    void addArrow(const MOrderedPair& pair);
    void addArrows(const MOrderedPair* pairs, int count);

    // A new shape "Mapping Diagram" with its description; the caller owns it.
    MShape* asShape() const;
    MMathList asList() const;

    MMathSet domain;
    MMathSet range;
    // (index into domain, index into range), each pair once, in the order added.
    QList<QPair<int, int>> arrows;
    CString domainTitle;
    CString rangeTitle;
};
