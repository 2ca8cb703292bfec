/*
 * Checks the option dialogs of four triangle topics in two ways. The first test gives expectForm
 * the Ui type, class name, title and node names of a form, with a lambda that makes the dialog.
 * The second starts from the generators instead: each one hands out its dialog through
 * getDialog(), which is opened headless and then saved as a picture. A dialog therefore has to
 * keep its class name, its title and its node names in step with the lists here.
 */
#include "topics/triangles/MClassifyingTrianglesOptions.h"
#include "topics/triangles/MCongruenceAndTrianglesOptions.h"
#include "topics/triangles/MIsoscelesEquilateralTrianglesOptions.h"
#include "topics/triangles/MTriangleCongruenceOptions.h"
#include "ui_MClassifyingTrianglesOptions.h"
#include "ui_MCongruenceAndTrianglesOptions.h"
#include "ui_MIsoscelesEquilateralTrianglesOptions.h"
#include "ui_MTriangleCongruenceOptions.h"

#include "topics/common/TopicFormTestSupport.h"

#include <gtest/gtest.h>

using vn::topicform::expectForm;
using vn::topicform::topRows;

TEST(TriangleForms, NodesAndBothRenderings)
{
    // Here topRows comes first and the names of the topic follow, so an edit to topRows reaches
    // all four forms at once. The lambda returns a bare pointer from new, so ownership passes to
    // its caller.
    expectForm<Ui_MClassifyingTrianglesOptions>(
        "MClassifyingTrianglesOptions", "Classifying Triangles",
        topRows + QStringList{"groupBox_Options", "groupBox_Classify_based_on", "IDC_APPEARANCE", "IDC_MEASURES",
                              "IDC_MARKINGS", "IDC_IMPOSSIBLE", "groupBox_Complexity", "IDC_SIDES", "IDC_ANGLES",
                              "IDC_BOTH", "IDC_SKETCH", "directions"},
        [] { return new MClassifyingTrianglesOptions; });
    expectForm<Ui_MTriangleCongruenceOptions>(
        "MTriangleCongruenceOptions", "Triangle Congruence",
        topRows + QStringList{"groupBox_Options", "IDC_SSS", "IDC_SAS", "IDC_AAS", "IDC_ASA", "IDC_HL", "IDC_LL",
                              "IDC_HA", "IDC_LA", "groupBox_Complexity", "IDC_RADIO1", "IDC_RADIO2", "directions"},
        [] { return new MTriangleCongruenceOptions; });
    expectForm<Ui_MIsoscelesEquilateralTrianglesOptions>(
        "MIsoscelesEquilateralTrianglesOptions", "Isosceles and Equilateral Triangles",
        topRows + QStringList{"groupBox_Options", "label_4", "rangeLabel", "numRange", "IDC_MANY", "IDC_EXTA",
                              "IDC_FANCYANGLES", "groupBox_Complexity", "IDC_FINDSIDE", "IDC_FINDANGLE", "line",
                              "IDC_NUMERIC", "IDC_X", "directions"},
        [] { return new MIsoscelesEquilateralTrianglesOptions; });
    expectForm<Ui_MCongruenceAndTrianglesOptions>(
        "MCongruenceAndTrianglesOptions", "Congruence and Triangles",
        topRows + QStringList{"groupBox_Options", "groupBox_Given", "IDC_RADIO4", "IDC_RADIO5", "IDC_RADIO6",
                              "IDC_COMMON", "groupBox_Complexity", "IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3",
                              "directions"},
        [] { return new MCongruenceAndTrianglesOptions; });
}

// Pictures of both dialogs as a teacher opens them, with their sample questions.
TEST(TriangleForms, DialogPictures)
{
    // The generator is a local that outlives both uses of its dialog. The check asks only that
    // saveDialogPicture returns something non-empty; no picture is compared with a stored one.
    MClassifyingTrianglesGenerator classifying;
    classifying.getDialog()->openHeadless();
    EXPECT_FALSE(saveDialogPicture(classifying.getDialog(), "MClassifyingTrianglesOptions").isEmpty());
    // The picture is named after the options dialog, MTriangleCongruenceOptions, which does not
    // share the name of this generator.
    MSSSSASGenerator congruence;
    congruence.getDialog()->openHeadless();
    EXPECT_FALSE(saveDialogPicture(congruence.getDialog(), "MTriangleCongruenceOptions").isEmpty());
    MIsoscelesEquilateralTrianglesGenerator isosceles;
    isosceles.getDialog()->openHeadless();
    EXPECT_FALSE(saveDialogPicture(isosceles.getDialog(), "MIsoscelesEquilateralTrianglesOptions").isEmpty());
    MCongruenceAndTrianglesGenerator marking;
    marking.getDialog()->openHeadless();
    EXPECT_FALSE(saveDialogPicture(marking.getDialog(), "MCongruenceAndTrianglesOptions").isEmpty());
}
