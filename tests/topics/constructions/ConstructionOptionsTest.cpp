/*
 * Checks the option dialogs of eight construction topics in two ways. The first test drives a live
 * dialog through its preset handlers and single clicks, then follows the values from the controls
 * into the dialog's m_options and on into the set's. The second hands each form's title, widget
 * names and dialog factory to expectForm, and then checks preview sizes, form sizes and button
 * group names. Construction counts and button names are written out by hand, so adding a
 * construction button means changing both tests.
 */
#include "topics/constructions/MConstructAltitudesGenerator.h"
#include "topics/constructions/MConstructAngleBisectorGenerator.h"
#include "topics/constructions/MConstructAnglesGenerator.h"
#include "topics/constructions/MConstructCirclesGenerator.h"
#include "topics/constructions/MConstructLineSegmentsGenerator.h"
#include "topics/constructions/MConstructMediansGenerator.h"
#include "topics/constructions/MConstructPerpBisectorGenerator.h"
#include "topics/constructions/MConstructTrianglesGenerator.h"
#include "ui_MConstructAltitudesOptions.h"
#include "ui_MConstructAngleBisectorOptions.h"
#include "ui_MConstructAnglesOptions.h"
#include "ui_MConstructCirclesOptions.h"
#include "ui_MConstructLineSegmentsOptions.h"
#include "ui_MConstructMediansOptions.h"
#include "ui_MConstructPerpBisectorOptions.h"
#include "ui_MConstructTrianglesOptions.h"

#include "topics/common/TopicFormTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <functional>
#include <memory>

namespace {

// The size the designer form gives the dialog when it opens.
template <class Ui>
QSize formSize()
{
    // Built on a bare dialog, so the size is the form's own, with nothing the topic's dialog class
    // may do to it. The widgets are children of plain and go with it; ui only points to them.
    QDialog plain;
    Ui ui;
    ui.setupUi(&plain);
    return plain.size();
}

// The template's named widgets and the topic's construction buttons after them.
QStringList constructionFormNodes(const QStringList& constructions)
{
    // These names must exist on every construction form; only the construction buttons differ from
    // topic to topic.
    QStringList nodes = {"numQuestionsLabel",
                         "quantity",
                         "ok",
                         "addContinue",
                         "cancel",
                         "presetsGroup",
                         "easy",
                         "medium",
                         "hard",
                         "groupBox_Diagram_Size",
                         "IDC_SMALLSIZE",
                         "IDC_MEDIUMSIZE",
                         "IDC_LARGESIZE",
                         "groupBox_Options",
                         "IDC_SHOWWORK",
                         "groupBox_Constructions",
                         "directions"};
    return nodes + constructions;
}

// Runs one topic's dialog from opening through the three presets to single clicks. The
// constructions argument is the expected number of buttons, from which the expected preset choices
// are worked out.
template <class Set>
void checkPresets(const char* name, int constructions)
{
    SCOPED_TRACE(name);
    Set set;
    auto& dialog = *set.getDialog();
    EXPECT_EQ(dialog.m_nNumConstructions, constructions);
    // Neither value belongs to a preset. They are set before opening so that the loop below can
    // tell whether a preset click overwrites them.
    dialog.m_quantity = 7;
    dialog.m_options.compactSpacing = 1;
    dialog.openHeadless();
    // The state on opening: first construction, medium size, work shown.
    EXPECT_TRUE(dialog.template findChild<QRadioButton*>("IDC_CONSTRUCTION1")->isChecked());
    EXPECT_TRUE(dialog.template findChild<QRadioButton*>("IDC_MEDIUMSIZE")->isChecked());
    EXPECT_TRUE(dialog.template findChild<QCheckBox*>("IDC_SHOWWORK")->isChecked());
    const struct
    {
        const char* preset;
        // Pointers to members of the base class let one table serve every topic's dialog type.
        void (MQueryOptions::*click)();
        int size;
        int showWork;
        // Zero-based: first button for easy, last for hard, the halved count rounded down for
        // medium. Five constructions give 0, 4 and 2; twelve give 0, 11 and 6.
        int construction;
    } rows[] = {
        {"hard", &MQueryOptions::onHardClicked, 2, 0, constructions - 1},
        {"easy", &MQueryOptions::onEasyClicked, 1, 1, 0},
        {"medium", &MQueryOptions::onMediumClicked, 1, 1, constructions / 2},
    };
    // The order matters. Hard comes first because easy asks for the state the dialog opened in and
    // would prove nothing there; medium comes last because the checks after the loop build on its
    // construction.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.preset);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.diagramSize, row.size);
        EXPECT_EQ(dialog.m_options.showWork, row.showWork);
        EXPECT_EQ(dialog.m_options.construction, row.construction);
        // Quantity and spacing must come through each preset unchanged.
        EXPECT_EQ(dialog.m_options.compactSpacing, 1);
        EXPECT_EQ(dialog.m_quantity, 7);
        // Any button of the group leads to the group, and the group to the one that is checked.
        auto* checked =
            dialog.template findChild<QRadioButton*>("IDC_CONSTRUCTION1")->group()->checkedButton();
        // checkedButton gives null when nothing is checked, and the next line dereferences it.
        ASSERT_NE(checked, nullptr);
        // The option number has to be the button's place in its group, so the order in which
        // buttons join the group is part of the contract.
        EXPECT_EQ(checked->group()->buttons().indexOf(checked), row.construction);
    }
    // A click reads the controls back.
    dialog.template findChild<QRadioButton*>("IDC_LARGESIZE")->click();
    // Size 2 is the large diagram; the presets above use 1, so the change can only come from this
    // click.
    EXPECT_EQ(dialog.m_options.diagramSize, 2);
    // The medium preset left the box ticked, so one click clears it.
    dialog.template findChild<QCheckBox*>("IDC_SHOWWORK")->click();
    EXPECT_EQ(dialog.m_options.showWork, 0);
    // The set has its own m_options, which are looked at only after this transfer.
    set.transferOptionsToGenerator();
    EXPECT_EQ(set.m_options.diagramSize, 2);
    // Still the medium preset's choice: clicking size and work must not disturb the construction.
    EXPECT_EQ(set.m_options.construction, constructions / 2);
}

} // namespace

