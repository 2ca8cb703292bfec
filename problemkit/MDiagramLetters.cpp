/*
 * Names figure points by drawing random runs of letters and redrawing until nothing clashes. The
 * drawing loops have no other way out, so an exhaustive search over letter bit masks first proves
 * that some set of runs fits. The forms for several groups share one routine, which writes to the
 * caller's strings only once the whole set is accepted. Polygon names and the turning of triangle
 * letters stand apart from this.
 */
#include "problemkit/MDiagramLetters.h"

#include "core/VnRandom.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// Leaving out O splits the alphabet into A to N (14 letters) and P to Z (11), so no longer run
// exists.
constexpr int longestRunWithoutO = 14;

CString runStartingAt(char first, int count)
{
    CString run;
    for (int i = 0; i < count; ++i)
        run += CString(char(first + i));
    return run;
}

// The letters of a text as bits, A in bit 0; other characters are left out.
unsigned int letterBits(const CString& text)
{
    unsigned int bits = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] >= 'A' && text[i] <= 'Z')
            bits |= 1u << (text[i] - 'A');
    }
    return bits;
}

// Whether runs of the counts (from the index on) fit without O, without sharing a letter with each other
// or with the letters already used: the requests that a draw could never meet are found before drawing.
bool runsFit(const std::vector<int>& counts, std::size_t index, unsigned int used)
{
    // Every group has found a place, so the search succeeds.
    if (index == counts.size())
        return true;
    const int count = counts[index];
    if (count == 0)
        return runsFit(counts, index + 1, used);
    // The bound keeps the run from passing Z. With a count of 14, starts 0 to 12 are tried, but
    // only 0 (A to N) avoids O.
    for (int start = 0; start + count <= 26; ++start) {
        const unsigned int run = letterBits(runStartingAt(char('A' + start), count));
        // The used letters travel by value, so when a later group finds no place the next start is
        // tried with nothing to undo.
        if (!(run & (used | letterBits("O"))) && runsFit(counts, index + 1, used | run))
            return true;
    }
    return false;
}

CString reversed(const CString& text)
{
    CString result;
    for (int i = text.GetLength() - 1; i >= 0; --i)
        result += CString(text[i]);
    return result;
}

struct LetterGroup
{
    int count;
    // The caller's string, written only when all groups have been drawn without a clash.
    CString* letters;
};

void drawGroups(std::initializer_list<LetterGroup> groups, CString exclusion)
{
    int total = 0;
    for (const LetterGroup& group : groups) {
        if (group.count < 0 || group.count > longestRunWithoutO)
            return;
        total += group.count;
    }
    exclusion.MakeUpper();
    std::vector<int> counts;
    for (const LetterGroup& group : groups)
        counts.push_back(group.count);
    // Without O there are 25 letters: counts 14 and 11 just fit as A to N and P to Z. A repeat
    // within the exclusion itself must be refused here, because the loop below tests it joined to
    // the runs and would never accept.
    if (total > 25 || hasDuplicateCharacters(exclusion) || !runsFit(counts, 0, letterBits(exclusion)))
        return;
    for (;;) {
        CString joined;
        std::vector<CString> drawn;
        for (const LetterGroup& group : groups) {
            // Each run is drawn without regard to the exclusion or the other groups; the joint
            // test below catches clashes, and one clash discards the whole set.
            drawn.push_back(getRandomDiagramLetters(group.count, CString()));
            joined += drawn.back();
        }
        if (!hasDuplicateCharacters(joined + exclusion)) {
            std::size_t i = 0;
            for (const LetterGroup& group : groups)
                *group.letters = drawn[i++];
            return;
        }
    }
}

} // namespace

CString getRandomDiagramLetters(int count, CString exclusion)
{
    if (count < 0 || count > longestRunWithoutO)
        return CString();
    exclusion.MakeUpper();
    // Requests that no run can meet would draw for ever.
    if (hasDuplicateCharacters(exclusion) || !runsFit({count}, 0, letterBits(exclusion)))
        return CString();
    CString run;
    for (;;) {
        // There are 27 - count starts: for 3 letters 0 to 23, the last giving XYZ. A count of 0
        // yields an empty run, accepted at once.
        const int start = vnRand() % (27 - count);
        run = runStartingAt(char('A' + start), count);
        if (run.Find('O') < 0 && !hasDuplicateCharacters(run + exclusion))
            break;
    }
    // Values 0 to 29 reverse the run. This can follow the checks because order affects neither the
    // O test nor the duplicate test.
    if (vnRand() % 100 < 30)
        run = reversed(run);
    return run;
}

