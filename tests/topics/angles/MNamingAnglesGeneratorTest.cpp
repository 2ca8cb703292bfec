/*
 * Checks the angle-naming generator, its preset subclass and its options dialog, from archive
 * bytes to drawn sheets. Questions are generated from fixed seeds and judged by rules: which
 * letters and rays the drawing has, how many choices there are, and whether the answer agrees with
 * the geometry. The last two tests work on statistics, counting over 600 seeds whether the text of
 * the choices alone betrays the key. Generation may return null here, so the loops over many seeds
 * skip or count such attempts before using the question.
 */
#include "topics/angles/MNamingAnglesGenerator.h"
#include "topics/angles/MNamingAnglesExtGenerator.h"
#include "topics/angles/MNamingAnglesOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <memory>

namespace {

using NamingAnglesGeneratorOptions = MNamingAnglesGenerator::Options;

// Where a point lies against the two rays of a drawing: 0 exterior, 1 interior, 2 on the angle.
int locate(const MShape& drawing, MPoint p)
{
    // Only segments starting at the origin count as rays, so the vertex is taken to be there. Any
    // number other than two gives -1, which the caller rejects before using the result as an
    // index.
    std::vector<double> directions;
    for (MLineSegment* ray : drawing.findElementsByType<MLineSegment>()) {
        const MSimpleLineSegment* s = ray->getBasicShape();
        if (s && s->m_p1 == MPoint(0, 0))
            directions.push_back(std::atan2(s->m_p2.y, s->m_p2.x) * 180 / M_PI);
    }
    if (directions.size() != 2)
        return -1;
    // Only the direction of the point from the vertex matters, so a point past the drawn end of a
    // ray still counts as on the angle.
    const double at = std::atan2(p.y, p.x) * 180 / M_PI;
    // Turns the step from one direction to another into a value from 0 up to but not including
    // 360: from 330 to 30 is -300, which becomes 60.
    const auto sweep = [](double from, double to) {
        double d = to - from;
        while (d < 0)
            d += 360;
        while (d >= 360)
            d -= 360;
        return d;
    };
    for (double d : directions) {
        // A point a hair before the ray wraps to almost 360 instead of almost 0, so both ends of
        // the range are tested.
        if (std::fabs(sweep(d, at)) < 1e-6 || std::fabs(sweep(d, at) - 360) < 1e-6)
            return 2;
    }
    // The fan is below 180 degrees: the interior is the short way round.
    double from = directions[0];
    double to = directions[1];
    // Orders the rays so that the sweep between them is the short one. Rays at 30 and 330 sweep
    // 300, so they are swapped and sweep 60; a point at 10 is then 40 from the start and lies
    // inside.
    if (sweep(from, to) > 180)
        std::swap(from, to);
    return sweep(from, at) < sweep(from, to) ? 1 : 0;
}

// Characters in the same places, summed over the other choices: how alike a choice reads to the rest.
int likeness(const std::vector<QString>& texts, size_t i)
{
    // Compares position by position up to the shorter length and skips the text itself. For ABC
    // beside ABD and CBA the sum is 2 + 1 = 3.
    int alike = 0;
    for (size_t j = 0; j < texts.size(); ++j) {
        for (qsizetype k = 0; j != i && k < std::min(texts[i].size(), texts[j].size()); ++k)
            alike += texts[i][k] == texts[j][k] ? 1 : 0;
    }
    return alike;
}

// The angle a name of three letters names, its sides' points in order, or the name itself.
QString angleNamed(const QString& text)
{
    static const QRegularExpression three(QStringLiteral("\\b([A-Z])([A-Z])([A-Z])\\b"));
    const QRegularExpressionMatch m = three.match(text);
    // A single letter or a number comes back unchanged, so it does not compare equal to the
    // three-letter name of the same angle.
    if (!m.hasMatch())
        return text;
    // Puts the vertex first and sorts the two sides, so ABC and CBA both become BAC while ACB
    // becomes CAB.
    return m.captured(2) + std::min(m.captured(1), m.captured(3)) + std::max(m.captured(1), m.captured(3));
}

// Joins the labels that are a single letter, in the order the drawing returns them. Number labels
// are left out, so the length of the result counts the lettered points.
QString letterLabels(const MShape& drawing)
{
    QString letters;
    for (MLabel* label : drawing.findElementsByType<MLabel>()) {
        const QString text = listText(label->m_content);
        if (text.size() == 1 && text[0].isLetter())
            letters += text;
    }
    return letters;
}

} // namespace

