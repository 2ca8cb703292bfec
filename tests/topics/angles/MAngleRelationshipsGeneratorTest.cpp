/*
 * Seeds the random source, has a generator draw questions about pairs of angles, and checks
 * figure, labels, answer and choices against one another; other tests cover the archive bytes, the
 * directions, the options dialog and a copy run on a worker thread. Options usually go into
 * m_options, and transferOptionsToDialog then brings the dialog into step before generate runs.
 * The set's members (angles, relation code, labels, answer) describe the question generated last,
 * so they are read before the next generate. Complexity 0 asks for the relationship's name, 1 for
 * a measure and 2 for x. The rank tests judge counts over many seeds, so a changed order of random
 * draws can shift their figures.
 */
#include "topics/angles/MAngleRelationshipsGenerator.h"
#include "topics/angles/MAngleRelationshipsExtGenerator.h"
#include "topics/angles/MAngleRelationshipsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MVector.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

namespace {

using AngleRelationshipsGeneratorOptions = MAngleRelationshipsGenerator::Options;

// Serialize works in both directions and the archive's mode picks which, so this and load go
// through the same code and make a round trip together.
QByteArray storedBytes(MAngleRelationshipsGenerator& set)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    set.Serialize(ar);
    return bytes;
}

// The array is taken by value because the archive works on a pointer to it: the caller's bytes
// stay as they were and can be loaded again.
void load(MAngleRelationshipsGenerator& set, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::load);
    set.Serialize(ar);
}

// Only the relationships given, at the given complexity, in multiple choice.
AngleRelationshipsGeneratorOptions relationshipsOnly(std::initializer_list<int> relationships, int complexity)
{
    AngleRelationshipsGeneratorOptions o;
    // Relationships are numbered from 1 and their flags from 0: 1 complementary, 2 linear pair, 3
    // vertical, 4 adjacent, 5 alternate interior, 6 corresponding, 7 alternate exterior, 8
    // consecutive interior. The list {3, 4} therefore sets flags()[2] and flags()[3] and clears
    // the other six, whatever the defaults were.
    for (int k = 1; k <= 8; ++k)
        o.flags()[k - 1] = std::count(relationships.begin(), relationships.end(), k) ? 1 : 0;
    o.complexity = complexity;
    o.questionType = 1;
    return o;
}

// Only the one relationship, at the given complexity and question type.
void setOnly(MAngleRelationshipsGenerator& set, int relationship, int complexity, int questionType)
{
    // relationshipsOnly fixes multiple choice, so the question type is overwritten afterwards; the
    // other way round it would be lost. The number range and the consecutive interior term keep
    // their defaults.
    AngleRelationshipsGeneratorOptions o = relationshipsOnly({relationship}, complexity);
    o.questionType = questionType;
    set.m_options = o;
    set.transferOptionsToDialog();
}

