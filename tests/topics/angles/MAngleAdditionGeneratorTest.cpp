/*
 * Tests the angle addition question set and its options dialog: stored bytes, generated questions,
 * diagram geometry, presets, sample pages, a copy run on a thread and tricks for guessing the key.
 * Where questions are generated, options are written first, the random source is seeded with
 * vnSrand, and generate then returns a question the caller owns. The set's own members, such as
 * m_partOneMeasure and m_target, describe the latest draw, so they are compared with the question
 * before generate runs again. Tests that draw questions or pages hold a MeasurementKitScope while
 * they do so.
 */
#include "topics/angles/MAngleAdditionGenerator.h"
#include "topics/angles/MAngleAdditionOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MMeasurementKit.h"
#include "document/MPreferences.h"
#include "problemkit/MAlgebraicParts.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <set>

namespace {

using AngleAdditionGeneratorOptions = MAngleAdditionGenerator::Options;

TEST(MAngleAdditionGenerator, ArchiveBytesVersionsAndRecord)
{
    MAngleAdditionGenerator set;
    // Twelve bytes are three little-endian numbers of four bytes: the version, which is 1, then
    // the two options, both 0 in a new set. Saved documents depend on this layout.
    EXPECT_EQ(trailingArchiveBytes(set, 12).toHex(), "010000000000000000000000");
    EXPECT_EQ(set.GetRuntimeClass()->GetBaseClassName(), "CObject");
    CRuntimeClass* record = globalObjectMapLookup("MAngleAdditionGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MAngleAdditionGenerator*>(made.get()), nullptr);

    // Damaged values are clamped on the way through.
    set.m_options = AngleAdditionGeneratorOptions{3, 9};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    // The storing archive has gone out of scope by now, so the bytes are complete before a second
    // set loads them.
    MAngleAdditionGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    // Storing the copy again shows what it really holds: question type 3 has come down to 1 and
    // complexity 9 to 2. Eight bytes leave the version out.
    EXPECT_EQ(trailingArchiveBytes(copy, 8).toHex(), "0100000002000000");
    // Loading has to reach the dialog too, or it would open with options other than the set's.
    EXPECT_EQ(copy.getDialog()->m_options.complexity, 2);

    // Twelve bytes from the end lies the low byte of the version, so writing 2 there makes the
    // archive one version newer than the set can read.
    bytes[bytes.size() - 12] = 2;
    MAngleAdditionGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // The stored complexity is not 0, so a 0 here shows that the refusal came before the option
    // was taken over.
    EXPECT_EQ(refused.m_options.complexity, 0);

    // Type 8 selects multiple choice, stored as 1, and type 9 free response, stored as 0. Another
    // number such as 3 must leave the option as it was.
    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(3);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(9);
    EXPECT_EQ(refused.m_options.questionType, 0);
}

TEST(MAngleAdditionGenerator, Population)
{
    MeasurementKitScope kit;
    MAngleAdditionGenerator set;
    // Pairs are question type, then complexity. The last one is out of range on both counts and
    // checks that a damaged set still generates proper questions.
    const AngleAdditionGeneratorOptions sets[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {7, -4}};
    std::set<int> answersOfOne;
    bool straight = false;
    int largestWrongMeasure = 0;
    for (const AngleAdditionGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back only after the transfer, so the checks below go by the options the set really
        // works with and not by the damaged pair.
        const AngleAdditionGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            // Complexity shifts the seed by less than 31, so no two complexities share a seed:
            // seed 1 gives 31, 32 and 33. The two question types of one complexity do share
            // theirs.
            vnSrand(seed * 31 + unsigned(o.complexity));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " complexity " << o.complexity << " type " << o.questionType);
            ASSERT_NE(q, nullptr);
            const long long m1 = set.m_partOneMeasure;
            const long long m2 = set.m_partTwoMeasure;
            // Remembers whether some draw made the whole a straight angle; one draw alone cannot
            // be expected to.
            straight = straight || m1 + m2 == 180;
            EXPECT_GE(m1 + m2, 45);
            EXPECT_LE(m1 + m2, 180);
            const CString letters = set.m_angleLetters + set.m_rayLetter;
            EXPECT_EQ(letters.Find('O'), -1);
            EXPECT_EQ(letters.Find('X'), -1);
            // The middle angle letter is the vertex. With angle letters ABC and ray letter D, part
            // one is D + BC = DBC and part two is AB + D = ABD.
            EXPECT_EQ(QString(set.m_partOneName), QString(set.m_rayLetter + set.m_angleLetters.Mid(1, 2)));
            EXPECT_EQ(QString(set.m_partTwoName), QString(set.m_angleLetters.Left(2) + set.m_rayLetter));

            const int* id = q->getID();
            EXPECT_EQ(id[0], 433);
            // The ID tells questions apart. At complexity 1 the value of x is asked and not one of
            // the angles, so the target slot holds 0 whatever m_target says.
            EXPECT_EQ(id[1], o.complexity == 1 ? 0 : set.m_target);
            EXPECT_EQ(id[2], m1);
            EXPECT_EQ(id[3], m2);
            EXPECT_EQ(id[4], o.complexity);
            EXPECT_EQ(id[5], o.complexity == 0 ? 0 : int(set.m_variableValue.getSignature()));
            // Complexity 0 has no variable, so its slot stays 0; otherwise the signature separates
            // questions with equal angles but different values of x.
            EXPECT_EQ(id[6], set.m_pick);
            EXPECT_TRUE(q->m_directions.IsEmpty());
            EXPECT_FALSE(q->containsIllegalExpression());

            // The measure list holds the three measures at their names.
            ASSERT_EQ(set.countMeasures(), 3);
            // The order matters: m_target indexes this array, with 0 for part one, 1 for part two
            // and 2 for the whole.
            const long long measures[3] = {m1, m2, m1 + m2};
            const CString names[3] = {set.m_partOneName, set.m_partTwoName, set.m_wholeName};
            for (int i = 0; i < 3; ++i) {
                const MMeasurementData data = set.getMeasure(i);
                EXPECT_EQ(QString(data.m_name), QString(names[i]));
                double value = 0;
                // Evaluated with no variable given, so the list has to hold plain numbers even at
                // the complexities that work with x.
                ASSERT_TRUE(data.m_value.asDecimal(value, 0, 0));
                EXPECT_EQ(value, double(measures[i]));
            }

            MMathList answer;
            q->getAnswer(answer);
            const QString answerText = listText(answer);
            if (o.complexity == 1) {
                long x = 0;
                // The value of x has to be a whole number, and it may be negative or 0. The range
                // from -12 to 12 leaves 25 possible answers.
                ASSERT_TRUE(set.m_variableValue.isInteger(x));
                EXPECT_GE(x, -12);
                EXPECT_LE(x, 12);
                answersOfOne.insert(int(x));
            } else {
                EXPECT_EQ(set.m_answerValue, measures[set.m_target]);
                // Only the start of the text is compared because a unit may follow the number.
                EXPECT_TRUE(answerText.startsWith(QString::number(set.m_answerValue)))
                    << answerText.toStdString();
            }
            if (o.complexity == 2) {
                // m_pick counts from 1 and m_target from 0. With the target at 0, part one, a pick
                // of 1 would mean the very angle that is asked.
                EXPECT_NE(set.m_pick - 1, set.m_target);
            }

            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            for (size_t i = 0; i < choices.size(); ++i) {
                // The bounds below are for wrong choices; the key was checked above.
                if (int(i) == q->getAnswerIndex())
                    continue;
                const QString text = listText(choices[i]);
                if (o.complexity == 1) {
                    // A degree sign would be wrong here, since the choices are values of x and not
                    // angles.
                    EXPECT_FALSE(text.contains(QChar(0x00B0))) << text.toStdString();
                    // At a wrong x shown every angle is still one the figure could have.
                    if (o.questionType != 1)
                        continue;
                    bool ok = false;
                    const double x = text.toDouble(&ok);
                    ASSERT_TRUE(ok) << text.toStdString();
                    // Puts the wrong x into the measures as the question shows them. A student
                    // could strike out a choice that gives an angle of 0 or less, or one above
                    // 180, without solving anything.
                    for (const MMeasurementData& shown : set.m_shown) {
                        double angle = 0;
                        ASSERT_TRUE(shown.m_value.asDecimal(angle, 'x', x));
                        EXPECT_GT(angle, 0) << text.toStdString();
                        EXPECT_LE(angle, 180) << text.toStdString();
                    }
                } else if (o.complexity == 0) {
                    // The text before the degree sign is the measure, so 75° is read as 75. The
                    // largest one over the whole run is judged after the loops.
                    largestWrongMeasure =
                        std::max(largestWrongMeasure, text.section(QChar(0x00B0), 0, 0).toInt());
                    EXPECT_LE(text.section(QChar(0x00B0), 0, 0).toInt(), 180) << text.toStdString();
                }
            }
            // Compares the texts and not the values, as the student sees them; five choices make
            // ten pairs.
            for (size_t i = 0; i < choices.size(); ++i)
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(listText(choices[i]) == listText(choices[j])) << i << " " << j;
            if (o.questionType == 1)
                EXPECT_EQ(q->getSpaceTrailing(), 400);
        }
    }
    // These last checks look at the run as a whole. They depend on the fixed seeds, so a change in
    // the order of random draws can move them although single questions are still right.
    EXPECT_TRUE(straight);
    // Wrong measures reach as high as the answers do, so a large answer is no giveaway.
    EXPECT_GT(largestWrongMeasure, 165);
    // At least 11 of the 25 possible values of x have to turn up, so that the answers do not crowd
    // on a few numbers.
    EXPECT_GT(answersOfOne.size(), 10u);
}

