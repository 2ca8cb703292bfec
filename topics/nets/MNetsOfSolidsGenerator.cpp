/*
 * Makes one question about a solid and its net. generate copies the options into m_live;
 * createProblem picks a kind and has getSolidAndNet redraw it with fresh dimensions until the
 * labels stand clear or the build budget is spent. formatQuestion and formatAnswer then turn the
 * accepted figures into content, in that order, because formatAnswer shrinks the figures. The
 * three figure pointers are owned here and are freed before addMandatoryChoices runs.
 */
#include "topics/nets/MNetsOfSolidsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"
#include "topics/common/MTopicSupport.h"
#include "topics/nets/MNetsOfSolidsOptions.h"
#include "topics/solids/MSolidsGenerator.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MNetsOfSolidsGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

MNetsOfSolidsGenerator::MNetsOfSolidsGenerator()
    : m_blankLabel(std::make_unique<MLabel>(MPoint(0, 0), 68, CString()))
{
    m_directions = "Sketch the net of each solid.  Label the measurements given.";
    m_description = "Sketching a Net Given a Solid, With Measurements";
}

MNetsOfSolidsGenerator::~MNetsOfSolidsGenerator()
{
    dropFigures();
}

void MNetsOfSolidsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

// Clears the pointers after freeing the figures, so that calls in a row, as createProblem and
// getSolidAndNet make them, delete nothing twice.
void MNetsOfSolidsGenerator::dropFigures()
{
    delete m_solidFigure;
    delete m_netFigure;
    delete m_labelledNet;
    m_solidFigure = nullptr;
    m_netFigure = nullptr;
    m_labelledNet = nullptr;
}

CString MNetsOfSolidsGenerator::getString(double value) const
{
    CString text;
    // %g drops trailing zeros and keeps six significant digits: 4.50 prints as 4.5 and 3.0 as 3.
    text.Format("%g", value);
    if (!m_units.IsEmpty())
        text += " " + m_units;
    return text;
}

MLabel MNetsOfSolidsGenerator::measureLabel(double value) const
{
    // Each candidate solid and net labels the same few measures again and again.
    const CString text = getString(value);
    // The text passed to the cache already holds the units. The size 8 appears both there and in
    // the typesetting, so the two must be changed together.
    const MMathList& measured = measuredOncePerThread(
        "measure", text, 8, [&] { return createTextLabel(text, 8, "Arial").m_content; });
    return MLabel(measured, MPoint(0, 0), 68, CString());
}

MLabel MNetsOfSolidsGenerator::blank() const
{
    return *m_blankLabel;
}

bool MNetsOfSolidsGenerator::shrinkToLimits(MShape* figure) const
{
    if (!figure)
        return true;
    figure->lockAllLabels();
    if (m_live.withMeasurements)
        figure->resizeToExtremes(0, 2016, 2592);
    else
        figure->resizeToExtremes(0, 1440, 1440);
    // Shrinking keeps the labels' size, so a label may come to lie over an edge it stood beside.
    return figure->moveLabelsOffInk(labelMoveLimit);
}

bool MNetsOfSolidsGenerator::answerLabelsClearWhenShrunk() const
{
    if (!m_live.withMeasurements)
        return true;
    // The labelled figure the answer shows, before formatAnswer shrinks it.
    const MShape* shown = m_live.complexity == 1   ? m_labelledNet
                          : m_live.complexity == 2 ? m_netFigure
                          : m_live.complexity == 3 ? m_solidFigure
                                                   : nullptr;
    if (!shown)
        return true;
    // A copy is shrunk the way formatAnswer will shrink the figure, so a build can be turned down
    // for its printed look while the figure itself keeps its size.
    MShape printed(*shown);
    return shrinkToLimits(&printed);
}

