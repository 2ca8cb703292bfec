#pragma once

#include "document/MQuestion.h"
#include "math/typeset/MMathList.h"

#include <memory>

class MMathFigure;
class QFont;
class MMathObject;

// The one concrete question: the question text, five answer choices of which one is the answer, optional
// working aids printed with it (a coordinate plane, a number line or a figure), a figure of the answer, a
// figure shown only in multiple-choice mode and a special free-response answer.
//
// The planes, number lines and figures are classes of the layers above (MGraph, MLineGraph, MShape); the
// question holds and owns them through the math layer's figure interface, MMathFigure, and takes only
// figures of the matching kind (type codes 608, 708 and 1208); a figure of another kind is refused.
class MExpQuestion : public MQuestion
{
    VN_DECLARE_PERSISTENT(MExpQuestion)

public:
    // The kinds of figure a question holds, by their math-object type codes.
    enum FigureKind
    {
        graphKind = 608,
        lineGraphKind = 708,
        shapeKind = 1208
    };

    MExpQuestion();
    MExpQuestion(const MExpQuestion& other);
    MExpQuestion& operator=(const MExpQuestion& other);
    ~MExpQuestion() override;

    void setDefaultValues();
    // Version 4 after the base record; versions 1 to 3 are read.
    void Serialize(CArchive& ar) override;

    MMathList getQuestion() const { return m_question; }
    // Also records the units and variable preferences in force.
    void setQuestion(const MMathList& question);
    void setQuestion(MMathList&& question);
    int getChoice(int i, MMathList& out) const;
    int getAnswer(MMathList& out) const;
    int getAnswerIndex() const { return m_answerIndex; }
    void resetChoices();
    void setSpecialFreeResponseAnswer(const MMathList& answer);
    int useSpecialFreeReponseAnswerForAnswer() const;

    // Each stores choice i (0..4), making it the answer when isAnswer is set, and returns 1; 0 for an index
    // outside 0..4 or a refused repeat of an earlier choice (by equality; setChoice2 by signature;
    // setChoiceWithShape takes only a single figure and compares figures; setChoice3 takes anything).
    // Storing the fifth choice fits the choices to the page height, except in setChoice4.
    int setChoice(int i, const MMathList& choice, int isAnswer);
    // The same; a list handed over is stored without a copy (left as it was when refused).
    int setChoice(int i, MMathList&& choice, int isAnswer);
    int setChoice(int i, const MMathObject& choice, int isAnswer);
    int setChoice2(int i, const MMathList& choice, int isAnswer);
    int setChoice2(int i, const MMathObject& choice, int isAnswer);
    int setChoiceWithShape(int i, const MMathList& choice, int isAnswer);
    int setChoice3(int i, const MMathList& choice, int isAnswer);
    int setChoice4(int i, const MMathList& choice, int isAnswer);
    // Lowers the maximum choices when five stacked choices would not fit on a page.
    void removeChoicesToFitPageHeight();

    // After a change the answer stands at a random place among the choices shown.
    int setNumChoices(int n) override;
    // With allowSamePlace 0 and the "Scramble" preference on, the answer always moves.
    void scrambleChoices(int allowSamePlace) override;

    int seemsToOnlySupportFreeResponse() const override;
    // Two numeric choices among the first n (-1: the maximum) have equal values.
    int hasEquivalentChoices(int n) const;
    int containsError(int freeResponseOnly) override;
    int containsIllegalExpression();
    int containsExpressionType(int kind) override;
    int changesWithLineThicknessPreference() override;
    void resetSizeData() override;

    // A question has at most one of a work plane and a work number line. Figures of another kind are
    // refused.
    void setWorkGraph(const MMathFigure& graph);
    void setWorkLineGraph(const MMathFigure& lineGraph);
    void setSupplementaryGraph(const MMathFigure& graph);
    // The reference forms store a copy; the pointer forms take ownership (deleting a refused figure).
    void setWorkShape(const MMathFigure& shape);
    void setWorkShape(MMathFigure* shape);
    void setAnswerShape(const MMathFigure& shape);
    void setAnswerShape(MMathFigure* shape);
    void setMultipleChoiceShape(const MMathFigure& shape);
    void setMultipleChoiceShape(MMathFigure* shape);
    void doAlwaysShowWorkShape(int show) { m_alwaysShowWorkShape = show; }
    void doShowAnswerWithWorkShape(int show) { m_showAnswerWithWorkShape = show; }
    MMathFigure* getWorkGraph() const { return m_workGraph; }
    MMathFigure* getWorkLineGraph() const { return m_workLineGraph; }
    MMathFigure* getSupplementaryGraph() const { return m_supplementaryGraph; }
    MMathFigure* getWorkShape() const { return m_workShape; }
    MMathFigure* getAnswerShape() const { return m_answerShape; }
    MMathFigure* getMultipleChoiceShape() const { return m_multipleChoiceShape; }

    int canManualEdit() const;
    CString getManualEditFormatQuestion() const;
    CString getManualEditFormatChoice(int i) const;
    void dumpChoices() {}