// The middle ray between the outer rays at m1 and m1 + m2 from the first, whatever the turn.
TEST(MAngleAdditionGenerator, DiagramRaysMeasureTheParts)
{
    // Letters and measures are set by hand and createDiagram is called directly, so no generated
    // question decides which angles are tried.
    MAngleAdditionGenerator set;
    set.m_angleLetters = "ABC";
    set.m_rayLetter = "D";
    for (unsigned seed = 1; seed <= 40; ++seed) {
        vnSrand(seed);
        // The whole stays at 160 while the parts trade size, from 22 and 138 at seed 1 to 100 and
        // 60 at seed 40. At seed 30 both are 80, and from seed 31 on the first is the larger.
        set.m_partOneMeasure = 20 + seed * 2;
        set.m_partTwoMeasure = 140 - seed * 2;
        set.createDiagram();
        ASSERT_NE(set.m_diagram, nullptr);
        // The checks rely on the order in which the diagram holds its rays: first outer ray,
        // middle ray, second outer ray.
        const auto rays = set.m_diagram->findElementsByType<MLineSegment>();
        ASSERT_EQ(rays.size(), 3);
        const auto direction = [](const MLineSegment* ray) {
            const MPoint a = ray->getPoint1();
            const MPoint b = ray->getPoint2();
            return std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI;
        };
        const auto between = [&](int i, int j) {
            // Two directions differ by less than 360 either way, so adding 720 keeps the argument
            // of fmod positive. From 170 to -150 the difference is -320, which becomes 400 and
            // then 40.
            double d = std::fmod(direction(rays[j]) - direction(rays[i]) + 720.0, 360.0);
            return d;
        };
        EXPECT_NEAR(between(0, 1), double(set.m_partOneMeasure), 1e-6);
        EXPECT_NEAR(between(1, 2), double(set.m_partTwoMeasure), 1e-6);

        // D stands on the side of the larger part: towards the first ray when m1 > m2.
        const MLabel* d = nullptr;
        for (const MLabel* label : set.m_diagram->findElementsByType<MLabel>())
            if (listText(label->m_content) == "D")
                d = label;
        ASSERT_NE(d, nullptr);
        const MPoint a = rays[1]->getPoint1();
        const MPoint b = rays[1]->getPoint2();
        const MPoint p = d->m_flowCenter;
        // Cross product of the middle ray with the vector from its start to the label. It is
        // positive on the counter-clockwise side, where part two lies, and negative on the side of
        // part one. Equal parts, as at seed 30, fall under the else below and expect the label on
        // the side of part two.
        const double side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (set.m_partOneMeasure > set.m_partTwoMeasure)
            EXPECT_LT(side, 0) << set.m_partOneMeasure;
        else
            EXPECT_GT(side, 0) << set.m_partOneMeasure;
    }
}