int MNetsOfSolidsGenerator::pickKind() const
{
    // With a single kind allowed and even draws, 200 misses in a row have a chance of (12/13) to
    // the power 200, about one in nine million. The ordered search below then settles the kind.
    for (int draw = 0; draw < maxRedraws; ++draw) {
        const int kind = getRandom(1, 13);
        if (m_live.figureAllowed(kind))
            return kind;
    }
    // Rarely reached with one kind enabled; the first enabled kind, the triangular prism without one.
    for (int kind = 1; kind <= 13; ++kind) {
        if (m_live.figureAllowed(kind))
            return kind;
    }
    return 1;
}

MQuestion* MNetsOfSolidsGenerator::generate()
{
    m_live = live();
    removeAllDeferredChoices();
    MMathList questionList;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionList, answer, ids)) {
        dropFigures();
        return nullptr;
    }
    MExpQuestion* question =
        newTopicQuestion(*this, m_live.questionType, questionCode, ids, questionList, answer);
    setDirectionsAndDescription(question);
    // Both shapes must be handed over before dropFigures frees them.
    if (m_live.complexity == 1 && m_netFigure && m_labelledNet) {
        question->setWorkShape(*m_netFigure);
        question->setAnswerShape(*m_labelledNet);
    }
    dropFigures();
    int next = 1;
    addMandatoryChoices(next, question);
    m_spaceTrailing = m_live.questionType == 1 ? 400 : 1300;
    question->setSpaceTrailing(m_spaceTrailing);
    question->scrambleChoices(1);
    return question;
}

bool MNetsOfSolidsGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    dropFigures();
    // Measures that the new kind does not set must read 0, or the last question's values would end
    // up in ids.
    m_height = m_baseSide1 = m_baseSide2 = m_baseSide3 = m_radius = 0;
    m_apothem = m_slantHeight = m_slantHeightOnWidth = m_slantHeightOnSide3 = 0;
    m_useDiameter = 0;
    // The variant needs fancyNets, a successful meetsChance(65) and a complexity other than 2. It
    // is settled once, like the kind, so redrawing for clear labels changes neither.
    m_netVariant = m_live.fancyNets == 1 && meetsChance(65) && m_live.complexity != 2 ? 1 : 0;
    m_solidKind = pickKind();
    m_buildsLeft = maxBuilds;
    if (!getSolidAndNet())
        return false;
    question = formatQuestion();
    answer = formatAnswer();
    // Kept in whole hundredths, so 4.5 becomes 450. The caller's array must have room for six
    // values.
    ids[0] = roundToInt(100 * m_height);
    ids[1] = roundToInt(100 * m_baseSide1);
    ids[2] = roundToInt(100 * m_baseSide2);
    ids[3] = roundToInt(100 * m_baseSide3);
    ids[4] = roundToInt(100 * m_radius);
    ids[5] = m_solidKind;
    return true;
}

bool MNetsOfSolidsGenerator::getSolidAndNet()
{
    // 1 puts the measures on the net itself. For complexity 1 the net stays bare, as the measures
    // are to be copied onto it, and the labelled version arrives separately in m_labelledNet.
    const int labelNet = m_live.withMeasurements == 1 && m_live.complexity != 1 ? 1 : 0;
    dropFigures();
    while (m_buildsLeft > 0) {
        --m_buildsLeft;
        dropFigures();
        drawDimensions();
        drawCurrent(m_solidFigure, m_netFigure, labelNet, 0, &m_labelledNet);
        if (!m_solidFigure || !m_netFigure)
            continue;
        // Resized before the label check, which then judges the labels at this size.
        if (m_live.complexity == 0) {
            m_solidFigure->resizeToExtremes(0, 1728, 1728);
            m_netFigure->resizeToExtremes(0, 1728, 1728);
        }
        // A net's layout is fixed by its kind: a measure set on one line with another (an apothem beside a
        // base side) would stand there in every build, so it moves to the nearest clear place instead.
        const bool netClear =
            !m_netFigure->labelsPoorlyPlaced(0, 0) || m_netFigure->moveLabelsOffInk(labelMoveLimit);
        // The solid and the labelled net must be clear as built, whereas the net has already had
        // its chance to move labels. The check that copies a figure comes last, so an earlier
        // failure spares it.
        if (m_solidFigure->labelsPoorlyPlaced(0, 0) || !netClear ||
            (m_labelledNet && m_labelledNet->labelsPoorlyPlaced(0, 0)) || !answerLabelsClearWhenShrunk())
            continue;
        if (labelNet == 0 && m_live.complexity != 1) {
            delete m_labelledNet;
            m_labelledNet = nullptr;
        }
        return true;
    }
    dropFigures();
    return false;
}

