#include "topics/quadrilaterals-areas/MSimpleAreasGenerator.h"
#include "VnUi_MSimpleAreasOptions.h"
#include "topics/quadrilaterals-areas/MSimpleAreasOptions.h"
#include "topics/quadrilaterals-areas/MSimpleAreasPresets.h"
#include "ui_MSimpleAreasOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "problemkit/MGivenNumberChoices.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPolygon.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

using SimpleAreasGeneratorOptions = MSimpleAreasGenerator::Options;

// The options with only the figure of `kind` (0 triangles ... 6 rhombuses).
SimpleAreasGeneratorOptions withFigure(SimpleAreasGeneratorOptions o, int kind)
{
    int* uses[7] = {&o.useTriangles,  &o.useSquares, &o.useRectangles, &o.useParallelograms,
                    &o.useTrapezoids, &o.useKites,   &o.useRhombuses};
    *uses[kind] = 1;
    return o;
}

std::vector<int> figures(const SimpleAreasGeneratorOptions& o)
{
    return {o.useTriangles,  o.useSquares, o.useRectangles, o.useParallelograms,
            o.useTrapezoids, o.useKites,   o.useRhombuses};
}

// A label of the shown figure: where it sits (its name), its number and unit, or "?" for the asked measure.
struct AreaLabel
{
    QString name;
    double value = 0;
    QString unit;
    bool asked = false;
};

// "12 cm", "? in", "Area = 7.05 ft²" and "3.5 m²" read back.
bool readMeasure(QString text, double& value, QString& unit, bool& asked)
{
    text = text.trimmed();
    if (text.startsWith("Area = "))
        text = text.mid(7);
    if (text.endsWith(QChar(0x00B2)))
        text.chop(1);
    const int blank = text.lastIndexOf(' ');
    if (blank < 0)
        return false;
    unit = text.mid(blank + 1);
    const QString number = text.left(blank).trimmed();
    asked = number == "?";
    bool ok = asked;
    if (!asked)
        value = number.toDouble(&ok);
    return ok;
}

// How many of the smaller unit make one of the larger.
double unitFactor(const QString& larger, const QString& smaller)
{
    static const std::map<std::pair<QString, QString>, double> factors = {
        {{"ft", "in"}, 12}, {{"yd", "ft"}, 3}, {{"cm", "mm"}, 10}, {{"m", "cm"}, 100}};
    if (larger == smaller)
        return 1;
    const auto found = factors.find({larger, smaller});
    return found == factors.end() ? std::nan("") : found->second;
}

struct ShownArea
{
    const MShape* figure = nullptr;
    std::vector<AreaLabel> labels;
    bool hasAreaLine = false;
    double area = 0;
    QString areaUnit;
};

ShownArea readShownArea(const MMathList& question)
{
    ShownArea shown;
    shown.figure = listShape(question);
    if (!shown.figure)
        return shown;
    for (MLabel* label : shown.figure->findElementsByType<MLabel>()) {
        AreaLabel read;
        read.name = QString(label->getName());
        const QString text = listText(label->m_content);
        if (!readMeasure(text, read.value, read.unit, read.asked)) {
            ADD_FAILURE() << "unread label " << text.toStdString();
            continue;
        }
        if (text.startsWith("Area = ")) {
            shown.hasAreaLine = true;
            shown.area = read.value;
            shown.areaUnit = read.unit;
            continue;
        }
        shown.labels.push_back(read);
    }
    return shown;
}

// The figure is drawn to scale: every given measure on a side or an altitude is the drawn length of its
// segment at one scale, up to the tenths it is rounded to. The worst miss in units of the area.
double worstScaleMiss(const ShownArea& shown, const QString& areaUnit)
{
    // Segments known by a name of their own; unnamed parts (the kite's diagonals) share one.
    std::map<QString, double> lengths;
    std::map<QString, int> uses;
    for (MLineSegment* segment : shown.figure->findElementsByType<MLineSegment>()) {
        lengths[QString(segment->getName())] = segment->getLength();
        ++uses[QString(segment->getName())];
    }
    for (const auto& [name, count] : uses)
        if (count > 1)
            lengths.erase(name);
    std::vector<std::pair<double, double>> measured;
    for (const AreaLabel& label : shown.labels) {
        const auto found = lengths.find(label.name.chopped(6));
        if (label.asked || !label.name.endsWith(" Label") || found == lengths.end())
            continue;
        measured.push_back({label.value / unitFactor(areaUnit, label.unit), found->second});
    }
    if (measured.empty())
        return 0;
    const auto longest = *std::max_element(measured.begin(), measured.end());
    const double scale = longest.second / longest.first;
    double worst = 0;
    for (const auto& [value, length] : measured)
        worst = std::max(worst, std::fabs(value - length / scale));
    return worst;
}

// The labels of the named parts (a side, the altitude, a diagonal), in order.
std::vector<const AreaLabel*> labelsOn(const ShownArea& shown, std::initializer_list<const char*> ends)
{
    std::vector<const AreaLabel*> out;
    for (const AreaLabel& label : shown.labels)
        for (const char* end : ends)
            if (label.name.contains(end))
                out.push_back(&label);
    return out;
}

// The measure and shape of one question, worked out again from its figure alone.
struct Worked
{
    bool ok = false;
    // Find the area: the area. Area given: the asked measure, in its own unit.
    double value = 0;
    QString unit;
    std::string why;
};

