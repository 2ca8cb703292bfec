// One sample of generated multiple-choice questions for the catalogue-wide tests that read the shown choices
// (the test-wise strategies, the learned student, the impossible choices): every class of a part, at its
// defaults, its Hard preset, the option records of the catalogue walk, a record of mixed options and the
// further records below, each question read once as text. Drawing questions is nearly all of these tests'
// time, so a part's sample is drawn once a process and read by each test of that part.
#pragma once

#include "core/VnRandom.h"
#include "dialogs/MQueryOptions.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "math/objects/MVerticalList.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/ChoiceRepeatsTestSupport.h"
#include "topics/common/ChoiceValueSupport.h"
#include "topics/common/ShownFigureTestSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicTestSupport.h"

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The parts the sampled tests split the classes into, class c in part c % parts.
constexpr int catalogueSampleParts = 6;
// Questions a record draws, and a record with questions of two worded answers: their lean shows only over
// more questions, which cost little.
constexpr int catalogueSampleQuestions = 40;
constexpr int catalogueSampleTwoWayQuestions = 240;
// Fields with at most this many values (kinds, complexities, flags) make the records walked one by one.
constexpr int catalogueSampleFieldValues = 4;
// The questions that tell whether a record draws anything new.
constexpr int catalogueSampleOpening = 4;

// The words and numbers a student reads in a list: its text, the lines of its stacked lists and the labels
// of its figures, each piece after " ; ".
inline QString catalogueReadText(const MMathList& list, int depth = 0)
{
    QString text = shownListText(list, true);
    for (int i = 0; i < list.count() && depth < 4; ++i) {
        const MMathObject* object = list[i];
        if (!object)
            continue;
        if (const MVerticalList* lines = object->getVerticalList()) {
            for (int k = 0; k < lines->count(); ++k) {
                if ((*lines)[k])
                    text += QStringLiteral(" ; ") + catalogueReadText(*(*lines)[k], depth + 1);
            }
        }
        if (auto* figure = dynamic_cast<MShape*>(object->getFigure())) {
            for (const vn::shown::ShownLabel& label : vn::shown::shownLabels(*figure))
                text += QStringLiteral(" ; ") + label.text;
        }
    }
    return text.simplified();
}

// The figures of a list and of the lines of its stacked lists.
inline std::vector<const MShape*> catalogueFigures(const MMathList& list, int depth = 0)
{
    std::vector<const MShape*> out;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list[i];
        if (!object)
            continue;
        if (const auto* figure = dynamic_cast<const MShape*>(object->getFigure()))
            out.push_back(figure);
        const MVerticalList* lines = depth < 4 ? object->getVerticalList() : nullptr;
        for (int k = 0; lines && k < lines->count(); ++k) {
            if ((*lines)[k]) {
                const std::vector<const MShape*> more = catalogueFigures(*(*lines)[k], depth + 1);
                out.insert(out.end(), more.begin(), more.end());
            }
        }
    }
    return out;
}

struct SampledChoice
{
    // As text, empty for a drawing; as read with its figures' labels; its value and the words after it.
    QString text;
    QString read;
    std::optional<std::pair<double, QString>> value;
};

struct SampledQuestion
{
    int answer = -1;
    QString directions;
    // The question as text beside its figures, each of its maths objects alone, and as read with its
    // figures' labels and lines.
    QString text;
    std::vector<QString> items;
    QString read;
    std::vector<double> given;
    // The labels of the sides of the one right triangle its figure draws with the right angle marked.
    std::optional<vn::shown::ShownRightTriangle> rightTriangle;
    // The labels of the one right triangle with its altitude to the hypotenuse its figure draws.
    std::optional<vn::shown::ShownAltitudeFigure> altitudeFigure;
    // The labels of each height its figure marks beside the slanted sides between the lines it runs across.
    std::vector<vn::shown::ShownHeightBesideSides> heightsBesideSides;
    // The labels of the sides and diagonals of the quadrilateral with ticked sides its figure draws.
    std::optional<vn::shown::ShownTickedQuadrilateral> tickedQuadrilateral;
    std::vector<SampledChoice> choices;
    // The seed it was drawn from, before the seed base.
    unsigned seed = 0;