TEST(MAngleRelationshipsGenerator, ArchiveBytesVersionsAndRecord)
{
    MAngleRelationshipsGenerator set;
    // The last 56 bytes are fourteen little-endian 32-bit integers: the version (2), then question
    // type, number range, complexity, simple diagrams, the eight relationship flags and the
    // consecutive interior term. Stored files depend on this order and width, and the offsets used
    // further down count back from the end of the same record.
    EXPECT_EQ(trailingArchiveBytes(set, 56).toHex(), "02000000"
                                                     "00000000"
                                                     "02000000"
                                                     "00000000"
                                                     "00000000"
                                                     "01000000"
                                                     "01000000"
                                                     "01000000"
                                                     "01000000"
                                                     "01000000"
                                                     "01000000"
                                                     "01000000"
                                                     "01000000"
                                                     "00000000");
    EXPECT_EQ(QString(set.m_directions), "DIRECTIONS NOT SET");
    EXPECT_EQ(QString(set.m_description), "Angle Relationships");
    // The class is looked up by its name as a string, the way a stored object is made again
    // without its type being known at compile time. Create hands over a new object, which the
    // unique_ptr frees.
    CRuntimeClass* record = globalObjectMapLookup("MAngleRelationshipsGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MAngleRelationshipsGenerator*>(made.get()), nullptr);

    // Damaged values are clamped; a set with no relationship keeps complementary.
    set.m_options = AngleRelationshipsGeneratorOptions{5, 40, -3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 9};
    MAngleRelationshipsGenerator copy;
    load(copy, storedBytes(set));
    const AngleRelationshipsGeneratorOptions o = copy.m_options;
    EXPECT_EQ(o.questionType, 1);
    EXPECT_EQ(o.numberRange, 9);
    EXPECT_EQ(o.complexity, 0);
    EXPECT_EQ(o.simpleDiagrams, 1);
    EXPECT_EQ(o.useComplementary, 1);
    EXPECT_EQ(o.consecutiveInteriorTerm, 2);
    // Loading has to refresh the dialog as well as the set, or the dialog would open on the
    // options from before. The range index 9 stands for values up to 100, which is what getRange
    // returns.
    EXPECT_EQ(copy.getDialog()->m_options.numberRange, 9);
    EXPECT_EQ(copy.getRange(), 100);

    // Version 1 wrote eleven options and no consecutive interior angles.
    MAngleRelationshipsGenerator defaults;
    QByteArray old = storedBytes(defaults);
    // Taking off the last 8 bytes removes the consecutive interior flag and its term, leaving the
    // version and eleven options: twelve integers, 48 bytes. The version's low byte is then 48
    // from the end, and writing 1 there makes a version 1 record out of a current one.
    old.chop(8);
    old[old.size() - 48] = 1;
    MAngleRelationshipsGenerator migrated;
    // A value other than 0 is put in first, so the check below shows that loading an old record
    // resets the term and does not merely leave a default in place.
    migrated.m_options.consecutiveInteriorTerm = 2;
    load(migrated, old);
    EXPECT_EQ(migrated.m_options.useConsecutiveInterior, 0);
    EXPECT_EQ(migrated.m_options.consecutiveInteriorTerm, 0);
    EXPECT_EQ(migrated.m_options.useAltExterior, 1);

    QByteArray newer = storedBytes(defaults);
    // In a full record the version is 56 bytes from the end. Version 3 is above the one written
    // now, so loading must throw, and it must do so before changing an option: the complexity of 1
    // set here has to survive.
    newer[newer.size() - 56] = 3;
    MAngleRelationshipsGenerator refused;
    refused.m_options.complexity = 1;
    EXPECT_THROW(load(refused, newer), MLoadingFutureVersionException);
    EXPECT_EQ(refused.m_options.complexity, 1);

    // Type 8 selects multiple choice and 9 free response. The call with 4 comes between them,
    // while the question type is 1, to show that it leaves multiple choice in place.
    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(4);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(9);
    EXPECT_EQ(refused.m_options.questionType, 0);
}

TEST(MAngleRelationshipsGenerator, PresetsRegisterAndSetOnlyTheirRelationship)
{
    const struct
    {
        const char* name;
        int complexity;
        int relationship;
    } rows[] = {{"MComplementaryAnglesGenerator", 1, 1},
                {"MVerticalAnglesGenerator", 2, 3},
                {"MAdjacentAnglesGenerator", 1, 4},
                {"MLinearPairAnglesGenerator", 1, 2}};
    // Each preset class is created through its registered name, as loading would do it, and must
    // report the general generator as its base. Its constructor alone has to set the options, in
    // the set and in the dialog alike, since nothing is transferred here.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CRuntimeClass* record = globalObjectMapLookup(row.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(QString(record->GetBaseClassName()), "MAngleRelationshipsGenerator");
        std::unique_ptr<CObject> made(record->Create());
        auto* set = dynamic_cast<MAngleRelationshipsGenerator*>(made.get());
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(QString(set->GetRuntimeClass()->GetClassName()), row.name);
        EXPECT_EQ(set->m_options.complexity, row.complexity);
        EXPECT_EQ(set->getDialog()->m_options.complexity, row.complexity);
        EXPECT_EQ(set->m_options.numberRange, 2);
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(set->m_options.flags()[k - 1], k == row.relationship ? 1 : 0) << k;
        // Ten seeds make sure that the single flag really limits what is drawn: the second entry
        // of the question's ID holds the relationship and may not vary.
        for (unsigned seed = 1; seed <= 10; ++seed) {
            vnSrand(seed);
            std::unique_ptr<MQuestion> q(set->generate());
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->getID()[1], row.relationship);
        }
    }
}

TEST(MAngleRelationshipsGenerator, DirectionsListTheChosenRelationships)
{
    const struct
    {
        const char* name;
        std::vector<int> relationships;
        int term;
        const char* directions;
    } rows[] = {
        {"all",
         {1, 2, 3, 4, 5, 6, 7, 8},
         0,
         "Name the relationship: complementary, linear pair, vertical, adjacent, alternate interior, "
         "corresponding, "
         "alternate exterior, or consecutive interior."},
        {"two", {3, 4}, 0, "Name the relationship: vertical or adjacent."},
        // Naming one relationship would make its word every answer: all are named.
        {"one",
         {3},
         0,
         "Name the relationship: complementary, linear pair, vertical, adjacent, alternate interior, "
         "corresponding, "
         "alternate exterior, or consecutive interior."},
        {"co-interior", {7, 8}, 2, "Name the relationship: alternate exterior or co-interior."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MAngleRelationshipsGenerator set;
        AngleRelationshipsGeneratorOptions o;
        // The options start with all eight relationships on, so the flags are cleared before the
        // row's own are set. Complexity stays at its default of 0, the only one at which the
        // answer is a relationship's name.
        for (int k = 1; k <= 8; ++k)
            o.flags()[k - 1] = 0;
        for (int k : row.relationships)
            o.flags()[k - 1] = 1;
        o.consecutiveInteriorTerm = row.term;
        set.m_options = o;
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 12; ++seed) {
            vnSrand(seed);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(QString(set.m_directions), row.directions);
            // The directions belong to the set and are shared by its questions, so a question's
            // own directions must stay empty.
            EXPECT_TRUE(q->m_directions.IsEmpty());
            MMathList answer;
            q->getAnswer(answer);
            // The word in the answer has to be the one the directions use. Only relationship 8 has
            // a choice of words, and in rows where it is one of several it comes up for some seeds
            // only.
            if (set.m_relationship == 8) {
                EXPECT_EQ(listText(answer), row.term == 2 ? "co-interior" : "consecutive interior");
            }
        }
    }
}

double measureOf(const MAngle& angle)
{
    return angle.getMeasure();
}