    // Layout (MExpQuestion_layout.cpp): number and text, working aids, the revealed answer and the choices
    // in one row, in rows of two or three, or stacked, whichever fits first; squeeze forces rows of two.
    CSize DCOutputQuestion(VnPainter* painter, CPoint& point, int measureOnly, int numbered,
                           int squeeze) override;
    // A question whose text is several lines can be laid out a line at a time, so that one taller than a
    // page continues on the pages after: the number of its text's lines (0 when it is not lines), and line
    // i as a block of its own with its top-left corner at point, the first with the number and the last
    // with all that follows the text.
    int layoutLineCount() const;
    CSize DCOutputQuestionLine(VnPainter* painter, const CPoint& point, int measureOnly, int line);
    // The answer-key entry: "12)  C", the number and the answer, or "***" for an unnumbered question.
    CSize DCOutputAnswer(VnPainter* painter, CPoint& point, int measureOnly, int rowAscent = -1) override;
    int answerAscent(VnPainter* painter) override;
    // 10080 in a one-column document, else 4320.
    int currentMinimumQuestionWidth() const;
    // Whether rows of two choices are narrower than maxWidth.
    int choicesArentTooWide(int maxWidth);
    // The arrangements weigh the five choices' boxes, as measureChoiceBoxes gives them.
    bool choicesCanUseOneRow(const MTextSize* boxes, const CPoint& origin, int availableWidth, int* xs,
                             int* ys, CSize& blockSize, int force);
    bool choicesCanSqueeze(const MTextSize* boxes, const CPoint& origin, int availableWidth, int* xs, int* ys,
                           CSize& blockSize, int force);
    bool tryChoicesArrangement(int firstRow, int secondRow, const CPoint& origin, int availableWidth,
                               const MTextSize* boxes, int* xs, int* ys, CSize& blockSize, int force);
    void PDOutputChoicesAtPoints(VnPainter* painter, QFont* font, const MTextSize& starBox, CPoint& cursor,
                                 int& rightEdge, int* xs, int* ys, const CSize& blockSize, int extendRight,
                                 int measureOnly);
    int ansHasGraph() const { return getAnsGraphIndex() >= 0 ? 1 : 0; }
    int getAnsGraphIndex() const;
    int ansHasLineGraph() const { return getAnsLineGraphIndex() >= 0 ? 1 : 0; }
    int getAnsLineGraphIndex() const;
    // A red copy of the answer shown for a free-response question.
    MMathList getAnsWithRedGraphs() const;
    // One line for screen readers: the text, figure descriptions, lettered choices and, where answers are
    // shown, the correct choice or the answer (MExpQuestion_accessible.cpp).
    CString vnAccessibleText() override;
    // The question's figures, flags and special answer, or "No special options used".
    std::optional<QStringList> fourModeOptions() const override;

    MMathList m_question;
    MMathList m_choices[5];
    MMathList m_specialFreeResponseAnswer;
    int m_alwaysShowWorkShape = 0;
    int m_showAnswerWithWorkShape = 0;
    int m_answerIndex = 0;
    // Set only while the question is exported for the online service; neither stored nor copied.
    unsigned char m_exporting = 0;

private:
    void load(CArchive& ar);
    void deleteFigures();
    void copyFrom(const MExpQuestion& other);
    // Stores choice i after the caller's repeat test passed.
    int storeChoice(int i, MMathList choice, int isAnswer, bool fitToPage);
    bool repeatsEarlierChoice(int i, const MMathList& choice) const;
    void swapChoices(int i, int j);
    // Choice i as printed ("None of these" at its index), its label and content box, and its drawing.
    MMathList shownChoice(int i) const;
    MTextSize measureChoiceBox(VnPainter* painter, int i);
    // The boxes of all five choice places (empty past the question's choices).
    void measureChoiceBoxes(VnPainter* painter, MTextSize (&boxes)[5]);
    void drawChoice(VnPainter* painter, int i, const CPoint& at, const MTextSize& starBox);
    // The question text to draw after a number of that width, the stored text being width wide: the stored
    // one, or where it would reach past the right margin a copy with its widest figure smaller, labels at
    // full size.
    MMathList& questionInsideMargins(VnPainter* painter, long numberWidth, long width);
    // "12)  " and the number suffix, the number left out unless numbered.
    QString numberText(int numbered) const;
    // Whether a revealed answer is drawn as the question's red answer text, not inside a figure or plane.
    bool showsAnswerInText() const;
    // The red answer in the question's own column, drawn when draw is set: rightEdge is where the question's
    // material ends. Answers the room it takes under the question, the same whether drawn or not.
    int placeFreeResponseAnswer(VnPainter* painter, const CPoint& point, const CPoint& cursor,
                                const MTextSize& header, int lineHeight, int rightEdge, bool draw);
    int indexOfAnswerObject(int typeCode) const;

    // The answer-key entry's size, kept until the question changes (resetSizeData) or the entry's text or
    // answer does: every whole layout of a long assignment measures each entry.
    struct AnswerKeySize
    {
        bool valid = false;
        QString text;
        int answerIndex = 0;
        CSize size;
        int ascent = 0;
    };
    AnswerKeySize m_answerKeySize;

    // The question text as drawn where a figure in it is too wide for the page: a copy with that figure
    // smaller, made from `source` for the room `allowed`; the stored text keeps what the file holds.
    struct FittedQuestion
    {
        MMathList source;
        MMathList drawn;
        long allowed = 0;
    };
    std::shared_ptr<FittedQuestion> m_fittedQuestion;

    // Owned; null when absent.
    MMathFigure* m_workGraph = nullptr;
    MMathFigure* m_workLineGraph = nullptr;
    MMathFigure* m_supplementaryGraph = nullptr;
    MMathFigure* m_workShape = nullptr;
    MMathFigure* m_answerShape = nullptr;
    MMathFigure* m_multipleChoiceShape = nullptr;
};