    // The choices as text when it shows three or more, all text, and its answer is one of them; else none.
    std::vector<QString> textChoices() const
    {
        std::vector<QString> out;
        for (const SampledChoice& c : choices) {
            if (c.text.isEmpty())
                return {};
            out.push_back(c.text);
        }
        if (out.size() < 3 || answer < 0 || answer >= int(out.size()))
            return {};
        return out;
    }

    // The values of the shown choices, where every one has a value and all share the rest of their text.
    std::vector<double> comparableValues() const
    {
        std::vector<double> values;
        std::optional<QString> rest;
        for (const SampledChoice& c : choices) {
            if (!c.value || (rest && *rest != c.value->second))
                return {};
            rest = c.value->second;
            values.push_back(c.value->first);
        }
        return values;
    }

    // The two worded answers of a question that shows just two, or none.
    std::vector<QString> twoWayChoices() const
    {
        std::vector<QString> out;
        for (const SampledChoice& c : choices) {
            if (c.text.isEmpty() ||
                std::any_of(c.text.begin(), c.text.end(), [](QChar ch) { return ch.isDigit(); }))
                return {};
            out.push_back(c.text);
        }
        if (out.size() != 2 || answer < 0 || answer > 1)
            return {};
        return out;
    }
};

struct SampledRecord
{
    std::string className;
    // "class field=value" (field -1 the defaults), "class hard", "class mixed", "class f=v,f=v".
    std::string name;
    std::vector<SampledQuestion> questions;
    // What makes its set again (catalogueSampleRecordSet): the walk's record, or the further record's fields.
    CatalogueRecord record;
    std::vector<std::pair<int, int>> fields;
};

inline SampledQuestion sampledQuestionRead(const MExpQuestion& q, unsigned seed)
{
    SampledQuestion read;
    read.seed = seed;
    read.answer = q.getAnswerIndex();
    read.directions = QString(q.m_directions);
    const MMathList question = q.getQuestion();
    read.text = shownListText(question, true);
    read.items.push_back(read.text);
    for (int i = 0; i < question.count(); ++i) {
        MMathList one;
        if (question[i])
            one.append(*question[i]);
        read.items.push_back(shownListText(one, true));
    }
    read.read = catalogueReadText(question);
    read.given = givenNumbersShown(q);
    for (int i = 0; i < question.count() && !read.rightTriangle; ++i) {
        if (const auto* figure = question[i] ? dynamic_cast<MShape*>(question[i]->getFigure()) : nullptr)
            read.rightTriangle = vn::shown::shownRightTriangle(*figure);
    }
    for (int i = 0; i < question.count() && !read.altitudeFigure; ++i) {
        if (const auto* figure = question[i] ? dynamic_cast<MShape*>(question[i]->getFigure()) : nullptr)
            read.altitudeFigure = vn::shown::shownAltitudeFigure(*figure);
    }
    for (const MShape* figure : catalogueFigures(question)) {
        if (read.heightsBesideSides.empty())
            read.heightsBesideSides = vn::shown::shownHeightsBesideSides(*figure);
        if (!read.tickedQuadrilateral)
            read.tickedQuadrilateral = vn::shown::shownTickedQuadrilateral(*figure);
    }
    for (const MMathList& choice : shownChoices(q, std::clamp(q.getNumChoices(), 2, 5)))
        read.choices.push_back({shownListText(choice), catalogueReadText(choice), shownChoiceValue(choice)});
    return read;
}

// Records beyond the walk's, as option fields set together: fields of more values than the walk tries at
// values that ask for other kinds of answer, and the hardest settings of topics whose numbers grow.
struct CatalogueMoreRecord
{
    const char* className;
    std::vector<std::pair<int, int>> fields;
};

