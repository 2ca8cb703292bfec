/*
 * Checks the arcs-and-chords question generator by reading its finished figure as a student would.
 * chordLabelsOf sorts the segments by their geometry through chordPartOf and collects the numbers
 * and the x written on them; studentAnswer then solves for x from those numbers alone, and the
 * tests compare the result with the generator's own answer. seedFor finds seeds that force chosen
 * random draws, so the worked cases have fixed numbers. The remaining tests cover the stored
 * record, the options dialog, copies, sample sheets and where the key ranks among the choices.
 */
#include "topics/circle-measures/MArcsChordsGenerator.h"
#include "topics/circle-measures/MArcsChordsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MLabel.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "ui_MArcsChordsOptions.h"

#include <gtest/gtest.h>

#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

using ArcsChordsGeneratorOptions = MArcsChordsGenerator::Options;

// The enumerators name a segment by where its ends lie: radius is centre to circle, perpendicular
// is centre to an inside point, rest is that inside point to the circle along the same radius, and
// half is the inside point to the circle off that line.
enum class ChordPart
{
    radius,
    diameter,
    perpendicular,
    rest,
    half,
    chord
};

// What a segment of the figure is, from its ends alone: the centre is the origin (the figure turns about
// it) and the circle's radius is 1400.
ChordPart chordPartOf(const MLineSegment& segment)
{
    // The tests run from the most special end to the least. An end at the centre settles radius or
    // perpendicular first, then two ends on the circle settle diameter or chord, so the last step
    // can count on exactly one end inside for a segment of this figure. Ends match within 1 unit,
    // which absorbs the rounding of a turned figure.
    const MPoint a = segment.getPoint1();
    const MPoint b = segment.getPoint2();
    const auto atCentre = [](MPoint p) { return std::hypot(p.x, p.y) < 1; };
    const auto onCircle = [](MPoint p) { return std::fabs(std::hypot(p.x, p.y) - 1400) < 1; };
    if (atCentre(a) || atCentre(b))
        return onCircle(atCentre(a) ? b : a) ? ChordPart::radius : ChordPart::perpendicular;
    if (onCircle(a) && onCircle(b))
        return segment.getLength() > 2799 ? ChordPart::diameter : ChordPart::chord;
    // One end inside: on the line through the centre it is the rest of a radius, else a half chord.
    const MPoint inner = onCircle(a) ? b : a;
    // The cross product divided by the segment's length is the distance from the origin to the
    // segment's line. Below 1 the line runs through the centre, so the piece belongs to a radius;
    // a half chord keeps a distance equal to the perpendicular's length.
    const double cross = (b.x - a.x) * inner.y - (b.y - a.y) * inner.x;
    return std::fabs(cross) / segment.getLength() < 1 ? ChordPart::rest : ChordPart::half;
}

// Everything the checks know about a figure. It holds only what is drawn and written, never the
// generator's own fields, so an answer worked out from it is independent of the code under test.
struct ChordLabels
{
    // A multimap because the same part can be labelled twice, for example one radius on each side.
    // A diameter is entered here as half its written number.
    std::multimap<ChordPart, double> numbers;
    // A list rather than a single value, so that a test can insist on exactly one x.
    std::vector<ChordPart> unknowns;
    // Counts segments whether or not they carry a label; a part that was not drawn has no entry,
    // so at() throws for it.
    std::map<ChordPart, int> drawn;
};

ChordLabels chordLabelsOf(const MShape& figure)
{
    ChordLabels out;
    // Walks the figure's own elements by index and skips those that are not segments, such as the
    // centre's dot. Labels are looked up under the segment they belong to, which is what ties a
    // number to a part.
    for (int i = 0; i < figure.count(); ++i) {
        auto* segment = dynamic_cast<MLineSegment*>(figure.getElement(i));
        if (!segment)
            continue;
        const ChordPart part = chordPartOf(*segment);
        ++out.drawn[part];
        for (MLabel* label : segment->findElementsByType<MLabel>()) {
            const QString text = listText(label->m_content);
            if (text == "x") {
                out.unknowns.push_back(part);
                continue;
            }
            bool ok = false;
            const double value = text.toDouble(&ok);
            EXPECT_TRUE(ok) << text.toStdString();
            // Halving a diameter lets later code treat it as a radius: a written 25 is kept as
            // 12.5 under the diameter key.
            out.numbers.emplace(part, part == ChordPart::diameter ? value / 2 : value);
        }
    }
    return out;
}