TEST(MAngleRelationshipsGenerator, Population)
{
    MAngleRelationshipsGenerator set;
    std::vector<AngleRelationshipsGeneratorOptions> sets;
    // Three complexities, two question types and simple diagrams on or off make twelve option
    // sets, with range indexes 0, 4 and 8 as complexity rises. The damaged set added after the
    // loop makes thirteen, so 650 questions are checked.
    for (int complexity = 0; complexity <= 2; ++complexity)
        for (int type = 0; type <= 1; ++type)
            for (int simple = 0; simple <= 1; ++simple) {
                AngleRelationshipsGeneratorOptions o;
                o.questionType = type;
                o.complexity = complexity;
                o.simpleDiagrams = simple;
                o.numberRange = complexity * 4;
                sets.push_back(o);
            }
    sets.push_back(AngleRelationshipsGeneratorOptions{3, 77, 9, -1, 0, 0, 0, 0, 0, 0, 0, 0, 5});
    for (const AngleRelationshipsGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // The options are read back after the transfer, so the checks below follow what the set
        // holds by then and not the raw values of the damaged entry.
        const AngleRelationshipsGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 50; ++seed) {
            vnSrand(seed * 17 + unsigned(o.complexity));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " complexity " << o.complexity << " simple "
                                            << o.simpleDiagrams << " range " << o.numberRange);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const int rel = set.m_relationship;
            const double a = measureOf(set.m_angleA);
            const double b = measureOf(set.m_angleB);
            // The relation code says how the two measures are bound: 1000 equal, 2000 adding up to
            // 90, 3000 adding up to 180. Any other code must belong to adjacent angles, which are
            // free of each other; there the two and the reflex angle close the full turn, as 30 +
            // 90 + 240 = 360. The measures come from drawn geometry, hence the tolerance.
            switch (set.m_relationCode) {
            case 1000:
                EXPECT_NEAR(a, b, 1e-6);
                break;
            case 2000:
                EXPECT_NEAR(a + b, 90, 1e-6);
                break;
            case 3000:
                EXPECT_NEAR(a + b, 180, 1e-6);
                break;
            default:
                EXPECT_EQ(rel, 4);
                EXPECT_NEAR(a + b + measureOf(set.m_thirdAngle), 360, 1e-6);
                break;
            }
            // The acute pair, or in multiple choice finding b either pair alike.
            if (rel == 3) {
                const bool eitherPair = o.complexity == 1 && o.questionType == 1;
                EXPECT_GE(a, 30 - 1e-6);
                EXPECT_LE(a, (eitherPair ? 150 : 90) + 1e-6);
            }
            // The ID's entries are checked by position: the relationship in 1, an ordered pair in
            // 2 and 3, and in 4 the measure shown or the value of x, depending on complexity.
            // Other tests here read the given measure from entry 4.
            const int* id = q->getID();
            EXPECT_EQ(id[0], 446);
            EXPECT_EQ(id[1], rel);
            EXPECT_LE(id[2], id[3]);
            EXPECT_EQ(id[5], 0);
            EXPECT_EQ(id[6], 0);
            EXPECT_TRUE(q->m_directions.IsEmpty());
            EXPECT_FALSE(q->containsIllegalExpression());

            const MMathList question = q->getQuestion();
            MShape* diagram = listShape(question);
            ASSERT_NE(diagram, nullptr);
            EXPECT_FALSE(diagram->labelsPoorlyPlaced(0, 0));
            EXPECT_NE(diagram->getElement("Angle A Label", 0), nullptr);
            EXPECT_NE(diagram->getElement("Angle B Label", 0), nullptr);

            MMathList answer;
            q->getAnswer(answer);
            const QString answerText = listText(answer);
            if (o.complexity == 1) {
                EXPECT_EQ(id[4], int(a + 0.5));
                EXPECT_EQ(answerText, QString::number(set.m_answerMeasure) + QChar(0x00B0));
                EXPECT_EQ(set.m_answerMeasure, set.m_relationCode == 0 ? int(b + 0.5) : int(b + 0.5));
                if (rel == 4) {
                    // Adjacent angles have no fixed sum, so the figure must give the reflex angle
                    // or b could not be found. With a = 30 and b = 90 the label reads 240, worked
                    // out from the rounded measures so that the three printed numbers add up to
                    // 360 exactly.
                    auto* reflex = dynamic_cast<MLabel*>(diagram->getElement("Reflex Angle Label", 0));
                    ASSERT_NE(reflex, nullptr);
                    EXPECT_EQ(listText(reflex->m_content),
                              QString::number(360 - int(a + 0.5) - int(b + 0.5)) + QChar(0x00B0));
                }
            } else if (o.complexity == 2) {
                EXPECT_EQ(id[4], set.m_xValue);
                // At x = 0 each label would shrink to its constant term and the coefficient of x
                // would not matter.
                EXPECT_NE(set.m_xValue, 0);
                EXPECT_EQ(answerText, QString::number(set.m_xValue));
                // Every label at x is its angle's measure.
                const struct
                {
                    const MExpression& label;
                    double measure;
                } labels[] = {{set.m_labelA, a}, {set.m_labelB, b}, {set.m_labelReflex, 360 - a - b}};
                // The reflex label counts only for adjacent angles, so the third entry is left out
                // for the other relationships. Measures are rounded to whole degrees before
                // comparing, because the labels are built to give whole numbers while the drawn
                // angle may be off by a tiny fraction.
                for (int i = 0; i < (rel == 4 ? 3 : 2); ++i) {
                    double value = 0;
                    ASSERT_TRUE(labels[i].label.asDecimal(value, 'x', set.m_xValue)) << i;
                    EXPECT_NEAR(value, std::floor(labels[i].measure + 0.5), 1e-9) << i;
                }
            }

            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            for (size_t i = 0; i < choices.size(); ++i) {
                // Comparing the two conditions checks both directions at once: the choice at the
                // answer's index must read as the answer, and no other choice may.
                EXPECT_EQ(int(i) == q->getAnswerIndex(), listText(choices[i]) == answerText);
                // A linear pair is adjacent by definition and complementary angles can share a
                // side too, so "adjacent" among the choices could be a second right answer.
                if (o.complexity == 0 && (rel == 1 || rel == 2))
                    EXPECT_NE(listText(choices[i]), "adjacent");
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_NE(listText(choices[i]), listText(choices[j])) << i << " " << j;
            }
        }
    }
}

