#pragma once

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "document/MMeasurementKit.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MAlgebraicParts.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

// The last bytes an object's Serialize writes: the topic's options after the base record.
template <class Set>
QByteArray trailingArchiveBytes(Set& set, int count)
{
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    return bytes.right(count);
}

// The set as its record reads back into a fresh set of its class.
template <class Set>
std::unique_ptr<Set> reloadedCopy(Set& set)
{
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    auto copy = std::make_unique<Set>();
    CArchive ar(&bytes, CArchive::load);
    copy->Serialize(ar);
    return copy;
}

// A record whose option block claims the next version is refused before any option is read: the reading
// set keeps its own options.
template <class Set>
bool newerOptionsVersionRefused(Set& set, int optionCount)
{
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    bytes[bytes.size() - 4 * (optionCount + 1)] = char(Set::optionsVersion + 1);
    Set reader;
    const auto before = trailingArchiveBytes(reader, 4 * optionCount);
    try {
        CArchive ar(&bytes, CArchive::load);
        reader.Serialize(ar);
    } catch (const MLoadingFutureVersionException&) {
        return trailingArchiveBytes(reader, 4 * optionCount) == before;
    }
    return false;
}

// getRange for the size indexes -1 to 12 of one option field: the table for 0..9, 13 outside.
template <class Set, class Options>
std::vector<int> rangesBySizeIndex(Set& set, int Options::*field)
{
    std::vector<int> out;
    const Options kept = set.m_options;
    for (int index = -1; index <= 12; ++index) {
        set.m_options.*field = index;
        set.transferOptionsToDialog();
        out.push_back(set.getRange());
    }
    set.m_options = kept;
    set.transferOptionsToDialog();
    return out;
}

// The expected result of rangesBySizeIndex for a table of ten maxima.
inline std::vector<int> rangeTableWithOutside(std::initializer_list<int> table)
{
    std::vector<int> out{13};
    out.insert(out.end(), table.begin(), table.end());
    out.insert(out.end(), {13, 13, 13});
    return out;
}

// Every shown choice non-empty and no two equal.
inline bool choicesNonEmptyAndDistinct(const std::vector<MMathList>& choices)
{
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].count() == 0)
            return false;
        for (size_t j = i + 1; j < choices.size(); ++j) {
            if (choices[i] == choices[j])
                return false;
        }
    }
    return true;
}

// The text of a choice or question list, objects joined.
inline QString listText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += QString(list[i]->print());
    return text;
}

// A word-wrapped text's lines joined again, with a blank between lines.
inline QString wrappedText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i) {
        MVerticalList* lines = list[i]->getVerticalList();
        if (!lines) {
            text += QString(list[i]->print());
            continue;
        }
        for (int line = 0; line < lines->count(); ++line)
            text += listText(*(*lines)[line]) + " ";
    }
    return text;
}

// The figure a one-object list holds, or null.
inline MShape* listShape(const MMathList& list)
{
    return list.count() > 0 && list[0] ? dynamic_cast<MShape*>(list[0]->getFigure()) : nullptr;
}

// The figures drawn in a list, in its stacked lines too. Written notation (a segment's bar or a ray's arrow
// over its letters) is text, not a drawing: its marks belong to its letters.
inline void shownFiguresOf(const MMathList& list, std::vector<MShape*>& out, int depth = 0)
{
    // Figures sit in lists and in stacked lines; a few levels reach every place a topic puts one.
    if (depth > 6)
        return;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list[i];
        if (!object)
            continue;
        if (auto* shape = dynamic_cast<MShape*>(object->getFigure()); shape && !shape->canManualEdit())
            out.push_back(shape);
        if (MVerticalList* lines = object->getVerticalList()) {
            for (int l = 0; l < lines->count(); ++l) {
                if ((*lines)[l])
                    shownFiguresOf(*(*lines)[l], out, depth + 1);
            }
        }
    }
}