bool numberOf(const ChordLabels& labels, ChordPart part, double& value)
{
    // On a miss the caller's variable keeps its value, which lets studentAnswer start from zeros
    // and try one part after another. When a part has several numbers, one of them is returned.
    auto found = labels.numbers.find(part);
    if (found == labels.numbers.end())
        return false;
    value = found->second;
    return true;
}

// The length the student finds from the numbers written on the figure: a given equal part, a sum or
// difference along the radius through M, or the Pythagorean theorem in triangle OMA, rounded to tenths.
double studentAnswer(const ChordLabels& labels)
{
    double r = 0, h = 0, d = 0, p = 0;
    // The short circuit matters: the diameter is looked up only if no radius is written, and since
    // it was stored halved, r is a radius in both cases.
    const bool hasR = numberOf(labels, ChordPart::radius, r) || numberOf(labels, ChordPart::diameter, r);
    const bool hasH = numberOf(labels, ChordPart::half, h);
    const bool hasD = numberOf(labels, ChordPart::perpendicular, d);
    const bool hasP = numberOf(labels, ChordPart::rest, p);
    // Rounding happens here, to tenths, and not at the end, because a student carries on with the
    // rounded leg. With 12.5 and 9.9 the root of 58.24 is 7.63, so the leg is 7.6.
    const auto leg = [](double hyp, double other) { return round(std::sqrt(hyp * hyp - other * other), 10); };
    // at() throws on a figure without an x, so callers that can meet one check the count first.
    switch (labels.unknowns.at(0)) {
    case ChordPart::half:
        // The perpendicular from the centre halves the chord, so a number on one half answers the
        // other half directly; otherwise the half is the leg beside the radius and the
        // perpendicular.
        return hasH ? h : leg(r, d);
    case ChordPart::radius:
        if (hasR)
            return r;
        // The two pieces along the radius add up to it, 4.8 + 7.7 = 12.5. Without the outer piece
        // the radius is the hypotenuse over the half chord and the perpendicular.
        return hasP ? p + d : round(std::sqrt(h * h + d * d), 10);
    case ChordPart::diameter:
        return 2 * (p + d);
    case ChordPart::perpendicular:
        return hasR && hasP ? r - p : leg(r, h);
    case ChordPart::rest:
        // With the perpendicular written this is one subtraction, 12.5 - 7.7 = 4.8. Without it the
        // perpendicular comes from the theorem first, and its rounding carries over: 12.5 - 7.6 =
        // 4.9.
        return hasD && hasR ? r - d : r - leg(r, h);
    default:
        ADD_FAILURE() << "x on a chord";
        return std::nan("");
    }
}

// The first seed whose opening draws are the wanted ones (-1 in a wanted list takes any value).
unsigned seedFor(const std::vector<std::pair<int, int>>& ranges, const std::vector<int>& wanted)
{
    // Reseeds for each candidate and replays the draws in the order given, so ranges must list the
    // generator's opening draws exactly, kind and bounds included. Seeds start at 1, which leaves
    // 0 free to mean that none matched. The random source is left part way through its sequence,
    // so a caller has to seed again before generating.
    for (unsigned seed = 1; seed < 5000000; ++seed) {
        vnSrand(seed);
        bool match = true;
        for (size_t i = 0; i < ranges.size() && match; ++i) {
            // A negative first bound marks a chance draw, with the second number as its chance;
            // its result counts as 1 or 0. A draw with any value allowed is still made, because
            // skipping it would shift the ones after it.
            const int v = ranges[i].first < 0 ? int(meetsChance(ranges[i].second))
                                              : getRandom(ranges[i].first, ranges[i].second);
            match = wanted[i] < 0 || v == wanted[i];
        }
        if (match)
            return seed;
    }
    return 0;
}

} // namespace

