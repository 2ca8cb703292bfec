/*
 * Drives the angle-classification generator and its options dialog through archiving, question
 * generation, presets, sheet drawing and use on a worker thread. The population test seeds the
 * random source, generates a question, then compares its ID, choices and answer with the measure
 * left in the generator's m_measure. The helpers give expectations of their own: one turns a
 * measure into its class word, the other works the measure out again from the drawn rays. Seeding
 * comes before generation because the draw depends on it.
 */
#include "topics/angles/MClassifyAnglesGenerator.h"
#include "topics/angles/MClassifyAnglesOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MPreferences.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <memory>
#include <set>

namespace {

using ClassifyAnglesGeneratorOptions = MClassifyAnglesGenerator::Options;

// Tests upwards, so 89 gives acute, exactly 90 gives right and 91 to 179 give obtuse. Whatever
// remains reads as straight, which is meant for 180.
QString expectedClass(long m)
{
    return m < 90 ? "acute" : m == 90 ? "right" : m < 180 ? "obtuse" : "straight";
}

// The measure between the two rays of a drawing, 0 to 180.
double drawnMeasure(const MShape& shape)
{
    std::vector<MLineSegment*> rays;
    for (int i = 0; i < shape.count(); ++i) {
        if (auto* ray = dynamic_cast<MLineSegment*>(shape.getElement(i)))
            rays.push_back(ray);
    }
    // -1 lies outside 0 to 180, so a drawing without exactly two rays fails the caller's
    // comparison instead of being indexed past its end.
    if (rays.size() != 2)
        return -1;
    // Each direction runs from m_p1 to m_p2, so the result is the angle at the vertex only when
    // both rays start there.
    const auto direction = [](MLineSegment* ray) {
        const MSimpleLineSegment* s = ray->getBasicShape();
        return std::atan2(s->m_p2.y - s->m_p1.y, s->m_p2.x - s->m_p1.x) * 180 / M_PI;
    };
    // Directions lie between -180 and 180 and can differ by up to 360, so the long way round is
    // folded back: 170 and -170 differ by 340 and give 20. The slack leaves a straight angle alone
    // when rounding puts it a hair over 180.
    double d = std::fabs(direction(rays[1]) - direction(rays[0]));
    if (d > 180 + 1e-9)
        d = 360 - d;
    return d;
}

} // namespace

TEST(MClassifyAnglesGenerator, ArchiveBytesVersionsAndRecord)
{
    MClassifyAnglesGenerator set;
    // The 28 bytes are seven little-endian 32-bit values: version 1, question type 0, four class
    // flags of 1 and complexity 0. Adding or reordering a field changes this string.
    EXPECT_EQ(trailingArchiveBytes(set, 28).toHex(),
              "01000000000000000100000001000000010000000100000000000000");
    EXPECT_EQ(set.GetRuntimeClass()->GetBaseClassName(), "CObject");
    CRuntimeClass* record = globalObjectMapLookup("MClassifyAnglesGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MGenerator*>(made.get()), nullptr);

    // Several values are out of range. After the round trip type 3 reads 1, flags -1 and 2 read 0
    // and 1, and complexity 9 reads 2, as the 24 bytes below show; the dialog must hold the same
    // complexity.
    set.m_options = ClassifyAnglesGeneratorOptions{3, -1, 2, 0, 1, 9};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MClassifyAnglesGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    EXPECT_EQ(trailingArchiveBytes(copy, 24).toHex(), "010000000000000001000000000000000100000002000000");
    EXPECT_EQ(copy.getDialog()->m_options.complexity, 2);

    // Counting 28 back from the end lands on the low byte of the version, so version 1 becomes 2.
    // Loading must throw and leave the default complexity in place.
    bytes[bytes.size() - 28] = 2;
    MClassifyAnglesGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.complexity, 0);

    // Argument 8 switches the question type from its default 0 to 1, and a following 1 must not
    // switch it back.
    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(1);
    EXPECT_EQ(refused.m_options.questionType, 1);
}