TEST(MAngleAdditionOptions, PresetsSetOnlyTheComplexity)
{
    MAngleAdditionOptions dialog;
    // Type 1 and quantity 7 are set beforehand so that a preset which overwrites them is noticed.
    dialog.setOptions({1, 0});
    dialog.m_quantity = 7;
    dialog.openHeadless();
    // Hard comes first because the dialog starts at complexity 0. In this order, 0 to 2 to 1 to 0,
    // each click has to change something.
    const struct
    {
        const char* name;
        void (MAngleAdditionOptions::*click)();
        int complexity;
    } rows[] = {
        {"hard", &MAngleAdditionOptions::onHardClicked, 2},
        {"medium", &MAngleAdditionOptions::onMediumClicked, 1},
        {"easy", &MAngleAdditionOptions::onEasyClicked, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.complexity, row.complexity);
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_quantity, 7);
    }
    // Clicks the real button, so its connection is tested as well; the easy preset has just left
    // the complexity at 0.
    dialog.findChild<QRadioButton*>("IDC_RADIO3")->click();
    EXPECT_EQ(dialog.m_options.complexity, 2);
    // These 17 names match the count that the AngleForms test expects of this form, so a widget
    // added or removed has to be changed in both places.
    for (const char* name : {"numQuestionsLabel", "quantity", "ok", "addContinue", "cancel", "presetsGroup",
                             "easy", "medium", "hard", "typeGroup", "freeResponse", "multipleChoice",
                             "groupBox_Complexity", "IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3", "directions"})
        EXPECT_NE(dialog.vnNode(name), nullptr) << name;
}