TEST(MNamingAnglesGenerator, ArchiveBytesVersionsRecordsAndPreset)
{
    MNamingAnglesGenerator set;
    // Four little-endian 32-bit values: version 1, question type 0, four-sides flag 0 and
    // complexity 1.
    EXPECT_EQ(trailingArchiveBytes(set, 16).toHex(), "01000000000000000000000001000000");
    // The subclass differs in starting at complexity 3, and its dialog must start there as well.
    MNamingAnglesExtGenerator preset;
    EXPECT_EQ(preset.m_options.complexity, 3);
    EXPECT_EQ(preset.getDialog()->m_options.complexity, 3);
    EXPECT_EQ(preset.GetRuntimeClass()->GetBaseClassName(), "MNamingAnglesGenerator");
    EXPECT_EQ(set.GetRuntimeClass()->GetBaseClassName(), "CObject");
    for (const char* name : {"MNamingAnglesGenerator", "MNamingAnglesExtGenerator"}) {
        CRuntimeClass* record = globalObjectMapLookup(name);
        ASSERT_NE(record, nullptr) << name;
        std::unique_ptr<CObject> made(record->Create());
        EXPECT_NE(dynamic_cast<MGenerator*>(made.get()), nullptr);
    }

    // Out-of-range values must come back from the round trip in range: type 4 reads 1, the flag 9
    // reads 1 and complexity -7 reads 0.
    set.m_options = NamingAnglesGeneratorOptions{4, 9, -7};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MNamingAnglesGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    EXPECT_EQ(trailingArchiveBytes(copy, 12).toHex(), "010000000100000000000000");
    // This byte is the low one of the version, 16 from the end. Version 2 has to be refused, with
    // the default complexity of 1 left untouched.
    bytes[bytes.size() - 16] = 2;
    MNamingAnglesGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.complexity, 1);
    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(0);
    EXPECT_EQ(refused.m_options.questionType, 1);
}

// Covers four complexities, two question types and the four-sides flag with 25 seeds each, 400
// attempts in total. The flag is set at every complexity, although only complexity 2 may react to
// it with a fourth ray.
TEST(MNamingAnglesGenerator, Population)
{
    MNamingAnglesGenerator set;
    int failed = 0;
    int made = 0;
    for (int complexity = 0; complexity <= 3; ++complexity) {
        for (int type = 0; type <= 1; ++type) {
            for (int four = 0; four <= 1; ++four) {
                set.m_options = NamingAnglesGeneratorOptions{type, four, complexity};
                set.transferOptionsToDialog();
                for (unsigned seed = 1; seed <= 25; ++seed) {
                    // The added number runs from 0 to 15 and the seeds are 977 apart, so no two
                    // attempts share a seed.
                    vnSrand(seed * 977 + unsigned(complexity * 4 + type * 2 + four));
                    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                    SCOPED_TRACE(testing::Message() << "seed " << seed << " complexity " << complexity
                                                    << " type " << type << " four " << four);
                    // Generation can give up and return null. That is counted, not failed, and
                    // weighed against the successes at the end.
                    if (!q) {
                        ++failed;
                        continue;
                    }
                    ++made;
                    EXPECT_EQ(q->getID()[0], 431);
                    EXPECT_FALSE(q->containsIllegalExpression());
                    const MMathList text = q->getQuestion();
                    MShape* drawing = listShape(text);
                    ASSERT_NE(drawing, nullptr);
                    EXPECT_FALSE(drawing->labelsPoorlyPlaced(0, 0));
                    const int rays = drawing->countType<MLineSegment>();
                    const QString letters = letterLabels(*drawing);
                    EXPECT_FALSE(letters.contains('O'));
                    // Naming every angle needs several rays from one vertex, labelled V. The other
                    // kinds have two rays, and V must not appear there.
                    if (complexity == 2) {
                        EXPECT_TRUE(rays == 3 || (four && rays == 4)) << rays;
                        EXPECT_TRUE(letters.contains('V'));
                    } else {
                        EXPECT_EQ(rays, 2);
                        EXPECT_FALSE(letters.contains('V'));
                    }
                    if (type == 1)
                        EXPECT_EQ(q->getSpaceTrailing(), 400);

                    MMathList answer;
                    ASSERT_TRUE(q->getAnswer(answer));
                    const QString answerText = listText(answer);
                    const int slots = q->getMaxNumChoices();
                    const auto choices = shownChoices(*q, slots);
                    for (size_t i = 0; i < choices.size(); ++i) {
                        for (size_t j = i + 1; j < choices.size(); ++j)
                            EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
                    }
                    // The complexity decides the kind of question: 0 and 1 work on one angle with
                    // three letters, 2 asks for all the angles at V, and 3 asks where a point
                    // lies.
                    switch (complexity) {
                    case 0:
                        EXPECT_EQ(letters.size(), 3);
                        EXPECT_EQ(choices.size(), 5u);
                        break;
                    case 1:
                        EXPECT_EQ(letters.size(), 3);
                        EXPECT_EQ(choices.size(), 5u);
                        if (q->getMultipleChoiceShape() == nullptr)
                            ADD_FAILURE() << "no prompt for the wrong name";
                        break;
                    case 2: {
                        // One letter for each ray, plus V for the vertex.
                        EXPECT_EQ(letters.size(), rays + 1);
                        // The names are separated by a comma and a space, so they number one more
                        // than the separators. Each pair of rays makes an angle: three rays give 3
                        // and four give 6.
                        const int names = answerText.count(", ") + 1;
                        EXPECT_EQ(names, rays == 3 ? 3 : 6) << answerText.toStdString();
                        EXPECT_EQ(choices.size(), 5u);
                        break;
                    }
                    default: {
                        EXPECT_EQ(letters, "P");
                        EXPECT_EQ(slots, 3);
                        ASSERT_EQ(choices.size(), 3u);
                        QList<MPointElement*> dots = drawing->findElementsByType<MPointElement>();
                        ASSERT_EQ(dots.size(), 1);
                        // The order must match the numbers locate returns: 0 exterior, 1 interior,
                        // 2 on the angle.
                        static const char* const words[] = {"Exterior", "Interior", "On the angle"};
                        const int where = locate(*drawing, dots[0]->m_point);
                        // Stops the test before a -1 from locate could index the words.
                        ASSERT_GE(where, 0);
                        EXPECT_EQ(answerText, words[where]);
                        break;
                    }
                    }
                }
            }
        }
    }
    // Poorly placed drawings are redrawn; a whole attempt failing must stay rare.
    EXPECT_LT(failed * 20, made) << failed << " of " << failed + made;
}

