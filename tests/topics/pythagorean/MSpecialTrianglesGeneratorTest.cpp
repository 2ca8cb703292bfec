#include "topics/pythagorean/MSpecialTrianglesGenerator.h"
#include "topics/pythagorean/MSpecialTrianglesOptions.h"
#include "topics/pythagorean/MSpecialTrianglesPresets.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MEquation.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ShownFigureTestSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <set>

namespace {

using SpecialTrianglesGeneratorOptions = MSpecialTrianglesGenerator::Options;

// The texts of the figure's labels.
std::set<QString> specialTrianglesLabelTexts(const MShape& shape)
{
    std::set<QString> texts;
    for (MLabel* label : shape.findElementsByType<MLabel>())
        texts.insert(listText(label->m_content));
    return texts;
}

} // namespace

TEST(MSpecialTrianglesGenerator, ArchiveBytesPresetsAndVersions)
{
    MSpecialTrianglesGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 16).toHex(), "01000000000000000300000002000000");
    const struct
    {
        const char* name;
        int kind;
    } presets[] = {{"M454590TriangleGenerator", 0}, {"M306090TriangleGenerator", 1}};
    for (const auto& preset : presets) {
        SCOPED_TRACE(preset.name);
        CRuntimeClass* record = globalObjectMapLookup(preset.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetBaseClassName(), "MSpecialTrianglesGenerator");
        std::unique_ptr<CObject> made(record->Create());
        auto* madeSet = dynamic_cast<MSpecialTrianglesGenerator*>(made.get());
        ASSERT_NE(madeSet, nullptr);
        EXPECT_EQ(madeSet->m_options.complexity, preset.kind);
        EXPECT_EQ(trailingArchiveBytes(*madeSet, 4).toHex(), preset.kind == 0 ? "00000000" : "01000000");
        std::unique_ptr<CObject> back(copyObject(madeSet));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass()->className(), preset.name);
    }

    // Damaged values: flags and kinds are clamped, a size position keeps its meaning.
    set.m_options = SpecialTrianglesGeneratorOptions{7, 42, -3};
    set.transferOptionsToDialog();
    EXPECT_EQ(set.m_options.questionType, 1);
    EXPECT_EQ(set.m_options.complexity, 0);
    EXPECT_EQ(set.getRange(), 13);

    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    bytes[bytes.size() - 16] = 2;
    MSpecialTrianglesGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.complexity, 2);
    EXPECT_EQ(refused.m_options.numberSize, 3);
}

TEST(MSpecialTrianglesGenerator, RangesAndIdentity)
{
    MSpecialTrianglesGenerator set;
    const int expected[] = {4, 6, 8, 10, 12, 14, 20, 50, 100, 500};
    for (int index = -1; index <= 12; ++index) {
        SCOPED_TRACE(index);
        set.m_options.numberSize = index;
        set.transferOptionsToDialog();
        EXPECT_EQ(set.getRange(), index >= 0 && index <= 9 ? expected[index] : 13);
    }

    // The same 45-45-90 triangle with either leg given is the same question.
    set.m_options = SpecialTrianglesGeneratorOptions{0, 3, 0};
    set.transferOptionsToDialog();
    std::set<std::vector<int>> legs;
    for (unsigned seed = 1; seed <= 200 && legs.size() < 2; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MQuestion> q(set.generate());
        if (set.m_givenSide != 1 && set.m_side2 == MExpression(7) &&
            set.m_side1 == sqrt(MExpression(2)) * MExpression(7))
            legs.insert(std::vector<int>(q->getID(), q->getID() + 6));
    }
    EXPECT_LE(legs.size(), 1u);
}