TEST(MAngleRelationshipsGenerator, SupplementaryTriangleDropsItsCornerArrows)
{
    // The closed triangle drops two arrowheads by name; they must be there to drop.
    MAngleRelationshipsGenerator set;
    // The drawing method is called directly and not through generate, so the diagram size it works
    // with has to be set by hand.
    set.m_diagramSize = 1000;
    int triangles = 0;
    for (unsigned seed = 1; seed <= 300 && triangles < 3; ++seed) {
        vnSrand(seed);
        // The diagram is emptied before each drawing; otherwise lines and arrows of the last
        // figure would still be found by name and the checks would judge a mix of two figures.
        set.m_diagram->removeAll();
        set.drawSupplementaryAngleDiagram();
        // A figure counts as the closed triangle when it has the extra line but no arrow at that
        // line's second point. Other figures are passed over until three triangles are found or
        // the 300 seeds run out.
        if (!set.m_diagram->getElement("Extra Line", 0) ||
            set.m_diagram->getElement("Extra Line Group Point 2 Arrow", 0))
            continue;
        ++triangles;
        EXPECT_EQ(set.m_diagram->getElement("Diagonal Line Group Point 2 Arrow", 0), nullptr);
        EXPECT_EQ(set.m_diagram->getElement("Horizontal Line Group Point 1 Arrow", 0), nullptr);
        EXPECT_NE(set.m_diagram->getElement("Horizontal Line Group Point 2 Arrow", 0), nullptr);
    }
    // Without this count the test would pass even if no seed gave a triangle and nothing had been
    // checked.
    EXPECT_EQ(triangles, 3);
    // Lines built by hand show what the arrows are called: the line's name, then "Group Point 1
    // Arrow" or "Group Point 2 Arrow". This gives the null checks above their meaning, since a
    // misspelt name would also find nothing.
    MShape lines;
    auto* horizontal = lines.addElement(MLineSegment(MPoint(1000, 0), MPoint(-1000, 0), "Horizontal Line"));
    horizontal->addOutwardArrowAtP1(1.0, 0);
    auto* diagonal = lines.addElement(MLineSegment(MPoint(0, 0), MPoint(0, 1000), "Diagonal Line"));
    diagonal->addOutwardArrowAtP2(1.0, 0);
    EXPECT_NE(lines.getElement("Diagonal Line Group Point 2 Arrow", 0), nullptr);
    EXPECT_NE(lines.getElement("Horizontal Line Group Point 1 Arrow", 0), nullptr);
}

TEST(MAngleRelationshipsGenerator, AdjacentMeasureShowsTheReflexAngle)
{
    MAngleRelationshipsGenerator set;
    // The finishing step is called on its own, so the state that an earlier step would have left
    // is written by hand: a measure question, adjacent angles, and relation code 0 for a pair
    // without a fixed sum.
    set.m_problemOptions.complexity = 1;
    set.m_relationship = 4;
    set.m_relationCode = 0;
    const MPoint o(0, 0);
    // Gives the point 1000 units from the vertex in the given direction, so that angles can be
    // built from whole degrees.
    const auto ray = [](double degrees) {
        const MVector v = MVector(degrees) * 1000;
        return MPoint(v.x, v.y);
    };
    bool seenBothWays[2] = {false, false};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        vnSrand(seed);
        set.m_diagram->removeAll();
        // Angles of 30 and 90 degrees share the ray at 30. The third is built from the two outer
        // rays with a last argument of 1 and is the reflex one, 360 - 120 = 240. All three are set
        // again for each seed, because the finishing step may swap the first two.
        set.m_angleA = MAngle(ray(0), o, ray(30), 0);
        set.m_angleB = MAngle(ray(30), o, ray(120), 0);
        set.m_thirdAngle = MAngle(ray(0), o, ray(120), 1);
        MMathObject answer;
        int shown = 0;
        set.finishFindMeasureQuestion(answer, shown);
        const auto text = [&](const char* name) {
            auto* label = dynamic_cast<MLabel*>(set.m_diagram->getElement(name, 0));
            return label ? listText(label->m_content) : QString("missing");
        };
        // The finishing step reports the measure it shows: 30 as set up, or 90 when the two angles
        // have changed places. The answer must then be the other one, while 240 stays the same,
        // since the sum does not depend on the order.
        const bool swapped = shown == 90;
        seenBothWays[swapped] = true;
        EXPECT_EQ(text("Angle A Label"), QString::number(swapped ? 90 : 30) + QChar(0x00B0));
        EXPECT_EQ(text("Reflex Angle Label"), QString("240") + QChar(0x00B0));
        EXPECT_EQ(text("Angle B Label"), "b");
        EXPECT_EQ(QString(answer.print()), QString::number(swapped ? 30 : 90) + QChar(0x00B0));
        EXPECT_NE(set.m_diagram->getElement("Reflex Angle Arc", 0), nullptr);
    }
    // Forty seeds have to give both orders; if one never came up, its half of the checks above
    // would have passed without being run.
    EXPECT_TRUE(seenBothWays[0] && seenBothWays[1]);
}