TEST(MNamingAnglesGenerator, WrongNameQuestionAndWorkerCopy)
{
    MNamingAnglesGenerator set;
    // Only the type is set, so the default complexity of 1, choosing the wrong name, applies.
    set.setType(8);
    vnSrand(3);
    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
    ASSERT_NE(q, nullptr);
    MMathList answer;
    q->getAnswer(answer);
    // The marked answer is none of the four right names, which the free-response answer lists.
    MMathList names = q->m_specialFreeResponseAnswer;
    // Seven items are four names with three separators between them, which is why the loops below
    // step by two.
    ASSERT_EQ(names.count(), 7);
    ASSERT_EQ(answer.count(), 1);
    for (int i = 0; i < names.count(); i += 2)
        EXPECT_FALSE(*names[i] == *answer[0]) << "name " << i / 2;
    int rightNames = 0;
    for (int c = 0; c <= 4; ++c) {
        MMathList choice;
        ASSERT_TRUE(q->getChoice(c, choice));
        for (int i = 0; i < names.count(); i += 2)
            rightNames += *names[i] == *choice[0] ? 1 : 0;
    }
    // Five choices hold the four right names and the key, so exactly four of them match.
    EXPECT_EQ(rightNames, 4);

    std::unique_ptr<MNamingAnglesGenerator> copy(static_cast<MNamingAnglesGenerator*>(copyObject(&set)));
    for (unsigned seed = 1; seed < 10; ++seed) {
        // Reseeding before each of the two calls makes the original and the copy draw from the
        // same sequence; otherwise the second would continue where the first stopped.
        vnSrand(seed);
        std::unique_ptr<MQuestion> a(set.generate());
        vnSrand(seed);
        std::unique_ptr<MQuestion> b(copy->generate());
        ASSERT_TRUE(a && b);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(a->getID()[i], b->getID()[i]) << "seed " << seed;
    }
}