TEST(MSpecialTrianglesGenerator, Population)
{
    MSpecialTrianglesGenerator set;
    const SpecialTrianglesGeneratorOptions sets[] = {{0, 3, 0}, {1, 3, 1}, {0, 0, 2}, {1, 9, 2},
                                                     {0, 6, 1}, {1, 1, 0}, {4, -8, 9}};
    const double root2 = std::sqrt(2.0);
    const double root3 = std::sqrt(3.0);
    for (const SpecialTrianglesGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        const SpecialTrianglesGeneratorOptions o = set.m_options;
        std::set<int> kinds;
        std::set<bool> placements;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            vnSrand(seed * 977 + unsigned(o.numberSize));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " size " << o.numberSize << " kind "
                                            << o.complexity << " type " << o.questionType);
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->getID()[0], 423);
            EXPECT_FALSE(q->containsIllegalExpression());
            const int kind = set.m_triangleKind;
            kinds.insert(kind);
            if (o.complexity < 2)
                EXPECT_EQ(kind, o.complexity);
            EXPECT_EQ(QString(set.m_description), QString(o.complexity == 0   ? "45-45-90 Triangles"
                                                          : o.complexity == 1 ? "30-60-90 Triangles"
                                                                              : "Special Triangles"));
            EXPECT_EQ(QString(q->m_directions), "Find the missing side lengths: ");

            // The other sides from the shown one by the side ratios of the kind, in side order unless the
            // first letter names the later one.
            const double ratios[2][3] = {{root2, 1, 1}, {2, root3, 1}};
            const MExpression* sides[3] = {&set.m_side1, &set.m_side2, &set.m_side3};
            const int given = set.m_givenSide;
            const double shown = expressionValue(*sides[given - 1]);
            ASSERT_TRUE(std::isfinite(shown));
            std::vector<double> missing;
            for (int side = 1; side <= 3; ++side)
                if (side != given)
                    missing.push_back(shown * ratios[kind][side - 1] / ratios[kind][given - 1]);
            if (set.m_firstLetterOnLaterSide)
                std::swap(missing[0], missing[1]);
            placements.insert(set.m_firstLetterOnLaterSide);
            EXPECT_NEAR(expressionValue(set.m_answer1), missing[0], 1e-9 * missing[0]);
            EXPECT_NEAR(expressionValue(set.m_answer2), missing[1], 1e-9 * missing[1]);

            // The shown figure: a right angle at vertex 3, the given length and both letters as labels.
            const MMathList question = q->getQuestion();
            MShape* drawn = listShape(question);
            ASSERT_NE(drawn, nullptr);
            std::vector<MPoint> p;
            for (MLineSegment* side : drawn->findElementsByType<MLineSegment>())
                p.push_back(side->getBasicShape()->m_p1);
            ASSERT_EQ(p.size(), 3u);
            EXPECT_NEAR(angleAtVertex(p[2], p[1], p[0]), 90, 1e-6);
            EXPECT_NEAR(angleAtVertex(p[0], p[2], p[1]), kind == 0 ? 45 : 60, 1e-6);
            const std::set<QString> texts = specialTrianglesLabelTexts(*drawn);
            EXPECT_TRUE(texts.count(QString(MMathObject(set.m_unknown1, 0).print())));
            EXPECT_TRUE(texts.count(QString(MMathObject(set.m_unknown2, 0).print())));
            EXPECT_TRUE(texts.count(QString(MMathObject(*sides[given - 1], 0).print())));
            EXPECT_TRUE(texts.count(kind == 0 ? "45\u00B0" : "60\u00B0") || texts.count("30\u00B0"));

            MMathList answer;
            q->getAnswer(answer);
            EXPECT_EQ(listText(answer), listText(set.formatAnswer(set.m_answer1, set.m_answer2)));
            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            std::set<QString> distinct;
            for (const MMathList& choice : choices)
                distinct.insert(listText(choice));
            EXPECT_EQ(distinct.size(), 5u);
            ASSERT_GE(q->getAnswerIndex(), 0);
            ASSERT_LT(q->getAnswerIndex(), 5);
            EXPECT_EQ(listText(choices[size_t(q->getAnswerIndex())]), listText(answer));
            if (o.questionType == 1)
                EXPECT_EQ(q->getSpaceTrailing(), 400);
        }
        EXPECT_EQ(kinds.size(), o.complexity == 2 ? 2u : 1u);
        EXPECT_EQ(placements.size(), 2u);
    }
}