TEST(MClassifyAnglesGenerator, Population)
{
    MClassifyAnglesGenerator set;
    // The last two rows are the odd cases: no class ticked, and numbers outside the normal range.
    const ClassifyAnglesGeneratorOptions sets[] = {
        {0, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 0}, {0, 1, 1, 1, 1, 1}, {1, 0, 0, 1, 1, 1},   {0, 1, 1, 1, 1, 2},
        {1, 1, 1, 1, 1, 2}, {1, 0, 0, 0, 1, 2}, {0, 0, 0, 0, 0, 2}, {1, 5, -3, 7, 0, 11},
    };
    for (const ClassifyAnglesGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer, so the expectations follow the values it leaves in the
        // generator and not the raw row.
        const ClassifyAnglesGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            vnSrand(seed * 101 + unsigned(o.complexity));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            // The measure is kept by the generator, not by the question, so it is read while it
            // still describes q.
            const long m = set.m_measure;
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " complexity " << o.complexity << " type " << o.questionType
                         << " m " << m << " name " << QString(set.m_angleName).toStdString());
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->getID()[0], 432);
            EXPECT_EQ(q->getID()[1], m);
            // kind indexes this array, so both must keep the order acute, obtuse, right, straight:
            // 90 gives 2 and 120 gives 1. With no flag set the angle has to be acute.
            const int flags[] = {o.useAcute, o.useObtuse, o.useRight, o.useStraight};
            const int kind = m < 90 ? 0 : m == 90 ? 2 : m < 180 ? 1 : 3;
            if (flags[0] + flags[1] + flags[2] + flags[3] > 0)
                EXPECT_TRUE(flags[kind]);
            else
                EXPECT_EQ(kind, 0);
            EXPECT_NE(set.m_angleName.Find('O'), 0);
            if (m == 180)
                EXPECT_EQ(set.m_angleName.GetLength(), 3);
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_EQ(q->getAnswerIndex() >= 0, true);
            if (o.questionType == 1)
                EXPECT_EQ(q->getSpaceTrailing(), 400);

            // Complexities 0 and 1 are answered with a class word; 2 turns the question round and
            // is answered with a drawing.
            if (o.complexity != 2) {
                EXPECT_EQ(q->getMaxNumChoices(), 4);
                const auto choices = shownChoices(*q, q->getMaxNumChoices());
                ASSERT_EQ(choices.size(), 4u);
                // A set drops order and repeats, so four choices that equal this set of four hold
                // each word exactly once.
                std::set<QString> words;
                for (const auto& c : choices)
                    words.insert(listText(c));
                EXPECT_EQ(words, (std::set<QString>{"acute", "obtuse", "right", "straight"}));
                MMathList answer;
                q->getAnswer(answer);
                EXPECT_EQ(listText(answer), expectedClass(m));
                EXPECT_LE(q->getNumChoices(), 4);
                if (o.complexity == 0) {
                    const MMathList shown = q->getQuestion();
                    MShape* drawing = listShape(shown);
                    ASSERT_NE(drawing, nullptr);
                    EXPECT_NEAR(drawnMeasure(*drawing), m, 1e-6);
                    EXPECT_TRUE(drawing->findElementsByType<MLabel>().isEmpty());
                }
                continue;
            }
            // Drawing: the question names the class with its article, the answer draws that class.
            const QString text = listText(q->getQuestion());
            const QString article = (m == 90 || m == 180) ? "a " : "an ";
            EXPECT_TRUE(text.startsWith(article + expectedClass(m) + " angle, ")) << text.toStdString();
            MMathList answer;
            q->getAnswer(answer);
            ASSERT_NE(listShape(answer), nullptr);
            EXPECT_NEAR(drawnMeasure(*listShape(answer)), m, 1e-6);
            EXPECT_FALSE(listShape(answer)->labelsPoorlyPlaced(0, 0));
            for (const auto& c : shownChoices(*q, 5))
                EXPECT_FALSE(listShape(c)->labelsPoorlyPlaced(0, 0));
            const auto choices = shownChoices(*q, 5);
            EXPECT_EQ(choices.size(), 5u);
            // Compares each pair once, ten pairs for five choices, since two equal drawings could
            // not be told apart as answers.
            for (size_t i = 0; i < choices.size(); ++i) {
                ASSERT_NE(listShape(choices[i]), nullptr);
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
            }
            // For type 0 the space grows with the height of the answer's drawing, while type 1 has
            // the flat 400 checked above.
            if (o.questionType == 0) {
                MMathList drawn = answer;
                EXPECT_EQ(q->getSpaceTrailing(), drawn.getSize(nullptr).height() + 200);
            }
        }
    }
}

