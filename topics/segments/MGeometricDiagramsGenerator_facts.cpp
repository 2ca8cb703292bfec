/*
 * Turns facts about a diagram into canonical text keys and draws statements that the marks do not
 * give. A fact recorded by a diagram builder and a candidate drawn by getNotGiven both pass
 * through relationshipKey, so they meet as the same string in one set. getNotGiven therefore
 * relies on m_relationships already holding the figure's facts. It adds its own keys there too, so
 * the set ends up with given facts and statements already handed out, and later calls cannot
 * repeat either.
 */
#include "topics/segments/MGeometricDiagramsGenerator.h"

#include "core/VnRandom.h"

#include <QtCore/QStringList>
#include "math/typeset/MMathObject.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MStatements.h"
#include "topics/segments/MGeometricDiagramsOptions.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Draws of getNotGiven before it gives up; the parallel fallback opens at 400, so every candidate is
// tried many times over before the cap.
constexpr int diagramsNotGivenDraws = 1200;
constexpr int diagramsParallelFallbackFrom = 400;

// A zero letter becomes an empty name, which is how the default c3 and c4 of the character
// overload drop out of the key.
CString diagramsOneLetter(char c)
{
    return c ? CString(c) : CString();
}

MMathList diagramsLineLetter(char letter)
{
    return MMathList(formatLineNameLetter(letter, 9, 0));
}

} // namespace

CString MGeometricDiagramsGenerator::pts(int i, int j) const
{
    return m_pointLetters.Mid(i, 1) + m_pointLetters.Mid(j, 1);
}

CString MGeometricDiagramsGenerator::pts(int i, int j, int k) const
{
    return m_pointLetters.Mid(i, 1) + m_pointLetters.Mid(j, 1) + m_pointLetters.Mid(k, 1);
}

void MGeometricDiagramsGenerator::sortName(CString& name)
{
    std::string bytes(static_cast<const char*>(name));
    const auto before = [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); };
    // In three letters the middle one is the vertex and must stay put: DBA becomes ABD, while a
    // full sort would turn BAC into ABC and name another angle. The two letters of a segment may
    // swap freely.
    if (bytes.size() == 3) {
        if (before(bytes[2], bytes[0]))
            std::swap(bytes[0], bytes[2]);
    } else {
        std::sort(bytes.begin(), bytes.end(), before);
    }
    name = CString(bytes.c_str());
}

CString MGeometricDiagramsGenerator::relationshipKey(CString relation, CString name1, CString name2,
                                                     CString name3, CString name4)
{
    CString names[4] = {name1, name2, name3, name4};
    for (CString& name : names)
        sortName(name);
    // An empty third name ends the list, even if a fourth is set. Empty names must stay out of the
    // sort, as they would come before the real ones.
    const int used = !names[3].IsEmpty() && !names[2].IsEmpty() ? 4 : !names[2].IsEmpty() ? 3 : 2;
    // The names are normalised before they are ordered, since the order depends on the final
    // spelling. For = with DC and BA they become CD and AB, and the key is AB = CD. strcmp puts
    // capitals before lower-case letters, so a mixed key starts with the points, as in AB perp m.
    std::sort(names, names + used, [](const CString& a, const CString& b) {
        return std::strcmp(a, b) < 0;
    });
    const CString word = " " + relation + " ";
    CString key = names[0];
    for (int i = 1; i < used; ++i)
        key += word + names[i];
    return key;
}

bool MGeometricDiagramsGenerator::addRelationship(MStringSet& set, CString relation, CString name1,
                                                  CString name2, CString name3, CString name4)
{
    return set.addString(relationshipKey(relation, name1, name2, name3, name4));
}

// Splits both keys at the relation word and looks for a longer recorded fact that holds all the
// names. The key a || b has two parts, so a || b || c implies it; an equally long key is left to
// the exact lookup in the set. A fact with another relation stays in one piece when split and is
// passed over.
bool MGeometricDiagramsGenerator::impliedByCompound(const MStringSet& set, const CString& key)
{
    const QString probe = key;
    for (const char* word : {" = ", " perp ", " || "}) {
        if (!probe.contains(word))
            continue;
        const QStringList names = probe.split(word);
        for (int i = 0; i < set.count(); ++i) {
            const QStringList recorded = QString(set.getString(i)).split(word);
            if (recorded.size() < 3 || recorded.size() <= names.size())
                continue;
            bool all = true;
            for (const QString& name : names)
                all = all && recorded.contains(name);
            if (all)
                return true;
        }
    }
    return false;
}