// The answer is alone in holding the least largest number, or the most, no more often than a blind pick: the
// wrong answers are other readings of the figure, not the answer's lengths multiplied by a factor. Over many
// seeds at three seed bases from the catalogue's.
TEST(MSpecialTrianglesGenerator, TheAnswerHoldsNoRankOfItsLargestNumber)
{
    MSpecialTrianglesGenerator set;
    ASSERT_TRUE(vnSeedBaseValid());
    for (const unsigned further : {0u, 1u, 2u}) {
        for (const int kind : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << kind << " seed base " << vnSeedBase().base + further);
            set.m_options.complexity = kind;
            set.transferOptionsToDialog();
            int least = 0, most = 0;
            double blind = 0;
            for (unsigned seed = 1; seed <= 300; ++seed) {
                vnSrand(catalogueSeed(seed * 23 + unsigned(kind), further));
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                ASSERT_NE(q, nullptr);
                const auto choices = shownChoices(*q, q->getNumChoices());
                ASSERT_GE(choices.size(), 4u);
                blind += 1.0 / double(choices.size());
                std::vector<double> largest;
                for (const MMathList& choice : choices) {
                    const std::vector<double> numbers = vn::shown::numbersInText(listText(choice));
                    largest.push_back(numbers.empty() ? 0
                                                      : *std::max_element(numbers.begin(), numbers.end()));
                }
                const double key = largest[size_t(q->getAnswerIndex())];
                least +=
                    std::count_if(largest.begin(), largest.end(), [key](double v) { return v <= key; }) == 1;
                most +=
                    std::count_if(largest.begin(), largest.end(), [key](double v) { return v >= key; }) == 1;
            }
            EXPECT_LE(least, blind + 4 * std::sqrt(blind));
            EXPECT_LE(most, blind + 4 * std::sqrt(blind));
        }
    }
}

// The trick of the least largest number, the shortest text among its ties: a key read off a simple triangle
// beside readings that multiply the given side would be it, were the given side's length drawn otherwise for
// one side than for another.
TEST(MSpecialTrianglesGenerator, TheSmallestShortestChoiceIsABlindPick)
{
    MSpecialTrianglesGenerator set;
    const KeyTrick smallestShortest = [](const KeyTrickChoices& read, const MExpQuestion&) {
        std::vector<double> largest;
        for (const QString& text : read.texts) {
            const std::vector<double> numbers = vn::shown::numbersInText(text);
            largest.push_back(numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end()));
        }
        const double least = *std::min_element(largest.begin(), largest.end());
        std::vector<int> ties;
        for (size_t i = 0; i < read.texts.size(); ++i) {
            if (largest[i] != least)
                continue;
            if (!ties.empty() && read.texts[i].size() < read.texts[size_t(ties.front())].size())
                ties.clear();
            if (ties.empty() || read.texts[i].size() == read.texts[size_t(ties.front())].size())
                ties.push_back(int(i));
        }
        // Ties are broken blindly, so a key tied with its own lengths swapped is found half the time.
        return ties[size_t(vnRand()) % ties.size()];
    };
    for (const int kind : {1}) {
        SCOPED_TRACE("30-60-90");
        set.m_options = SpecialTrianglesGeneratorOptions{1, 3, kind};
        set.transferOptionsToDialog();
        const KeyTrickTally tally = playKeyTrick(set, 400, 423u + unsigned(kind), smallestShortest);
        EXPECT_GT(tally.picks, 100);
        EXPECT_FALSE(keyTrickBeatsChance(tally)) << keyTrickReport(tally);
    }
}

