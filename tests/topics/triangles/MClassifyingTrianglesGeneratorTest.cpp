/*
 * Tests the generator that asks for a triangle's type by sides, angles or both, or asks for a
 * sketch of a named type, together with its options dialog. The main check does not rely on the
 * generator's own type code: listTriangle takes the drawn triangle out of a question or choice,
 * recomputedType classifies it from its measurements, and the result is compared with
 * m_triangleType and with the wording of nameType. Codes 0 to 6 are real types and negative codes
 * are contradictory ones, whose answer is "Not possible". Options are set in m_options and handed
 * on with transferOptionsToDialog before generating.
 */
#include "topics/triangles/MClassifyingTrianglesGenerator.h"
#include "topics/triangles/MClassifyingTrianglesOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MPreferences.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

using ClassifyingTrianglesGeneratorOptions = MClassifyingTrianglesGenerator::Options;

// The type code of a drawn triangle, recomputed from its vertices: 0 equilateral, then acute, right,
// obtuse, each scalene (odd) or isosceles (even).
int recomputedType(const MTriangle& t)
{
    // After sorting, equal sides are neighbours, so two comparisons are enough: no equal pair
    // means scalene, one isosceles, two equilateral.
    double sides[] = {t.getLengthSide1(), t.getLengthSide2(), t.getLengthSide3()};
    std::sort(sides, sides + 3);
    // The tolerance grows with the sides, since drawn lengths carry rounding errors: 300 and
    // 300.0002 count as equal because 0.0002 is below 0.0003.
    const auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(a, b); };
    const int equalPairs = same(sides[0], sides[1]) + same(sides[1], sides[2]);
    const double largest =
        std::max({t.getMeasureAngle1(), t.getMeasureAngle2(), t.getMeasureAngle3()});
    if (equalPairs == 2)
        return 0;
    // The right angle is tested first, with a tolerance, so that 89.9999999 is not taken for
    // acute. A 3-4-5 triangle has class 1 and no equal pair, which gives 1 + 2 + 0 = 3; an obtuse
    // isosceles one gives 1 + 4 + 1 = 6.
    const int angleClass = std::fabs(largest - 90) < 1e-6 ? 1 : largest < 90 ? 0 : 2;
    return 1 + 2 * angleClass + (equalPairs > 0 ? 1 : 0);
}

// The drawn triangle of a list, null without one.
std::unique_ptr<MTriangle> listTriangle(const MMathList& list)
{
    // The triangle is made first because triangleOfShape fills it in. A list without a shape and a
    // shape that yields no triangle both return null, so callers assert the result before using
    // it.
    auto triangle = std::make_unique<MTriangle>();
    const MShape* shape = listShape(list);
    if (!shape || !triangleOfShape(*shape, *triangle))
        return nullptr;
    return triangle;
}

// The sum of the angle labels and how many angles show one.
double shownAngleSum(const MShape& t, int& shown)
{
    double sum = 0;
    shown = 0;
    for (MLabel* label : t.findElementsByType<MLabel>()) {
        // Only texts ending in the degree sign (0xB0) are angles, so labels of side lengths are
        // passed over. The sign is cut off before the conversion: 35° adds 35.
        const QString text = listText(label->m_content);
        if (!text.endsWith(QChar(0xB0)))
            continue;
        sum += text.chopped(1).toDouble();
        ++shown;
    }
    return sum;
}

bool fitsPage(const MShape& shape)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    // A shape whose extents cannot be worked out counts as not fitting, so the caller's check
    // fails instead of comparing zeros.
    if (!shape.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0))
        return false;
    return maxX - minX < 9360 && maxY - minY < 9000;
}

} // namespace