// With equal angles the one measure written is the answer; the angle beside a, written too, is what a wrong
// choice repeats, so that taking the choice that repeats a number of the figure finds nothing. Elsewhere
// the answer is never the one measure written where choices are shown.
// Equal angles found among choices: besides a, the figure shows three more measures (the fan's other angles
// of a's half-turn, or the supplement beside a and the second transversal's two), each one a choice, so the
// key is one of four choices repeating the figure's numbers, never one of two. Other questions show none.
TEST(MAngleRelationshipsGenerator, EqualAnglesShowThreeMoreMeasuresAndOfferThem)
{
    const struct
    {
        const char* name;
        int relationship;
        int questionType;
        bool beside;
    } rows[] = {{"vertical", 3, 1, true},
                {"alternate interior", 5, 1, true},
                {"corresponding", 6, 1, true},
                {"alternate exterior", 7, 1, true},
                {"vertical, free response", 3, 0, false},
                {"corresponding, free response", 6, 0, false},
                {"linear pair", 2, 1, false},
                {"complementary", 1, 1, false},
                {"adjacent", 4, 1, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MAngleRelationshipsGenerator set;
        setOnly(set, row.relationship, 1, row.questionType);
        int offered = 0;
        for (unsigned seed = 1; seed <= 120; ++seed) {
            vnSrand(keyTrickSeedBase() + seed * 31);
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const MMathList question = q->getQuestion();
            MShape* diagram = listShape(question);
            ASSERT_NE(diagram, nullptr);
            EXPECT_FALSE(diagram->labelsPoorlyPlaced(0, 0));
            const int a = q->getID()[4];
            // Collects the measures written in the figure: a from the ID, then up to three more
            // from labels found by name. A label that is missing is skipped, so the list's size
            // tells which kind of figure was drawn.
            std::vector<QString> figure{QString::number(a) + QChar(0x00B0)};
            for (int k = 1; k <= 3; ++k) {
                auto* label =
                    dynamic_cast<MLabel*>(diagram->getElement(QStringLiteral("Beside Label %1").arg(k), 0));
                if (label)
                    figure.push_back(listText(label->m_content));
            }
            // These rows must show a alone. The comparison with the answer is made for multiple
            // choice only, because equal angles in free response do have a as their answer.
            if (!row.beside) {
                EXPECT_EQ(figure.size(), 1u);
                if (row.questionType == 1)
                    EXPECT_NE(set.m_answerMeasure, a);
                continue;
            }
            ASSERT_EQ(figure.size(), 4u);
            EXPECT_EQ(set.m_answerMeasure, a);
            std::vector<QString> choices;
            for (const MMathList& choice : shownChoices(*q, 4))
                choices.push_back(listText(choice));
            // Four different measures that each occur once among four choices mean that choices
            // and figure hold the same numbers. With a = 70 on a transversal they could be 70,
            // 110, 50 and 130. Chopping one character takes off the degree sign before the number
            // is read.
            for (const QString& measure : figure) {
                const int degrees = measure.chopped(1).toInt();
                EXPECT_GT(degrees, 0);
                EXPECT_LT(degrees, 180);
                EXPECT_EQ(std::count(choices.begin(), choices.end(), measure), 1) << measure.toStdString();
                EXPECT_EQ(std::count(figure.begin(), figure.end(), measure), 1) << measure.toStdString();
            }
            // The transversal's supplement beside a.
            if (row.relationship != 3)
                EXPECT_EQ(figure[1], QString::number(180 - a) + QChar(0x00B0));
            ++offered;
        }
        // Confirms that every seed got as far as the full checks in the rows that should show the
        // extra measures, and none in the others.
        EXPECT_EQ(offered, row.beside ? 120 : 0);
    }
}

// Equal angles found among choices: a pair of choices summing to 180 holds the key no more often than two
// wrong choices: the fan's angles make no such pair, and a transversal's supplement beside a comes with the
// second transversal's pair, the key either of its pair alike.
TEST(MAngleRelationshipsGenerator, EqualAnglesMakeNoSupplementPairOfTheKeyAlone)
{
    const struct
    {
        const char* name;
        int relationship;
        bool pairs;
    } rows[] = {{"vertical", 3, false},
                {"alternate interior", 5, true},
                {"corresponding", 6, true},
                {"alternate exterior", 7, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MAngleRelationshipsGenerator set;
        setOnly(set, row.relationship, 1, 1);
        constexpr int questions = 160;
        int keyUpper = 0, keyLower = 0;
        for (unsigned seed = 1; seed <= unsigned(questions); ++seed) {
            vnSrand(keyTrickSeedBase() * 7919u + seed * 53);
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const auto choices = shownChoices(*q, 4);
            ASSERT_EQ(choices.size(), 4u);
            std::vector<int> measures;
            for (const MMathList& choice : choices)
                measures.push_back(listText(choice).chopped(1).toInt());
            const int key = q->getAnswerIndex();
            int keyPairs = 0, wrongPairs = 0;
            // Goes through the six pairs of four choices. With choices 70, 110, 50 and 130 and a
            // key of 70, 70 + 110 is the key's pair and 50 + 130 the wrong one, one of each as the
            // transversal rows need; the key is the smaller of its pair, so keyLower goes up.
            for (int i = 0; i < 4; ++i) {
                for (int j = i + 1; j < 4; ++j) {
                    if (measures[size_t(i)] + measures[size_t(j)] != 180)
                        continue;
                    if (i == key || j == key) {
                        ++keyPairs;
                        const int other = measures[size_t(i == key ? j : i)];
                        (measures[size_t(key)] > other ? keyUpper : keyLower) += 1;
                    } else {
                        ++wrongPairs;
                    }
                }
            }
            EXPECT_EQ(keyPairs, row.pairs ? 1 : 0);
            EXPECT_EQ(wrongPairs, row.pairs ? 1 : 0);
        }
        // Either end alike: four standard deviations of a fair count.
        EXPECT_LE(std::abs(keyUpper - keyLower), row.pairs ? 4 * int(std::sqrt(questions)) : 0);
    }
}

// No shown value of x makes an angle's label 0° or less.
TEST(MAngleRelationshipsGenerator, NoWrongValueOfXMakesALabelledAngleNegative)
{
    for (const int range : {0, 2, 9}) {
        MAngleRelationshipsGenerator set;
        AngleRelationshipsGeneratorOptions o;
        o.complexity = 2;
        o.questionType = 1;
        o.numberRange = range;
        set.m_options = o;
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 120; ++seed) {
            vnSrand(seed * 13 + unsigned(range));
            SCOPED_TRACE(testing::Message() << "range " << range << " seed " << seed);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            // Every choice is put into the labels, not just the answer, because a student testing
            // choices would do the same. A label of 3x + 5, for example, would rule out x = -2,
            // which gives -1.
            for (const MMathList& choice : shownChoices(*q, q->getNumChoices())) {
                bool whole = false;
                const int x = listText(choice).toInt(&whole);
                ASSERT_TRUE(whole) << listText(choice).toStdString();
                // All three labels are evaluated whatever the relationship, so the reflex label
                // must give a positive number for the other figures too.
                for (const MExpression* label : {&set.m_labelA, &set.m_labelB, &set.m_labelReflex}) {
                    double value = 0;
                    ASSERT_TRUE(label->asDecimal(value, 'x', x));
                    EXPECT_GT(value, 0) << "x = " << x;
                }
            }
        }
    }
}

// Vertical angles are drawn from 30° to 90°, so every answer's angle lies in the upper two thirds of the
// acute ones: wrong values of x that take the angle below 30° left the answer high among them (the largest
// of four in more than a third of the questions, the smallest in a seventh).
TEST(MAngleRelationshipsGenerator, VerticalAnglesHoldTheValueOfXAtAnyPlace)
{
    MVerticalAnglesGenerator set;
    // Only the question type changes; the preset keeps vertical angles alone and complexity 2, so
    // the choices ranked are values of x.
    set.m_options.questionType = 1;
    set.transferOptionsToDialog();
    const AnswerPlaces places = answerPlacesAmongChoices(set, 3000, catalogueSeed(83));
    expectAnswerAtAnyPlace(places, 0.33, 2900);
    // Four ranks taken evenly would get a quarter each. The floor of 0.18 leaves room for chance
    // but catches a rank the answer avoids: of 3000 questions each rank needs at least 540.
    for (size_t r = 0; r < 4; ++r)
        EXPECT_GE(places.ranks[r], 0.18 * places.questions)
            << "the answer is the choice of rank " << r << " (0 the smallest) in only " << places.ranks[r]
            << " of " << places.questions << " questions";
}

// Values of x take each rank among the shown ones as a blind pick: the marked angles are drawn evenly over
// the measures each figure takes, so x comes alike at every value keeping both labels there, and windows
// round it drawn as for keys of many sizes left a vertical angle's x the largest of four in nearly a third of
// the questions and a complementary one's the smallest in a fifth.
TEST(MAngleRelationshipsGenerator, ValuesOfXStandAtEveryRank)
{
    const struct
    {
        const char* name;
        AngleRelationshipsGeneratorOptions options;
    } rows[] = {{"vertical", relationshipsOnly({3}, 2)}, {"complementary", relationshipsOnly({1}, 2)}};
    // relationshipsOnly has already set multiple choice, without which there would be no choices
    // to rank.
    expectKeyRanksAsBlindPicksForRows<MAngleRelationshipsGenerator>(rows, 3000, 2950, 41,
                                                                    rankLeanChanceAt4p5);
}

// Adjacent angles and linear pairs draw b evenly in value: wrong measures drawn as keys of many sizes come
// crowded below it, and the answer was the smallest of four in a sixth of the questions.
TEST(MAngleRelationshipsGenerator, MeasureOfBStandsAtEveryRank)
{
    MAdjacentAnglesGenerator adjacent;
    MLinearPairAnglesGenerator linearPair;
    // The rows hold references to the two presets, so options changed through a constant row reach
    // the sets themselves. Both presets come with complexity 1, so the choices are measures and
    // not names.
    const struct
    {
        const char* name;
        MAngleRelationshipsGenerator& set;
    } rows[] = {{"adjacent", adjacent}, {"linear pair", linearPair}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.set.m_options.questionType = 1;
        row.set.transferOptionsToDialog();
        expectKeyRanksAtChance(answerPlacesAmongChoices(row.set, 1500, catalogueSeed(97)), 4, 1450,
                               rankLeanChanceAt4p5);
    }
}

// Where measures are the choices, a figure whose labels fail is drawn again at the same measures: drawn
// afresh, small angles' labels failed more often, so the measures that came were larger than the wrong
// choices take keys to be, and an alternate exterior angle among the four measures shown was the smallest
// in a sixth of the questions, an alternate interior one in three tenths.
TEST(MAngleRelationshipsGenerator, MeasuresDrawnAgainForTheirLabelsStandAtEveryRank)
{
    const struct
    {
        const char* name;
        AngleRelationshipsGeneratorOptions options;
    } rows[] = {{"alternate exterior", relationshipsOnly({7}, 1)},
                {"alternate interior", relationshipsOnly({5}, 1)},
                {"linear pair, vertical, adjacent or alternate exterior", relationshipsOnly({2, 3, 4, 7}, 1)}};
    // The last row mixes four relationships in one set, so the ranks must also come out even when
    // the kind of figure changes from question to question.
    expectKeyRanksAsBlindPicksForRows<MAngleRelationshipsGenerator>(rows, 1200, 1190, 31, rankLeanChanceAt4p5);
}

TEST(MAngleRelationshipsOptions, RulesAndPresets)
{
    MAngleRelationshipsGenerator set;
    MAngleRelationshipsOptions& dialog = *set.getDialog();
    AngleRelationshipsGeneratorOptions start;
    start.questionType = 1;
    start.consecutiveInteriorTerm = 2;
    // The options are transferred before the dialog opens, so its widgets start from them: the
    // term 2 has to show as the third entry of the combo box.
    set.m_options = start;
    set.transferOptionsToDialog();
    dialog.m_quantity = 7;
    dialog.openHeadless();
    auto* combo = dialog.findChild<QComboBox*>("consecIntChoices");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), "Co-interior");
    EXPECT_TRUE(combo->isEnabled());

    const char* boxes[] = {"IDC_COMPLEMENTARY", "IDC_SUPPLEMENTARY",  "IDC_VERTICAL",
                           "IDC_ADJACENT",      "IDC_ALTINTERIOR",    "IDC_CORRESPONDING",
                           "IDC_ALTEXTERIOR",   "consecutiveInterior"};
    // Clicking toggles a box, so only ticked ones are clicked. Complementary goes first, while
    // others are still on; unticking the last box would leave no relationship, and the dialog must
    // then tick complementary again.
    for (const char* name : boxes) {
        auto* box = dialog.findChild<QCheckBox*>(name);
        ASSERT_NE(box, nullptr) << name;
        if (box->isChecked())
            box->click();
    }
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("IDC_COMPLEMENTARY")->isChecked());
    EXPECT_EQ(dialog.m_options.useComplementary, 1);
    EXPECT_FALSE(combo->isEnabled());
    // The combo box follows this one tick box: off disables it, on enables it again. Its choice
    // must outlast being disabled, so the index is still 2.
    dialog.findChild<QCheckBox*>("consecutiveInterior")->click();
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_EQ(combo->currentIndex(), 2);

    auto* slider = dialog.findChild<QSlider*>("numRange");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->maximum(), 9);
    const auto* rangeLabel = dialog.findChild<QLabel*>("rangeLabel");
    ASSERT_NE(rangeLabel, nullptr);
    const struct
    {
        int index;
        const char* text;
    } ranges[] = {{0, "\u00B12"}, {2, "\u00B16"}, {9, "\u00B1100"}};
    for (const auto& row : ranges) {
        slider->setValue(row.index);
        dialog.optionsChanged();
        EXPECT_EQ(rangeLabel->text(), QString::fromUtf8(row.text));
    }

    // The slider still stands at 9 from the loop above, so a range of 2 afterwards shows that the
    // hard preset sets it. The easy preset must leave the range alone, which is why the slider is
    // moved to 5, a value no preset gives, before it is clicked.
    dialog.onHardClicked();
    EXPECT_EQ(dialog.m_options.numberRange, 2);
    EXPECT_EQ(dialog.m_options.complexity, 2);
    slider->setValue(5);
    dialog.onEasyClicked();
    const AngleRelationshipsGeneratorOptions easy = dialog.options();
    EXPECT_EQ(easy.complexity, 0);
    EXPECT_EQ(easy.simpleDiagrams, 1);
    EXPECT_EQ(easy.numberRange, 5);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(easy.flags()[k - 1], k <= 4 ? 1 : 0) << k;
    dialog.onMediumClicked();
    const AngleRelationshipsGeneratorOptions medium = dialog.options();
    EXPECT_EQ(medium.complexity, 1);
    EXPECT_EQ(medium.simpleDiagrams, 0);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(medium.flags()[k - 1], 1) << k;
    // Question type and quantity are no part of the presets: the values put in at the start must
    // have come through all three clicks.
    EXPECT_EQ(dialog.m_options.questionType, 1);
    EXPECT_EQ(dialog.m_quantity, 7);

    // These widgets must be reachable through vnNode by exactly these names, several of which the
    // lookups above use too. Renaming one in the dialog means changing it here and wherever else
    // it is looked up.
    for (const char* name : {"numQuestionsLabel",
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
                             "groupBox_Options",
                             "label_1",
                             "rangeLabel",
                             "numRange",
                             "groupBox_Relationships_to_use",
                             "IDC_COMPLEMENTARY",
                             "IDC_ALTINTERIOR",
                             "IDC_SUPPLEMENTARY",
                             "IDC_CORRESPONDING",
                             "IDC_VERTICAL",
                             "IDC_ALTEXTERIOR",
                             "IDC_ADJACENT",
                             "consecutiveInterior",
                             "consecIntChoices",
                             "IDC_SIMPLE",
                             "groupBox_Complexity",
                             "IDC_NAME",
                             "IDC_MEASURE",
                             "IDC_VALUE",
                             "directions"})
        EXPECT_NE(dialog.vnNode(name), nullptr) << name;
}