// Tricks on the plainest choice and on the order of the texts: a key that is always the reading listing the
// longer length first, or one of few readings that some figure makes its answer, would be found by them. A
// 45-45-90 triangle has three readings that some figure makes its answer, all shown, so a trick may find the
// key in a third of those questions and no more.
TEST(MSpecialTrianglesGenerator, ThePlainestFirstChoiceIsABlindPick)
{
    // The items of a choice as a reader splits them: at commas and between terms.
    static const QRegularExpression separator(QStringLiteral("\\s*(?:,|;|\\s\\+\\s|\\s-\\s)\\s*"));
    const auto items = [](const QString& text) {
        return int(text.split(separator, Qt::SkipEmptyParts).size());
    };
    // The first (or last) in alphabetical order among the choices of the fewest items, or among all.
    const auto plainest = [&items](bool fewest, bool last) {
        return [&items, fewest, last](const KeyTrickChoices& read, const MExpQuestion&) {
            int least = INT_MAX;
            for (const QString& text : read.texts)
                least = std::min(least, fewest ? items(text) : 0);
            int pick = -1;
            for (size_t i = 0; i < read.texts.size(); ++i) {
                if ((fewest ? items(read.texts[i]) : 0) != least)
                    continue;
                if (pick < 0 || (read.texts[i] < read.texts[size_t(pick)]) != last)
                    pick = int(i);
            }
            return pick;
        };
    };
    // The first in alphabetical order among the choices that give the first letter the longer length.
    const KeyTrick longerFirst = [](const KeyTrickChoices& read, const MExpQuestion& q) {
        const std::vector<MMathList> lists = shownChoices(q, int(read.texts.size()));
        int pick = -1;
        for (size_t i = 0; i < lists.size(); ++i) {
            const MMathList& list = lists[i];
            if (list.count() != 3 || !list[0] || !list[2])
                continue;
            MMathList one, two;
            one.append(*list[0]);
            two.append(*list[2]);
            const MEquation* left = one.getIfJustOneEquation();
            const MEquation* right = two.getIfJustOneEquation();
            if (!left || !right)
                continue;
            const double first = expressionValue(left->m_right);
            const double second = expressionValue(right->m_right);
            if (first > second * (1 + 1e-9) && (pick < 0 || read.texts[i] < read.texts[size_t(pick)]))
                pick = int(i);
        }
        return pick;
    };
    const struct
    {
        const char* name;
        KeyTrick trick;
    } tricks[] = {
        {"the longer length first", longerFirst},
        {"the fewest items, first in order", plainest(true, false)},
        {"the fewest items, last in order", plainest(true, true)},
        {"first in order", plainest(false, false)},
    };
    MSpecialTrianglesGenerator set;
    for (const int kind : {0, 1, 2}) {
        set.m_options = SpecialTrianglesGeneratorOptions{1, 3, kind};
        set.transferOptionsToDialog();
        std::vector<KeyTrickTally> tallies(std::size(tricks));
        for (unsigned n = 0; n < 400; ++n) {
            vnSrand(keyTrickSeed(n, (4230u + unsigned(kind)) * 104729u + 1u));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const KeyTrickChoices read = keyTrickChoices(*q);
            ASSERT_EQ(read.texts.size(), 5u);
            for (size_t t = 0; t < std::size(tricks); ++t) {
                const int pick = tricks[t].trick(read, *q);
                if (pick < 0)
                    continue;
                ++tallies[t].picks;
                tallies[t].hits += pick == q->getAnswerIndex() ? 1 : 0;
                tallies[t].blind += set.m_triangleKind == 0 ? 1.0 / 3 : 1.0 / 5;
            }
        }
        for (size_t t = 0; t < std::size(tricks); ++t) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", " << tricks[t].name);
            EXPECT_GT(tallies[t].picks, 200);
            EXPECT_FALSE(keyTrickBeatsChance(tallies[t])) << keyTrickReport(tallies[t]);
        }
    }
}