void getRandomDiagramLetters(int count1, CString& group1, int count2, CString& group2, CString exclusion)
{
    drawGroups({{count1, &group1}, {count2, &group2}}, exclusion);
}

void getRandomDiagramLetters(int count1, CString& group1, int count2, CString& group2, int count3,
                             CString& group3, CString exclusion)
{
    drawGroups({{count1, &group1}, {count2, &group2}, {count3, &group3}}, exclusion);
}

void getRandomDiagramLetters(int count1, CString& group1, int count2, CString& group2, int count3,
                             CString& group3, int count4, CString& group4, CString exclusion)
{
    drawGroups({{count1, &group1}, {count2, &group2}, {count3, &group3}, {count4, &group4}}, exclusion);
}

int hasDuplicateCharacters(CString text)
{
    bool seen[256] = {};
    for (int i = 0; i < text.GetLength(); ++i) {
        // Plain char may be signed, and a byte above 127 would then index before the array.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (seen[byte])
            return 1;
        seen[byte] = true;
    }
    return 0;
}

CString rotateLeft(CString text)
{
    if (text.GetLength() <= 1)
        return text;
    return text.Mid(1) + text.Left(1);
}

CString namePolygon(int sides, int nameAll, int nameHeptagon, int nameNonagon, int nameDecagon,
                    int nameDodecagon)
{
    switch (sides) {
    case 3:
        return "triangle";
    case 4:
        return "quadrilateral";
    case 5:
        return "pentagon";
    case 6:
        return "hexagon";
    case 8:
        return "octagon";
    default:
        break;
    }
    if (sides < 3)
        return CString();
    const std::pair<int, std::pair<int, const char*>> named[] = {
        {7, {nameHeptagon, "heptagon"}},
        {9, {nameNonagon, "nonagon"}},
        {10, {nameDecagon, "decagon"}},
        {12, {nameDodecagon, "dodecagon"}},
    };
    // These names depend on a flag: 7 sides with both nameAll and nameHeptagon at 0 fall through
    // to "7-gon".
    for (const auto& [count, flagAndName] : named) {
        if (count == sides && (nameAll || flagAndName.first))
            return flagAndName.second;
    }
    CString text;
    text.Format("%i-gon", sides);
    return text;
}

void getRandomTriangleLetters(char* sideNames, char* vertexNames)
{
    // The two tables match by index: side i joins vertices i and i + 1, so in "ABC" with "cab" the
    // first side, c, joins A and B and lies opposite C.
    static const char* const vertexSets[] = {"ABC", "XYZ", "RST", "DEF", "PQR", "HPK"};
    static const char* const sideSets[] = {"cab", "zxy", "trs", "fde", "rpq", "khp"};
    const int set = vnRand() % 6;
    // Four bytes are copied so that the terminating zero comes along.
    if (sideNames)
        std::copy_n(sideSets[set], 4, sideNames);
    if (vertexNames)
        std::copy_n(vertexSets[set], 4, vertexNames);
    randomizeTriangleSideAndAngleNames(sideNames, vertexNames);
}

void randomizeTriangleSideAndAngleNames(char* sideNames, char* angleNames)
{
    // Both arrays get the same turn, which keeps the pairing: one step left makes ABC/cab into
    // BCA/abc, where a still joins B and C. Only three letters move, so the zero stays last.
    const auto turn = [&](auto rotation) {
        for (char* letters : {sideNames, angleNames}) {
            if (letters)
                rotation(letters, letters + 3);
        }
    };
    if (vnRand() % 100 <= 32) {
        turn([](char* first, char* last) { std::rotate(first, first + 1, last); });
        return;
    }
    // Reached in 67 of 100 cases, and half of those turn right, so left, right and unturned come
    // at about 33, 33.5 and 33.5 per cent.
    if (vnRand() % 100 <= 49)
        turn([](char* first, char* last) { std::rotate(first, last - 1, last); });
}