TEST(MNamingAnglesOptions, FourSidesOnlyForNamingEveryAngle)
{
    MNamingAnglesOptions dialog;
    dialog.m_quantity = 9;
    dialog.openHeadless();
    auto* four = dialog.findChild<QCheckBox*>("IDC_FOUR");
    ASSERT_NE(four, nullptr);
    // The box starts disabled, because the dialog does not open on naming every angle.
    EXPECT_FALSE(four->isEnabled());
    dialog.findChild<QRadioButton*>("IDC_NAMEALL")->click();
    EXPECT_TRUE(four->isEnabled());
    EXPECT_FALSE(four->isChecked());
    four->click();
    EXPECT_EQ(dialog.m_options.includeFourSides, 1);
    // Leaving that choice must clear the option as well as the box, or a hidden 1 would stay in
    // the options.
    dialog.findChild<QRadioButton*>("IDC_RADIO4")->click();
    EXPECT_FALSE(four->isChecked());
    EXPECT_FALSE(four->isEnabled());
    EXPECT_EQ(dialog.m_options.includeFourSides, 0);

    // The hard preset moves to naming every angle and ticks four sides in one step, so the box
    // must show it too.
    dialog.onHardClicked();
    EXPECT_EQ(dialog.m_options.includeFourSides, 1);
    EXPECT_EQ(dialog.m_options.complexity, 2);
    EXPECT_TRUE(four->isChecked());
    // Type and quantity are set before the easy preset to show that it resets complexity and four
    // sides but keeps these two.
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    dialog.onEasyClicked();
    EXPECT_EQ(dialog.m_options.includeFourSides, 0);
    EXPECT_EQ(dialog.m_options.complexity, 0);
    EXPECT_EQ(dialog.m_options.questionType, 1);
    EXPECT_EQ(dialog.m_quantity, 9);
    MNamingAnglesExtGenerator preset;
    ASSERT_NE(preset.getDialog(), nullptr);
    preset.getDialog()->openHeadless();
    EXPECT_TRUE(preset.getDialog()->findChild<QRadioButton*>("IDC_RADIO4")->isChecked());
    EXPECT_FALSE(preset.getDialog()->findChild<QCheckBox*>("IDC_FOUR")->isEnabled());

    for (const char* name : {"groupBox_Options", "IDC_FOUR", "groupBox_Complexity", "IDC_RADIO1",
                             "IDC_RADIO2", "IDC_NAMEALL", "IDC_RADIO4", "directions"})
        EXPECT_NE(dialog.vnNode(name), nullptr) << name;
}

TEST(MNamingAnglesGenerator, SampleSheets)
{
    for (int complexity = 0; complexity <= 3; ++complexity) {
        for (int shown = 0; shown <= 1; ++shown) {
            MDocument& document = *g.document();
            document.init();
            document.setPageSizeId(QPageSize::Letter);
            auto* set = new MNamingAnglesGenerator;
            set->m_options = NamingAnglesGeneratorOptions{complexity == 1 ? 1 : 0, 1, complexity};
            // Matches the type code to the options: 8 for complexity 1, which is drawn as type 1,
            // and 9 for the rest.
            set->setType(set->m_options.questionType == 0 ? 9 : 8);
            set->m_answersShown = shown;
            vnSrand(11);
            for (int i = 0; i < 6; ++i) {
                std::unique_ptr<MQuestion> question(set->generate());
                // A null question is skipped, so a sheet can hold fewer than six. An accepted one
                // belongs to the set and is released; a refused one is deleted with the
                // unique_ptr.
                if (question && set->addQuestion(question.get()))
                    question.release();
            }
            document.generators().AddTail(set);
            expectDrawnSheet(1, {set},
                             QStringLiteral("naming-angles-%1%2").arg(complexity).arg(shown ? "-key" : ""));
            document.init();
        }
    }
}

// Wrong names are variations of one name, but not of the key: the key is the one most alike the others no
// more often than a wrong choice is. Beside the wrong name to choose, no two of four shown name one angle,
// which would give both away as right.
TEST(MNamingAnglesGenerator, KeyIsNoMoreAlikeTheOthersThanAWrongName)
{
    for (const int complexity : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "complexity " << complexity);
        MNamingAnglesGenerator set;
        set.setType(8);
        set.m_options.complexity = complexity;
        // Carries the complexity set just above over to the dialog, so that both hold the same
        // options before generating.
        set.transferOptionsToDialog();
        int keyTop = 0, wrongTop = 0, wrongs = 0, questions = 0, fourShown = 0;
        for (unsigned seed = 1; seed <= 600; ++seed) {
            vnSrand(keyTrickSeedBase() + seed * 7919u);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            if (!q)
                continue;
            std::vector<QString> texts;
            for (const MMathList& choice : shownChoices(*q, q->getNumChoices()))
                texts.push_back(shownListText(choice));
            ASSERT_GE(texts.size(), 4u);
            // angleNamed makes ABC and CBA equal, so a pair of right names that differ only in
            // direction fails here. The count must later equal the number of questions, which
            // means each one showed exactly four choices.
            if (complexity == 1 && texts.size() == 4) {
                ++fourShown;
                for (size_t i = 0; i < texts.size(); ++i) {
                    for (size_t j = i + 1; j < texts.size(); ++j)
                        EXPECT_NE(angleNamed(texts[i]).toStdString(), angleNamed(texts[j]).toStdString())
                            << texts[i].toStdString() << " | " << texts[j].toStdString();
                }
            }
            std::vector<int> alike;
            for (size_t i = 0; i < texts.size(); ++i)
                alike.push_back(likeness(texts, i));
            const int top = *std::max_element(alike.begin(), alike.end());
            // Only a single highest score counts. When two choices tie at the top, likeness points
            // to neither of them and the question adds to no tally.
            if (std::count(alike.begin(), alike.end(), top) == 1)
                (std::max_element(alike.begin(), alike.end()) - alike.begin() == q->getAnswerIndex()
                     ? keyTop
                     : wrongTop)++;
            // Counts the wrong choices actually shown, because the tally of wrong tops is shared
            // among them while there is one key to a question.
            wrongs += int(texts.size()) - 1;
            ++questions;
        }
        ASSERT_GT(questions, 500);
        if (complexity == 1)
            EXPECT_EQ(fourShown, questions);
        // A wrong choice's share of the wrong tops, with room for the draw's spread.
        const double perWrong = double(wrongTop) * questions / wrongs;
        EXPECT_LT(keyTop, 1.5 * perWrong + 20) << keyTop << " against " << perWrong;
    }
}