TEST(MAngleAdditionGenerator, SampleSheets)
{
    MeasurementKitScope kit;
    for (int complexity = 0; complexity <= 2; ++complexity) {
        MDocument& document = *g.document();
        document.init();
        document.setPageSizeId(QPageSize::Letter);
        // The set is created with new because it is added to the document's list of generators
        // below.
        auto* set = new MAngleAdditionGenerator;
        set->m_options = AngleAdditionGeneratorOptions{1, complexity};
        set->setType(8);
        // Answers are shown, so the page is drawn as the key.
        set->m_answersShown = 1;
        vnSrand(91);
        for (int i = 0; i < 6; ++i) {
            std::unique_ptr<MQuestion> question(set->generate());
            // The set takes over a question only when addQuestion returns true. The pointer is
            // released just then; a refused question is freed here, and a draw without a question
            // leaves a gap.
            if (question && set->addQuestion(question.get()))
                question.release();
        }
        document.generators().AddTail(set);
        expectDrawnSheet(1, {set}, QStringLiteral("angle-addition-%1").arg(complexity));
        document.init();
    }
}

TEST(MAngleAdditionGenerator, WorkerCopyOnAThreadGivesTheSameQuestions)
{
    MeasurementKitScope kit;
    MAngleAdditionGenerator set;
    set.m_options = AngleAdditionGeneratorOptions{1, 2};
    set.transferOptionsToDialog();
    // The copy is made on the main thread before the worker starts, so each thread then generates
    // from a set of its own.
    std::unique_ptr<MAngleAdditionGenerator> copy(static_cast<MAngleAdditionGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    std::vector<std::vector<int>> here;
    std::vector<std::vector<int>> there;
    const auto ids = [](MQuestion* q) {
        // A draw without a question becomes an empty list, so the copy has to come up empty at the
        // same seeds too. Seven numbers cover the ID slots this set fills.
        return q ? std::vector<int>(q->getID(), q->getID() + 7) : std::vector<int>();
    };
    for (unsigned seed = 1; seed <= 8; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MQuestion> q(set.generate());
        here.push_back(ids(q.get()));
    }
    std::unique_ptr<QThread> worker(QThread::create([&] {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            // Seeds again on the thread that draws, before each question, so that a result depends
            // on its seed alone.
            vnSrand(seed);
            std::unique_ptr<MQuestion> q(copy->generate());
            there.push_back(ids(q.get()));
        }
    }));
    worker->start();
    // The lambda writes to a local list by reference, so the thread must have ended before the
    // lists are compared and go out of scope.
    worker->wait();
    EXPECT_EQ(here, there);
}

} // namespace