// The figures a question prints in its words, its answer and each choice: visit(where, shape), where naming
// the place for a message ("question", "answer", "choice 2").
template <class Visit>
void forEachFigureInTheLists(const MExpQuestion& q, Visit&& visit)
{
    const auto inList = [&visit](const std::string& where, const MMathList& list) {
        std::vector<MShape*> shapes;
        shownFiguresOf(list, shapes);
        for (MShape* shape : shapes)
            visit(where, shape);
    };
    inList("question", q.getQuestion());
    MMathList answer;
    q.getAnswer(answer);
    inList("answer", answer);
    for (int i = 0; i < 5; ++i) {
        MMathList choice;
        if (q.getChoice(i, choice))
            inList("choice " + std::to_string(i), choice);
    }
}

// A triangle as a figure copy holds it (the copy keeps the sides, not the class): the vertices are the
// starts of the first three segments. False when the shape has fewer.
inline bool triangleOfShape(const MShape& shape, MTriangle& out)
{
    MPoint vertices[3];
    int found = 0;
    for (int i = 0; i < shape.count() && found < 3; ++i) {
        if (auto* side = dynamic_cast<MLineSegment*>(shape.getElement(i)))
            vertices[found++] = side->getPoint1();
    }
    if (found < 3)
        return false;
    out = MTriangle(vertices[0], vertices[1], vertices[2], CString());
    return true;
}

// The ordered pair at the index of a list, or null.
inline const MOrderedPair* orderedPairAt(const MMathList& list, int index)
{
    if (index >= list.count() || !list[index] || list[index]->getType() != MMathObject::orderedPairType)
        return nullptr;
    return static_cast<const MOrderedPair*>(list[index]->getObject());
}

// The dots of the small segment plane (window -5..5, 1800 twips) a one-figure list shows, in graph units.
// The shown copy is a plain figure, so a plane of the same window reads the dots back.
inline std::vector<MPoint> segmentPlaneDots(const MMathList& list)
{
    std::vector<MPoint> dots;
    MShape* figure = listShape(list);
    if (!figure)
        return dots;
    const MRidorevaGraph plane(-5, 5, -5, 5, 1800, 1800, 1, 1, 1, 1, "", 1, 1, 0);
    for (int i = 0; i < figure->count(); ++i) {
        if (auto* dot = dynamic_cast<MPointElement*>(figure->getElement(i))) {
            MPoint p = dot->m_point;
            dots.push_back(plane.convertToGraphCoordinates(p));
        }
    }
    return dots;
}

// The choices a question shows, 0 first.
inline std::vector<MMathList> shownChoices(const MExpQuestion& question, int slots)
{
    std::vector<MMathList> out;
    for (int i = 0; i < slots; ++i) {
        MMathList choice;
        if (question.getChoice(i, choice))
            out.push_back(choice);
    }
    return out;
}

// The preferred number of choices a sheet shows, set back when the scope ends.
struct ShownChoiceCountScope
{
    int saved = g.preferences().m_numChoices;
    ~ShownChoiceCountScope() { g.preferences().m_numChoices = saved; }
};

// Screen page 1 of a document holding only the set with up to `count` questions drawn from the seed, kept
// as an artefact under the name; the document is emptied again (it owns the set). The sheet must show ink
// in each question's box and nothing outside the page; the caller's test fails otherwise.
inline QImage renderTopicSampleSheet(MGenerator* set, int count, unsigned seed, const QString& name)
{
    MDocument& document = *g.document();
    document.init();
    document.setPageSizeId(QPageSize::Letter);
    vnSrand(seed);
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<MQuestion> question(set->generate());
        if (question && set->addQuestion(question.get()))
            question.release();
    }
    document.generators().AddTail(set);
    EXPECT_GT(set->count(), 0) << "the set made no question for the sheet";
    const QImage page = expectDrawnSheet(1, {set}, name);
    document.init();
    return page;
}

// How many of the seeds may fail to make a question before a test of what the seeds draw fails: a set that
// fails them all would compare equal to its copy without drawing anything.
inline void expectFewFailedDraws(int failed, int seeds)
{
    EXPECT_LE(4 * failed, seeds) << failed << " of " << seeds << " seeds made no question";
}