TEST(MClassifyingTrianglesGenerator, ArchiveBytesVersionsAndRecord)
{
    MClassifyingTrianglesGenerator set;
    // Five little-endian 32-bit integers: the version 1, then question type 0, basis 1, impossible
    // types 1 and complexity 2, which are the defaults of a new generator.
    EXPECT_EQ(trailingArchiveBytes(set, 20).toHex(), "0100000000000000010000000100000002000000");
    EXPECT_EQ(set.GetRuntimeClass()->GetBaseClassName(), "CObject");
    CRuntimeClass* record = globalObjectMapLookup("MClassifyingTrianglesGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MClassifyingTrianglesGenerator*>(made.get()), nullptr);

    // Damaged values are clamped on the way in.
    set.m_options = ClassifyingTrianglesGeneratorOptions{1, 7, -2, 9};
    set.transferOptionsToDialog();
    // Each archive has its own block, so it is destroyed before the bytes are read or changed by
    // the next step.
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MClassifyingTrianglesGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    // Saving the copy again shows what it holds after loading: the basis 7 became 2, the
    // impossible flag -2 became 0 and the complexity 9 became 3. The dialog has to hold the same
    // values as the generator.
    EXPECT_EQ(trailingArchiveBytes(copy, 20).toHex(), "0100000001000000020000000000000003000000");
    EXPECT_EQ(copy.getDialog()->m_options.complexity, 3);
    EXPECT_EQ(copy.getDialog()->m_options.classifyBasis, 2);

    // The version is the first of the five integers, so its low byte is 20 bytes from the end.
    // Raising it from 1 to 2 makes the data look newer than this code can read.
    bytes[bytes.size() - 20] = 2;
    MClassifyingTrianglesGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // A refused load must leave the defaults in place: the bytes carry question type 1, and
    // neither that nor their complexity may reach the object.
    EXPECT_EQ(refused.m_options.complexity, 2);
    EXPECT_EQ(refused.m_options.questionType, 0);

    // Starting from question type 0, none of these types may turn on multiple choice. Of the types
    // tried here only 8 does that, in the dialog as well, and 9 turns it off again.
    for (int type : {0, 1, 7, 10}) {
        refused.setType(type);
        EXPECT_EQ(refused.m_options.questionType, 0) << type;
    }
    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    EXPECT_EQ(refused.getDialog()->m_options.questionType, 1);
    refused.setType(9);
    EXPECT_EQ(refused.m_options.questionType, 0);
}

TEST(MClassifyingTrianglesGenerator, NamesByMode)
{
    MClassifyingTrianglesGenerator set;
    // The same code is named differently by mode: obtuse isosceles, code 6, is "isosceles" by
    // sides and "obtuse" by angles. Negative codes keep both contradictory words in the modes
    // tried here, and codes beyond 6 or -6 give the error text.
    const struct
    {
        int complexity;
        int code;
        const char* name;
    } rows[] = {
        {0, 0, "equilateral"},      {0, 5, "scalene"},          {0, 6, "isosceles"},
        {1, 0, "equiangular"},      {1, 2, "acute"},            {1, 4, "right"},
        {1, 6, "obtuse"},           {2, 4, "right isosceles"},  {3, 5, "obtuse scalene"},
        {2, -1, "right equilateral"}, {0, -6, "scalene isosceles"}, {3, -3, "right obtuse"},
        {2, 7, "Error 0.117"},      {2, -7, "Error 0.117"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        // Only the dialog's options are changed, so this also shows that nameType takes the mode
        // from the dialog and not from the generator's m_options.
        set.getDialog()->m_options.complexity = row.complexity;
        EXPECT_EQ(QString(set.nameType(row.code)), QString(row.name));
    }
}

TEST(MClassifyingTrianglesGenerator, DirectionsAndDescriptions)
{
    // Expected only when a sketch is to be drawn and impossible types are included. The two
    // leading spaces belong to the text, as the directions put two spaces between sentences.
    const QString notPossible = "  If no triangle can be drawn, write \"not possible.\"";
    // The options are question type, basis, impossible types and complexity. The basis adds a
    // sentence when sides are to be judged but not when angles alone are, which is why the rows
    // {0, 0, 1, 0} and {0, 0, 1, 1} differ in more than one word.
    const struct
    {
        ClassifyingTrianglesGeneratorOptions options;
        QString directions;
        QString description;
    } rows[] = {
        {{0, 1, 1, 0}, "Classify each triangle by its sides.", "Classifying Triangles: Sides"},
        {{0, 0, 1, 0},
         "Classify each triangle by its sides.  Base your decision on the actual lengths of the sides and the "
         "measures of the angles.",
         "Classifying Triangles: Sides"},
        {{0, 0, 1, 1}, "Classify each triangle by its angles.", "Classifying Triangles: Angles"},
        {{1, 2, 1, 1}, "Classify each triangle by its angles.", "Classifying Triangles: Angles"},
        {{0, 2, 0, 2},
         "Classify each triangle by its angles and sides.  Equal sides and equal angles, if any, are indicated "
         "in each diagram.",
         "Classifying Triangles: Angles & Sides"},
        {{0, 1, 1, 3},
         "Sketch an example of the type of triangle described.  Label the sides and angles with realistic "
         "measurements." + notPossible,
         "Classifying Triangles: Sketch Example"},
        {{0, 2, 0, 3},
         "Sketch an example of the type of triangle described.  Mark the triangle to indicate what information "
         "is known.",
         "Classifying Triangles: Sketch Example"},
        {{0, 0, 1, 3}, "Sketch an example of the type of triangle described." + notPossible,
         "Classifying Triangles: Sketch Example"},
        // With choices the student picks a drawn triangle, as the choices show it.
        {{1, 2, 1, 3},
         "Choose the triangle that is an example of the type described.  Equal sides and equal angles, if any, "
         "are indicated in each diagram.  If no such triangle can be drawn, choose \"Not possible.\"",
         "Classifying Triangles: Sketch Example"},
        {{1, 1, 0, 3}, "Choose the triangle that is an example of the type described.",
         "Classifying Triangles: Sketch Example"},
        {{1, 0, 0, 3},
         "Choose the triangle that is an example of the type described.  Base your decision on the actual "
         "lengths of the sides and the measures of the angles.",
         "Classifying Triangles: Sketch Example"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.directions.toStdString());
        // A new generator for each row, so no directions are carried over from the row before.
        MClassifyingTrianglesGenerator set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        MExpQuestion question;
        set.setDirectionsAndDescription(&question);
        EXPECT_EQ(QString(set.m_directions), row.directions);
        EXPECT_EQ(QString(set.m_description), row.description);
        // A question's own directions end in a colon and a space, in place of trailing full stops
        // and spaces: "by its sides." becomes "by its sides: ". Text ending in a quotation mark,
        // as after "not possible.", is not shortened, and the colon follows the mark.
        QString own = row.directions;
        while (own.endsWith('.') || own.endsWith(' '))
            own.chop(1);
        EXPECT_EQ(QString(question.m_directions), own + ": ");
    }
}

// A set names a type as its prompt at most twice while the six real types leave others to name; in multiple
// choice no directions ask for a sketch, whatever the other options.
TEST(MClassifyingTrianglesGenerator, NamedPromptsSpreadAndChoicesAreChosen)
{
    for (int questionType = 0; questionType <= 1; ++questionType) {
        for (int basis = 0; basis <= 2; ++basis) {
            for (int impossible = 0; impossible <= 1; ++impossible) {
                for (int complexity = 0; complexity <= 3; ++complexity) {
                    SCOPED_TRACE(testing::Message() << "type " << questionType << " basis " << basis
                                                    << " impossible " << impossible << " complexity "
                                                    << complexity);
                    MClassifyingTrianglesGenerator set;
                    set.m_options = {questionType, basis, impossible, complexity};
                    set.transferOptionsToDialog();
                    // The directions are read after a question has been made, because generate is
                    // what sets them here.
                    std::unique_ptr<MQuestion> one(set.generate());
                    ASSERT_NE(one, nullptr);
                    if (questionType == 1) {
                        EXPECT_FALSE(QString(set.m_directions).contains("Sketch"));
                        EXPECT_FALSE(QString(set.m_directions).contains("write"));
                    }
                }
            }
        }
    }
    for (const int questionType : {0, 1}) {
        for (const int length : {8, 12, 20}) {
            for (unsigned seed = 1; seed <= 12; ++seed) {
                SCOPED_TRACE(testing::Message() << "type " << questionType << " length " << length << " seed "
                                                << seed);
                vnSrand(seed * 131 + unsigned(length));
                MClassifyingTrianglesGenerator set;
                // Complexity 3 is the mode whose question is the name of a type, so equal question
                // texts mean the same type was asked for again.
                set.m_options = {questionType, 2, 1, 3};
                set.transferOptionsToDialog();
                // The set may turn a question down, so the number of attempts is limited, to 320
                // for a length of 8. If the limit is reached, the count asserted below is too
                // small and the test fails instead of running on.
                for (int attempt = 0; set.count() < length && attempt < 40 * length; ++attempt) {
                    std::unique_ptr<MQuestion> question(set.safeGenerate());
                    // Once addQuestion accepts a question the set keeps it, so the unique_ptr has
                    // to let go of it or it would be deleted twice. A question that is turned down
                    // stays with the unique_ptr and is deleted.
                    if (question && set.addQuestion(question.get()))
                        question.release();
                }
                ASSERT_EQ(set.count(), length);
                std::map<QString, int> asked;
                for (int i = 0; i < set.count(); ++i) {
                    ++asked[listText(static_cast<MExpQuestion*>(set.getQuestion(i))->getQuestion())];
                }
                // The length divided by the six real types, rounded up, but never less than 2:
                // lengths 8 and 12 allow 2 of the same prompt, and 20 allows 25 / 6 = 4.
                const int most = std::max(2, (length + 5) / 6);
                for (const auto& [prompt, times] : asked)
                    EXPECT_LE(times, most) << prompt.toStdString();
            }
        }
    }
}

TEST(MClassifyingTrianglesGenerator, Population)
{
    // The last two rows have values out of range, to show that such options still give sound
    // questions.
    const ClassifyingTrianglesGeneratorOptions sets[] = {
        {0, 0, 1, 0}, {1, 1, 1, 0}, {0, 2, 0, 1}, {1, 1, 1, 1}, {0, 0, 1, 2}, {1, 1, 1, 2}, {0, 2, 0, 2},
        {0, 0, 1, 3}, {1, 1, 1, 3}, {0, 2, 0, 3}, {1, 1, 0, 3}, {3, -4, 8, 12}, {-1, 5, -1, -3},
    };
    // The full vocabularies of the two single-word modes. In those modes the choices have to be
    // exactly these words, so adding or renaming a type means changing these sets too.
    const std::set<QString> bySides = {"equilateral", "scalene", "isosceles"};
    const std::set<QString> byAngles = {"equiangular", "acute", "right", "obtuse"};
    const std::set<QString> impossible = {"right equilateral",  "acute obtuse",      "right obtuse",
                                          "acute right",        "obtuse equilateral", "scalene isosceles"};
    for (const ClassifyingTrianglesGeneratorOptions& options : sets) {
        MClassifyingTrianglesGenerator set;
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer, because the rows with values out of range cannot be used
        // to decide which checks apply.
        const ClassifyingTrianglesGeneratorOptions o = set.m_options;
        int failures = 0;
        std::set<int> codes;
        for (unsigned seed = 1; seed <= 70; ++seed) {
            vnSrand(seed * 7919 + unsigned(o.complexity * 31 + o.classifyBasis));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            // Built after generate so that a failure message can include the type code of this
            // question.
            SCOPED_TRACE(testing::Message() << "seed " << seed << " options " << o.questionType << ","
                                            << o.classifyBasis << "," << o.includeImpossible << ","
                                            << o.complexity << " code " << set.m_triangleType);
            // A seed may yield no question. It is counted and skipped, and at most 2 of the 70
            // seeds may end this way.
            if (!q) {
                ++failures;
                continue;
            }
            const int code = set.m_triangleType;
            codes.insert(code);
            EXPECT_EQ(q->getID()[0], 437);
            EXPECT_EQ(q->getID()[1], code);
            // An equality of two conditions: the fourth number of the ID is between 1 and 5 in the
            // sketch mode and must lie outside that range in the other modes.
            EXPECT_EQ(q->getID()[3] >= 1 && q->getID()[3] <= 5, o.complexity == 3);
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_EQ(q->getSpaceTrailing(), o.questionType == 1 ? 400 : o.complexity == 3 ? 1800 : 480);
            EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);

            const auto choices = shownChoices(*q, q->getNumChoices());
            EXPECT_EQ(int(choices.size()), q->getNumChoices());
            for (size_t i = 0; i < choices.size(); ++i) {
                // Starting at i + 1 compares each pair once and no choice with itself.
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
                // Choices can be words or figures; for words listShape gives null and the layout
                // checks do not apply.
                if (MShape* drawn = listShape(choices[i])) {
                    EXPECT_FALSE(drawn->labelsPoorlyPlaced(0, 0));
                    EXPECT_TRUE(fitsPage(*drawn));
                }
            }
            MMathList answer;
            ASSERT_TRUE(q->getAnswer(answer));

            if (o.complexity <= 2) {
                EXPECT_TRUE(code >= 0 && code <= 6);
                const MMathList shown = q->getQuestion();
                MShape* drawn = listShape(shown);
                ASSERT_NE(drawn, nullptr);
                const auto triangle = listTriangle(shown);
                ASSERT_NE(triangle, nullptr);
                // The picture itself has to be of the type the generator claims. The answer is
                // then compared with the name for the recomputed type, so a wrong drawing and a
                // wrong word are both caught.
                EXPECT_EQ(recomputedType(*triangle), code);
                EXPECT_EQ(listText(answer), QString(set.nameType(recomputedType(*triangle))));
                EXPECT_FALSE(drawn->labelsPoorlyPlaced(0, 0));
                EXPECT_TRUE(fitsPage(*drawn));
                if (o.classifyBasis == 1) {
                    int shown = 0;
                    // Three labels must add up to 180. When a right angle shows a bracket, the
                    // other two are left, such as 37° and 53°, and must add up to 90. This count
                    // hides the question list of the same name inside the block.
                    const double sum = shownAngleSum(*drawn, shown);
                    // A right angle may show a bracket instead of "90°".
                    EXPECT_DOUBLE_EQ(sum, shown == 3 ? 180 : 90);
                } else {
                    EXPECT_TRUE(drawn->findElementsByType<MLabel>().isEmpty());
                }
                if (o.complexity == 0 || o.complexity == 1) {
                    const int most = o.complexity == 0 ? 3 : 4;
                    EXPECT_EQ(q->getMaxNumChoices(), most);
                    EXPECT_LE(q->getNumChoices(), most);
                    std::set<QString> words;
                    for (const auto& c : choices)
                        words.insert(listText(c));
                    // Together with the limits above this means that every word of the mode is
                    // offered, once each, and nothing else.
                    EXPECT_EQ(words, o.complexity == 0 ? bySides : byAngles);
                }
                // Impossible names are wrong choices of the sides-and-angles mode only, when asked for.
                if (o.complexity != 2 || !o.includeImpossible) {
                    for (const auto& c : choices)
                        EXPECT_EQ(impossible.count(listText(c)), 0u) << listText(c).toStdString();
                }
                // The modes that classify a drawing end here; what follows applies to the sketch
                // mode only.
                continue;
            }
            // Sketching: the question names the type, the answer draws it or says it cannot be.
            EXPECT_TRUE(code >= -6 && code <= 5);
            if (!o.includeImpossible) {
                // Without impossible types no contradictory, that is negative, code may be asked
                // for.
                EXPECT_GE(code, 0);
            }
            EXPECT_EQ(listText(q->getQuestion()), QString(set.nameType(code)));
            if (code < 0) {
                // No triangle can be drawn for a contradictory name, so the answer is this text
                // and there is no figure to classify.
                EXPECT_EQ(listText(answer), "Not possible");
            } else {
                const auto drawn = listTriangle(answer);
                ASSERT_NE(drawn, nullptr);
                EXPECT_EQ(recomputedType(*drawn), code);
            }
            int notPossible = 0;
            for (size_t i = 0; i < choices.size(); ++i) {
                if (listText(choices[i]) == "Not possible") {
                    ++notPossible;
                    continue;
                }
                const auto drawn = listTriangle(choices[i]);
                ASSERT_NE(drawn, nullptr);
                // A wrong choice that had the asked type would be a second right answer, so each
                // drawn one is classified again. The answer's own drawing was checked above.
                if (int(i) != q->getAnswerIndex()) {
                    EXPECT_NE(recomputedType(*drawn), code);
                }
            }
            EXPECT_LE(notPossible, 1);
        }
        EXPECT_LE(failures, 2);
        if (o.complexity <= 2) {
            // Over 70 seeds all seven codes, 0 to 6, have to turn up; a type that is never drawn
            // would otherwise go unnoticed.
            EXPECT_EQ(codes.size(), 7u);
        }
    }
}

TEST(MClassifyingTrianglesOptions, PresetsKeepCountAndType)
{
    MClassifyingTrianglesOptions dialog;
    // Question type 1 and a count of 12 are set before the presets are clicked; both must be
    // unchanged after each of them.
    dialog.setOptions({1, 1, 1, 0});
    dialog.m_quantity = 12;
    dialog.openHeadless();
    // Each row names the radio buttons that must be checked as well as the options, because a
    // preset could change the values without updating what the dialog shows.
    const struct
    {
        const char* name;
        void (MClassifyingTrianglesOptions::*click)();
        ClassifyingTrianglesGeneratorOptions expected;
        const char* checkedBasis;
        const char* checkedComplexity;
    } rows[] = {
        {"easy", &MClassifyingTrianglesOptions::onEasyClicked, {1, 0, 0, 1}, "IDC_APPEARANCE", "IDC_ANGLES"},
        {"medium", &MClassifyingTrianglesOptions::onMediumClicked, {1, 1, 1, 2}, "IDC_MEASURES", "IDC_BOTH"},
        {"hard", &MClassifyingTrianglesOptions::onHardClicked, {1, 2, 1, 3}, "IDC_MARKINGS", "IDC_SKETCH"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const ClassifyingTrianglesGeneratorOptions o = dialog.options();
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.classifyBasis, row.expected.classifyBasis);
        EXPECT_EQ(o.includeImpossible, row.expected.includeImpossible);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(dialog.m_quantity, 12);
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(row.checkedBasis)->isChecked());
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(row.checkedComplexity)->isChecked());
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("multipleChoice")->isChecked());
    }
    // The impossible-types box stays usable in every mode.
    for (const char* mode : {"IDC_SIDES", "IDC_ANGLES", "IDC_BOTH", "IDC_SKETCH"}) {
        dialog.findChild<QRadioButton*>(mode)->click();
        EXPECT_TRUE(dialog.findChild<QCheckBox*>("IDC_IMPOSSIBLE")->isEnabled()) << mode;
    }
    // This relies on the steps before it: the hard preset left the box checked, so one click
    // clears it, and the last mode clicked in the loop was the sketch, so the complexity stays 3.
    dialog.findChild<QCheckBox*>("IDC_IMPOSSIBLE")->click();
    EXPECT_EQ(dialog.options().includeImpossible, 0);
    EXPECT_EQ(dialog.options().complexity, 3);
}

