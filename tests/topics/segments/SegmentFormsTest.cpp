/*
 * Checks the option dialogs of two topics in two ways. The first test gives expectForm the class
 * name, the title, the expected widget names and a factory for each dialog. The second takes each
 * dialog from its generator, opens it headless and saves a picture of it.
 */
#include "topics/segments/MGeometricDiagramsOptions.h"
#include "topics/segments/MSegmentAdditionOptions.h"
#include "ui_MGeometricDiagramsOptions.h"
#include "ui_MSegmentAdditionOptions.h"

#include "topics/common/TopicFormTestSupport.h"

#include <gtest/gtest.h>


using vn::topicform::topRows;

TEST(GeometricDiagramsAndSegmentAdditionForms, NodesAndBothRenderings)
{
    const QStringList diagrams =
        topRows + QStringList{"groupBox_Options", "groupBox_Pieces_of_information", "IDC_RADIO1", "IDC_RADIO2",
                              "IDC_RADIO3", "IDC_RADIO4", "groupBox_Types_of_information", "IDC_SEGMENTS",
                              "IDC_ANGLES", "IDC_PERPENDICULAR", "IDC_PARALLEL", "IDC_COMPOUND",
                              "groupBox_Complexity", "IDC_STATE", "IDC_LIST", "directions"};
    // Sixteen names listed here and twelve from topRows make 28, so a change to the shared rows
    // shifts this count and the one for the other form alike.
    EXPECT_EQ(diagrams.size(), 28);
    vn::topicform::expectForm<Ui_MGeometricDiagramsOptions>("MGeometricDiagramsOptions", "Geometric Diagrams", diagrams,
                                                  [] { return new MGeometricDiagramsOptions; });
    const QStringList addition =
        topRows + QStringList{"groupBox_Options", "label_7",   "rangeLabel",   "numRange",  "groupBox_Given",
                              "IDC_DIAGRAM",      "IDC_DESCRIPTION", "groupBox_Complexity", "IDC_THREE",
                              "IDC_MORE",         "line",      "IDC_NUMERIC",  "IDC_SOLVE", "IDC_TWOSTEP",
                              "directions"};
    // Fifteen names of its own and the same twelve shared ones.
    EXPECT_EQ(addition.size(), 27);
    vn::topicform::expectForm<Ui_MSegmentAdditionOptions>("MSegmentAdditionOptions", "Segment Addition", addition,
                                                [] { return new MSegmentAdditionOptions; });
}

TEST(GeometricDiagramsAndSegmentAdditionForms, DialogPictures)
{
    MGeometricDiagramsGenerator diagrams;
    // The dialog is opened before its picture is taken. The check asks only that the result is not
    // empty; it compares no image content.
    diagrams.getDialog()->openHeadless();
    EXPECT_FALSE(saveDialogPicture(diagrams.getDialog(), "MGeometricDiagramsOptions").isEmpty());
    MSegmentAdditionGenerator addition;
    addition.getDialog()->openHeadless();
    EXPECT_FALSE(saveDialogPicture(addition.getDialog(), "MSegmentAdditionOptions").isEmpty());
}