TEST(MAngleRelationshipsGenerator, SampleSheets)
{
    for (int complexity = 0; complexity <= 2; ++complexity) {
        MDocument& document = *g.document();
        // The document is not made by this test, so it is initialised before each sheet and again
        // at the end, to keep one sheet's sets and page settings out of the next and out of later
        // tests.
        document.init();
        document.setPageSizeId(QPageSize::Letter);
        auto* set = new MAngleRelationshipsGenerator;
        set->m_options.complexity = complexity;
        set->setType(8);
        set->m_answersShown = 1;
        vnSrand(77);
        for (int i = 0; i < 6; ++i) {
            std::unique_ptr<MQuestion> question(set->generate());
            // The question is released only once the set has accepted it, since the set holds it
            // from then on. One that is refused is still owned here and is freed at the end of the
            // pass, so a sheet may hold fewer than six.
            if (question && set->addQuestion(question.get()))
                question.release();
        }
        document.generators().AddTail(set);
        expectDrawnSheet(1, {set}, QStringLiteral("angle-relationships-%1").arg(complexity));
        document.init();
    }
}

TEST(MAngleRelationshipsGenerator, WorkerCopyOnAThreadGivesTheSameQuestions)
{
    MAngleRelationshipsGenerator set;
    set.m_options.complexity = 2;
    set.m_options.questionType = 1;
    set.transferOptionsToDialog();
    std::unique_ptr<MAngleRelationshipsGenerator> copy(
        static_cast<MAngleRelationshipsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    std::vector<std::vector<int>> here;
    std::vector<std::vector<int>> there;
    // Questions from two sets are different objects, so their seven ID entries are compared
    // instead. A null question becomes an empty list, which makes a failure on one side alone show
    // up as a difference.
    const auto ids = [](MQuestion* q) {
        return q ? std::vector<int>(q->getID(), q->getID() + 7) : std::vector<int>();
    };
    for (unsigned seed = 1; seed <= 8; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MQuestion> q(set.generate());
        here.push_back(ids(q.get()));
    }
    std::unique_ptr<QThread> worker(QThread::create([&] {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            // The source is seeded again on the worker itself, right before each question, so both
            // runs start each question from the same point even if the random state is kept per
            // thread.
            vnSrand(seed);
            std::unique_ptr<MQuestion> q(copy->generate());
            there.push_back(ids(q.get()));
        }
    }));
    worker->start();
    // The wait must come before the comparison: the worker writes to a vector captured by
    // reference, and reading it earlier would be a data race. It also ensures the thread has
    // finished before its QThread object is destroyed, which Qt requires.
    worker->wait();
    EXPECT_EQ(here, there);
}

} // namespace