// Each number is checked against the dialog's m_nNumConstructions and also fixes the expected
// presets, so it must equal the buttons on the form.
TEST(MConstructionOptions, PresetsCountTheConstructionButtons)
{
    checkPresets<MConstructMediansGenerator>("medians", 3);
    checkPresets<MConstructAltitudesGenerator>("altitudes", 3);
    checkPresets<MConstructAngleBisectorGenerator>("angle bisectors", 5);
    checkPresets<MConstructPerpBisectorGenerator>("perpendicular bisectors", 5);
    checkPresets<MConstructAnglesGenerator>("angles", 9);
    checkPresets<MConstructCirclesGenerator>("circles", 7);
    checkPresets<MConstructLineSegmentsGenerator>("line segments", 12);
    checkPresets<MConstructTrianglesGenerator>("triangles", 11);
}

TEST(MConstructionOptions, BothRenderingsAndSizes)
{
    using vn::topicform::expectForm;
    // The numbers in the names do not follow their place in the list: IDC_RADIO5 stands second,
    // before IDC_RADIO1. Medians and altitudes share the list of three, the two bisector topics
    // the list of five.
    const QStringList three = {"IDC_CONSTRUCTION1", "IDC_RADIO5", "IDC_RADIO1"};
    const QStringList five = {"IDC_CONSTRUCTION1", "IDC_RADIO5", "IDC_RADIO1", "IDC_RADIO3", "IDC_RADIO6"};
    expectForm<Ui_MConstructMediansOptions>("MConstructMediansOptions", "Medians of Triangles",
                                            constructionFormNodes(three),
                                            [] { return new MConstructMediansOptions; });
    expectForm<Ui_MConstructAltitudesOptions>("MConstructAltitudesOptions", "Altitudes of a Triangle",
                                              constructionFormNodes(three),
                                              [] { return new MConstructAltitudesOptions; });
    expectForm<Ui_MConstructAngleBisectorOptions>("MConstructAngleBisectorOptions", "Angle Bisectors",
                                                  constructionFormNodes(five),
                                                  [] { return new MConstructAngleBisectorOptions; });
    expectForm<Ui_MConstructPerpBisectorOptions>("MConstructPerpBisectorOptions", "Perpendicular Bisectors",
                                                 constructionFormNodes(five),
                                                 [] { return new MConstructPerpBisectorOptions; });
    // Nine names, in step with the 9 given for angles in the preset test; the lists below hold 7,
    // 12 and 11 in the same way.
    expectForm<Ui_MConstructAnglesOptions>(
        "MConstructAnglesOptions", "Angle Constructions",
        constructionFormNodes({"IDC_CONSTRUCTION1", "IDC_RADIO5", "IDC_RADIO1", "IDC_RADIO3", "IDC_RADIO4",
                               "IDC_RADIO6", "IDC_RADIO14", "IDC_RADIO15", "IDC_RADIO16"}),
        [] { return new MConstructAnglesOptions; });
    expectForm<Ui_MConstructCirclesOptions>(
        "MConstructCirclesOptions", "Basic Circle Constructions",
        constructionFormNodes({"IDC_CONSTRUCTION1", "IDC_RADIO4", "IDC_RADIO6", "IDC_RADIO5", "IDC_RADIO3",
                               "IDC_RADIO1", "IDC_RADIO7"}),
        [] { return new MConstructCirclesOptions; });
    expectForm<Ui_MConstructLineSegmentsOptions>(
        "MConstructLineSegmentsOptions", "Line Segment Constructions",
        constructionFormNodes({"IDC_CONSTRUCTION1", "IDC_RADIO5", "IDC_CONSTRUCTION2", "IDC_RADIO7",
                               "IDC_CONSTRUCTION3", "IDC_RADIO12", "IDC_RADIO9", "IDC_CONSTRUCTION4",
                               "IDC_RADIO10", "IDC_CONSTRUCTION5", "IDC_RADIO11", "IDC_CONSTRUCTION6"}),
        [] { return new MConstructLineSegmentsOptions; });
    expectForm<Ui_MConstructTrianglesOptions>(
        "MConstructTrianglesOptions", "Triangle Constructions",
        constructionFormNodes({"IDC_CONSTRUCTION1", "IDC_RADIO10", "IDC_RADIO11", "IDC_RADIO4", "IDC_RADIO6",
                               "IDC_RADIO7", "IDC_RADIO9", "IDC_RADIO5", "IDC_RADIO3", "IDC_RADIO1",
                               "IDC_RADIO8"}),
        [] { return new MConstructTrianglesOptions; });
    // The preview of these two has no least height.
    for (const auto& make : {std::function<QDialog*()>([] { return new MConstructLineSegmentsOptions; }),
                             std::function<QDialog*()>([] { return new MConstructTrianglesOptions; })}) {
        // The factory returns a plain new dialog, so the pointer takes ownership here and frees it
        // after each pass.
        std::unique_ptr<QDialog> dialog(make());
        EXPECT_EQ(dialog->findChild<QWidget*>("preview")->minimumSize(), QSize(532, 0));
    }

    const struct
    {
        const char* name;
        // Each lambda has a type of its own; std::function gives the rows a common one.
        std::function<QDialog*()> make;
        // Measured by formSize while the table is built, apart from the dialog that make returns.
        QSize form;
        QSize size;
        const char* sizeGroup;
        const char* constructionGroup;
    } sizes[] = {
        {"medians",
         [] { return new MConstructMediansOptions; },
         formSize<Ui_MConstructMediansOptions>(),
         {1098, 535},
         "buttonGroup29",
         "buttonGroup30"},
        {"altitudes",
         [] { return new MConstructAltitudesOptions; },
         formSize<Ui_MConstructAltitudesOptions>(),
         {1098, 535},
         "buttonGroup31",
         "buttonGroup32"},
        {"angle bisectors",
         [] { return new MConstructAngleBisectorOptions; },
         formSize<Ui_MConstructAngleBisectorOptions>(),
         {1102, 535},
         "buttonGroup33",
         "buttonGroup34"},
        {"perpendicular bisectors",
         [] { return new MConstructPerpBisectorOptions; },
         formSize<Ui_MConstructPerpBisectorOptions>(),
         {1098, 535},
         "buttonGroup23",
         "buttonGroup24"},
        {"angles",
         [] { return new MConstructAnglesOptions; },
         formSize<Ui_MConstructAnglesOptions>(),
         {1098, 535},
         "buttonGroup25",
         "buttonGroup26"},
        {"circles",
         [] { return new MConstructCirclesOptions; },
         formSize<Ui_MConstructCirclesOptions>(),
         {1098, 535},
         "buttonGroup35",
         "buttonGroup36"},
    };
    // Line segments and triangles have no row here; their forms are covered by expectForm and the
    // preview check above.
    for (const auto& row : sizes) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<QDialog> dialog(row.make());
        // Compares the designer form's size with the written one; the dialog made in this pass is
        // used for the group names only.
        EXPECT_EQ(row.form, row.size);
        // Sizes and constructions need separate groups: radio buttons exclude each other within a
        // group, so in a shared one picking a size would clear the construction.
        EXPECT_EQ(dialog->findChild<QRadioButton*>("IDC_SMALLSIZE")->group()->objectName(),
                  QString(row.sizeGroup));
        EXPECT_EQ(dialog->findChild<QRadioButton*>("IDC_CONSTRUCTION1")->group()->objectName(),
                  QString(row.constructionGroup));
    }
}