// The identity numbers of the questions drawn from seeds 1 to n, here or on a worker thread: a worker's
// archive copy must draw what the set draws. A failed attempt is an empty entry, never numbers, and is
// counted against expectFewFailedDraws.
inline std::vector<std::vector<int>> questionIdsFromSeeds(MGenerator& set, unsigned seeds, bool onWorker)
{
    std::vector<std::vector<int>> out;
    int failed = 0;
    const auto draw = [&] {
        for (unsigned seed = 1; seed <= seeds; ++seed) {
            vnSrand(seed);
            // Shuffles and weighted draws have engines of their own.
            seedStdRandom(seed);
            seedRandWithWeights(seed);
            std::unique_ptr<MQuestion> q(set.generate());
            std::vector<int> ids;
            for (int i = 0; q && i < 7; ++i)
                ids.push_back(q->getID()[i]);
            failed += q ? 0 : 1;
            out.push_back(ids);
        }
    };
    if (!onWorker) {
        draw();
    } else {
        std::unique_ptr<QThread> worker(QThread::create(draw));
        worker->start();
        worker->wait();
    }
    expectFewFailedDraws(failed, int(seeds));
    return out;
}

// The algebraic writers of the measurement questions as start-up installs them, for one test.
struct MeasurementKitScope
{
    MeasurementKitScope()
        : m_saved(measurementKit())
    {
        installAlgebraicPartsInMeasurementKit();
    }
    ~MeasurementKitScope() { setMeasurementKit(m_saved); }
    MMeasurementKit m_saved;
};

// A sample sheet for a person to look at: the set (handed over to the document) makes count questions from
// the seed on an empty Letter page, which is rendered as the named test artefact.
inline QImage renderTopicSampleSheet(MGenerator* set, int answersShown, unsigned seed, int count,
                                     const QString& name)
{
    set->m_answersShown = answersShown;
    return renderTopicSampleSheet(set, count, seed, name);
}

// The identity numbers (second and third) of the questions a set makes for the seeds 1 to count, here or
// on a worker thread; -1 for a failed attempt, counted against expectFewFailedDraws.
inline std::vector<int> questionIdentities(MGenerator& set, int count, bool onWorker)
{
    std::vector<int> out;
    int failed = 0;
    const auto run = [&] {
        for (int seed = 1; seed <= count; ++seed) {
            vnSrand(unsigned(seed));
            std::unique_ptr<MQuestion> q(set.generate());
            out.push_back(q ? q->getID()[1] * 100000 + q->getID()[2] : -1);
            failed += q ? 0 : 1;
        }
    };
    if (!onWorker) {
        run();
    } else {
        std::unique_ptr<QThread> worker(QThread::create(run));
        worker->start();
        worker->wait();
    }
    expectFewFailedDraws(failed, count);
    return out;
}

// The decimal value of an expression, NaN without one.
inline double expressionValue(const MExpression& e)
{
    double value = std::nan("");
    if (!e.asDecimal(value, 0, 0))
        return std::nan("");
    return value;
}

// The angle at the vertex between the rays to a and b, in degrees (0 to 180).
inline double angleAtVertex(MPoint vertex, MPoint a, MPoint b)
{
    const double u = std::atan2(a.y - vertex.y, a.x - vertex.x);
    const double v = std::atan2(b.y - vertex.y, b.x - vertex.x);
    const double d = std::fabs(u - v) * 180 / M_PI;
    return d > 180 ? 360 - d : d;
}

// The question shows `slots` choices, pairwise distinct, and the one marked as the answer is the answer.
inline testing::AssertionResult choicesDistinctWithAnswer(const MExpQuestion& question, int slots,
                                                          const MMathList& answer)
{
    const std::vector<MMathList> choices = shownChoices(question, slots);
    if (int(choices.size()) != slots)
        return testing::AssertionFailure() << choices.size() << " choices shown, " << slots << " wanted";
    std::set<QString> distinct;
    for (const MMathList& choice : choices)
        distinct.insert(listText(choice));
    if (int(distinct.size()) != slots)
        return testing::AssertionFailure() << "a choice repeats";
    const int index = question.getAnswerIndex();
    if (index < 0 || index >= slots)
        return testing::AssertionFailure() << "answer index " << index;
    if (listText(choices[size_t(index)]) != listText(answer))
        return testing::AssertionFailure()
               << "the marked choice is " << listText(choices[size_t(index)]).toStdString();
    return testing::AssertionSuccess();
}