// Where the answer's complement or supplement is the measure given, no choice repeats it and no two choices
// sum to that total (else the one choice in no such pair would be the answer); every measure is one the
// figure can draw (adjacent angles part the angle beside the reflex one). Adjacent angles show no pair of
// supplements either: its ends would lie beyond the window of the rest.
TEST(MAngleRelationshipsGenerator, MeasuresFormNoPairOfTheGivenSumAndFitTheFigure)
{
    const struct
    {
        const char* name;
        int relationship;
        int total;
        int lowest;
        int highest;
    } rows[] = {
        {"complementary", 1, 90, 22, 68}, {"linear pair", 2, 180, 22, 158}, {"adjacent", 4, 180, 22, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MAngleRelationshipsGenerator set;
        setOnly(set, row.relationship, 1, 1);
        for (unsigned seed = 1; seed <= 150; ++seed) {
            vnSrand(seed * 7 + 3);
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const int given = q->getID()[4];
            // For adjacent angles the given measure and the answer add up to the angle that the
            // two part between them. With 30 given and 90 the answer that is 120, so a choice may
            // reach 98 and still leave 22 for its neighbour.
            const int highest = row.highest > 0 ? row.highest : given + set.m_answerMeasure - 22;
            std::vector<int> measures;
            for (const MMathList& choice : shownChoices(*q, 5))
                measures.push_back(listText(choice).chopped(1).toInt());
            ASSERT_EQ(measures.size(), 5u);
            for (size_t i = 0; i < measures.size(); ++i) {
                EXPECT_NE(measures[i], given);
                EXPECT_GE(measures[i], row.lowest);
                EXPECT_LE(measures[i], highest);
                // With 30 given and 60 the answer in a complementary figure, 25 and 65 could not
                // both be offered, as they add up to 90; either one alone is allowed.
                for (size_t j = i + 1; j < measures.size() && row.total > 0; ++j)
                    EXPECT_NE(measures[i] + measures[j], row.total) << measures[i] << " " << measures[j];
            }
        }
    }
}