TEST(MArcsChordsGenerator, ArchiveVersionsRecordAndTypeSwitch)
{
    MArcsChordsGenerator set;
    // Three little-endian 32-bit values: version 1, question type 0 and complexity 2, which are
    // the defaults the dialog test also expects.
    EXPECT_EQ(trailingArchiveBytes(set, 12).toHex(), "010000000000000002000000");
    CRuntimeClass* record = globalObjectMapLookup("MArcsChordsGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MArcsChordsGenerator*>(made.get()), nullptr);

    // Out-of-range values are clamped on loading, so a builder always runs.
    set.m_options = ArcsChordsGeneratorOptions{1, 3};
    auto copy = reloadedCopy(set);
    // The value is checked in the generator and in its dialog, since loading has to bring both to
    // the same options.
    EXPECT_EQ(copy->m_options.complexity, 3);
    EXPECT_EQ(copy->getDialog()->m_options.complexity, 3);
    EXPECT_EQ(copy->m_options.questionType, 1);
    // One good record is stored once, and each row below edits its own copy of it, so the rows do
    // not affect each other.
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    const struct
    {
        const char* name;
        unsigned version;
        int type;
        int complexity;
        ArcsChordsGeneratorOptions expected;
    } rows[] = {
        {"version 0 reads like 1", 0, 1, 1, {1, 1}},
        {"complexity too large", 1, 0, 9, {0, 3}},
        {"negative values", 1, -4, -1, {0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray edited = bytes;
        // The options are the last 12 bytes of the record, so counting back from the end avoids
        // depending on how much is stored before them.
        const int at = edited.size() - 12;
        // Writes one value low byte first. A negative number passed as unsigned keeps its bit
        // pattern, so -4 goes in as fc ff ff ff and is read back as -4 before it is clamped to 0.
        const auto put = [&](int offset, unsigned value) {
            for (int i = 0; i < 4; ++i)
                edited[at + offset + i] = char((value >> (8 * i)) & 0xff);
        };
        put(0, row.version);
        put(4, unsigned(row.type));
        put(8, unsigned(row.complexity));
        MArcsChordsGenerator reader;
        CArchive ar(&edited, CArchive::load);
        reader.Serialize(ar);
        EXPECT_EQ(reader.m_options.questionType, row.expected.questionType);
        EXPECT_EQ(reader.m_options.complexity, row.expected.complexity);
        EXPECT_EQ(reader.getDialog()->m_options.complexity, row.expected.complexity);
    }
    EXPECT_TRUE(newerOptionsVersionRefused(set, 2));

    // Type 8 stands for question type 1 and type 9 for 0, the pair the population test expects
    // from getType. After type 10 the option still reads 0.
    MArcsChordsGenerator typed;
    typed.setType(10);
    EXPECT_EQ(typed.m_options.questionType, 0);
    typed.setType(8);
    EXPECT_EQ(typed.m_options.questionType, 1);
    EXPECT_EQ(typed.getDialog()->m_options.questionType, 1);
    typed.setType(9);
    EXPECT_EQ(typed.m_options.questionType, 0);
}

TEST(MArcsChordsGenerator, WorkedNumbersFollowTheWrittenLabels)
{
    // halfAngle 52 (26), any F, then n = 13 and k = 104: r 12.5, h 9.9, d 7.7, p 4.8.
    const struct
    {
        // All rows share the half angle 52 and the radius 1300 / 104 = 12.5; 12.5 sin 52 is 9.85
        // and 12.5 cos 52 is 7.70. The expected answers differ by route: 12.5 - 4.8 = 7.7 in one
        // step, but 7.6 from the theorem on 12.5 and 9.9, and 4.9 when that 7.6 is then taken from
        // 12.5.
        const char* name;
        int complexity;
        std::vector<std::pair<int, int>> ranges;
        // Runs parallel to ranges and must have the same length, as seedFor reads both with one
        // index.
        std::vector<int> wanted;
        double answer;
    } rows[] = {
        {"one step, MT given",
         1,
         {{25, 35}, {6, 14}, {1, 4}, {10, 20}, {90, 110}, {-1, 50}},
         {26, -1, 1, 13, 104, 1},
         7.7},
        {"Pythagorean, OM asked",
         2,
         {{25, 35}, {6, 14}, {10, 20}, {90, 110}, {1, 3}},
         {26, -1, 13, 104, 2},
         7.6},
        {"Pythagorean plus one step", 3, {{25, 35}, {6, 14}, {10, 20}, {90, 110}}, {26, -1, 13, 104}, 4.9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MArcsChordsGenerator set;
        set.m_options = ArcsChordsGeneratorOptions{0, row.complexity};
        set.transferOptionsToDialog();
        const unsigned seed = seedFor(row.ranges, row.wanted);
        ASSERT_NE(seed, 0u);
        // The search has used up the draws it checked, so the seed is set again for getDiagram to
        // meet them from the start.
        vnSrand(seed);
        set.getDiagram();
        EXPECT_EQ(set.m_halfAngle, 52);
        EXPECT_EQ(listText(MArcsChordsGenerator::formatAnswer(set.m_answerLength)),
                  QString::number(row.answer));
        EXPECT_NEAR(set.m_answerLength, row.answer, 1e-9);
        const ChordLabels labels = chordLabelsOf(*set.m_circle);
        EXPECT_NEAR(studentAnswer(labels), row.answer, 1e-9);
        // Which numbers are written depends on the row, so each one present is checked against the
        // shared measures. A diameter arrives halved and has to match the radius.
        for (const auto& [part, value] : labels.numbers) {
            if (part == ChordPart::radius || part == ChordPart::diameter) {
                EXPECT_EQ(value, 12.5);
            }
            if (part == ChordPart::half) {
                EXPECT_EQ(value, 9.9);
            }
            if (part == ChordPart::perpendicular) {
                EXPECT_EQ(value, 7.7);
            }
            if (part == ChordPart::rest) {
                EXPECT_EQ(value, 4.8);
            }
        }
        // getDiagram leaves its figure in m_circle and the test frees it here. Clearing the
        // pointer keeps the generator from holding a freed shape.
        delete set.m_circle;
        set.m_circle = nullptr;
    }

    // Zero steps asking a half chord beside a radius OA of 11 at 60 degrees: the half chord 9.5 moves to the
    // nearest whole 10, and an extra labelled MT shows 11 (1 - cos 60) = 5.5.
    MArcsChordsGenerator set;
    set.m_options = ArcsChordsGeneratorOptions{0, 0};
    set.transferOptionsToDialog();
    // The list opens with the half of the angle, 30 for 60 degrees, and has the radius 11 fourth.
    // Of the five chance draws at its end the first may fall either way and the others are fixed.
    const unsigned seed =
        seedFor({{25, 35}, {6, 14}, {1, 2}, {4, 20}, {-1, 50}, {-1, 50}, {-1, 50}, {-1, 50}, {-1, 50}},
                {30, -1, 1, 11, -1, 1, 0, 1, 1});
    ASSERT_NE(seed, 0u);
    vnSrand(seed);
    set.getDiagram();
    EXPECT_EQ(set.m_halfAngle, 60);
    // Returns an empty string unless the segment has exactly one label, so a missing or doubled
    // label fails the comparison with the number.
    const auto onlyLabel = [](const MLineSegment* segment) {
        const auto labels = segment->findElementsByType<MLabel>();
        return labels.size() == 1 ? listText(labels[0]->m_content) : QString();
    };
    // The segment has to be part of the figure before its label means anything, hence an assertion
    // ahead of reading through the pointer.
    ASSERT_TRUE(set.m_circle->hasElement(set.m_segmentOA));
    EXPECT_EQ(onlyLabel(set.m_segmentOA), "11");
    ASSERT_TRUE(set.m_circle->hasElement(set.m_segmentMT));
    EXPECT_EQ(onlyLabel(set.m_segmentMT), "5.5");
    EXPECT_EQ(set.m_answerLength, 10);
    delete set.m_circle;
    set.m_circle = nullptr;
}

TEST(MArcsChordsGenerator, Population)
{
    MArcsChordsGenerator set;
    const char* descriptions[] = {"Arcs and Chords: Zero Steps", "Arcs and Chords: One Step",
                                  "Arcs and Chords: Pythagorean Theorem Required",
                                  "Arcs and Chords: Pythagorean Theorem + One Step"};
    // Both question types at each of the four complexities, then one set above and one below the
    // allowed ranges.
    const ArcsChordsGeneratorOptions sets[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1},  {0, 2},
                                               {1, 2}, {0, 3}, {1, 3}, {7, 12}, {-3, -8}};
    // With zero steps the answer is the longer of the whole numbers written, or the shorter, about as often.
    int zeroStepsLonger = 0;
    int zeroStepsShorter = 0;
    for (const ArcsChordsGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Taken after the transfer, when the out-of-range sets have been brought into range. The
        // checks use o because descriptions[o.complexity] needs an index from 0 to 3.
        const ArcsChordsGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            vnSrand(seed * 211 + unsigned(o.complexity));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " complexity " << o.complexity << " type " << o.questionType);
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 455);
            EXPECT_EQ(id[1], o.complexity);
            // The angle is twice a draw from 25 to 35, so it is even and lies between 50 and 70.
            EXPECT_EQ(id[3] % 2, 0);
            EXPECT_GE(id[3], 50);
            EXPECT_LE(id[3], 70);
            EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_EQ(QString(set.m_description), descriptions[o.complexity]);
            EXPECT_EQ(QString(q->m_directions),
                      "Find the length of the segment indicated.  Round your answer to the nearest tenth if "
                      "necessary: ");

            const MMathList shown = q->getQuestion();
            MShape* figure = listShape(shown);
            ASSERT_NE(figure, nullptr);
            EXPECT_FALSE(figure->labelsPoorlyPlaced(0, 0));
            const ChordLabels labels = chordLabelsOf(*figure);
            // An assertion, as unknowns[0] and studentAnswer below need an entry to read.
            ASSERT_EQ(labels.unknowns.size(), 1u);
            // The chord is drawn as two halves meeting at the foot of the perpendicular, so no
            // segment may span it whole.
            EXPECT_EQ(labels.drawn.count(ChordPart::chord), 0u);
            EXPECT_EQ(labels.drawn.at(ChordPart::half), 2);
            EXPECT_EQ(labels.drawn.at(ChordPart::perpendicular), 1);
            EXPECT_EQ(figure->countType<MPointElement>(), 1);
            if (o.complexity == 3) {
                EXPECT_EQ(labels.unknowns[0], ChordPart::rest);
            }
            if (o.complexity >= 2) {
                EXPECT_EQ(labels.numbers.size(), 2u);
            }

            MMathList answer;
            q->getAnswer(answer);
            bool ok = false;
            const double value = listText(answer).toDouble(&ok);
            ASSERT_TRUE(ok) << listText(answer).toStdString();
            // The main check: the stored answer must follow from the rounded numbers on the
            // figure, not from the unrounded lengths behind them.
            EXPECT_NEAR(value, studentAnswer(labels), 1e-9);
            EXPECT_EQ(id[2], roundToInt(value * 1000));
            // The part after the decimal point is empty for a whole answer and one digit
            // otherwise.
            EXPECT_LE(listText(answer).section('.', 1).size(), 1);
            if (o.complexity == 0) {
                EXPECT_EQ(value, std::round(value));
                EXPECT_GE(value, 2);
                EXPECT_LE(value, 20);
            }
            // The figure stays about the circle: 2800 twips and its labels.
            const CSize size = figure->getSize();
            EXPECT_LE(size.cx, 3600);
            EXPECT_LE(size.cy, 3600);
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            if (o.questionType == 1) {
                EXPECT_EQ(q->getSpaceTrailing(), 400);
            }
            // Past zero steps, where the answer repeats a length written on the figure, a shown wrong
            // choice repeats one as well, so that taking the choice that repeats one finds nothing.
            const auto written = [&labels](double v) {
                for (const auto& [part, number] : labels.numbers) {
                    if (std::fabs(number - v) < 1e-9)
                        return true;
                }
                return false;
            };
            if (o.complexity == 0) {
                EXPECT_TRUE(written(value));
                EXPECT_TRUE(std::any_of(labels.numbers.begin(), labels.numbers.end(),
                                        [value](const auto& label) { return label.second != value; }));
                // Only whole numbers are compared, as a decimal gives itself away beside a whole
                // answer. With 10 asked and 11 and 5.5 also written, 11 is whole and larger, so
                // the question counts as shorter.
                const bool longer =
                    std::all_of(labels.numbers.begin(), labels.numbers.end(), [value](const auto& label) {
                        return label.second != std::round(label.second) || label.second <= value;
                    });
                ++(longer ? zeroStepsLonger : zeroStepsShorter);
            }
            // No wrong choice is off the figure. With zero steps the half chord and the radius are a leg
            // and the hypotenuse: a wrong half stays below the radius written, a wrong radius above the
            // half written, so the other number written is never a wrong choice.
            if (o.complexity == 0) {
                const bool half = labels.unknowns[0] == ChordPart::half;
                for (const MMathList& choice : shownChoices(*q, q->getNumChoices())) {
                    const double length = listText(choice).toDouble();
                    for (const auto& [part, number] : labels.numbers) {
                        // For a half chord only the radius is a bound. For a radius the bounds are
                        // the numbers below it, and its own repeated number is left out because
                        // the key could not exceed itself.
                        if (half ? part != ChordPart::radius : number >= value)
                            continue;
                        if (half) {
                            EXPECT_LT(length, number) << "a half chord beside the radius " << number;
                        } else {
                            EXPECT_GT(length, number) << "a radius beside the half chord " << number;
                        }
                    }
                }
            }
            // Past zero steps a part of a radius stays shorter than the radius written, a radius or a
            // diameter longer than each half chord and part written.
            if (o.complexity > 0) {
                const ChordPart unknown = labels.unknowns[0];
                // Numbers on a radius or diameter limit the parts from above, and numbers on parts
                // limit a radius or diameter from below. Two numbers of the same kind say nothing
                // about each other and are not compared.
                const bool whole = unknown == ChordPart::radius || unknown == ChordPart::diameter;
                for (const MMathList& choice : shownChoices(*q, q->getNumChoices())) {
                    const double length = listText(choice).toDouble();
                    for (const auto& [part, number] : labels.numbers) {
                        const bool ofRadius = part == ChordPart::radius || part == ChordPart::diameter;
                        if (ofRadius && !whole) {
                            EXPECT_LT(length, number) << "a part beside the radius " << number;
                        }
                        if (!ofRadius && whole) {
                            EXPECT_GT(length, number) << "a radius or diameter beside " << number;
                        }
                    }
                }
            }
            if (o.complexity > 0 && written(value)) {
                // The key is one of the shown choices and is counted too, so 2 means at least one
                // wrong choice repeats a written number.
                int repeating = 0;
                for (const MMathList& choice : shownChoices(*q, q->getNumChoices()))
                    repeating += written(listText(choice).toDouble()) ? 1 : 0;
                EXPECT_GE(repeating, 2) << value;
            }
        }
    }
    // Three of the ten sets come to zero steps, giving 180 questions, so each outcome needs well
    // under half of them.
    EXPECT_GE(zeroStepsLonger, 40);
    EXPECT_GE(zeroStepsShorter, 40);
}

