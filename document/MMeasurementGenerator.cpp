/*
 * Writes questions that give some measures of a figure and ask for another one or for the
 * variable. Measures are added to a list the generator owns and are then addressed by their
 * position in it. A writer checks the positions, copies the given measures, lets the kit turn the
 * copies' values into expressions if the question is algebraic, and has composeQuestion word the
 * sentence. The list itself keeps its values, so answers are read from there. resetQuestionData
 * empties it, after which positions count from 0 again.
 */
#include "document/MMeasurementGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MMeasurementKit.h"
#include "math/engine/MNumber.h"
#include "math/engine/MTerm.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <memory>
#include <vector>

namespace {

// The list keeps ownership, and the pointer is good until resetAllMeasures. It is null for a
// position that is not found, so callers that use it unchecked must have passed knowEnoughMeasures
// first.
MMeasurementData* measureAt(const CObList& measures, int index)
{
    const CPtrList::Position position = measures.FindIndex(index);
    return position ? static_cast<MMeasurementData*>(measures.GetAt(position)) : nullptr;
}

// The given measures as the writers pass them on, or the caller's copies when out is set.
void copyGiven(MMeasurementData* out, const std::vector<MMeasurementData>& given)
{
    // The caller's array needs room for one measure per given index. Entries follow the order of
    // the indexes, not the shuffled order in the question's text.
    if (!out)
        return;
    for (size_t i = 0; i < given.size(); ++i)
        out[i] = given[i];
}

// The pointers lead into the vector's own storage, so it must be complete before this call and
// must neither grow nor go away while they are in use.
std::vector<MMeasurementData*> pointersTo(std::vector<MMeasurementData>& measures)
{
    std::vector<MMeasurementData*> pointers;
    for (MMeasurementData& measure : measures)
        pointers.push_back(&measure);
    return pointers;
}

} // namespace

MMeasurementGenerator::~MMeasurementGenerator()
{
    resetAllMeasures();
}

void MMeasurementGenerator::resetQuestionData()
{
    removeAllDeferredChoices();
    resetAllMeasures();
}

void MMeasurementGenerator::addMeasure(const CString& name, const MExpression& value, int kind,
                                       const CString& units)
{
    // The new measure goes to the end, so its index is the number of measures before it: 0 for the
    // first, 1 for the next. resetAllMeasures deletes it.
    m_measures.AddTail(new MMeasurementData(name, value, kind, units));
}

void MMeasurementGenerator::addMeasureAngleDegrees(const CString& name, double degrees, MMathFigure*,
                                                   double step, const CString& units)
{
    // With a step of 5, 43 degrees becomes 45. A step of 0 or less keeps the value as it is.
    const double rounded = step > 0 ? roundToNearestMultiple(degrees, step) : degrees;
    addMeasure(name, MExpression(MTerm(MNumber(rounded, 0))), MMeasureKind::angleDegrees, units);
}

MMeasurementData MMeasurementGenerator::getMeasure(int index) const
{
    const MMeasurementData* measure = measureAt(m_measures, index);
    // Returns a copy, so changing it does not affect the stored measure. An unknown index gives a
    // default measure of kind -1, whose name is written as an error text.
    return measure ? *measure : MMeasurementData();
}

void MMeasurementGenerator::resetAllMeasures()
{
    for (CPtrList::Position position = m_measures.headPosition(); position;)
        delete static_cast<MMeasurementData*>(m_measures.GetNext(position));
    // Without this the list would keep dangling pointers, and the destructor, which calls this
    // method again, would delete them a second time.
    m_measures.RemoveAll();
}

// The caller must free the array with delete[] but not the measures in it, which stay with the
// list. The length is not returned; it is the list's count at the time of the call. An empty list
// gives null.
MMeasurementData** MMeasurementGenerator::loadMeasuresIntoArray() const
{
    if (m_measures.isEmpty())
        return nullptr;
    auto** array = new MMeasurementData*[size_t(m_measures.count())];
    int i = 0;
    for (CPtrList::Position position = m_measures.headPosition(); position;)
        array[i++] = static_cast<MMeasurementData*>(m_measures.GetNext(position));
    return array;
}