inline const std::vector<CatalogueMoreRecord>& catalogueMoreRecords()
{
    static const std::vector<CatalogueMoreRecord> rows = {
        {"MSimilarSolidsGenerator", {{4, 0}}},
        {"MSimilarSolidsGenerator", {{4, 1}}},
        {"MSimilarSolidsGenerator", {{4, 2}}},
        {"MSimilarSolidsGenerator", {{4, 3}}},
        {"MSimilarSolidsGenerator", {{4, 5}}},
        {"MSimilarSolidsGenerator", {{4, 6}}},
        {"MSolidsGenerator", {{17, 4}}},             // the lateral area and the surface area
        {"MSimilarPolygonsGenerator", {{1, 9}}},     // the largest numbers
        {"MAreaRegularPolygonsGenerator", {{3, 4}}}, // any one measure, through special right triangles
        {"MPolygonBasicsGenerator", {{5, 1}}},       // concave or convex
        {"MPolygonBasicsGenerator", {{5, 2}}},       // regular or not
        {"MSimplifyRadicalGenerator", {{1, 1}, {2, 7}, {3, 1}, {4, 1}, {5, 1}}},
        {"MSimplifyRadicalGenerator", {{1, 2}, {2, 7}, {3, 1}, {4, 1}, {5, 1}}},
        {"MCombinationsGenerator", {{1, 9}, {2, 1}, {3, 1}}},
        {"MPermutationsGenerator", {{1, 9}, {2, 2}}},
    };
    return rows;
}

// A record's questions. One whose opening draws what `defaults` opened with (its option does not touch them)
// or shows no choices in its opening questions draws nothing more and is left out. `mixed`: every question
// on its own values of the fields of few values (catalogueRecordMix), as no single record has.
inline bool catalogueSampleRecord(MGenerator& set, const std::string& className, const std::string& name,
                                  bool mixed, std::vector<std::vector<QString>>* defaults,
                                  std::vector<SampledRecord>& out)
{
    SampledRecord record{className, className + " " + name, {}, {}, {}};
    unsigned salt = 2166136261u;
    for (const char ch : record.name)
        salt = (salt ^ unsigned(static_cast<unsigned char>(ch))) * 16777619u;
    std::vector<std::vector<QString>> opening;
    auto& fields = dynamic_cast<MTopicOptionFields&>(set);
    bool twoWay = false;
    for (int n = 0; n < (twoWay ? catalogueSampleTwoWayQuestions : catalogueSampleQuestions); ++n) {
        if (mixed)
            catalogueRecordMix({CatalogueRecord::Kind::mixed}, fields, n);
        // The opening on the same seeds for every record of a class, so that an option that changes nothing
        // draws the same opening; the rest on the record's own, as questions of one record and the next
        // drawn alike would sit on both sides of the student's split.
        const unsigned seed = unsigned(n) * 6007u + 11u + (n < catalogueSampleOpening ? 0u : salt);
        vnSrand(catalogueSeed(seed));
        std::unique_ptr<MQuestion> question(set.safeGenerate());
        auto* q = dynamic_cast<MExpQuestion*>(question.get());
        const bool multipleChoice = q && q->getType() == 8;
        SampledQuestion read = multipleChoice ? sampledQuestionRead(*q, seed) : SampledQuestion{};
        if (n < catalogueSampleOpening) {
            // The question too: two-way choices read alike whatever the option changed.
            opening.emplace_back(1, read.read);
            for (const SampledChoice& c : read.choices)
                opening.back().push_back(c.read);
            opening.back().push_back(QString::number(read.answer));
            if (n == catalogueSampleOpening - 1 &&
                ((defaults && !mixed && opening == *defaults) ||
                 std::all_of(opening.begin(), opening.end(), [](const auto& c) { return c.size() == 2; })))
                return false;
        }
        if (!multipleChoice || read.choices.empty())
            continue;
        twoWay = twoWay || !read.twoWayChoices().empty();
        record.questions.push_back(std::move(read));
    }
    if (defaults && name == "-1=0")
        *defaults = opening;
    out.push_back(std::move(record));
    return true;
}