// The measures the area needs, by kind, as label groups: a group's labels all give one measure.
std::vector<std::vector<const AreaLabel*>> measureGroups(const ShownArea& shown, int kind,
                                                         const MShape& figure)
{
    const auto heightOfSides = [&](const char* rightSide, const char* otherSide, bool rightAt1) {
        auto altitude = labelsOn(shown, {"Altitude"});
        if (!altitude.empty())
            return altitude;
        return labelsOn(shown, {rightAt1 ? rightSide : otherSide});
    };
    switch (kind) {
    case 0: {
        MTriangle triangle;
        const bool right1 =
            triangleOfShape(figure, triangle) && std::fabs(triangle.getAngleMeasure(1) - 90) < 0.5;
        return {labelsOn(shown, {"Side 3 "}), heightOfSides("Side 1 ", "Side 2 ", right1)};
    }
    case 1:
    case 2:
        return {labelsOn(shown, {"Side 2 ", "Side 4 "}), labelsOn(shown, {"Side 1 ", "Side 3 "})};
    case 3:
        return {labelsOn(shown, {"Side 4 "}), labelsOn(shown, {"Altitude"})};
    case 4:
        return {labelsOn(shown, {"Side 4 "}), labelsOn(shown, {"Side 2 "}),
                heightOfSides("Side 1 ", "", true)};
    default: {
        // The diagonals' dimension labels are the ones on no side, the first diagonal's first.
        std::vector<std::vector<const AreaLabel*>> diagonals;
        for (const AreaLabel& label : shown.labels)
            if (!label.name.contains("Side"))
                diagonals.push_back({&label});
        if (diagonals.size() != 2)
            return {{}, {}};
        return diagonals;
    }
    }
}

Worked workOut(const ShownArea& shown, int kind, bool missing, const QString& areaUnit)
{
    Worked out;
    const auto groups = measureGroups(shown, kind, *shown.figure);
    std::vector<double> values;
    int askedGroup = -1;
    QString askedUnit;
    // A square's missing side comes from its area alone: no other side is labelled.
    const bool squareRoot = missing && kind == 1;
    for (size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].empty() && squareRoot) {
            values.push_back(std::nan(""));
            continue;
        }
        if (groups[g].empty()) {
            out.why = "no label for measure " + std::to_string(g);
            return out;
        }
        double value = std::nan("");
        for (const AreaLabel* label : groups[g]) {
            if (label->asked) {
                askedGroup = int(g);
                askedUnit = label->unit;
                continue;
            }
            const double inAreaUnit = label->value / unitFactor(areaUnit, label->unit);
            if (!std::isnan(value) && std::fabs(value - inAreaUnit) > 0.06) {
                out.why = "labels of one measure differ";
                return out;
            }
            if (std::isnan(value))
                value = inAreaUnit;
        }
        values.push_back(value);
    }
    const auto product = [&](double a, double b) { return kind == 0 || kind >= 5 ? a * b / 2 : a * b; };
    if (!missing) {
        if (askedGroup >= 0) {
            out.why = "a measure asked";
            return out;
        }
        out.value = kind == 4 ? (values[0] + values[1]) * values[2] / 2 : product(values[0], values[1]);
        out.unit = areaUnit;
        out.ok = true;
        return out;
    }
    if (askedGroup < 0) {
        out.why = "no measure asked";
        return out;
    }
    const double a = shown.area;
    double asked = 0;
    if (squareRoot) {
        if (!std::isnan(values[askedGroup == 0 ? 1 : 0])) {
            out.why = "a square's other side shown beside its area";
            return out;
        }
        asked = std::sqrt(a);
    } else if (kind == 4) {
        const double b = values[0], b2 = values[1], h = values[2];
        asked = askedGroup == 2 ? 2 * a / (b + b2) : askedGroup == 0 ? 2 * a / h - b2 : 2 * a / h - b;
    } else {
        const double given = values[askedGroup == 0 ? 1 : 0];
        asked = (kind == 0 || kind >= 5 ? 2 * a : a) / given;
    }
    out.value = round(asked * unitFactor(areaUnit, askedUnit), 10);
    out.unit = askedUnit;
    out.ok = true;
    return out;
}

} // namespace

