#pragma once

#include "core/CString.h"
#include "document/MDeferredChoicesGenerator.h"
#include "topics/common/MTopicGenerator.h"
#include "topics/nets/MNetsOfSolidsOptionBlock.h"

#include <memory>

class MExpQuestion;
class MLabel;
class MMathList;
class MNetsOfSolidsOptions;
class MShape;

// "Nets of Solids": one prism, pyramid, cylinder or cone and its flattened net per question. Name the
// solid from its net, copy the solid's measurements onto its net, sketch the net, or sketch the solid.
class MNetsOfSolidsGenerator
    : public MTopicGenerator<MDeferredChoicesGenerator, MNetsOfSolidsOptionBlock, MNetsOfSolidsOptions>
{
    VN_DECLARE_PERSISTENT(MNetsOfSolidsGenerator)

public:
    static constexpr int questionCode = 416;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MNetsOfSolidsOptionBlock;
    // Solids and nets built for one question (fresh dimensions each), badly placed labels included,
    // before the question fails.
    static constexpr int maxBuilds = 300;
    // Random redraws of one dimension before the fixed choice takes over.
    static constexpr int maxRedraws = 200;
    // How far, in twips, a label may move off the ink it lies over and still be read as the measure of its
    // edge; a wrong choice that finds no room within it after its redraws may move twice as far.
    static constexpr int labelMoveLimit = 200;
    // Redraws of a wrong choice whose labels lie over its lines.
    static constexpr int maxChoiceRedraws = 5;
    // Draws of the names an identifying question shows before the last one placed by length stands.
    static constexpr int maxNameRounds = 1000;

    MNetsOfSolidsGenerator();
    ~MNetsOfSolidsGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no problem was accepted within the build budget.
    MQuestion* generate() override;

    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    // The dimensions and figures of the current kind; false when the build budget ran out first.
    bool getSolidAndNet();
    void getTriangleSides();
    MMathList formatQuestion() const;
    MMathList formatAnswer();
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    void addPermutations(int kind, int chance);
    void specialAddChoice(MShape* solid, MShape* net, int chance);
    // The figure a wrong choice shows: the net when a net is asked for, else the solid.
    MShape* choiceFigureOf(MShape* solid, MShape* net) const;
    bool choicesShowTheNet() const;
    CString getString(double value) const;

    // The draw family: a new solid and net of the given dimensions (the labels always show them; the
    // drawing takes the problem's own with keepTrueShape). The caller owns what it receives.
    void drawTriangularPrism(MShape*& solidOut, MShape*& netOut, double a, double b, double c, double h,
                             int labelNet, int keepTrueShape, MShape** labelledNetOut);
    void drawRectangularPrism(MShape*& solidOut, MShape*& netOut, int, double l, double w, double h,
                              int labelNet, int keepTrueShape, MShape** labelledNetOut);
    void drawPolygonPrism(MShape*& solidOut, MShape*& netOut, int, double a, double h, double p, int labelNet,
                          int keepTrueShape, MShape** labelledNetOut);
    void drawTriangularPyramid(MShape*& solidOut, MShape*& netOut, double a, double b, double c, double t,
                               double h, int labelNet, int keepTrueShape, MShape** labelledNetOut);
    void drawRectangularPyramid(MShape*& solidOut, MShape*& netOut, int, double l, double w, double h,
                                double s, int labelNet, int keepTrueShape, MShape** labelledNetOut);
    void drawPolygonPyramid(MShape*& solidOut, MShape*& netOut, int, double a, double h, double p, double s,
                            int labelNet, int keepTrueShape, MShape** labelledNetOut);
    void drawCylinder(MShape*& solidOut, MShape*& netOut, double r, double h, int labelNet, int keepTrueShape,
                      MShape** labelledNetOut);
    void drawCone(MShape*& solidOut, MShape*& netOut, double r, double s, int labelNet, int keepTrueShape,
                  MShape** labelledNetOut);

    // Working members of the current problem.
    int m_solidKind = 1;
    MShape* m_solidFigure = nullptr;
    MShape* m_netFigure = nullptr;
    MShape* m_labelledNet = nullptr;
    double m_height = 0;
    double m_baseSide1 = 0;
    double m_baseSide2 = 0;
    double m_baseSide3 = 0;
    double m_radius = 0;
    double m_apothem = 0;
    double m_slantHeight = 0;
    double m_slantHeightOnWidth = 0;
    double m_slantHeightOnSide3 = 0;
    int m_netVariant = 0;
    int m_useDiameter = 0;
    CString m_units;
    // Builds left for the current question.
    int m_buildsLeft = 0;
    // Whether the draw family labels the solid; wrong choices that show only the net leave it bare, as
    // nothing reads its labels (they draw nothing at random).
    bool m_labelSolid = true;

private:
    // The options the current question is made with (the dialog's copy where there is one).
    Options m_live;
    std::unique_ptr<MLabel> m_blankLabel;

    void dropFigures();
    int pickKind() const;
    // The key and wrong names of an identifying question, as choice 0 and from choice `next` on.
    void offerShownNames(int& next, MExpQuestion* question);
    void drawDimensions();
    // Draws the current kind with the given measurement values, as the draw family does.
    void drawCurrent(MShape*& solid, MShape*& net, int labelNet, int keepTrueShape, MShape** labelledNet);
    MLabel measureLabel(double value) const;
    MLabel blank() const;
    // Shrinks to the size limits of the current options, labels locked first and moved off the lines they
    // come to lie over; false when a label finds no clear place.
    bool shrinkToLimits(MShape* figure) const;
    // Whether the labels of the figure the answer shows stay clear once it is shrunk.
    bool answerLabelsClearWhenShrunk() const;
    // Hands the net over to the caller's outputs as the draw family describes.
    void placeNet(MShape* labelled, MShape* outline, int labelNet, MShape*& netOut, MShape** labelledNetOut);
};