TEST(MArcsChordsOptions, DefaultsPresetsAndForm)
{
    MArcsChordsGenerator set;
    MArcsChordsOptions& dialog = *set.getDialog();
    dialog.m_quantity = 7;
    dialog.openHeadless();
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_RADIO3")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("freeResponse")->isChecked());
    EXPECT_EQ(dialog.windowTitle(), "Arcs and Chords");

    // Multiple choice is picked before the presets run, so the rows can show that a preset leaves
    // the question type alone, as it does the quantity.
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    const struct
    {
        // Medium comes last because 2 is also the starting complexity; run first it would pass
        // without changing anything.
        const char* name;
        void (MArcsChordsOptions::*click)();
        const char* radio;
        int complexity;
    } rows[] = {
        {"easy", &MArcsChordsOptions::onEasyClicked, "IDC_RADIO1", 0},
        {"hard", &MArcsChordsOptions::onHardClicked, "IDC_RADIO4", 3},
        {"medium", &MArcsChordsOptions::onMediumClicked, "IDC_RADIO3", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_options.complexity, row.complexity);
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(row.radio)->isChecked());
        EXPECT_EQ(dialog.m_quantity, 7);
    }
    // Complexity 1 has no preset, so its button is clicked directly. The radio buttons are
    // numbered from 1 and the complexity from 0.
    dialog.findChild<QRadioButton*>("IDC_RADIO2")->click();
    EXPECT_EQ(dialog.m_options.complexity, 1);
    // The clicks above changed the dialog's options; this call carries them into the generator.
    set.transferOptionsToGenerator();
    EXPECT_EQ(set.m_options.complexity, 1);
    EXPECT_EQ(set.m_options.questionType, 1);

    const QStringList nodes = {"numQuestionsLabel",
                               "quantity",
                               "ok",
                               "addContinue",
                               "cancel",
                               "presetsGroup",
                               "easy",
                               "medium",
                               "hard",
                               "typeGroup",
                               "freeResponse",
                               "multipleChoice",
                               "groupBox_Complexity",
                               "IDC_RADIO1",
                               "IDC_RADIO2",
                               "IDC_RADIO3",
                               "IDC_RADIO4",
                               "directions"};
    vn::topicform::expectForm<Ui_MArcsChordsOptions>("MArcsChordsOptions", "Arcs and Chords", nodes,
                                                     [] { return new MArcsChordsOptions; });
}