// A fresh multiple-choice set of the record's options, as its questions were drawn from.
inline std::unique_ptr<CObject> catalogueSampleRecordSet(const SampledRecord& record)
{
    const CString className(QString::fromStdString(record.className));
    if (record.fields.empty())
        return catalogueRecordSet(className, record.record);
    std::unique_ptr<CObject> fresh(globalObjectMapLookup(className)->Create());
    dynamic_cast<MGenerator&>(*fresh).setType(8);
    for (const auto& [field, value] : record.fields)
        dynamic_cast<MTopicOptionFields&>(*fresh).setOptionField(field, value);
    return fresh;
}

inline std::vector<SampledRecord> catalogueSampleDrawn(size_t part)
{
    MeasurementKitScope kit;
    std::vector<SampledRecord> out;
    const std::vector<CString> classes = topicClassesWithOptionFields();
    const auto make = [](const CString& name) {
        std::unique_ptr<CObject> fresh(globalObjectMapLookup(name)->Create());
        dynamic_cast<MGenerator&>(*fresh).setType(8);
        return fresh;
    };
    for (size_t c = part; c < classes.size(); c += catalogueSampleParts) {
        const std::string className = QString(classes[c]).toStdString();
        std::vector<std::vector<QString>> defaults;
        std::unique_ptr<CObject> first = make(classes[c]);
        const auto records =
            catalogueRecords(dynamic_cast<MTopicOptionFields&>(*first), catalogueSampleFieldValues);
        first.reset();
        // The defaults first: a record whose opening draws theirs is left out.
        for (const CatalogueRecord& record : records) {
            std::unique_ptr<CObject> fresh = catalogueRecordSet(classes[c], record);
            const bool mixed = record.kind == CatalogueRecord::Kind::mixed;
            if (fresh && catalogueSampleRecord(dynamic_cast<MGenerator&>(*fresh), className, record.name(),
                                               mixed, mixed ? nullptr : &defaults, out))
                out.back().record = record;
        }
        for (const CatalogueMoreRecord& row : catalogueMoreRecords()) {
            if (className != row.className)
                continue;
            SampledRecord further{className, {}, {}, {}, row.fields};
            std::unique_ptr<CObject> fresh = catalogueSampleRecordSet(further);
            std::string name;
            for (const auto& [field, value] : row.fields)
                name += (name.empty() ? "" : ",") + std::to_string(field) + "=" + std::to_string(value);
            if (catalogueSampleRecord(dynamic_cast<MGenerator&>(*fresh), className, name, false, nullptr,
                                      out))
                out.back().fields = row.fields;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return out;
}

// The part's sample, drawn at the first call of the process.
inline const std::vector<SampledRecord>& catalogueSample(size_t part)
{
    static std::map<size_t, std::vector<SampledRecord>> drawn;
    auto at = drawn.find(part);
    if (at == drawn.end())
        at = drawn.emplace(part, catalogueSampleDrawn(part)).first;
    return at->second;
}

// The chance that blind picks find the answer `hits` times or more in `picks` questions, each with the mean
// chance `blind / picks` of the questions picked in.
inline double blindPicksChance(int picks, int hits, double blind)
{
    const double p = picks > 0 ? blind / picks : 0;
    if (hits <= 0)
        return 1;
    if (p <= 0)
        return 0;
    if (p >= 1)
        return 1;
    return binomialTailChance(picks, hits, p, false);
}

// Whether every further record names a class of the catalogue.
inline bool catalogueMoreRecordsKnown()
{
    const std::vector<CString> classes = topicClassesWithOptionFields();
    return std::all_of(catalogueMoreRecords().begin(), catalogueMoreRecords().end(), [&](const auto& row) {
        return std::any_of(classes.begin(), classes.end(), [&](const CString& name) {
            return QString(name) == QLatin1String(row.className);
        });
    });
}