TEST(MSimpleAreasGenerator, RecordVersionsAndPresets)
{
    MSimpleAreasGenerator set;
    EXPECT_EQ(QString(set.m_description), "Area of Triangles and Quadrilaterals");
    EXPECT_EQ(trailingArchiveBytes(set, 52).toHex(), "0200000000000000040000000100000000000000000000000100000"
                                                     "0010000000000000000000000000000000000000000000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 12));
    EXPECT_EQ(rangesBySizeIndex(set, &SimpleAreasGeneratorOptions::numberSize),
              rangeTableWithOutside({3, 5, 8, 10, 12, 14, 20, 50, 100, 200}));

    // A first-version record has no kites and rhombuses: they read as 0 over whatever the reader held.
    MAreaKitesGenerator kites;
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    bytes.chop(8);
    bytes[bytes.size() - 44] = 1;
    {
        CArchive ar(&bytes, CArchive::load);
        kites.Serialize(ar);
    }
    EXPECT_EQ(figures(kites.m_options), std::vector<int>({1, 0, 0, 1, 1, 0, 0}));

    const struct
    {
        const char* name;
        int figure;
    } presets[] = {{"MAreaTrianglesGenerator", 0},  {"MAreaSquaresGenerator", 1},
                   {"MAreaRectanglesGenerator", 2}, {"MAreaParallelogramsGenerator", 3},
                   {"MAreaTrapezoidsGenerator", 4}, {"MAreaKitesGenerator", 5},
                   {"MAreaRhombusesGenerator", 6}};
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        CRuntimeClass* record = globalObjectMapLookup(row.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetBaseClassName(), "MSimpleAreasGenerator");
        std::unique_ptr<CObject> made(record->Create());
        auto* preset = dynamic_cast<MSimpleAreasGenerator*>(made.get());
        ASSERT_NE(preset, nullptr);
        std::vector<int> only(7, 0);
        only[size_t(row.figure)] = 1;
        EXPECT_EQ(figures(preset->live()), only);
        EXPECT_EQ(preset->live().numberSize, 4);
        std::unique_ptr<CObject> back(copyObject(preset));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass()->className(), row.name);
        // Every question of the preset shows its own figure.
        for (unsigned seed = 1; seed <= 4; ++seed) {
            vnSrand(seed);
            std::unique_ptr<MQuestion> q(preset->generate());
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->getID()[1], row.figure);
        }
    }

    // Damaged values: no figure means triangles, the rest clamped.
    set.m_options = SimpleAreasGeneratorOptions{3, 99, 0, 0, 0, 0, 0, 7, -1, 4, 0, 0};
    set.transferOptionsToDialog();
    const SimpleAreasGeneratorOptions o = set.live();
    EXPECT_EQ(figures(o), std::vector<int>({1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(o.mixUnits, 2);
    EXPECT_EQ(o.findMissingValue, 1);
    EXPECT_EQ(set.getRange(), 13);

    // Only the two question types act.
    set.m_options = SimpleAreasGeneratorOptions{};
    set.transferOptionsToDialog();
    set.setType(10);
    EXPECT_EQ(set.live().questionType, 0);
    EXPECT_EQ(set.m_options.questionType, 0);
    set.setType(8);
    EXPECT_EQ(set.live().questionType, 1);
    set.setType(9);
    EXPECT_EQ(set.m_options.questionType, 0);
    // A damaged version word is refused, not read as an old record.
    QByteArray damaged;
    {
        CArchive ar(&damaged, CArchive::store);
        set.Serialize(ar);
    }
    damaged[damaged.size() - 49] = char(0x80);
    MSimpleAreasGenerator reader;
    EXPECT_THROW(
        {
            CArchive ar(&damaged, CArchive::load);
            reader.Serialize(ar);
        },
        MLoadingFutureVersionException);
}

TEST(MSimpleAreasGenerator, DirectionsAndDescriptions)
{
    MSimpleAreasGenerator set;
    const QString units = "  Take care to use the correct units.";
    const struct
    {
        const char* name;
        SimpleAreasGeneratorOptions options;
        QString directions;
        QString description;
        QString own;
    } rows[] = {
        {"defaults", SimpleAreasGeneratorOptions{}, "Find the area of each.",
         "Finding Areas of Triangles, Parallelograms, Trapezoids", "Find the area: "},
        {"kites only", SimpleAreasGeneratorOptions{0, 4, 0, 0, 0, 0, 0, 2, 0, 0, 1, 0},
         "Find the area of each.", "Finding Areas of Kites", "Find the area: "},
        {"rhombuses, missing", SimpleAreasGeneratorOptions{1, 4, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1},
         "Find the missing measurement.  Round your answer to the nearest tenth.",
         "Finding Missing Measure Given Area of Rhombuses", "Find the missing measurement: "},
        {"missing, mixed sometimes", SimpleAreasGeneratorOptions{0, 4, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0},
         "Find the missing measurement.  Round your answer to the nearest tenth." + units,
         "Finding Missing Measure Given Area of Triangles, Squares", "Find the missing measurement: "},
        {"missing, mixed always", SimpleAreasGeneratorOptions{0, 4, 0, 0, 1, 0, 0, 2, 1, 1, 0, 0},
         "Find the missing measurement.  Round your answer to the nearest tenth." + units,
         "Finding Missing Measure Given Area of Rectangles", "Find the missing measurement: "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        vnSrand(3);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(QString(set.m_directions), row.directions);
        EXPECT_EQ(QString(set.m_description), row.description);
        EXPECT_EQ(QString(q->m_directions), row.own);
        EXPECT_EQ(q->getSpaceTrailing(), row.options.questionType == 1 ? 400 : q->getSpaceTrailing());
    }
}

TEST(MSimpleAreasGenerator, Population)
{
    MSimpleAreasGenerator set;
    std::vector<SimpleAreasGeneratorOptions> sets;
    for (int kind = 0; kind < 7; ++kind)
        for (int missing = 0; missing <= 1; ++missing)
            for (int mix = 0; mix <= 2; ++mix) {
                SimpleAreasGeneratorOptions o{(kind + mix) % 2,
                                              (kind * 3 + missing * 5 + mix) % 10,
                                              0,
                                              0,
                                              0,
                                              0,
                                              0,
                                              mix,
                                              (kind + missing + mix) % 2,
                                              missing,
                                              0,
                                              0};
                sets.push_back(withFigure(o, kind));
            }
    sets.push_back(SimpleAreasGeneratorOptions{1, 9, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1});
    sets.push_back(SimpleAreasGeneratorOptions{0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1});
    // Damaged: clamped, no figure means triangles, an off-table size means 13.
    sets.push_back(SimpleAreasGeneratorOptions{7, -5, 0, 0, 0, 0, 0, 9, -3, 8, 0, 0});
    int checked = 0;
    for (const SimpleAreasGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        const SimpleAreasGeneratorOptions o = set.m_options;
        const int uses[7] = {o.useTriangles,  o.useSquares, o.useRectangles, o.useParallelograms,
                             o.useTrapezoids, o.useKites,   o.useRhombuses};
        for (unsigned seed = 1; seed <= 10; ++seed) {
            const unsigned used =
                seed * 7919 + unsigned(o.numberSize * 131 + o.mixUnits * 17 + o.findMissingValue);
            vnSrand(used);
            SCOPED_TRACE(testing::Message()
                         << "seed " << used << " options " << o.questionType << ' ' << o.numberSize
                         << " kinds " << uses[0] << uses[1] << uses[2] << uses[3] << uses[4] << uses[5]
                         << uses[6] << " mix " << o.mixUnits << " extra " << o.extraInformation << " missing "
                         << o.findMissingValue);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 464);
            const int kind = id[1];
            ASSERT_TRUE(kind >= 0 && kind < 7);
            EXPECT_EQ(uses[kind], 1);
            EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);
            EXPECT_FALSE(q->containsIllegalExpression());
            MMathList answer;
            q->getAnswer(answer);
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            if (o.questionType == 1) {
                EXPECT_EQ(q->getSpaceTrailing(), 400);
            }

            const MMathList questionText = q->getQuestion();
            const ShownArea shown = readShownArea(questionText);
            ASSERT_NE(shown.figure, nullptr);
            EXPECT_FALSE(const_cast<MShape*>(shown.figure)->labelsPoorlyPlaced(0, 0));
            int left = 0, right = 0, bottom = 0, top = 0;
            shown.figure->getOutputExtents(CPoint(0, 0), left, right, bottom, top, 0);
            EXPECT_LT(right - left, 5000);
            EXPECT_LT(std::abs(top - bottom), 5000);
            EXPECT_EQ(shown.hasAreaLine, o.findMissingValue == 1);

            double answerValue = 0;
            QString answerUnit;
            bool asked = false;
            ASSERT_TRUE(readMeasure(listText(answer), answerValue, answerUnit, asked))
                << listText(answer).toStdString();
            const QString areaUnit = o.findMissingValue == 1 ? shown.areaUnit : answerUnit;
            for (const AreaLabel& label : shown.labels) {
                EXPECT_FALSE(std::isnan(unitFactor(areaUnit, label.unit))) << label.unit.toStdString();
                if (o.mixUnits == 0) {
                    EXPECT_EQ(label.unit, areaUnit);
                }
            }
            EXPECT_LT(worstScaleMiss(shown, areaUnit), 0.11);
            const Worked worked = workOut(shown, kind, o.findMissingValue == 1, areaUnit);
            ASSERT_TRUE(worked.ok) << worked.why << [&shown] {
                std::string names;
                for (const AreaLabel& label : shown.labels)
                    names += " [" + label.name.toStdString() + "]";
                return names;
            }();
            EXPECT_EQ(answerUnit, worked.unit);
            EXPECT_GT(answerValue, 0);
            if (o.findMissingValue == 1) {
                EXPECT_NEAR(answerValue, worked.value, 1e-6);
                EXPECT_EQ(id[6], roundToInt(10 * answerValue));
            } else {
                EXPECT_TRUE(listText(answer).endsWith(QChar(0x00B2)));
                EXPECT_NEAR(answerValue, worked.value, 0.0006);
                EXPECT_EQ(id[6], 0);
                EXPECT_EQ(id[5], roundToInt(10 * worked.value));
                for (const MMathList& choice : shownChoices(*q, 5))
                    EXPECT_TRUE(listText(choice).endsWith(areaUnit + QChar(0x00B2)));
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, int(sets.size()) * 10);
}

TEST(MSimpleAreasGenerator, WholeAreasAndFailedDraws)
{
    MSimpleAreasGenerator set;
    // A large area keeps every digit and its decimals.
    set.m_areaUnit = "cm";
    EXPECT_EQ(listText(set.formatArea(19960.015)), QString("19960.015 cm") + QChar(0x00B2));
    EXPECT_EQ(listText(set.formatArea(24)), QString("24 cm") + QChar(0x00B2));
    EXPECT_EQ(listText(set.formatArea(2.5)), QString("2.5 cm") + QChar(0x00B2));
    // A figure without length cannot be scaled: the attempt fails instead of dividing by zero.
    set.m_figure = std::make_unique<MPolygon>();
    EXPECT_EQ(set.resizeShape(), 0);
    set.m_figure.reset();
    // The unit change touches one main measure, in a mixed problem only.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        vnSrand(seed);
        set.m_otherUnit = "in";
        set.m_areaUnit = "ft";
        set.m_unitFactor = 12;
        set.m_height = 5;
        set.m_base = 4;
        set.m_secondBase = 2;
        set.m_heightUnit = set.m_baseUnit = "ft";
        set.alterUnits();
        EXPECT_TRUE((set.m_height == 60) != (set.m_base == 48));
        EXPECT_EQ(set.m_height == 60, set.m_heightUnit == "in");
        EXPECT_TRUE(set.m_secondBase == 2 || set.m_secondBase == 24);
    }
}

TEST(MSimpleAreasOptions, FigureRulePresetsAndForms)
{
    MAreaKitesGenerator set;
    MSimpleAreasOptions& dialog = *set.getDialog();
    dialog.m_quantity = 8;
    dialog.openHeadless();
    dialog.optionsChanged();
    auto* form = dialog.form();
    EXPECT_TRUE(form->IDC_KITES->isChecked());
    EXPECT_FALSE(form->IDC_TRIANGLES->isChecked());
    EXPECT_EQ(form->rangeLabel->text(), "12");
    form->IDC_KITES->setChecked(false);
    dialog.optionsChanged();
    EXPECT_TRUE(form->IDC_TRIANGLES->isChecked());
    EXPECT_EQ(dialog.m_options.useTriangles, 1);
    form->numRange->setValueF(9);
    dialog.optionsChanged();
    EXPECT_EQ(form->rangeLabel->text(), "200");
    form->numRange->setValueF(0);
    dialog.optionsChanged();
    EXPECT_EQ(form->rangeLabel->text(), "3");

    const struct
    {
        const char* name;
        void (MSimpleAreasOptions::*click)();
        SimpleAreasGeneratorOptions expected;
    } presets[] = {{"easy", &MSimpleAreasOptions::onEasyClicked, {0, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
                   {"medium", &MSimpleAreasOptions::onMediumClicked, {0, 4, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1}},
                   {"hard", &MSimpleAreasOptions::onHardClicked, {0, 7, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1}}};
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const SimpleAreasGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(figures(o), figures(row.expected));
        EXPECT_EQ(std::vector<int>(
                      {o.questionType, o.numberSize, o.mixUnits, o.extraInformation, o.findMissingValue}),
                  std::vector<int>({0, row.expected.numberSize, row.expected.mixUnits,
                                    row.expected.extraInformation, row.expected.findMissingValue}));
        EXPECT_EQ(dialog.m_quantity, 8);
    }
    const QStringList nodes =
        vn::topicform::topRows + QStringList{"groupBox_Options",   "label_3",        "rangeLabel",
                                             "numRange",           "groupBox_Use",   "IDC_TRIANGLES",
                                             "IDC_SQUARES",        "IDC_RECTANGLES", "IDC_PARALLELOGRAMS",
                                             "IDC_TRAPEZOIDS",     "IDC_KITES",      "IDC_RHOMBUSES",
                                             "groupBox_Mix_units", "IDC_NEVER",      "IDC_SOMETIMES",
                                             "IDC_ALWAYS",         "IDC_EXTRAINFO",  "groupBox_Complexity",
                                             "IDC_AREA",           "IDC_VALUE",      "directions"};
    EXPECT_EQ(nodes.size(), 33);
    vn::topicform::expectForm<Ui_MSimpleAreasOptions>("MSimpleAreasOptions",
                                                      "Area of Triangles and Quadrilaterals", nodes,
                                                      [] { return new MSimpleAreasOptions; });
    QDialog plain;
    Ui_MSimpleAreasOptions ui;
    ui.setupUi(&plain);
    EXPECT_EQ(plain.size(), QSize(897, 487));
}

TEST(MSimpleAreasGenerator, WorkerCopyAndSampleSheets)
{
    MSimpleAreasGenerator set;
    set.m_options = SimpleAreasGeneratorOptions{1, 6, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MSimpleAreasGenerator> copy(static_cast<MSimpleAreasGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));
    // One sheet per kind of problem, every figure, with and without extra information and mixed units.
    for (int missing = 0; missing <= 1; ++missing)
        for (int extra = 0; extra <= 1; ++extra) {
            auto* sheet = new MSimpleAreasGenerator;
            sheet->m_options =
                SimpleAreasGeneratorOptions{missing, 4, 1, 1, 1, 1, 1, extra + missing, extra, missing, 1, 1};
            sheet->transferOptionsToDialog();
            EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 31 + unsigned(2 * missing + extra), 8,
                                                QStringLiteral("simple-areas-%1-%2").arg(missing).arg(extra))
                             .isNull());
        }
}

// An area whose last decimal is 5 is the half of an odd count, with no half or double in its decimals; it
// must not be the one choice of that ending, nor the one outside every pair of a double.
TEST(MSimpleAreasGenerator, AreaChoicesShareTheKeysLastDecimal)
{
    ASSERT_TRUE(vnSeedBaseValid());
    const auto lastDecimal = [](const QString& text) {
        const QString number = text.section(' ', 0, 0);
        const int point = number.indexOf('.');
        return point < 0 ? -1 : number.back().digitValue();
    };
    MSimpleAreasGenerator set;
    int fives = 0, others = 0;
    for (int kind = 0; kind < 7; ++kind) {
        set.m_options = withFigure({1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, kind);
        set.transferOptionsToDialog();
        for (unsigned n = 1; n <= 40; ++n) {
            const unsigned seed = catalogueSeed(n * 613 + unsigned(kind));
            vnSrand(seed);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            MMathList answer;
            q->getAnswer(answer);
            const int key = lastDecimal(listText(answer));
            if (key < 0 || kind == 1)
                continue;
            (key == 5 ? fives : others) += 1;
            for (const MMathList& choice : shownChoices(*q, 5)) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " seed " << seed << " key "
                                                << listText(answer).toStdString());
                EXPECT_EQ(lastDecimal(listText(choice)) == 5, key == 5) << listText(choice).toStdString();
            }
        }
    }
    EXPECT_GT(fives, 10);
    EXPECT_GT(others, 10);
}