// Every choice of five, read as a student reads the figure: the given length and the two letters' lengths
// keep the side opposite the right angle the longest and the two legs together longer than it, for each
// kind at the defaults and at the Hard preset's sizes.
TEST(MSpecialTrianglesGenerator, EveryChoiceLeavesTheTrianglePossible)
{
    const ShownChoiceCountScope preference;
    g.preferences().m_numChoices = 5;
    MSpecialTrianglesGenerator set;
    for (const SpecialTrianglesGeneratorOptions& options :
         {SpecialTrianglesGeneratorOptions{1, 3, 0}, SpecialTrianglesGeneratorOptions{1, 3, 1},
          SpecialTrianglesGeneratorOptions{1, 3, 2}, SpecialTrianglesGeneratorOptions{1, 9, 2}}) {
        SCOPED_TRACE(testing::Message() << "size " << options.numberSize << " kind " << options.complexity);
        set.m_options = options;
        set.transferOptionsToDialog();
        for (unsigned n = 0; n < 300; ++n) {
            vnSrand(catalogueSeed(n * 7919u + 423u));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const MExpression* sides[3] = {&set.m_side1, &set.m_side2, &set.m_side3};
            // The sides the two letters stand on, the first letter's first.
            std::vector<int> lettered;
            for (int side = 1; side <= 3; ++side)
                if (side != set.m_givenSide)
                    lettered.push_back(side);
            if (set.m_firstLetterOnLaterSide)
                std::swap(lettered[0], lettered[1]);
            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            for (const MMathList& choice : choices) {
                ASSERT_EQ(choice.count(), 3);
                double length[4] = {0, 0, 0, 0};
                length[set.m_givenSide] = expressionValue(*sides[set.m_givenSide - 1]);
                for (int letter = 0; letter < 2; ++letter) {
                    MMathList part;
                    part.append(*choice[2 * letter]);
                    const MEquation* e = part.getIfJustOneEquation();
                    ASSERT_NE(e, nullptr);
                    length[lettered[size_t(letter)]] = expressionValue(e->m_right);
                }
                const double slack = 1e-9 * length[1];
                EXPECT_TRUE(length[2] < length[1] - slack && length[3] < length[1] - slack &&
                            length[2] + length[3] > length[1] + slack)
                    << listText(choice).toStdString() << " beside the given "
                    << listText(MMathList(MMathObject(*sides[set.m_givenSide - 1], 0))).toStdString()
                    << " on side " << set.m_givenSide << " (side 1 the hypotenuse)";
            }
        }
    }
}

// Read letter by letter, the key's length stands alone at an end of the shown lengths (the one shortest or
// the one longest) no more often than a wrong choice's does: a 30-60-90 triangle's key holds the most
// extreme lengths its possible readings of the table allow, and would be the choice to pick.
TEST(MSpecialTrianglesGenerator, TheKeysLengthsStandAtAnEndNoMoreOftenThanAWrongChoices)
{
    MSpecialTrianglesGenerator set;
    for (const int kind : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        set.m_options = SpecialTrianglesGeneratorOptions{1, 3, kind};
        set.transferOptionsToDialog();
        double key = 0, wrong = 0;
        int questions = 0;
        for (unsigned n = 0; n < 600; ++n) {
            vnSrand(catalogueSeed(n * 7919u + 4231u));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const auto choices = shownChoices(*q, q->getNumChoices());
            ASSERT_GE(choices.size(), 3u);
            const size_t answer = size_t(q->getAnswerIndex());
            for (int letter = 0; letter < 2; ++letter) {
                std::vector<double> lengths;
                for (const MMathList& choice : choices) {
                    ASSERT_EQ(choice.count(), 3);
                    MMathList part;
                    part.append(*choice[2 * letter]);
                    const MEquation* e = part.getIfJustOneEquation();
                    ASSERT_NE(e, nullptr);
                    lengths.push_back(expressionValue(e->m_right));
                }
                const auto alone = [&lengths](size_t i) {
                    const auto below = std::count_if(lengths.begin(), lengths.end(),
                                                     [&](double v) { return v < lengths[i] * (1 - 1e-9); });
                    const auto above = std::count_if(lengths.begin(), lengths.end(),
                                                     [&](double v) { return v > lengths[i] * (1 + 1e-9); });
                    const auto others = long(lengths.size()) - 1;
                    return below == others || above == others ? 1.0 : 0.0;
                };
                key += alone(answer);
                for (size_t i = 0; i < lengths.size(); ++i)
                    wrong += i == answer ? 0 : alone(i) / double(lengths.size() - 1);
            }
            ++questions;
        }
        // Each letter of each question counts once; the key's count against the wrong choices' mean, within
        // 5 standard deviations of a count of that chance above it.
        const double p = wrong / (2.0 * questions);
        EXPECT_LE(key - wrong, 5 * std::sqrt(2.0 * questions * p * (1 - p)))
            << "the key's length alone at an end in " << key << " of " << 2 * questions
            << " letters, a wrong choice's in " << wrong;
    }
}

