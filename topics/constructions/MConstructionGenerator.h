#pragma once

#include "document/MGenerator.h"
#include "topics/common/MTopicOptionTable.h"

class MElementStyle;
class MShape;
class MTriangle;

// The four construction options every construction topic keeps, in archive and dialog order. The question
// type is always free response; it is here only because the shared topic machinery reads it.
struct MConstructionValues
{
    int questionType = 0;
    // 1: every question gets 400 twips after it; no control sets it, only a stored set can hold 1.
    int compactSpacing = 0;
    // 0 Small, 1 Medium, 2 Large.
    int diagramSize = 1;
    // 1 leaves the compass arcs and auxiliary lines in the answer; 0 shows only the result.
    int showWork = 1;
    // The checked button of the topic's "Constructions" group, 0 first.
    int construction = 0;
};

// The block of a topic with `Count` constructions: an index outside the topic's list means the first one.
template <int Count>
struct MConstructionOptionBlock : MConstructionValues
{
    static constexpr int constructionCount = Count;

    static MOptionTable<MConstructionOptionBlock> table()
    {
        using O = MConstructionOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::compactSpacing, 0, 1, 0},
            {&O::diagramSize, 0, 2, 0},
            {&O::showWork, 0, 1, 1},
            {&O::construction, 0, Count - 1, 0},
        };
        return fields;
    }
};

// The base of the compass-and-straightedge topics. A topic supplies getConstruction, which builds the given
// figure (the work figure), what the construction adds to it in the same coordinates (the answer figure) and
// the construction marks taken out of the answer when "Show work" is off (the marks figure, used only for
// sizing); the base sizes the three together and makes the free-response question.
class MConstructionGenerator : public MGenerator
{
public:
    // Attempts of getConstruction per question before the last figures are used as they are.
    static constexpr int maxAttempts = 100;
    static constexpr int answerPictureLimit = 2880;
    // Scalings of a figure with labels, which do not scale, towards its target size.
    static constexpr int maxScalingPasses = 4;

    ~MConstructionGenerator() override;

    // A construction set is free response only.
    void setType(int) override {}
    // A new free-response question, or null when the topic built no figure in any of the attempts. Figures
    // too tall for the diagram size or with colliding labels are drawn again, at most maxAttempts times.
    MQuestion* generate() override;
    // A question is known by the signature of its given figure, so a construction on a figure that never
    // changes makes one question; other constructions are not counted.
    int countDistinctQuestions() const override;
    // Whether the construction of that index starts from the same given figure every time.
    virtual bool givenFigureIsFixed(int construction) const;

    // Scales the three figures together for the diagram size; true when the joint figure is then taller
    // than the size allows. With marks, two white holding points widen the work figure to their room.
    bool scaleShapes(MShape* work, MShape* answer, MShape* marks);
    // Labels keep their size while the figure is scaled, so at a small size two of them can meet; such
    // figures are drawn again like figures that are too tall.
    static bool labelsCollide(const MShape& work, const MShape& answer);
    // With "Show work" off, moves every element in a construction style from the answer to the marks figure
    // (made when null).
    void organizeWork(MShape* answer, MShape*& marks);
    // The topic's figures and texts for one question, given null figures and empty texts. The caller owns
    // what it gets. This base version, which every topic replaces, draws a triangle and its midsegments.
    virtual void getConstruction(MShape*& work, MShape*& answer, MShape*& marks, CString& directions,
                                 CString& description);
    // The options generation reads: the dialog's live copy, or the stored one without a dialog.
    virtual MConstructionValues constructionOptions() const = 0;

    // Target width and largest height of the joint figure for a diagram size (others count as Small).
    static void diagramLimits(int diagramSize, double& width, double& height);
    // The construction styles, in the order organizeWork takes them out.
    static MElementStyle arcStyle();
    static MElementStyle auxiliaryStyle();
    static MElementStyle pointStyle();
    // The drawn result.
    static MElementStyle answerStyle();
    // A dot of the result, 100 units across.
    static MElementStyle answerDotStyle();

    int m_nQuestionCode = 0;

protected:
    MConstructionGenerator() = default;

    // Answer figure of a construction carried out on the given figure: a plain copy of the finished figure
    // without what the work figure already shows.
    static MShape* addedByConstruction(const MShape& finished, MShape* work);
    // A random triangle with sides of 100 to 1000 units and no angle below 15 degrees, a random side turned
    // to the top (30 percent) or the bottom; null when none could be drawn. The caller owns it.
    static MTriangle* randomTriangleTurnedToSide();
    // An angle of 15 to 170 degrees in steps of 5 as two rays 1000 long from the origin, turned at random
    // (work), and its bisector with the compass arcs of radius 600 (answer).
    static void bisectRandomAngle(MShape*& work, MShape*& answer);
    // A plain-text letter outside vertex 1, 2 or 3, locked to it.
    static void labelVertex(MTriangle& triangle, int vertex, const char* letter);
};