// An angle asked as a number, or after solving for x, or the value of x: a student who picks the one
// multiple of ten or of five, or a choice of any rank by value, finds the key no more often than a blind
// pick, and no value is shown only ever as a wrong one, to be struck at sight. (Drawn evenly, whole angles
// crowding below 180 left the key the largest; the value of x and a small angle offered beside it left it
// seldom the smallest and mostly the one round angle; answers of x crowding at 0, and never from 1 to 6,
// left a lone 0 mostly the key beside wrong values no answer takes.)
TEST(MAngleAdditionGenerator, AnAngleAskedIsNoLoneRoundAngleNorOfAnyRank)
{
    MeasurementKitScope kit;
    static const char* const names[] = {"the one of ten", "the one of five", "the smallest",
                                        "the second",     "the third",       "the largest"};
    for (const int complexity : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "complexity " << complexity);
        MAngleAdditionGenerator set;
        set.m_options = AngleAdditionGeneratorOptions{1, complexity};
        set.transferOptionsToDialog();
        std::set<long> answers;
        std::set<long> wrongs;
        // No guessing strategy but a listener: it sorts the rounded values shown into keys and
        // wrong ones, skips choices without a number, and returns -1, so it picks nothing.
        const KeyTrick noteValues = [&answers, &wrongs](const KeyTrickChoices& read, const MExpQuestion& q) {
            for (size_t i = 0; i < read.values.size(); ++i)
                if (read.values[i])
                    (int(i) == q.getAnswerIndex() ? answers : wrongs).insert(std::lround(*read.values[i]));
            return -1;
        };
        // The tallies come back in the order of this list, which has to match the names above. The
        // listener stands last and has no name, so the loop below stops before it.
        const std::vector<KeyTrickTally> tallies =
            playKeyTricks(set, 800, 51u + unsigned(complexity),
                          {theOneMultipleOfTrick(10), theOneMultipleOfTrick(5), rankKeyTrick(0),
                           rankKeyTrick(1), rankKeyTrick(2), rankKeyTrick(3), noteValues},
                          true);
        for (size_t t = 0; t < std::size(names); ++t)
            EXPECT_FALSE(keyTrickBeatsChance(tallies[t])) << names[t] << ": " << keyTrickReport(tallies[t]);
        // Values of x are few; the angles asked are many, each seldom the key in 800 questions.
        if (complexity != 1)
            continue;
        // A value of x that is offered but was not the key in any of the 800 questions could be
        // struck at sight, so each wrong value must also have been an answer.
        for (const long wrong : wrongs)
            EXPECT_EQ(answers.count(wrong), 1u)
                << "x = " << wrong << " shown only as a wrong value, seed base " << keyTrickSeedBase();
    }
}
