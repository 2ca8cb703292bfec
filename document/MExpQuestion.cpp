/*
 * Manages the data a question holds: its text, five choices, flags and six owned figures kept as
 * raw pointers. Figures enter through the setters, which hand them to takeFigure, or through
 * copyFrom, which clones them; deleteFigures releases them. Construction and copying both pass
 * through setDefaultValues, so later steps start from null figures and placeholder choices. New
 * question text, reset choices and a changed work plane or number line also call resetSizeData,
 * because sizes measured for the old content no longer hold.
 */
#include "document/MExpQuestion.h"

#include "core/CRuntimeClass.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MMathObject.h"

#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MExpQuestion, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// The choice a question keeps until its generator sets one: the number 0.
MMathList placeholderChoice()
{
    return MMathList(MMathObject(MExpression(0), 0));
}

MMathFigure* cloneOf(const MMathFigure* figure)
{
    // An absent figure stays absent in the copy.
    return figure ? figure->cloneFigure() : nullptr;
}

// Puts figure into slot, deleting what the slot held, when it is of the kind; otherwise deletes figure
// and leaves the slot alone. Answers whether it was taken.
bool takeFigure(MMathFigure*& slot, MMathFigure* figure, int kind)
{
    // A null figure passes this test and is accepted: it empties the slot, which is how the
    // pointer setters can remove a figure.
    if (figure && figure->mathObjectType() != kind) {
        delete figure;
        return false;
    }
    // Handing back the pointer the slot already holds must not delete it, or the slot would point
    // at freed memory.
    if (slot != figure)
        delete slot;
    slot = figure;
    return true;
}

} // namespace

MExpQuestion::MExpQuestion()
{
    // This reaches deleteFigures, so it relies on the null initialisers of the figure pointers in
    // the class.
    setDefaultValues();
}

MExpQuestion::MExpQuestion(const MExpQuestion& other)
    : MQuestion(other)
{
    copyFrom(other);
}

MExpQuestion& MExpQuestion::operator=(const MExpQuestion& other)
{
    // copyFrom starts by deleting the target's figures, so copying a question onto itself would
    // destroy the source before it is read.
    if (this != &other)
        copyFrom(other);
    return *this;
}

MExpQuestion::~MExpQuestion()
{
    deleteFigures();
}

void MExpQuestion::deleteFigures()
{
    // The list holds addresses of the members so that each one can be set to null after its
    // delete. copyFrom gets here twice in a row, directly and through setDefaultValues, and the
    // second pass then deletes nulls. A further owned figure has to be added here and in copyFrom.
    for (MMathFigure** figure : {&m_workGraph, &m_workLineGraph, &m_supplementaryGraph, &m_workShape,
                                 &m_answerShape, &m_multipleChoiceShape}) {
        delete *figure;
        *figure = nullptr;
    }
}

void MExpQuestion::copyFrom(const MExpQuestion& other)
{
    deleteFigures();
    // This resets the base part too, so it must run before the base assignment, even in the copy
    // constructor, where the base was already copied. It also returns m_exporting to 0.
    setDefaultValues();
    m_answerKeySize = AnswerKeySize();
    m_fittedQuestion.reset();
    MQuestion::operator=(other);
    m_workGraph = cloneOf(other.m_workGraph);
    m_workLineGraph = cloneOf(other.m_workLineGraph);
    m_supplementaryGraph = cloneOf(other.m_supplementaryGraph);
    // The flag travels with the figure: when the source has no work shape, the copy keeps the 0
    // from setDefaultValues.
    if (other.m_workShape) {
        m_workShape = other.m_workShape->cloneFigure();
        m_alwaysShowWorkShape = other.m_alwaysShowWorkShape;
    }
    m_answerShape = cloneOf(other.m_answerShape);
    m_multipleChoiceShape = cloneOf(other.m_multipleChoiceShape);
    m_specialFreeResponseAnswer = other.m_specialFreeResponseAnswer;
    m_showAnswerWithWorkShape = other.m_showAnswerWithWorkShape;
    m_question = other.m_question;
    for (int i = 0; i < 5; ++i)
        m_choices[i] = other.m_choices[i];
    m_answerIndex = other.m_answerIndex;
}

void MExpQuestion::setDefaultValues()
{
    MQuestion::setDefaultValues();
    deleteFigures();
    m_question = placeholderChoice();
    m_specialFreeResponseAnswer.removeAll();
    m_alwaysShowWorkShape = 0;
    m_showAnswerWithWorkShape = 0;
    m_exporting = 0;
    resetChoices();
}

void MExpQuestion::setQuestion(const MMathList& question)
{
    setQuestion(MMathList(question));
}