TEST(MSpecialTrianglesOptions, DefaultsRangeAndPresets)
{
    MSpecialTrianglesGenerator set;
    MSpecialTrianglesOptions& dialog = *set.getDialog();
    set.transferOptionsToDialog();
    dialog.m_quantity = 6;
    dialog.openHeadless();
    dialog.optionsChanged();
    auto* slider = dialog.findChild<QSlider*>("numRange");
    auto* rangeLabel = dialog.findChild<QLabel*>("rangeLabel");
    ASSERT_TRUE(slider && rangeLabel);
    EXPECT_EQ(slider->maximum(), 9);
    EXPECT_EQ(slider->value(), 3);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("freeResponse")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_RADIO3")->isChecked());
    EXPECT_FALSE(dialog.findChild<QRadioButton*>("IDC_RADIO1")->isChecked());
    EXPECT_EQ(rangeLabel->text(), "10");
    const struct
    {
        int index;
        const char* text;
    } ranges[] = {{0, "4"}, {9, "500"}, {6, "20"}};
    for (const auto& row : ranges) {
        slider->setValue(row.index);
        dialog.optionsChanged();
        EXPECT_EQ(rangeLabel->text(), row.text);
    }

    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    const struct
    {
        const char* label;
        void (MSpecialTrianglesOptions::*click)();
        int size;
        int kind;
        const char* range;
    } rows[] = {
        {"easy", &MSpecialTrianglesOptions::onEasyClicked, 1, 0, "6"},
        {"hard", &MSpecialTrianglesOptions::onHardClicked, 9, 2, "500"},
        {"medium", &MSpecialTrianglesOptions::onMediumClicked, 3, 2, "10"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_options.numberSize, row.size);
        EXPECT_EQ(dialog.m_options.complexity, row.kind);
        EXPECT_EQ(dialog.m_quantity, 6);
        EXPECT_EQ(rangeLabel->text(), row.range);
    }
    for (const char* node : {"numQuestionsLabel",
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
                             "label_8",
                             "rangeLabel",
                             "numRange",
                             "groupBox_Complexity",
                             "IDC_RADIO1",
                             "IDC_RADIO2",
                             "IDC_RADIO3",
                             "directions"})
        EXPECT_NE(dialog.vnNode(node), nullptr) << node;

    // A preset opens with its own kind selected.
    M306090TriangleGenerator preset;
    preset.transferOptionsToDialog();
    preset.getDialog()->openHeadless();
    EXPECT_TRUE(preset.getDialog()->findChild<QRadioButton*>("IDC_RADIO2")->isChecked());
}

TEST(MSpecialTrianglesGenerator, WorkerCopyAndSampleSheets)
{
    M454590TriangleGenerator set;
    set.transferOptionsToDialog();
    std::unique_ptr<MSpecialTrianglesGenerator> copy(
        static_cast<MSpecialTrianglesGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int kind = 0; kind <= 2; ++kind) {
        MDocument& document = *g.document();
        document.init();
        document.setPageSizeId(QPageSize::Letter);
        auto* sheet = new MSpecialTrianglesGenerator;
        sheet->m_options = SpecialTrianglesGeneratorOptions{0, 6, kind};
        sheet->setType(9);
        sheet->m_answersShown = 1;
        vnSrand(71);
        for (int i = 0; i < 8; ++i) {
            std::unique_ptr<MQuestion> question(sheet->generate());
            if (question && sheet->addQuestion(question.get()))
                question.release();
        }
        document.generators().AddTail(sheet);
        expectDrawnSheet(1, {sheet}, QStringLiteral("special-triangles-%1-key").arg(kind));
        document.init();
    }
}