bool MMeasurementGenerator::knowEnoughMeasures(int find, const int* given, int count) const
{
    const int known = m_measures.count();
    // A negative find passes here because -1 stands for the variable in algebraic questions; each
    // writer sets its own lower bound. With three measures known, indexes 0 to 2 are accepted and
    // 3 is refused.
    if (find >= known || count < 1 || !given)
        return false;
    for (int i = 0; i < count; ++i) {
        // Indexes are checked against the list but not against each other, so a repeated index
        // passes.
        if (given[i] < 0 || given[i] >= known)
            return false;
    }
    return true;
}

// Expects find to point to at least one index and given to hold count valid pointers; neither is
// checked here. The measures are passed in instead of being looked up because algebraic questions
// show changed copies.
MMathList MMeasurementGenerator::composeQuestion(const int* find, int, MMeasurementData** given, int count,
                                                 int width, int scramble, const MExpression& variable) const
{
    // Shuffling a list of positions varies the order in the text while the given array stays as
    // the caller arranged it.
    std::vector<int> order(size_t(count > 0 ? count : 0));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    if (scramble)
        ::scramble(order.data(), int(order.size()));

    // A find of -1 makes the variable the thing to look for, as in Find x.
    const MMeasurementData* sought = find[0] >= 0 ? measureAt(m_measures, find[0]) : nullptr;
    const MMathList thing = sought ? sought->getMeasureName() : MMathList(MMathObject(variable, 0));

    MVerticalList givenPart;
    // Each given measure becomes a line of its own with its joining words. Two measures read "A
    // and B." and three read "A, B, and C.".
    for (int k = 0; k < count; ++k) {
        const bool last = k == count - 1;
        MMathList line;
        if (last && count >= 2)
            line.append(MMathObject(count == 2 ? " and " : "and "));
        line.append(given[order[size_t(k)]]->getMeasureNameAndMeasurement());
        if (count > 2 && !last)
            line.append(MMathObject(", "));
        if (last)
            line.append(MMathObject("."));
        givenPart.append(line);
    }

    MVerticalList lines;
    // Picks one of two wordings: "Find X if A and B." or "A and B.  Find X.". The given part
    // already ends in a full stop, so just the second form adds one after X.
    if (meetsChance(50)) {
        MMathList findLine(MMathObject("Find "));
        findLine.append(thing);
        lines.append(findLine);
        lines.append(MMathObject(" if "));
        for (int k = 0; k < givenPart.count(); ++k)
            lines.append(*givenPart.getList(k, 0));
    } else {
        lines = givenPart;
        MMathList findLine(MMathObject("  Find "));
        findLine.append(thing);
        findLine.append(MMathObject("."));
        lines.append(findLine);
    }
    return convertToList(lines, width);
}

void MMeasurementGenerator::writeNumericQuestion(MMathList& question, MMathList& answer, int find,
                                                 const int* given, int count, MMeasurementData* out,
                                                 int width)
{
    // Unlike the algebraic writers, this one has no variable to ask for, so a negative find is
    // refused. On a bad index it returns with question, answer and out unchanged, and without
    // telling the caller.
    if (find < 0 || !knowEnoughMeasures(find, given, count))
        return;
    std::vector<MMeasurementData> measures;
    for (int i = 0; i < count; ++i)
        measures.push_back(*measureAt(m_measures, given[i]));
    copyGiven(out, measures);
    // Taken after the last push_back, since a growing vector may move its elements and leave
    // earlier pointers dangling.
    std::vector<MMeasurementData*> pointers = pointersTo(measures);
    question.removeAll();
    answer.removeAll();
    // The x is a filler: find is known to be a valid index here, so composeQuestion uses that
    // measure's name and not the variable.
    question = composeQuestion(&find, 0, pointers.data(), count, width, 1, MExpression("x"));
    answer = measureAt(m_measures, find)->getMeasurement();
}

void MMeasurementGenerator::writeNumericQuestion(MMathList& question, MMathList& answer, int find, int g1,
                                                 MMeasurementData* out, int width)
{
    // The fixed-count overloads put their indexes into a local array and forward to the array
    // version, which does all the checking.
    const int given[] = {g1};
    writeNumericQuestion(question, answer, find, given, 1, out, width);
}

void MMeasurementGenerator::writeNumericQuestion(MMathList& question, MMathList& answer, int find, int g1,
                                                 int g2, MMeasurementData* out, int width)
{
    const int given[] = {g1, g2};
    writeNumericQuestion(question, answer, find, given, 2, out, width);
}