bool MGeometricDiagramsGenerator::addRelationship(MStringSet& set, CString relation, char c1, char c2, char c3,
                                                  char c4)
{
    return addRelationship(set, relation, diagramsOneLetter(c1), diagramsOneLetter(c2), diagramsOneLetter(c3),
                           diagramsOneLetter(c4));
}

MMathList randomlyNameSegmentRayLine(char p, char q, int allowLine, int allowRay, int allowReversedRay)
{
    const CString forward = CString(p) + CString(q);
    // The constant 1 keeps the segment in the draw, so with both flags 0 the result is a segment.
    switch (pickRandomTrue(1, allowLine, allowRay)) {
    case 1:
        return writeUsingNotationForLine(forward);
    case 2:
        if (allowReversedRay && meetsChance(50))
            return writeUsingNotationForRay(CString(q) + CString(p));
        return writeUsingNotationForRay(forward);
    default:
        return writeUsingNotationForSegment(forward);
    }
}

// Draws a kind and a candidate per pass and returns as soon as a key is new. Passes that hit a
// switched-off kind count toward the cap as well: with one kind enabled about 300 of the 1200 are
// usable, and with none the result is empty.
MMathList MGeometricDiagramsGenerator::getNotGiven()
{
    const Options o = live();
    const auto point = [&](int i) { return m_pointLetters[i]; };
    const auto line = [&](int i) { return m_lineLetters[i]; };
    const auto segment = [&](int i, int j) { return formatSegmentName(pts(i, j)); };
    const auto angle = [&](int i, int j, int k) { return formatAngleName(pts(i, j, k), 0); };
    const auto lineThrough = [&](int i, int j) { return writeUsingNotationForLine(pts(i, j)); };
    MStringSet& keys = m_relationships;
    // A candidate is new when its key is not recorded and no compound fact the diagram gives contains it.
    const auto fresh = [&](CString relation, CString a, CString b, CString c = CString(), CString d = CString()) {
        const CString key = relationshipKey(relation, a, b, c, d);
        // Recording must come last because it changes the set; the short circuit keeps refused
        // candidates out. An accepted compound counts from then on too: once a || b || c has been
        // handed out, a || b is refused.
        return !impliedByCompound(keys, key) && !m_impliedRelationships.hasString(key) &&
               addRelationship(keys, relation, a, b, c, d);
    };

    for (int draws = 0; draws < diagramsNotGivenDraws; ++draws) {
        const int kind = getRandom(1, 4);
        const int enabled[] = {o.congruentSegments, o.congruentAngles, o.perpendicular, o.parallel};
        if (!enabled[kind - 1])
            continue;
        if (kind == 1) {
            int n = getRandom(1, 7);
            if (o.allowCompound)
                n = getRandom(1, 9);
            // Indexes into m_pointLetters, two per segment: over the letters ABCDEFGH the first
            // row compares AB with AC. The first four rows are pairs that the builders of types 1
            // to 3 mark when that fact is selected, so the statement is plausible where the mark
            // is absent.
            static const int pairs[7][4] = {{0, 1, 0, 2}, {0, 1, 2, 3}, {1, 7, 5, 6}, {2, 3, 3, 4},
                                            {1, 2, 2, 4}, {0, 1, 5, 4}, {2, 0, 3, 1}};
            // Draws 8 and 9 need allowCompound. Draw 9 has the same key as the four equal legs of
            // createDiagramType4, so it is refused when that figure marks them.
            if (n <= 7) {
                const int* p = pairs[n - 1];
                if (fresh("=", pts(p[0], p[1]), pts(p[2], p[3])))
                    return writeAreCongruent(segment(p[0], p[1]), segment(p[2], p[3]));
            } else if (n == 8) {
                if (fresh("=", pts(0, 1), pts(5, 4), pts(2, 3)))
                    return writeAreCongruent(segment(0, 1), segment(5, 4), segment(2, 3));
            } else if (fresh("=", pts(0, 1), pts(1, 2), pts(3, 4), pts(3, 5))) {
                return writeAreCongruent(segment(0, 1), segment(1, 2), segment(3, 4), segment(3, 5));
            }
            continue;
        }
        if (kind == 2) {
            // Draws 6 and 7 name the same pair.
            static const int angles[8][6] = {{0, 1, 2, 0, 2, 1}, {1, 2, 3, 2, 1, 4}, {4, 3, 2, 1, 2, 3},
                                             {1, 0, 2, 5, 0, 4}, {2, 0, 3, 3, 0, 4}, {1, 0, 2, 1, 2, 0},
                                             {1, 0, 2, 1, 2, 0}, {0, 1, 2, 5, 4, 2}};
            const int* a = angles[getRandom(1, 8) - 1];
            if (fresh("=", pts(a[0], a[1], a[2]), pts(a[3], a[4], a[5])))
                return writeAreCongruent(angle(a[0], a[1], a[2]), angle(a[3], a[4], a[5]));
            continue;
        }
        if (kind == 3) {
            // The keys hold bare letters and do not say segment, ray or line. A recorded fact is
            // thus refused whatever notation the random naming would have chosen for it.
            switch (getRandom(1, 7)) {
            case 1:
                if (fresh("perp", pts(0, 2), pts(0, 1)))
                    return writeArePerpendicular(randomlyNameSegmentRayLine(point(0), point(2), 1, 1, 1),
                                                 randomlyNameSegmentRayLine(point(0), point(1), 0, 1, 0));
                break;
            case 2:
                if (fresh("perp", diagramsOneLetter(line(2)), pts(1, 0)))
                    return writeArePerpendicular(diagramsLineLetter(line(2)),
                                                 randomlyNameSegmentRayLine(point(0), point(1), 0, 0, 0));
                break;
            case 3:
                if (fresh("perp", pts(0, 1), pts(1, 2)))
                    return writeArePerpendicular(randomlyNameSegmentRayLine(point(0), point(1), 0, 0, 0),
                                                 randomlyNameSegmentRayLine(point(1), point(2), 0, 0, 0));
                break;
            case 4:
                if (fresh("perp", pts(1, 4), pts(2, 3)))
                    return writeArePerpendicular(segment(1, 4), segment(2, 3));
                break;
            case 5:
                if (fresh("perp", pts(1, 4), pts(0, 1)))
                    return writeArePerpendicular(segment(0, 1), segment(1, 4));
                break;
            case 6:
                if (fresh("perp", pts(1, 4), pts(5, 4)))
                    return writeArePerpendicular(segment(5, 4), segment(1, 4));
                break;
            default:
                if (fresh("perp", pts(0, 1), pts(1, 3)))
                    return writeArePerpendicular(randomlyNameSegmentRayLine(point(0), point(1), 1, 1, 1),
                                                 randomlyNameSegmentRayLine(point(1), point(3), 1, 1, 1));
                break;
            }
            continue;
        }
        int n = getRandom(1, 4);
        if (o.allowCompound)
            n = getRandom(1, 5);
        static const int parallelPairs[3][4] = {{0, 2, 3, 4}, {0, 1, 2, 4}, {2, 0, 3, 1}};
        if (n == 1) {
            if (fresh("||", diagramsOneLetter(line(0)), diagramsOneLetter(line(1))))
                return writeAreParallel(diagramsLineLetter(line(0)), diagramsLineLetter(line(1)));
        } else if (n == 5) {
            if (fresh("||", diagramsOneLetter(line(0)), diagramsOneLetter(line(1)), diagramsOneLetter(line(2))))
                return writeAreParallel(diagramsLineLetter(line(0)), diagramsLineLetter(line(1)),
                                        diagramsLineLetter(line(2)));
        } else {
            const int* p = parallelPairs[n - 2];
            if (fresh("||", pts(p[0], p[1]), pts(p[2], p[3])))
                return writeAreParallel(lineThrough(p[0], p[1]), lineThrough(p[2], p[3]));
        }
        // Reached when a parallel candidate was refused. The other kinds continue before this
        // point, so the fallback adds no parallel statements when that option is off.
        if (draws >= diagramsParallelFallbackFrom) {
            // Lines through a shared point: never parallel, so never given.
            static const int fallback[4][4] = {{0, 1, 0, 2}, {0, 1, 1, 2}, {0, 3, 0, 2}, {0, 3, 3, 4}};
            const int* p = fallback[getRandom(1, 4) - 1];
            if (fresh("||", pts(p[0], p[1]), pts(p[2], p[3])))
                return writeAreParallel(lineThrough(p[0], p[1]), lineThrough(p[2], p[3]));
        }
    }
    return MMathList();
}