TEST(MClassifyingTrianglesOptions, LoadedOptionsShowWhenTheDialogOpens)
{
    MClassifyingTrianglesGenerator set;
    // Basis 2 and complexity 3 differ from the defaults 1 and 2, so the buttons checked below
    // cannot be right just because a new dialog shows its defaults.
    set.m_options = ClassifyingTrianglesGeneratorOptions{0, 2, 1, 3};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MClassifyingTrianglesGenerator loaded;
    {
        CArchive ar(&bytes, CArchive::load);
        loaded.Serialize(ar);
    }
    MClassifyingTrianglesOptions* dialog = loaded.getDialog();
    ASSERT_NE(dialog, nullptr);
    // Opened only after loading, since the test is about the loaded values reaching the controls
    // when the dialog appears.
    dialog->openHeadless();
    EXPECT_TRUE(dialog->findChild<QRadioButton*>("IDC_SKETCH")->isChecked());
    EXPECT_TRUE(dialog->findChild<QRadioButton*>("IDC_MARKINGS")->isChecked());
    EXPECT_TRUE(dialog->findChild<QCheckBox*>("IDC_IMPOSSIBLE")->isChecked());
}

TEST(MClassifyingTrianglesGenerator, SampleSheets)
{
    const struct
    {
        const char* name;
        ClassifyingTrianglesGeneratorOptions options;
    } rows[] = {
        {"classify-triangles-sides", {0, 0, 1, 0}},        {"classify-triangles-angles", {1, 2, 1, 1}},
        {"classify-triangles-both", {0, 1, 1, 2}},         {"classify-triangles-both-choices", {1, 2, 1, 2}},
        {"classify-triangles-sketch", {0, 1, 1, 3}},       {"classify-triangles-sketch-choices", {1, 2, 1, 3}},
    };
    for (const auto& row : rows) {
        for (int shown = 0; shown <= 1; ++shown) {
            SCOPED_TRACE(row.name);
            auto* set = new MClassifyingTrianglesGenerator;
            set->m_options = row.options;
            // setType overwrites the question type, so the type passed has to match the row: 9 for
            // type 0 and 8 for type 1. A fixed 9 would turn the rows with choices into questions
            // without them.
            set->setType(row.options.questionType == 0 ? 9 : 8);
            // Each row gives two pages, the second with the suffix in its name, such as
            // classify-triangles-sides-key.
            const QImage page = renderTopicSampleSheet(set, shown, 437, 6,
                                                       QString::fromLatin1(row.name) + (shown ? "-key" : ""));
            EXPECT_FALSE(page.isNull());
        }
    }
}

// A copy made on the GUI thread generates on a worker the questions the set makes for the same seeds.
TEST(MClassifyingTrianglesGenerator, WorkerCopyOnAThreadGivesTheSameQuestions)
{
    MClassifyingTrianglesGenerator set;
    set.m_options = ClassifyingTrianglesGeneratorOptions{1, 1, 1, 3};
    set.transferOptionsToDialog();
    std::unique_ptr<MClassifyingTrianglesGenerator> copy(
        static_cast<MClassifyingTrianglesGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The default is 2, so finding 3 shows that the copy took over the options. Without this check
    // two sets that had both lost them could still agree.
    EXPECT_EQ(copy->m_options.complexity, 3);
    const std::vector<int> here = questionIdentities(set, 8, false);
    const std::vector<int> there = questionIdentities(*copy, 8, true);
    // The lists are compared number by number and in order, so a copy that used a different amount
    // of randomness in one question would show here.
    EXPECT_EQ(here, there);
}