void MMeasurementGenerator::writeNumericQuestion(MMathList& question, MMathList& answer, int find, int g1,
                                                 int g2, int g3, MMeasurementData* out, int width)
{
    const int given[] = {g1, g2, g3};
    writeNumericQuestion(question, answer, find, given, 3, out, width);
}

// Shows the given measures as expressions in the variable, so the reader solves for it first and
// then works out the measure asked for. Each failure returns before question, answer or out is
// touched, so the caller can try again with other arguments.
bool MMeasurementGenerator::writeAlgebraicTwoStepQuestion(MMathList& question, MMathList& answer, int find,
                                                          const MExpression& variable,
                                                          const MExpression& variableValue, int spread,
                                                          const int* given, int count, MMeasurementData* out,
                                                          int width, const MExpression& relation, int keep1,
                                                          int keep2)
{
    // A find of -1 is allowed and asks for the variable itself. One to four given measures are
    // accepted.
    if (find < -1 || !knowEnoughMeasures(find, given, count) || count > 4)
        return false;
    const MMeasurementKit& kit = measurementKit();
    std::vector<MMeasurementData> copies;
    for (int i = 0; i < count; ++i)
        copies.push_back(*measureAt(m_measures, given[i]));
    // A single measure is converted on its own, so relation, keep1 and keep2 have no effect in
    // this case.
    if (count == 1) {
        if (!kit.createBinomialWithValue)
            return false;
        copies[0].m_value =
            kit.createBinomialWithValue(variable, variableValue, copies[0].m_value, spread, 1);
    } else {
        if (!kit.assembleAlgebraicParts)
            return false;
        // Several measures are handed to the kit in one call together with the relation, instead
        // of being converted one by one.
        std::vector<MExpression> values;
        for (const MMeasurementData& copy : copies)
            values.push_back(copy.m_value);
        // The kit writes through a plain pointer, so there must already be one result slot for
        // each value.
        std::vector<MExpression> results(values.size());
        // The array closes with -1. With keep1 = 0 and keep2 = 1, three measures give {0, 1, -1},
        // but two give {0, -1, -1}, because keep2 is dropped for a pair.
        const int keep[] = {keep1, count == 2 ? -1 : keep2, -1};
        if (!kit.assembleAlgebraicParts(variable, variableValue, count, values.data(), results.data(), spread,
                                        relation, keep))
            return false;
        for (size_t i = 0; i < copies.size(); ++i)
            copies[i].m_value = results[i];
    }
    std::vector<MMeasurementData*> pointers = pointersTo(copies);
    question.removeAll();
    answer.removeAll();
    question = composeQuestion(&find, 0, pointers.data(), count, width, 1, variable);
    // Read from the stored list, not from the copies: a measure stored as 40 is answered as 40
    // even if the question shows an expression for it. For -1 the answer is the variable's name,
    // which writeAlgebraicQuestion then replaces.
    answer = find >= 0 ? measureAt(m_measures, find)->getMeasurement() : MMathList(MMathObject(variable, 0));
    // Comes after the conversion, so the caller receives the expressions shown in the question and
    // can test other values of the variable against them.
    copyGiven(out, copies);
    return true;
}

bool MMeasurementGenerator::writeAlgebraicTwoStepQuestion(MMathList& question, MMathList& answer, int find,
                                                          const MExpression& variable,
                                                          const MExpression& variableValue, int spread,
                                                          int g1, MMeasurementData* out, int width)
{
    const int given[] = {g1};
    // The relation of 0 is a placeholder, since the branch for one measure does not read it.
    return writeAlgebraicTwoStepQuestion(question, answer, find, variable, variableValue, spread, given, 1,
                                         out, width, MExpression(0), -1, -1);
}

bool MMeasurementGenerator::writeAlgebraicTwoStepQuestion(MMathList& question, MMathList& answer, int find,
                                                          const MExpression& variable,
                                                          const MExpression& variableValue, int spread,
                                                          int g1, int g2, MMeasurementData* out, int width,
                                                          const MExpression& relation, int keep1)
{
    const int given[] = {g1, g2};
    // This and the longer overloads pass -1 for keep2; a caller that needs a second kept index
    // must use the array version.
    return writeAlgebraicTwoStepQuestion(question, answer, find, variable, variableValue, spread, given, 2,
                                         out, width, relation, keep1, -1);
}

