/*
 * Drives the nets options dialog through its named widgets and click handlers, then compares the
 * m_options block with what the widgets show. Most tests reach the dialog through NetsDialog,
 * which sets a quantity before opening it. The stored-values test builds the dialog itself,
 * because the options have to be handed over between construction and openHeadless. State lives in
 * the dialog, so inside one test every click starts from what the earlier clicks left behind, and
 * the order of the steps is part of what is checked.
 */
#include "topics/nets/MNetsOfSolidsOptions.h"
#include "ui_MNetsOfSolidsOptions.h"

#include "topics/common/TopicFormTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <memory>

namespace {

// Object names for findChild, twelve boxes in all, while the tests below ask figureAllowed about
// kinds 1 to 13. Kind 4 is the one the presets leave at 0.
const char* const netsFigureBoxes[] = {
    "IDC_TRIANGULARPRISM",   "IDC_SQUAREPRISM",       "IDC_RECTANGULARPRISM", "IDC_PENTAGONALPRISM",
    "IDC_HEXAGONALPRISM",    "IDC_TRIANGULARPYRAMID", "IDC_SQUAREPYRAMID",    "IDC_RECTANGULARPYRAMID",
    "IDC_PENTAGONALPYRAMID", "IDC_HEXAGONALPYRAMID",  "IDC_CYLINDER",         "IDC_CONE"};

struct NetsDialog
{
    NetsDialog()
        : dialog(new MNetsOfSolidsOptions)
    {
        // Set before opening, and to a number that is easy to recognise: the preset test expects
        // to find 7 here after all three presets.
        dialog->m_quantity = 7;
        dialog->openHeadless();
    }
    // findChild gives null for a name or type that does not match, so a renamed widget shows up as
    // a null pointer at the caller.
    QRadioButton* radio(const char* name) const { return dialog->findChild<QRadioButton*>(name); }
    QCheckBox* check(const char* name) const { return dialog->findChild<QCheckBox*>(name); }

    // Owns the dialog and with it the child widgets; pointers from radio() and check() must not
    // outlive this struct.
    std::unique_ptr<MNetsOfSolidsOptions> dialog;
};

} // namespace

TEST(MNetsOfSolidsOptions, ComplexityDrivesIndicateMeasurements)
{
    NetsDialog d;
    QCheckBox* measures = d.check("IDC_WITHMEASUREMENTS");
    ASSERT_NE(measures, nullptr);
    // Defaults: sketching a net, with measurements, editable.
    EXPECT_TRUE(d.radio("IDC_NET")->isChecked());
    EXPECT_TRUE(measures->isChecked());
    EXPECT_TRUE(measures->isEnabled());

    // Identifying forces the box off and locks it, and the stored option follows to 0.
    d.radio("IDC_IDENTIFY")->click();
    EXPECT_FALSE(measures->isChecked());
    EXPECT_FALSE(measures->isEnabled());
    EXPECT_EQ(d.dialog->m_options.withMeasurements, 0);
    // Unlocking does not restore the earlier tick: the box was on before the identify step and
    // stays off here.
    d.radio("IDC_SOLID")->click();
    EXPECT_TRUE(measures->isEnabled());
    EXPECT_FALSE(measures->isChecked()) << "the naming choice's value is kept";

    // The opposite lock: labelling a net forces measurements on. Starting from off, as left by the
    // step above, shows that the tick is really set and not just kept.
    d.radio("IDC_LABELNET")->click();
    EXPECT_TRUE(measures->isChecked());
    EXPECT_FALSE(measures->isEnabled());
    EXPECT_EQ(d.dialog->m_options.withMeasurements, 1);
    d.radio("IDC_NET")->click();
    EXPECT_TRUE(measures->isEnabled());
    EXPECT_TRUE(measures->isChecked());
    // The box is free again and on, so one click turns it off. The complexity stays at 2, the
    // value of the net choice.
    measures->click();
    EXPECT_EQ(d.dialog->m_options.withMeasurements, 0);
    EXPECT_EQ(d.dialog->m_options.complexity, 2);
}

TEST(MNetsOfSolidsOptions, LastFigureUncheckedBringsBackTheTriangularPrism)
{
    // Whichever box goes last, the triangular prism comes back checked; creative nets do not count.
    for (const char* last : {"IDC_CONE", "IDC_TRIANGULARPRISM", "IDC_HEXAGONALPYRAMID"}) {
        SCOPED_TRACE(last);
        NetsDialog d;
        // One click takes creative nets from off to on; the check for 1 at the end shows that the
        // figure correction leaves it alone.
        d.check("IDC_FANCYNETS")->click();
        for (const char* name : netsFigureBoxes) {
            QCheckBox* box = d.check(name);
            ASSERT_NE(box, nullptr) << name;
            // A click toggles, so a box that is already off has to be skipped or it would come on.
            // The box named by last is left for the final click.
            if (QString(name) != last && box->isChecked())
                box->click();
        }
        // This click removes the last figure. When last is the triangular prism itself, the same
        // click must end with that box checked again.
        d.check(last)->click();
        EXPECT_TRUE(d.check("IDC_TRIANGULARPRISM")->isChecked());
        EXPECT_TRUE(d.check("IDC_TRIANGULARPRISM")->isEnabled());
        EXPECT_EQ(d.dialog->m_options.useTriangularPrism, 1);
        // Starts at 2 because kind 1, the triangular prism, is the one expected to be on.
        for (int kind = 2; kind <= 13; ++kind)
            EXPECT_EQ(d.dialog->m_options.figureAllowed(kind), 0) << kind;
        EXPECT_EQ(d.dialog->m_options.fancyNets, 1);
    }
}