TEST(MArcsChordsGenerator, WorkerCopyAndSampleSheets)
{
    MArcsChordsGenerator set;
    set.m_options = ArcsChordsGeneratorOptions{1, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MArcsChordsGenerator> copy(static_cast<MArcsChordsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // Equal seeds must give equal question ids on the original and the copy, which fails if an
    // option is lost in copying.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int complexity = 0; complexity <= 3; ++complexity) {
        auto* made = new MArcsChordsGenerator;
        // The remainder alternates the question type, so two sheets show free response and two
        // show multiple choice.
        made->m_options = ArcsChordsGeneratorOptions{complexity % 2, complexity};
        made->transferOptionsToDialog();
        made->setDirectionsAndDescription(nullptr);
        EXPECT_FALSE(
            renderTopicSampleSheet(made, 1, 61, 6, QStringLiteral("arcs-chords-%1-key").arg(complexity))
                .isNull());
    }
}

// Zero steps bound the wrong lengths by the other number written, a half below the radius and a radius
// above the half, which left a half key mostly the largest and a radius key mostly the smallest. One step's bound (a part below the
// radius, a radius above the half chord) cut the windows' ends, and the key was the smallest a third of
// the time.
TEST(MArcsChordsGenerator, AnswersTakeEachRankAsABlindPick)
{
    // Both rows use question type 1, multiple choice, as a rank exists only among choices.
    const NamedOptions<ArcsChordsGeneratorOptions> rows[] = {
        {"zero steps", ArcsChordsGeneratorOptions{1, 0}},
        {"one step", ArcsChordsGeneratorOptions{1, 1}},
    };
    expectKeyRanksAsBlindPicksForRows<MArcsChordsGenerator>(rows, 800, 700, 40, rankLeanChanceAt4p5);
}