bool MMeasurementGenerator::writeAlgebraicTwoStepQuestion(MMathList& question, MMathList& answer, int find,
                                                          const MExpression& variable,
                                                          const MExpression& variableValue, int spread,
                                                          int g1, int g2, int g3, MMeasurementData* out,
                                                          int width, const MExpression& relation, int keep1)
{
    const int given[] = {g1, g2, g3};
    return writeAlgebraicTwoStepQuestion(question, answer, find, variable, variableValue, spread, given, 3,
                                         out, width, relation, keep1, -1);
}

bool MMeasurementGenerator::writeAlgebraicTwoStepQuestion(MMathList& question, MMathList& answer, int find,
                                                          const MExpression& variable,
                                                          const MExpression& variableValue, int spread,
                                                          int g1, int g2, int g3, int g4,
                                                          MMeasurementData* out, int width,
                                                          const MExpression& relation, int keep1)
{
    const int given[] = {g1, g2, g3, g4};
    // Four indexes are the most that the array version accepts.
    return writeAlgebraicTwoStepQuestion(question, answer, find, variable, variableValue, spread, given, 4,
                                         out, width, relation, keep1, -1);
}

int MMeasurementGenerator::writeAlgebraicQuestion(MMathList& question, MMathList& answer,
                                                  const MExpression& variable,
                                                  const MExpression& variableValue, int spread,
                                                  const int* given, int count, MMeasurementData* out,
                                                  int width, const MExpression& relation, int keep1,
                                                  int keep2)
{
    // Passing -1 as find makes the question ask for the variable. On failure 0 is returned and
    // both lists are as the caller left them.
    if (!writeAlgebraicTwoStepQuestion(question, answer, -1, variable, variableValue, spread, given, count,
                                       out, width, relation, keep1, keep2))
        return 0;
    // The call above has put the variable's name into answer, so it is overwritten with the value:
    // for x = 7 the answer changes from x to 7.
    answer = MMathList(MMathObject(variableValue, 0));
    return 1;
}

int MMeasurementGenerator::writeAlgebraicQuestion(MMathList& question, MMathList& answer,
                                                  const MExpression& variable,
                                                  const MExpression& variableValue, int spread, int g1,
                                                  MMeasurementData* out, int width,
                                                  const MExpression& relation)
{
    const int given[] = {g1};
    // The relation is passed on for the sake of the common signature but does not influence a
    // question with one given measure.
    return writeAlgebraicQuestion(question, answer, variable, variableValue, spread, given, 1, out, width,
                                  relation, -1, -1);
}

int MMeasurementGenerator::writeAlgebraicQuestion(MMathList& question, MMathList& answer,
                                                  const MExpression& variable,
                                                  const MExpression& variableValue, int spread, int g1,
                                                  int g2, MMeasurementData* out, int width,
                                                  const MExpression& relation, int keep1)
{
    const int given[] = {g1, g2};
    return writeAlgebraicQuestion(question, answer, variable, variableValue, spread, given, 2, out, width,
                                  relation, keep1, -1);
}

int MMeasurementGenerator::writeAlgebraicQuestion(MMathList& question, MMathList& answer,
                                                  const MExpression& variable,
                                                  const MExpression& variableValue, int spread, int g1,
                                                  int g2, int g3, MMeasurementData* out, int width,
                                                  const MExpression& relation, int keep1)
{
    const int given[] = {g1, g2, g3};
    return writeAlgebraicQuestion(question, answer, variable, variableValue, spread, given, 3, out, width,
                                  relation, keep1, -1);
}

int MMeasurementGenerator::writeAlgebraicQuestion(MMathList& question, MMathList& answer,
                                                  const MExpression& variable,
                                                  const MExpression& variableValue, int spread, int g1,
                                                  int g2, int g3, int g4, MMeasurementData* out, int width,
                                                  const MExpression& relation, int keep1)
{
    const int given[] = {g1, g2, g3, g4};
    return writeAlgebraicQuestion(question, answer, variable, variableValue, spread, given, 4, out, width,
                                  relation, keep1, -1);
}