TEST(MNetsOfSolidsOptions, StoredValuesAreClampedAndCorrectedWhenShown)
{
    MNetsOfSolidsOptions dialog;
    MNetsOfSolidsOptionBlock stored;
    // With no figure allowed, opening has to bring the triangular prism back, just as unchecking
    // the last box does.
    stored.setAllFigures(0);
    stored.questionType = 5;
    stored.withMeasurements = -2;
    stored.fancyNets = 9;
    stored.complexity = 17;
    // The out-of-range block goes in before openHeadless, and the values are read only after it.
    dialog.setOptions(stored);
    dialog.openHeadless();
    const MNetsOfSolidsOptionBlock& o = dialog.m_options;
    // Values above the range end at its top: 5 becomes 1, 9 becomes 1 and 17 becomes 3. The -2
    // becomes 0, and complexity 3 leaves measurements free, so that 0 is not forced by the
    // complexity choice.
    EXPECT_EQ(o.questionType, 1);
    EXPECT_EQ(o.fancyNets, 1);
    EXPECT_EQ(o.complexity, 3);
    EXPECT_EQ(o.withMeasurements, 0);
    EXPECT_EQ(o.useTriangularPrism, 1);
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("IDC_TRIANGULARPRISM")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_SOLID")->isChecked());
}

TEST(MNetsOfSolidsOptions, PresetsKeepQuestionTypeAndQuantity)
{
    NetsDialog d;
    // Moves the question type and two figures away from their starting state. The presets must
    // keep the first and override the other two.
    d.radio("multipleChoice")->click();
    d.check("IDC_CONE")->click();
    d.check("IDC_SQUAREPRISM")->click();
    // The rows run in order on one dialog, so medium starts from the state easy left, with the
    // measurements box locked, and has to unlock it.
    const struct
    {
        const char* name;
        void (MNetsOfSolidsOptions::*click)();
        int withMeasurements;
        int fancyNets;
        int complexity;
        const char* radio;
        bool measuresEnabled;
    } presets[] = {
        {"easy", &MNetsOfSolidsOptions::onEasyClicked, 0, 0, 0, "IDC_IDENTIFY", false},
        {"medium", &MNetsOfSolidsOptions::onMediumClicked, 1, 0, 2, "IDC_NET", true},
        {"hard", &MNetsOfSolidsOptions::onHardClicked, 1, 1, 3, "IDC_SOLID", true},
    };
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (d.dialog.get()->*row.click)();
        // The block is compared first and the widgets after it, so a preset that updates just one
        // of the two fails.
        const MNetsOfSolidsOptionBlock& o = d.dialog->m_options;
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.withMeasurements, row.withMeasurements);
        EXPECT_EQ(o.fancyNets, row.fancyNets);
        EXPECT_EQ(o.complexity, row.complexity);
        // All kinds except 4 must be allowed, including the cone and the square prism clicked
        // above.
        for (int kind = 1; kind <= 13; ++kind)
            EXPECT_EQ(o.figureAllowed(kind), kind == 4 ? 0 : 1) << kind;
        EXPECT_EQ(d.dialog->m_quantity, 7);
        EXPECT_TRUE(d.radio(row.radio)->isChecked());
        EXPECT_TRUE(d.radio("multipleChoice")->isChecked());
        EXPECT_EQ(d.check("IDC_WITHMEASUREMENTS")->isChecked(), row.withMeasurements == 1);
        EXPECT_EQ(d.check("IDC_WITHMEASUREMENTS")->isEnabled(), row.measuresEnabled);
        EXPECT_EQ(d.check("IDC_FANCYNETS")->isChecked(), row.fancyNets == 1);
    }
}

TEST(MNetsOfSolidsOptions, BothFormRenderingsAgree)
{
    // The figure boxes stand in a different order here than in netsFigureBoxes, so that array
    // cannot simply be reused for this list.
    const QStringList nodes = vn::topicform::topRows + QStringList{"groupBox_Options",
                                                                   "IDC_WITHMEASUREMENTS",
                                                                   "IDC_FANCYNETS",
                                                                   "groupBox_Figures_to_use_",
                                                                   "IDC_TRIANGULARPRISM",
                                                                   "IDC_TRIANGULARPYRAMID",
                                                                   "IDC_CYLINDER",
                                                                   "IDC_SQUAREPRISM",
                                                                   "IDC_SQUAREPYRAMID",
                                                                   "IDC_CONE",
                                                                   "IDC_RECTANGULARPRISM",
                                                                   "IDC_RECTANGULARPYRAMID",
                                                                   "IDC_PENTAGONALPRISM",
                                                                   "IDC_PENTAGONALPYRAMID",
                                                                   "IDC_HEXAGONALPRISM",
                                                                   "IDC_HEXAGONALPYRAMID",
                                                                   "groupBox_Complexity",
                                                                   "IDC_IDENTIFY",
                                                                   "IDC_LABELNET",
                                                                   "IDC_NET",
                                                                   "IDC_SOLID",
                                                                   "directions"};
    vn::topicform::expectForm<Ui_MNetsOfSolidsOptions>("MNetsOfSolidsOptions", "Nets of Solids", nodes,
                                                       [] { return new MNetsOfSolidsOptions; });
}