// An answer that repeats a measure of its figure (the area of a side of 1 is the other side) would be the one
// choice repeating a number of the question: in multiple choice no answer does, whatever the figure, the
// units or the measure asked.
TEST(MSimpleAreasGenerator, NoMultipleChoiceAnswerRepeatsAMeasureOfItsFigure)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MSimpleAreasGenerator set;
    for (const int missing : {0, 1}) {
        for (const int mix : {0, 2}) {
            for (int kind = 0; kind < 7; ++kind) {
                // The smallest numbers, where a side of 1 comes most often.
                set.m_options = withFigure({1, 0, 0, 0, 0, 0, 0, mix, 0, missing, 0, 0}, kind);
                set.transferOptionsToDialog();
                for (unsigned n = 1; n <= 40; ++n) {
                    const unsigned seed =
                        catalogueSeed(n * 389 + unsigned(kind) * 7 + unsigned(missing + 2 * mix));
                    vnSrand(seed);
                    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                    ASSERT_NE(q, nullptr);
                    MMathList answer;
                    q->getAnswer(answer);
                    const std::vector<double> key = numbersShownIn(answer);
                    ASSERT_FALSE(key.empty());
                    for (const double label : numbersShownIn(q->getQuestion()))
                        EXPECT_GT(std::fabs(label - key.front()), 1e-6)
                            << "kind " << kind << " missing " << missing << " units " << mix << " seed "
                            << seed << ": the answer " << listText(answer).toStdString() << " is labelled";
                }
            }
        }
    }
}