MMathList MNetsOfSolidsGenerator::formatQuestion() const
{
    MMathList list;
    const MShape* shown = m_live.complexity == 0 || m_live.complexity == 3 ? m_netFigure : m_solidFigure;
    if (shown)
        list.append(MMathObject(*shown));
    return list;
}

MMathList MNetsOfSolidsGenerator::formatAnswer()
{
    MMathList list;
    if (m_live.complexity == 0)
        list.append(MMathObject(getFigureName(m_solidKind)));
    if (m_labelledNet && m_netFigure)
        m_labelledNet->deleteElementsSafe(m_netFigure);
    if (m_netFigure) {
        // The labelled net is scaled by the same ratio as the net's width, to keep the two in
        // register: a width going from 4032 to 2016 gives 0.5. A net of no width is skipped, as it
        // would divide by zero.
        const double before = m_netFigure->getSize().cx;
        shrinkToLimits(m_netFigure);
        const double after = m_netFigure->getSize().cx;
        if (m_labelledNet && before > 0) {
            m_labelledNet->lockAllLabels();
            m_labelledNet->scale(after / before);
        }
    }
    shrinkToLimits(m_solidFigure);
    if (m_live.complexity == 1 && m_netFigure) {
        MShape answerNet(*m_netFigure);
        if (m_labelledNet) {
            // The overlay's labels clear the net's edges as they are printed over it.
            auto* overlay = new MShape(*m_labelledNet);
            answerNet.addElement(overlay);
            answerNet.moveLabelsOffInk(labelMoveLimit);
            *m_labelledNet = *overlay;
            // Coloured after the moved labels are copied back, since that assignment would
            // overwrite the colour. generate passes this shape on as the answer shape.
            m_labelledNet->passDownColor(255, nullptr, 1);
        }
        list.append(MMathObject(answerNet));
    } else if (m_live.complexity == 2 && m_netFigure) {
        list.append(MMathObject(*m_netFigure));
    } else if (m_live.complexity == 3 && m_solidFigure) {
        list.append(MMathObject(*m_solidFigure));
    }
    return list;
}

void MNetsOfSolidsGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    struct Texts
    {
        const char* own;
        const char* directions;
        const char* description;
    };
    static const Texts texts[] = {
        {"Identify the solid that this is the net of: ", "Identify each solid given its net.",
         "Identifying Solids Given Nets"},
        {"Copy the measurements given onto the net: ",
         "Copy the measurements given onto the net of each solid.", "Labeling a Net Given a Solid"},
        {"Sketch the net of each solid.  Label the same measurements: ",
         "Sketch the net of each solid.  Label the measurements given.",
         "Sketching a Net Given a Solid, With Measurements"},
        {"Sketch the net of each solid: ", "Sketch the net of each solid.", "Sketching a Net Given a Solid"},
        {"Sketch the solid.  Label the same measurements: ",
         "Sketch the solid that can be created from each net.  Label the measurements given.",
         "Sketching a Solid Given a Net, With Measurements"},
        {"Sketch the solid that can be made: ", "Sketch the solid that can be created from each net.",
         "Sketching a Solid Given a Net"},
    };
    // Complexities 0 and 1 are their own rows; 2 uses rows 2 and 3, and 3 uses rows 4 and 5, the
    // odd one being without measurements. Complexity 3 without them gives 2 * 3 - 2 + 1 = 5. The
    // table's order must match this.
    int row = m_live.complexity;
    if (row >= 2)
        row = 2 * row - 2 + (m_live.withMeasurements ? 0 : 1);
    if (row < 0 || row > 5)
        return;
    question->m_directions = texts[row].own;
    m_directions = texts[row].directions;
    m_description = texts[row].description;
}