// Choosing the wrong name, the letters read without the figure tell it from the right names no more than a
// blind pick: the vertex is not always the middle one of its three letters in the alphabet, and a wrong name
// of three letters neither starts with the letter of the vertex's own name nor reads more alike the others
// than the right name of three letters does.
TEST(MNamingAnglesGenerator, TheWrongNameIsNotReadFromItsLetters)
{
    MNamingAnglesGenerator set;
    set.setType(8);
    int questions = 0, vertexBetween = 0, keyMoreAlike = 0, rightMoreAlike = 0;
    // Takes the first run of capitals or digits out of a choice, which drops any sign around the
    // name.
    static const QRegularExpression nameOf(QStringLiteral("([A-Z]+|\\d+)"));
    for (unsigned seed = 1; seed <= 600; ++seed) {
        vnSrand(keyTrickSeedBase() + seed * 7919u);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        if (!q)
            continue;
        std::vector<QString> texts, names;
        for (const MMathList& choice : shownChoices(*q, q->getNumChoices())) {
            texts.push_back(shownListText(choice));
            names.push_back(nameOf.match(texts.back()).captured(1));
        }
        ASSERT_EQ(texts.size(), 4u);
        const QString key = names[size_t(q->getAnswerIndex())];
        QString vertex, right;
        // Finds the two right names the checks need: the single letter is the vertex and the
        // three-character one spells out the angle. The letter test keeps a one-digit number from
        // being taken for the vertex.
        for (const QString& name : names) {
            if (name != key && name.size() == 1 && name[0].isLetter())
                vertex = name;
            if (name != key && name.size() == 3)
                right = name;
        }
        // An empty string means that right name was not among the four shown, and the comparisons
        // below would have nothing to work on.
        ASSERT_EQ(vertex.size(), 1) << key.toStdString();
        ASSERT_EQ(right.size(), 3) << key.toStdString();
        ++questions;
        // Sorting the letters puts the alphabetically middle one at index 1. With vertex B the
        // name ABC counts, while CAB with vertex A does not.
        QString letters = right;
        std::sort(letters.begin(), letters.end());
        vertexBetween += letters[1] == vertex[0] ? 1 : 0;
        if (key.size() == 3) {
            EXPECT_NE(key[0], vertex[0]) << key.toStdString();
            // Looks up the place of a name among the choices and scores the full text shown there,
            // not just the letters taken out of it.
            const auto at = [&](const QString& name) {
                return likeness(texts, size_t(std::find(names.begin(), names.end(), name) - names.begin()));
            };
            // Equal scores add to neither count, so the two tallies compare only questions where
            // one name stands out.
            keyMoreAlike += at(key) > at(right) ? 1 : 0;
            rightMoreAlike += at(right) > at(key) ? 1 : 0;
        }
    }
    ASSERT_GT(questions, 500);
    // A third of the questions, with room for the draw's spread.
    EXPECT_GT(vertexBetween * 4, questions) << vertexBetween << " of " << questions;
    EXPECT_LT(vertexBetween * 12, questions * 5) << vertexBetween << " of " << questions;
    EXPECT_LE(keyMoreAlike, rightMoreAlike + 20) << keyMoreAlike << " against " << rightMoreAlike;
}