void MExpQuestion::setQuestion(MMathList&& question)
{
    // Both overloads end here; the const one passes a temporary copy, so its caller's list stays
    // intact.
    m_question = std::move(question);
    resetSizeData();
    captureGlobalPreferences();
}

int MExpQuestion::getChoice(int i, MMathList& out) const
{
    // On a bad index, out is left untouched, so the caller must test the result before using it.
    // getAnswer passes m_answerIndex through the same check.
    if (i < 0 || i > 4)
        return 0;
    out = m_choices[i];
    return 1;
}

int MExpQuestion::getAnswer(MMathList& out) const
{
    return getChoice(m_answerIndex, out);
}

void MExpQuestion::resetChoices()
{
    for (MMathList& choice : m_choices)
        choice = placeholderChoice();
    m_answerIndex = 0;
    resetSizeData();
}

void MExpQuestion::setSpecialFreeResponseAnswer(const MMathList& answer)
{
    m_specialFreeResponseAnswer = answer;
}

int MExpQuestion::useSpecialFreeReponseAnswerForAnswer() const
{
    // A work shape together with an answer shape rules the special answer out; with just one of
    // them, or neither, it can still be used.
    return m_specialFreeResponseAnswer.count() > 0 && m_type == MQuestionType::freeResponse &&
                   m_multipleChoiceShape && (!m_workShape || !m_answerShape)
               ? 1
               : 0;
}

void MExpQuestion::setWorkGraph(const MMathFigure& graph)
{
    // The kind is tested before anything is deleted, so a refused figure costs the question
    // neither its plane nor its number line.
    if (graph.mathObjectType() != graphKind)
        return;
    delete m_workLineGraph;
    m_workLineGraph = nullptr;
    // The clone is made before takeFigure deletes the old plane, so passing the question's own
    // work graph works.
    takeFigure(m_workGraph, graph.cloneFigure(), graphKind);
    resetSizeData();
}

void MExpQuestion::setWorkLineGraph(const MMathFigure& lineGraph)
{
    if (lineGraph.mathObjectType() != lineGraphKind)
        return;
    delete m_workGraph;
    m_workGraph = nullptr;
    takeFigure(m_workLineGraph, lineGraph.cloneFigure(), lineGraphKind);
    resetSizeData();
}

void MExpQuestion::setSupplementaryGraph(const MMathFigure& graph)
{
    if (graph.mathObjectType() == graphKind)
        takeFigure(m_supplementaryGraph, graph.cloneFigure(), graphKind);
}

void MExpQuestion::setWorkShape(const MMathFigure& shape)
{
    if (shape.mathObjectType() == shapeKind)
        takeFigure(m_workShape, shape.cloneFigure(), shapeKind);
}

void MExpQuestion::setWorkShape(MMathFigure* shape)
{
    // The caller must not use the pointer after this call unless it was taken, since a shape of
    // another kind is deleted.
    takeFigure(m_workShape, shape, shapeKind);
}

void MExpQuestion::setAnswerShape(const MMathFigure& shape)
{
    if (shape.mathObjectType() == shapeKind)
        takeFigure(m_answerShape, shape.cloneFigure(), shapeKind);
}

void MExpQuestion::setAnswerShape(MMathFigure* shape)
{
    takeFigure(m_answerShape, shape, shapeKind);
}

void MExpQuestion::setMultipleChoiceShape(const MMathFigure& shape)
{
    if (shape.mathObjectType() == shapeKind)
        takeFigure(m_multipleChoiceShape, shape.cloneFigure(), shapeKind);
}

void MExpQuestion::setMultipleChoiceShape(MMathFigure* shape)
{
    takeFigure(m_multipleChoiceShape, shape, shapeKind);
}

int MExpQuestion::canManualEdit() const
{
    if (m_workGraph || m_workLineGraph || m_workShape || !m_question.canManualEdit(1))
        return 0;
    // All five choices are tested, including those beyond the number in use; one that can't be
    // edited blocks the whole question.
    for (const MMathList& choice : m_choices) {
        if (!choice.canManualEdit(1))
            return 0;
    }
    return 1;
}

CString MExpQuestion::getManualEditFormatQuestion() const
{
    if (!m_question.canManualEdit(1))
        return "This question can not be manually edited.";
    return m_question.getManualEditFormat();
}

CString MExpQuestion::getManualEditFormatChoice(int i) const
{
    if (i < 0 || i > 4)
        return "Internal error 75";
    if (!m_choices[i].canManualEdit(1))
        return "This choice can not be manually edited.";
    // A valid place beyond the question's maximum gives empty text, not a message: with a maximum
    // of 4, i = 4 returns an empty string if that choice is editable.
    if (i >= m_maxNumChoices)
        return CString();
    return m_choices[i].getManualEditFormat();
}
