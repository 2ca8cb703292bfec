/*
 * Writes a geometric relation as one math list: the objects are put in random order, then joined
 * with the relation's sign between neighbours. This suits relations that read the same in any
 * order. Because the public functions take their lists by value, the reordering works on their own
 * parameters.
 */
#include "problemkit/MStatements.h"

#include "math/typeset/MMathObject.h"
#include "problemkit/MNotationWriters.h"

#include <initializer_list>

namespace {

enum class Relation
{
    perpendicular,
    parallel,
    congruent
};

void appendRelationSign(MMathList& list, Relation relation)
{
    switch (relation) {
    case Relation::perpendicular:
        list.append(MMathObject(" \xE2\x8A\xA5 "));
        return;
    case Relation::parallel:
        list.append(MMathObject(" || "));
        return;
    case Relation::congruent:
        list.append(MMathObject(" "));
        // The symbol is appended as an object of its own, so its spaces need separate objects,
        // unlike the signs above that carry theirs.
        list.append(getCongruentSymbol());
        list.append(MMathObject(" "));
        return;
    }
}

// Takes pointers so that building the initializer list copies no math lists; they must stay valid
// until the return. The sign goes in before each object but the first, so three objects get two
// signs.
MMathList joinedBy(Relation relation, std::initializer_list<const MMathList*> objects)
{
    MMathList list;
    bool first = true;
    for (const MMathList* object : objects) {
        if (!first)
            appendRelationSign(list, relation);
        list.append(*object);
        first = false;
    }
    return list;
}

MMathList twoInRandomOrder(Relation relation, MMathList& first, MMathList& second)
{
    // An even chance of swapping makes both orders about equally likely.
    if (vnRand() % 100 < 50)
        swap(first, second);
    return joinedBy(relation, {&first, &second});
}

} // namespace

MMathList writeArePerpendicular(MMathList first, MMathList second)
{
    return twoInRandomOrder(Relation::perpendicular, first, second);
}

MMathList writeAreParallel(MMathList first, MMathList second)
{
    return twoInRandomOrder(Relation::parallel, first, second);
}

MMathList writeAreParallel(MMathList first, MMathList second, MMathList third)
{
    scramble(first, second, third);
    return joinedBy(Relation::parallel, {&first, &second, &third});
}

MMathList writeAreCongruent(MMathList first, MMathList second)
{
    return twoInRandomOrder(Relation::congruent, first, second);
}

MMathList writeAreCongruent(MMathList first, MMathList second, MMathList third)
{
    scramble(first, second, third);
    return joinedBy(Relation::congruent, {&first, &second, &third});
}

MMathList writeAreCongruent(MMathList first, MMathList second, MMathList third, MMathList fourth)
{
    scramble(first, second, third, fourth);
    return joinedBy(Relation::congruent, {&first, &second, &third, &fourth});
}
