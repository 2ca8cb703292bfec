#pragma once

#include "core/CString.h"
#include "document/MGenerator.h"
#include "math/engine/MExpression.h"
#include "problemkit/MBlankPlanes.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"
#include "topics/common/MTopicGenerator.h"

#include <vector>

class MMathList;
class MRidorevaGraph;
class MShape;
class MTransformationsOptions;

// The options of "Transformations in the Coordinate Plane" as one block, in archive and dialog order.
struct MTransformationsOptionBlock
{
    int questionType = 0;
    // 0 the figure on a plane, 1 as a list of vertices.
    int given = 0;
    // How a translation is written: 0 in words, 1 arrow notation, 2 displacement.
    int ruleStyle = 0;
    // Mirror lines: 0 the axes, 1 any horizontal or vertical line, 2 also y = x and y = -x.
    int reflectAbout = 1;
    // Quarter turns: 0 counterclockwise, 1 clockwise, 2 either.
    int rotateDirection = 2;
    // 0 write the rule, 1 graph the image, 2 the coordinates of the image.
    int complexity = 1;
    int singlePoint = 0;
    int triangles = 1;
    int quadrilaterals = 1;
    int translations = 1;
    int reflections = 1;
    int rotations = 1;
    int dilations = 0;

    static MOptionTable<MTransformationsOptionBlock> table()
    {
        using O = MTransformationsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::given, 0, 1},
            {&O::ruleStyle, 0, 2},
            {&O::reflectAbout, 0, 2},
            {&O::rotateDirection, 0, 2},
            {&O::complexity, 0, 2},
            {&O::singlePoint, 0, 1},
            {&O::triangles, 0, 1},
            {&O::quadrilaterals, 0, 1},
            {&O::translations, 0, 1},
            {&O::reflections, 0, 1},
            {&O::rotations, 0, 1},
            {&O::dilations, 0, 1, MOptionField<O>::clampOutside, 2, 0},
        };
        return fields;
    }
    // The dialog's rules: no single point for rules with dilations; at least one transformation
    // (translations) and one shape (triangles).
    static void adjust(MTransformationsOptionBlock& o);
};

// "Transformations in the Coordinate Plane": a single point, triangle or quadrilateral with lettered
// vertices and one translation, reflection, rotation about the origin or dilation about the origin; the
// question asks for the rule, the graph of the image or the image's coordinates. All figures and images
// lie in the window -5..5.
class MTransformationsGenerator
    : public MTopicGenerator<MGenerator, MTransformationsOptionBlock, MTransformationsOptions>
{
    VN_DECLARE_PERSISTENT(MTransformationsGenerator)

public:
    static constexpr int questionCode = 473;
    static constexpr unsigned int optionsVersion = 2;
    using Options = MTransformationsOptionBlock;
    enum Kind
    {
        translation = 1,
        reflection = 2,
        rotation = 3,
        dilation = 4
    };
    // Caps of the draws: kinds, figures, single values, passes of one wrong choice and wrong choices.
    static constexpr int maxKindDraws = 100;
    static constexpr int maxFigureDraws = 300;
    static constexpr int maxValueDraws = 100;
    static constexpr int maxChoicePasses = 100;
    static constexpr int maxChoiceAttempts = 120;
    // Problems drawn again while the labels of a drawn figure and its image collide.
    static constexpr int maxLayoutDraws = 30;
    // Choices shown beside the work plane of a graphing question, so that the question fits a page.
    static constexpr int maxGraphChoices = 3;

    MTransformationsGenerator();
    ~MTransformationsGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // Draws the problem and fills question, answer and the six identity numbers; false when a figure
    // draw reached its cap, or when a rule is asked and the image stands on the figure's own points.
    bool createProblem(MMathList& question, MMathList& answer, int* identity);
    // An enabled transformation kind into m_nTransformation.
    void chooseTransformation();
    // The figure, its letters and its signature; false at the cap.
    bool createFigure(int& sig1, int& sig2, int& sig3);
    // The transformation of the current kind, the image letters and the two identity parameters.
    void createTransformation(int& p1, int& p2);
    void createImageFigure();
    // With forChoice only the answer is wanted: for graphing problems the work plane and its overlay,
    // which a wrong choice never shows, are not built.
    void assembleQuestionAndAnswer(MMathList& question, MMathList& answer, bool forChoice = false);
    MMathList getTransformationText() const;
    // One wrong choice for the current figure; false when the passes ran out.
    bool getChoice(MMathList& choice, int anyKind);

    // The figure's box in graph units, from its vertices.
    void figureBox(int& minX, int& maxX, int& minY, int& maxY) const;

    // Working state of one question (never archived).
    MPolygon* m_pFigure = nullptr;
    MPolygon* m_pImage = nullptr;
    MPolygon m_answerImage;
    CString m_strLetters;
    CString m_strImageLetters;
    int m_nTransformation = translation;
    MVector m_translation;
    MSimpleLineSegment m_mirrorLine;
    int m_nRotationAngle = 90;
    MExpression m_dilationFactor;
    // Whether the factor was written as a decimal, as the wrong factors beside it are.
    bool m_dilationAsDecimal = false;
    CString m_strPrompt;
    // The kind of the question's own transformation, while its wrong choices are drawn: the images of a
    // turn, a flip or a slide of a lattice figure lie on the lattice, so their wrong images do too.
    int m_keyTransformation = translation;
    // The images of the wrong rules shown so far: two rules of one image (a dilation of 2.5 and of 5/2) would
    // both be wrong at sight.
    std::vector<MPolygon> m_wrongImages;
    // Made by assembleQuestionAndAnswer for graphing problems, owned here until handed to the question.
    MShape* m_pWorkShape = nullptr;
    MShape* m_pAnswerShape = nullptr;
    // Set by assembleQuestionAndAnswer when a letter of a plane it made, or of the answer overlay over the
    // work plane, still lies over ink or another letter after turning about its vertex.
    bool m_labelsCollide = false;

protected:
    // The presets' starting options: graphing the image of a triangle or quadrilateral on a plane with only
    // the one transformation, translations in words, any horizontal or vertical mirror, counterclockwise.
    static Options presetTransformationOptions(int Options::*only);

private:
    // A new empty plane of the side and name. Every plane of a set starts the same, so each is copied
    // from one drawn once (drawing the grid and axes costs more than copying them).
    MRidorevaGraph* newPlane(double side, const char* name);
    void dropWorkingShapes();
    // Fixed wrong choices when the random ones ran out: quarter and half turns, mirror lines through the
    // origin, then translations that keep the image in the window.
    void fillFallbackChoices(MExpQuestion* question, int& next);
    // The answer's dilation done with slips: to the far side of the origin, each point's coordinates
    // swapped, or both. Their numbers are multiples of the factor as the answer's are.
    void offerDilationSlips(MExpQuestion* question, int& next);
    // For a rule to write: wrong dilations of the answer's form and side of 1, from a ladder of factors on
    // which the answer takes a blind place among those shown. A rule that keeps the size is wrong at sight
    // beside an image of another size, so only dilations are offered.
    void offerDilationFactors(MExpQuestion* question, int& next);
    // The image drawn now as the next wrong choice, where its labels stand clear.
    void offerImageAsChoice(MExpQuestion* question, int& next);
    // Whether the current image is a valid wrong one for the problem kind (a rule must miss the answer).
    bool imageAllowedAsWrong();
    // Records the image of a wrong choice the question took.
    void keepWrongImage();

    MBlankPlanes m_blankPlanes;
};