TEST(MClassifyAnglesOptions, AtLeastTwoClassesAndPresets)
{
    MClassifyAnglesOptions dialog;
    dialog.setOptions({1, 0, 0, 1, 1, 0});
    dialog.m_quantity = 7;
    dialog.openHeadless();
    auto* acute = dialog.findChild<QCheckBox*>("IDC_CHECK1");
    auto* obtuse = dialog.findChild<QCheckBox*>("IDC_CHECK2");
    auto* straight = dialog.findChild<QCheckBox*>("IDC_CHECK4");
    ASSERT_TRUE(acute && obtuse && straight);
    // Unticking straight leaves right alone, one short of the two classes required, so the dialog
    // ticks acute, and not obtuse, to make up the pair.
    straight->click();
    EXPECT_EQ(dialog.m_options.useStraight, 0);
    EXPECT_EQ(dialog.m_options.useAcute, 1);
    EXPECT_TRUE(acute->isChecked());
    EXPECT_FALSE(obtuse->isChecked());
    // Only acute and obtuse: unchecking obtuse checks it again.
    dialog.findChild<QCheckBox*>("IDC_CHECK3")->click();
    EXPECT_EQ(dialog.m_options.useRight, 0);
    EXPECT_TRUE(obtuse->isChecked());
    obtuse->click();
    EXPECT_TRUE(obtuse->isChecked());
    EXPECT_EQ(dialog.m_options.useObtuse, 1);

    // Each row pairs a preset's handler with the options it must set. The question type and the
    // quantity are compared with fixed values below, because a preset must leave both as they
    // were.
    const struct
    {
        const char* name;
        void (MClassifyAnglesOptions::*click)();
        ClassifyAnglesGeneratorOptions expected;
    } rows[] = {
        {"easy", &MClassifyAnglesOptions::onEasyClicked, {1, 1, 1, 0, 0, 0}},
        {"medium", &MClassifyAnglesOptions::onMediumClicked, {1, 1, 1, 1, 1, 1}},
        {"hard", &MClassifyAnglesOptions::onHardClicked, {1, 1, 1, 1, 1, 2}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const ClassifyAnglesGeneratorOptions o = dialog.options();
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.useAcute, row.expected.useAcute);
        EXPECT_EQ(o.useObtuse, row.expected.useObtuse);
        EXPECT_EQ(o.useRight, row.expected.useRight);
        EXPECT_EQ(o.useStraight, row.expected.useStraight);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(dialog.m_quantity, 7);
    }
    for (const char* name :
         {"groupBox_Use_these_angles", "IDC_CHECK1", "IDC_CHECK2", "IDC_CHECK3", "IDC_CHECK4",
          "groupBox_Complexity", "IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3", "directions"})
        EXPECT_NE(dialog.vnNode(name), nullptr) << name;
}

TEST(MClassifyAnglesGenerator, SampleSheets)
{
    for (int complexity = 0; complexity <= 2; ++complexity) {
        for (int shown = 0; shown <= 1; ++shown) {
            MDocument& document = *g.document();
            document.init();
            document.setPageSizeId(QPageSize::Letter);
            auto* set = new MClassifyAnglesGenerator;
            set->m_options = ClassifyAnglesGeneratorOptions{complexity == 1 ? 1 : 0, 1, 1, 1, 1, complexity};
            set->setType(set->m_options.questionType == 0 ? 9 : 8);
            set->m_answersShown = shown;
            // The same seed for both values of shown lets the plain sheet and its key start from
            // the same random sequence.
            vnSrand(77);
            for (int i = 0; i < 8; ++i) {
                std::unique_ptr<MQuestion> question(set->generate());
                // The question passes to the set only when addQuestion returns true, and release
                // then keeps the unique_ptr from deleting it too. A refused question is deleted
                // here.
                if (set->addQuestion(question.get()))
                    question.release();
            }
            document.generators().AddTail(set);
            expectDrawnSheet(1, {set},
                             QStringLiteral("classify-angles-%1%2").arg(complexity).arg(shown ? "-key" : ""));
            document.init();
        }
    }
}

// A copy made on the GUI thread generates on a worker the questions the set makes for the same seeds.
TEST(MClassifyAnglesGenerator, WorkerCopyOnAThreadGivesTheSameQuestions)
{
    MClassifyAnglesGenerator set;
    set.m_options = ClassifyAnglesGeneratorOptions{1, 1, 1, 1, 1, 2};
    set.transferOptionsToDialog();
    // Copied before the worker exists, so the thread works on its own generator and does not touch
    // set.
    std::unique_ptr<MClassifyAnglesGenerator> copy(static_cast<MClassifyAnglesGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    std::vector<int> here;
    std::vector<int> there;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MQuestion> q(set.generate());
        // Packs two ID entries into one number, so a measure of 45 with a next entry of 7 gives
        // 45007. A null question becomes -1 and keeps the two lists in step.
        here.push_back(q ? q->getID()[1] * 1000 + q->getID()[2] : -1);
    }
    std::unique_ptr<QThread> worker(QThread::create([&] {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            vnSrand(seed);
            std::unique_ptr<MQuestion> q(copy->generate());
            there.push_back(q ? q->getID()[1] * 1000 + q->getID()[2] : -1);
        }
    }));
    worker->start();
    // The worker fills there through a reference, so it must have finished before the lists are
    // compared.
    worker->wait();
    EXPECT_EQ(here, there);
}