namespace {

// The shown choices' numbers of one question drawn at `seed`, and the key's place among them.
struct ShownAreaChoices
{
    std::vector<double> values;
    size_t key = 0;
};

// The shown choices of `count` questions of the figure of `kind` at size 4, each from its own seed.
std::vector<ShownAreaChoices> drawShownAreaChoices(int kind, unsigned count, unsigned stride)
{
    MSimpleAreasGenerator set;
    set.m_options = withFigure({1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, kind);
    set.transferOptionsToDialog();
    std::vector<ShownAreaChoices> sample;
    for (unsigned n = 1; n <= count; ++n) {
        vnSrand(catalogueSeed(n * stride + unsigned(kind)));
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ShownAreaChoices shown;
        if (q) {
            for (const MMathList& choice : shownChoices(*q, q->getNumChoices()))
                shown.values.push_back(listText(choice).section(' ', 0, 0).toDouble());
            shown.key = size_t(q->getAnswerIndex());
        }
        sample.push_back(std::move(shown));
    }
    return sample;
}

// How far a reading's hits stand above a blind pick's among four shown choices, in deviations.
double blindPickLead(int hits, int picks)
{
    return (hits - picks / 4.0) / std::sqrt(picks * 3 / 16.0);
}

} // namespace

// A halved area's double is the slip (the half forgotten). Were the choices bounded by the largest halved
// area, keys in its upper half could never be the smaller end of a pair of a double while wrong choices round
// them could: the key would be the one choice in no pair and far from the rest. Among those keys it is that
// choice no more often than a blind pick is.
TEST(MSimpleAreasGenerator, LargeHalvedAreasStandInDoublePairsAsWrongChoicesDo)
{
    ASSERT_TRUE(vnSeedBaseValid());
    // At size 4 no measure exceeds 12, so no halved area exceeds 72.
    const double half = 12 * 12 / 4.0;
    const auto doubled = [](double a, double b) {
        const double small = std::min(a, b), large = std::max(a, b);
        return std::fabs(large - 2 * small) <= 0.025 * large;
    };
    int picks = 0, hits = 0;
    for (const int kind : {0, 5, 6}) {
        for (const ShownAreaChoices& shown : drawShownAreaChoices(kind, 1500, 7919)) {
            ASSERT_FALSE(shown.values.empty());
            const std::vector<double>& v = shown.values;
            const size_t key = shown.key;
            if (v.size() < 3 || key >= v.size() || v[key] <= half)
                continue;
            // The choices in no pair whose nearest other lies farthest away.
            std::vector<double> nearest(v.size(), 1e18);
            std::vector<bool> paired(v.size(), false);
            for (size_t i = 0; i < v.size(); ++i)
                for (size_t k = 0; k < v.size(); ++k)
                    if (i != k) {
                        nearest[i] = std::min(nearest[i], std::fabs(v[i] - v[k]));
                        paired[i] = paired[i] || doubled(v[i], v[k]);
                    }
            const double farthest = *std::max_element(nearest.begin(), nearest.end());
            std::vector<size_t> picked;
            for (size_t i = 0; i < v.size(); ++i)
                if (!paired[i] && nearest[i] >= farthest - 1e-9)
                    picked.push_back(i);
            if (picked.size() != 1)
                continue;
            ++picks;
            hits += picked.front() == key ? 1 : 0;
        }
    }
    ASSERT_GT(picks, 200);
    // Four choices shown: a blind pick finds the key a quarter of the time.
    EXPECT_LT(blindPickLead(hits, picks), 4) << hits << " of " << picks << " picks find the key";
}

// An area is a product of drawn measures and so even about three times in four, and only an even area is
// the larger end of a pair of a double (the half forgotten): were the key given that role as often as an
// even count on the scale takes it, it would be the larger end of the one doubled pair far more often than a
// wrong choice is. Among the choices it is that one no more often than a blind pick is.
TEST(MSimpleAreasGenerator, TheLargerEndOfTheOneDoubledPairIsTheKeyNoMoreOftenThanABlindPick)
{
    ASSERT_TRUE(vnSeedBaseValid());
    const auto doubled = [](double small, double large) {
        return std::fabs(large - 2 * small) <= 0.01 * large;
    };
    for (const int kind : {2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        int picks = 0, hits = 0;
        for (const ShownAreaChoices& shown : drawShownAreaChoices(kind, 1200, 6007)) {
            ASSERT_FALSE(shown.values.empty());
            const std::vector<double>& v = shown.values;
            const size_t key = shown.key;
            std::vector<size_t> larger;
            for (size_t i = 0; i < v.size(); ++i) {
                if (std::any_of(v.begin(), v.end(), [&](double w) { return doubled(w, v[i]); }))
                    larger.push_back(i);
            }
            if (larger.size() != 1 || key >= v.size())
                continue;
            ++picks;
            hits += larger.front() == key ? 1 : 0;
        }
        ASSERT_GT(picks, 300);
        EXPECT_LT(blindPickLead(hits, picks), 4) << hits << " of " << picks << " picks find the key";
    }
}

// A kite's or rhombus's area is half a product of two drawn diagonals, far from even on the area's scale:
// wrong areas drawn evenly in a window round it left the key the smallest or largest far more or less often
// than a blind pick, record by record.
TEST(MSimpleAreasGenerator, KeysTakeEachRankAsABlindPick)
{
    const SimpleAreasGeneratorOptions none{0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    SimpleAreasGeneratorOptions extra = withFigure(none, 5);
    extra.extraInformation = 1;
    const NamedOptions<SimpleAreasGeneratorOptions> rows[] = {
        {"kites", withFigure(none, 5)},
        {"kites with extra measures", extra},
        {"rhombuses", withFigure(none, 6)},
        {"kites and rhombuses", withFigure(withFigure(none, 5), 6)},
    };
    expectKeyRanksAsBlindPicksForRows<MSimpleAreasGenerator>(rows, 800, 720, 40, rankLeanChanceAt4p5);
}

// A rectangle's missing side is a drawn measure, whole half the time and within a factor of 4 of the other
// side: wrong sides drawn evenly round it left the key the smallest in 18 % of questions.
TEST(MSimpleAreasGenerator, MissingSidesOfRectanglesTakeEachRankAsABlindPick)
{
    MAreaRectanglesGenerator set;
    set.m_options.questionType = 1;
    set.m_options.findMissingValue = 1;
    set.transferOptionsToDialog();
    expectKeyRanksAsBlindPicks(tallyKeyRanks(set, 2400, 61), 2300, rankLeanChanceAt4p5);
}

// A square's side, a parallelogram's base or height and a kite's diagonal are drawn measures, whole half the
// time, and their whole values lie on a short axis (1 to 12) on which few come at the low end: wrong values
// drawn in a window round the key left a whole key the smallest in 16 to 18 % of questions. Read over whole
// keys only (a square's area by its side), each rank holds the key as often as a blind pick finds it there.
TEST(MSimpleAreasGenerator, WholeDrawnMeasuresTakeEachRankAsABlindPick)
{
    const SimpleAreasGeneratorOptions none{1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    SimpleAreasGeneratorOptions missing = none;
    missing.findMissingValue = 1;
    SimpleAreasGeneratorOptions mixedSquares = withFigure(none, 1);
    mixedSquares.mixUnits = 2;
    const NamedOptions<SimpleAreasGeneratorOptions> rows[] = {
        {"kites' missing diagonals", withFigure(missing, 5)},
        {"parallelograms' missing bases and heights", withFigure(missing, 3)},
        {"squares' areas in mixed units", mixedSquares},
    };
    expectKeyRanksInKindAsBlindPicksForRows<MSimpleAreasGenerator>(
        rows, 1800, 800, 8311,
        [](const MSimpleAreasGenerator& set, const MExpQuestion&, double key) {
            const double measure = set.m_options.findMissingValue == 0 ? std::sqrt(key) : key;
            return std::fabs(measure - std::round(measure)) < 1e-9;
        },
        rankLeanChanceAt4p5);
}

// A triangle's area is half its base times its height, both drawn from sides of whole units or tenths: far
// from even on the area's scale, most of all among large areas, where wrong areas drawn evenly round the key
// left it the smallest in 41 % of the sets and the largest in 10 %. Drawn as often as the sides make them,
// a set of large areas holds the key at any rank alike.
TEST(MSimpleAreasGenerator, LargeTriangleAreasTakeEachRankAsABlindPick)
{
    MAreaTrianglesGenerator set;
    set.m_options.questionType = 1;
    set.transferOptionsToDialog();
    RankTally large;
    for (int n = 0; n < 1000; ++n) {
        vnSrand(keyTrickSeed(unsigned(n), 4127u));
        std::unique_ptr<MQuestion> made(set.generate());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        ASSERT_TRUE(q);
        const std::vector<double> values = shownChoiceValues(*q);
        double mean = 0;
        for (const double v : values)
            mean += v / double(values.size());
        if (!values.empty() && mean >= 30)
            large.add(values, q->getAnswerIndex());
    }
    expectKeyRanksAsBlindPicks(large, 200, rankLeanChanceAt4p5);
}

// A measure a shown side bounds (a height below the slanted side or leg, a rhombus's longer diagonal below
// twice its side) often lies near that bound, with no room for wrong values above it: cut there, the key was
// the smallest of four in 10 to 18 % of these questions at numbers up to 50. Its rank is planned
// and the figure drawn again until the bound leaves that rank room.
TEST(MSimpleAreasGenerator, MeasuresAShownSideBoundsTakeEachRankAsABlindPick)
{
    const SimpleAreasGeneratorOptions hard{1, 7, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0};
    const NamedOptions<SimpleAreasGeneratorOptions> rows[] = {
        {"triangles' and trapezoids' heights", withFigure(withFigure(hard, 0), 4)},
        {"rhombuses' longer diagonals", withFigure(hard, 6)},
    };
    expectKeyRanksInKindAsBlindPicksForRows<MSimpleAreasGenerator>(
        rows, 1200, 400, 9173,
        [](const MSimpleAreasGenerator& set, const MExpQuestion&, double) {
            const bool longer = set.m_askedMeasure == MSimpleAreasGenerator::DrawnMeasure::first;
            return set.m_askedBelow > 0 && (set.m_shapeKind != 6 || longer);
        },
        rankLeanChanceAt4p5);
}

// A wrong value of a measure asked beside a side it is bounded by is one no figure with that side can have:
// a height at or above the slanted side of a parallelogram or trapezoid, a triangle's altitude at or above a
// side from its apex, a kite's bisected diagonal at or beyond twice a side, its other diagonal short of the
// part the side's right triangle leaves it. Every shown choice keeps the figure possible.
TEST(MSimpleAreasGenerator, WrongMeasuresLeaveTheFigureWithItsShownSidePossible)
{
    SimpleAreasGeneratorOptions none{1, 4, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0};
    SimpleAreasGeneratorOptions mixed = none;
    mixed.mixUnits = 2;
    const struct
    {
        const char* name;
        int kind;
        SimpleAreasGeneratorOptions options;
    } rows[] = {
        {"triangles", 0, withFigure(none, 0)},
        {"parallelograms", 3, withFigure(none, 3)},
        {"parallelograms, mixed units", 3, withFigure(mixed, 3)},
        {"trapezoids", 4, withFigure(none, 4)},
        {"kites", 5, withFigure(none, 5)},
        {"kites, mixed units", 5, withFigure(mixed, 5)},
        {"rhombuses", 6, withFigure(none, 6)},
    };
    unsigned salt = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MSimpleAreasGenerator set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        int bounded = 0;
        for (unsigned n = 1; n <= 160; ++n) {
            const unsigned seed = catalogueSeed(n * 613 + ++salt);
            vnSrand(seed);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const ShownArea shown = readShownArea(q->getQuestion());
            ASSERT_NE(shown.figure, nullptr);
            const QString areaUnit = shown.areaUnit;
            const AreaLabel* asked = nullptr;
            const AreaLabel* side = nullptr;
            std::vector<const AreaLabel*> diagonals;
            for (const AreaLabel& label : shown.labels) {
                if (label.asked)
                    asked = &label;
                if (!label.name.contains("Side"))
                    diagonals.push_back(&label);
            }
            ASSERT_NE(asked, nullptr);
            // A height is asked on the altitude, or on a side that is one (a right triangle's or
            // trapezoid's).
            const bool onHeight = asked->name.contains("Altitude") || asked->name.contains("Side 1 ") ||
                                  (row.kind == 0 && asked->name.contains("Side 2 "));
            // The side no measure of the area needs: a slanted side or leg, a kite's side.
            for (const AreaLabel& label : shown.labels) {
                const bool extra = row.kind >= 5
                                       ? label.name.contains("Side")
                                       : label.name.contains("Side 1 ") ||
                                             label.name.contains(row.kind == 0 ? "Side 2 " : "Side 3 ");
                if (extra && !label.asked)
                    side = &label;
            }
            if (!side)
                continue;
            const double toAsked = unitFactor(areaUnit, asked->unit);
            const double s = side->value / unitFactor(areaUnit, side->unit) * toAsked;
            double above = 0, below = 1e300;
            if (row.kind <= 4) {
                if (!onHeight)
                    continue;
                below = s;
            } else {
                ASSERT_EQ(diagonals.size(), 2u);
                const bool first = diagonals[0] == asked;
                const AreaLabel* shownDiagonal = diagonals[first ? 1 : 0];
                const double shown =
                    shownDiagonal->value / unitFactor(areaUnit, shownDiagonal->unit) * toAsked;
                // An asked diagonal the other bisects is below twice the side, and its half leaves the other's
                // part beside the side no longer than that whole diagonal; the other is above its part.
                if (!first || row.kind == 6) {
                    below = 2 * s;
                    above = 2 * std::sqrt(std::max(0.0, s * s - shown * shown));
                }
                if (first || row.kind == 6)
                    above = std::max(above, std::sqrt(std::max(0.0, s * s - shown * shown / 4)));
            }
            ++bounded;
            for (const double choice : shownChoiceValues(*q))
                EXPECT_TRUE(choice > above + 1e-9 && choice < below - 1e-9)
                    << "seed " << seed << ": " << choice << ' ' << asked->unit.toStdString() << " beside "
                    << side->value << ' ' << side->unit.toStdString() << " leaves room " << above << " to "
                    << below;
        }
        EXPECT_GT(bounded, 40);
    }
}
