#include "topics/quadrilaterals-areas/MSimpleAreasGenerator.h"
#include "topics/quadrilaterals-areas/MSimpleAreasOptions.h"
#include "topics/quadrilaterals-areas/MSimpleAreasPresets.h"
#include "VnUi_MSimpleAreasOptions.h"
#include "ui_MSimpleAreasOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

#include <memory>

namespace {

using Options = MSimpleAreasGenerator::Options;

std::vector<int> figures(const Options& o)
{
    return {o.useTriangles, o.useSquares, o.useRectangles, o.useParallelograms, o.useTrapezoids, o.useKites,
            o.useRhombuses};
}

} // namespace

TEST(MSimpleAreasGenerator, RecordVersionsAndPresets)
{
    MSimpleAreasGenerator set;
    EXPECT_EQ(QString(set.m_description), "Area of Triangles and Quadrilaterals");
    EXPECT_EQ(trailingArchiveBytes(set, 52).toHex(),
              "02000000000000000400000001000000000000000000000001000000010000000000000000000000000000000000000000000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 12));
    EXPECT_EQ(rangesBySizeIndex(set, &Options::numberSize),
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
    } presets[] = {{"MAreaTrianglesGenerator", 0},      {"MAreaSquaresGenerator", 1},
                   {"MAreaRectanglesGenerator", 2},     {"MAreaParallelogramsGenerator", 3},
                   {"MAreaTrapezoidsGenerator", 4},     {"MAreaKitesGenerator", 5},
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
        // Its questions come with the topic's problems; until then every attempt fails.
        EXPECT_EQ(preset->generate(), nullptr);
    }

    // Damaged values: no figure means triangles, the rest clamped.
    set.m_options = Options{3, 99, 0, 0, 0, 0, 0, 7, -1, 4, 0, 0};
    set.transferOptionsToDialog();
    const Options o = set.live();
    EXPECT_EQ(figures(o), std::vector<int>({1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(o.mixUnits, 2);
    EXPECT_EQ(o.findMissingValue, 1);
    EXPECT_EQ(set.getRange(), 13);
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

    const struct
    {
        const char* name;
        void (MSimpleAreasOptions::*click)();
        Options expected;
    } presets[] = {{"easy", &MSimpleAreasOptions::onEasyClicked, {0, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
                   {"medium", &MSimpleAreasOptions::onMediumClicked, {0, 4, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1}},
                   {"hard", &MSimpleAreasOptions::onHardClicked, {0, 7, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1}}};
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const Options& o = dialog.m_options;
        EXPECT_EQ(figures(o), figures(row.expected));
        EXPECT_EQ(std::vector<int>({o.questionType, o.numberSize, o.mixUnits, o.extraInformation,
                                    o.findMissingValue}),
                  std::vector<int>({0, row.expected.numberSize, row.expected.mixUnits,
                                    row.expected.extraInformation, row.expected.findMissingValue}));
        EXPECT_EQ(dialog.m_quantity, 8);
    }
    const QStringList nodes =
        vn::topicform::topRows +
        QStringList{"groupBox_Options", "label_3", "rangeLabel", "numRange", "groupBox_Use", "IDC_TRIANGLES",
                    "IDC_SQUARES", "IDC_RECTANGLES", "IDC_PARALLELOGRAMS", "IDC_TRAPEZOIDS", "IDC_KITES",
                    "IDC_RHOMBUSES", "groupBox_Mix_units", "IDC_NEVER", "IDC_SOMETIMES", "IDC_ALWAYS",
                    "IDC_EXTRAINFO", "groupBox_Complexity", "IDC_AREA", "IDC_VALUE", "directions"};
    vn::topicform::expectForm<Ui_MSimpleAreasOptions>("MSimpleAreasOptions", "Area of Triangles and Quadrilaterals",
                                                      nodes, [] { return new MSimpleAreasOptions; });
}