// The root of 3 taken for the root of 2 writes a twin one digit above the key, which always reads the root of
// 2: shown beside its twin in most sets, the key would be the lower of two choices one digit apart far more
// often than a wrong choice, and never the upper. Either end of such a pair is the key's no more often than
// a wrong choice's, within 5 standard deviations, for each kind.
TEST(MSpecialTrianglesGenerator, TheKeyEndsAPairOneDigitApartNoMoreOftenThanAWrongChoice)
{
    const auto oneDigitApart = [](const QString& a, const QString& b) {
        int changed = a.size() == b.size() ? 0 : 2;
        for (int k = 0; k < a.size() && changed < 2; ++k) {
            if (a[k] != b[k])
                changed += a[k].isDigit() && b[k].isDigit() ? 1 : 2;
        }
        return changed == 1;
    };
    MSpecialTrianglesGenerator set;
    for (const int kind : {0, 2}) {
        set.m_options = SpecialTrianglesGeneratorOptions{1, 3, kind};
        set.transferOptionsToDialog();
        constexpr int questions = 400;
        // The key's count at the lower end and at the upper end, and a wrong choice's mean count.
        double key[2] = {0, 0}, wrong[2] = {0, 0};
        for (unsigned n = 0; n < questions; ++n) {
            vnSrand(keyTrickSeed(n, 4233u + unsigned(kind)));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const KeyTrickChoices read = keyTrickChoices(*q, true);
            ASSERT_GE(read.texts.size(), 3u);
            const size_t answer = size_t(q->getAnswerIndex());
            for (size_t i = 0; i < read.texts.size(); ++i) {
                for (const int end : {0, 1}) {
                    const bool at = std::any_of(read.texts.begin(), read.texts.end(), [&](const QString& other) {
                        return (end == 0 ? read.texts[i] < other : other < read.texts[i]) &&
                               oneDigitApart(read.texts[i], other);
                    });
                    if (i == answer)
                        key[end] += at ? 1 : 0;
                    else
                        wrong[end] += at ? 1.0 / double(read.texts.size() - 1) : 0;
                }
            }
        }
        for (const int end : {0, 1}) {
            const double p = wrong[end] / questions;
            EXPECT_LE(key[end] - wrong[end], 5 * std::sqrt(questions * p * (1 - p)) + 1)
                << "kind " << kind << ": the key the " << (end == 0 ? "lower" : "upper") << " of a pair in "
                << key[end] << " of " << questions << " questions, a wrong choice in " << wrong[end];
        }
    }
}

// The largest number each shown choice writes, read as a student reads the lengths: where the key's is
// no other choice's, it takes each rank among four no more often than a blind pick. The readings of a
// 30-60-90 triangle whose short leg is given write mostly smaller numbers than its key, and one larger, so
// that the key would be the third smallest; those of a 45-45-90 triangle whose leg is given, and of a long
// leg given as a multiple of 3, write mostly larger ones. Hard's sizes write larger given lengths.
TEST(MSpecialTrianglesGenerator, TheKeysLargestWrittenNumberTakesEveryRankAsABlindPick)
{
    const ShownChoiceCountScope preference;
    g.preferences().m_numChoices = 4;
    MSpecialTrianglesGenerator set;
    const struct
    {
        const char* name;
        SpecialTrianglesGeneratorOptions options;
    } rows[] = {
        {"30-60-90", {1, 3, 1}},
        {"30-60-90 at Hard's sizes", {1, 9, 1}},
        {"both kinds", {1, 3, 2}},
    };
    unsigned salt = 4234u;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        const unsigned rowSalt = ++salt * 104729u;
        AnswerPlaces places;
        for (unsigned n = 0; n < 400; ++n) {
            vnSrand(keyTrickSeed(n, rowSalt));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const KeyTrickChoices read = keyTrickChoices(*q, true);
            ASSERT_EQ(read.texts.size(), 4u);
            std::vector<double> largest;
            for (const QString& text : read.texts) {
                double most = 0;
                for (const double number : vn::shown::numbersInText(text))
                    most = std::max(most, std::fabs(number));
                largest.push_back(most);
            }
            const double key = largest[size_t(q->getAnswerIndex())];
            if (std::count(largest.begin(), largest.end(), key) > 1)
                continue;
            const auto below =
                std::count_if(largest.begin(), largest.end(), [key](double v) { return v < key; });
            ++places.questions;
            ++places.ranks[size_t(below)];
        }
        expectKeyRanksAtChance(places, 4, 0, rankLeanChanceAt4p5);
    }
}
