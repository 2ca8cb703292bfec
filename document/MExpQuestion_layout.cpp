#include "document/MExpQuestion.h"

#include "core/CPoint.h"
#include "core/CSize.h"
#include "document/MDocument.h"
#include "document/MPrintLocator.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MLayoutMetrics.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int choiceGap = 720;
// Room a question keeps right of its material, and an answer short of the next column.
constexpr int questionRightPadding = 576;
constexpr int answerColumnGap = 360;
// Below this an answer squeezed beside its question is hard to read.
constexpr double answerMinimumScale = 0.6;
constexpr int choiceRowGap = 20;
// Between the question's material and an answer that takes room of its own under it.
constexpr int answerUnderGap = 140;
// More than a page: a figure reporting its ink that far outside its box reports nonsense.
constexpr long long answerOverhangLimit = 20000;
const QColor answerRed(255, 10, 10);

// The figure's box, and where it draws it: planes and number lines at their top-left corner, inline
// figures on a baseline below it.
MTextSize placeQuestionAid(MMathFigure* figure, VnPainter* painter, const CPoint& topLeft, bool draw)
{
    CPoint scratch(topLeft);
    const MTextSize size = figure->outputFigure(painter, scratch, 1);
    if (draw) {
        CPoint at(topLeft);
        if (figure->mathObjectType() == MExpQuestion::shapeKind)
            at.y -= int(size.ascent());
        figure->outputFigure(painter, at, 0);
    }
    return size;
}

// The list's figures drawn smaller by scale with their labels at full size; whether any was.
bool shrinkFiguresKeepingLabels(MMathList& list, double scale)
{
    bool shrunk = false;
    for (int i = 0; i < list.count(); ++i) {
        if (MMathFigure* figure = list[i] ? list[i]->getFigure() : nullptr)
            shrunk = figure->scaleKeepingLabelSize(scale) || shrunk;
    }
    if (shrunk)
        list.resetSizeData(1);
    return shrunk;
}

// A list of lines is wrapped line by line, so that each line of a list answer still starts a line of its
// own; any other list as a whole.
void wrapToWidth(MMathList& list, int width, VnPainter* painter)
{
    MVerticalList* lines = list.count() == 1 && list[0] ? list[0]->getVerticalList() : nullptr;
    if (!lines) {
        list.applyWordWrap(width, painter);
        return;
    }
    for (int i = 0; i < lines->count(); ++i) {
        MMathList* line = (*lines)[i];
        if (line && line->getSize(painter).width() > width)
            line->applyWordWrap(width, painter);
    }
    list.resetSizeData(1);
}

// How far the clear height of the list's figures (their labels' ink and the white round it) reaches above
// and below their boxes: a row of the answer key holds it, so a label low in a figure keeps its white from
// the tall bracket of the answer under it.
struct FigureOverhang
{
    int above = 0;
    int below = 0;
};

FigureOverhang figureOverhang(const MMathList& list)
{
    const auto beyond = [](long long by) { return int(std::clamp<long long>(by, 0, answerOverhangLimit)); };
    FigureOverhang overhang;
    for (int i = 0; i < list.count(); ++i) {
        const MMathFigure* figure = list[i] ? list[i]->getFigure() : nullptr;
        int boxLeft = 0, boxRight = 0, boxBottom = 0, boxTop = 0;
        int bottom = 0, top = 0;
        if (!figure || !figure->getFigureExtents(boxLeft, boxRight, boxBottom, boxTop) ||
            !figure->getFigureClearHeight(bottom, top))
            continue;
        overhang.above = std::max(overhang.above, beyond((long long)top - boxTop));
        overhang.below = std::max(overhang.below, beyond((long long)boxBottom - bottom));
    }
    return overhang;
}

QString choiceLabel(char letter)
{
    return QStringLiteral("%1)  ").arg(QChar::fromLatin1(letter));
}

} // namespace

int MExpQuestion::currentMinimumQuestionWidth() const
{
    return g.document()->getNumColumns() == 1 ? 10080 : 4320;
}

MMathList MExpQuestion::shownChoice(int i) const
{
    if (i == m_noneOfTheseIndex) {
        MMathList none;
        none = CString("None of these");
        return none;
    }
    return m_choices[i];
}

MTextSize MExpQuestion::measureChoiceBox(VnPainter* painter, int i)
{
    if (i >= m_numChoices)
        return MTextSize();
    CPoint scratch;
    const QFont font = *setBaseFont();
    MTextSize box = appendToPD(painter, font, choiceLabel(m_choiceLetters[i]), scratch, 1);
    CPoint contentScratch;
    if (i == m_noneOfTheseIndex) {
        MMathList none = shownChoice(i);
        return box += none.PDOutput(painter, contentScratch, 1);
    }
    // Measured where it is kept, as the question's text is, instead of on a copy: a choice's figure
    // costs its copy more than its measuring, and the sizes it keeps serve every later layout until
    // resetSizeData.
    return box += m_choices[i].PDOutput(painter, contentScratch, 1);
}

void MExpQuestion::measureChoiceBoxes(VnPainter* painter, MTextSize (&boxes)[5])
{
    for (int i = 0; i < 5; ++i)
        boxes[i] = measureChoiceBox(painter, i);
}

void MExpQuestion::drawChoice(VnPainter* painter, int i, const CPoint& at, const MTextSize& starBox)
{
    const QFont font = *setBaseFont();
    if (m_answersShown && i == m_answerIndex) {
        painter->save();
        painter->setPen(answerRed);
        CPoint star(int(at.x - starBox.width()), at.y);
        appendToPD(painter, font, QStringLiteral("*"), star, 0);
        painter->restore();
    }
    CPoint pen(at);
    appendToPD(painter, font, choiceLabel(m_choiceLetters[i]), pen, 0);
    MMathList content = shownChoice(i);
    content.PDOutput(painter, pen, 0);
}

bool MExpQuestion::choicesCanUseOneRow(const MTextSize* boxes, const CPoint& origin, int availableWidth,
                                       int* xs, int* ys, CSize& blockSize, int force)
{
    MTextSize block;
    int x = origin.x;
    for (int i = 0; i < m_numChoices && i < 5; ++i) {
        xs[i] = x;
        x += int(boxes[i].width()) + choiceGap;
        block += boxes[i];
    }
    const int shown = std::min(m_numChoices, 5);
    const int width = int(block.width()) + choiceGap * std::max(shown - 1, 0);
    if (width > availableWidth && !force)
        return false;
    for (int i = 0; i < shown; ++i)
        ys[i] = int(origin.y - block.ascent());
    blockSize = CSize(width, int(block.height()));
    return true;
}

bool MExpQuestion::tryChoicesArrangement(int firstRow, int secondRow, const CPoint& origin,
                                         int availableWidth, const MTextSize* boxes, int* xs, int* ys,
                                         CSize& blockSize, int force)
{
    const int shown = std::min(m_numChoices, 5);
    const int starts[3] = {0, firstRow, firstRow + secondRow};
    const int ends[3] = {std::min(firstRow, shown), std::min(firstRow + secondRow, shown), shown};
    MTextSize rows[3];
    int columns[4] = {0, 0, 0, 0};
    for (int r = 0; r < 3; ++r) {
        for (int i = starts[r]; i < ends[r]; ++i) {
            rows[r] += boxes[i];
            const int column = i - starts[r];
            if (column < 4)
                columns[column] = std::max(columns[column], int(boxes[i].width()));
        }
    }
    int width = columns[0];
    for (int c = 1; c < 4; ++c) {
        if (columns[c] > 0)
            width += columns[c] + choiceGap;
    }
    if (width > availableWidth && !force)
        return false;
    int height = int(rows[0].height());
    int baseline = int(origin.y - rows[0].ascent());
    for (int r = 0; r < 3; ++r) {
        if (r > 0) {
            if (ends[r] <= starts[r])
                continue;
            height += int(rows[r].height()) + choiceRowGap;
            baseline = int(baseline - rows[r - 1].descent() - rows[r].ascent() - choiceRowGap);
        }
        int x = origin.x;
        for (int i = starts[r]; i < ends[r]; ++i) {
            xs[i] = x;
            ys[i] = baseline;
            const int column = i - starts[r];
            x += (column < 4 ? columns[column] : int(boxes[i].width())) + choiceGap;
        }
    }
    blockSize = CSize(width, height);
    return true;
}

bool MExpQuestion::choicesCanSqueeze(const MTextSize* boxes, const CPoint& origin, int availableWidth,
                                     int* xs, int* ys, CSize& blockSize, int force)
{
    int xs22[5] = {};
    int ys22[5] = {};
    CSize block22;
    const bool fits22 =
        tryChoicesArrangement(2, 2, origin, availableWidth, boxes, xs22, ys22, block22, force);
    const auto take = [&](const int* x, const int* y, const CSize& block) {
        std::copy(x, x + 5, xs);
        std::copy(y, y + 5, ys);
        blockSize = block;
        return true;
    };
    if (force)
        return take(xs22, ys22, block22);
    if (m_numChoices == 4)
        return fits22 ? take(xs22, ys22, block22) : false;
    int xs32[5] = {};
    int ys32[5] = {};
    CSize block32;
    const bool fits32 = tryChoicesArrangement(3, 2, origin, availableWidth, boxes, xs32, ys32, block32, 0);
    if (fits22 && (!fits32 || block22.cy <= block32.cy))
        return take(xs22, ys22, block22);
    if (fits32 && block32.cx <= availableWidth && (!fits22 || block32.cy <= block22.cy))
        return take(xs32, ys32, block32);
    return false;
}

void MExpQuestion::PDOutputChoicesAtPoints(VnPainter* painter, QFont*, const MTextSize& starBox,
                                           CPoint& cursor, int& rightEdge, int* xs, int* ys,
                                           const CSize& blockSize, int extendRight, int measureOnly)
{
    cursor.y -= blockSize.cy;
    if (extendRight)
        rightEdge = std::max(rightEdge, cursor.x + blockSize.cx);
    if (measureOnly)
        return;
    for (int i = 0; i < std::min(m_numChoices, 5); ++i)
        drawChoice(painter, i, CPoint(xs[i], ys[i]), starBox);
}

int MExpQuestion::choicesArentTooWide(int maxWidth)
{
    VnPainter painter{VnPainter::MeasureTag()};
    prepareOutputPD(&painter, 0, 1.0);
    MTextSize boxes[5];
    measureChoiceBoxes(&painter, boxes);
    int xs[5] = {};
    int ys[5] = {};
    CSize block;
    tryChoicesArrangement(2, 2, CPoint(0, 0), 50000, boxes, xs, ys, block, 1);
    return block.cx < maxWidth ? 1 : 0;
}

CSize MExpQuestion::DCOutputQuestion(VnPainter* painter, CPoint& point, int measureOnly, int numbered,
                                     int squeeze)
{
    if (!squeeze && measureOnly && m_sizeValid)
        return m_outputLocation.m_size;

    const QFont font = *setBaseFont();
    const int lineHeight = getLineHeight(&font);
    const int minimumWidth = currentMinimumQuestionWidth();
    CPoint scratch;
    const MTextSize starBox = appendToPD(painter, font, QStringLiteral("*"), scratch, 1);

    const QString number = numberText(numbered);
    MTextSize header = appendToPD(painter, font, number, scratch, 1);
    CPoint questionScratch;
    MTextSize questionBox = m_question.PDOutput(painter, questionScratch, 1);
    MMathList& text = questionInsideMargins(painter, long(header.width()), long(questionBox.width()));
    if (&text != &m_question) {
        CPoint fittedScratch;
        questionBox = text.PDOutput(painter, fittedScratch, 1);
    }
    header += questionBox;
    CPoint cursor(point.x, int(point.y - header.ascent()));
    if (!measureOnly) {
        CPoint pen(cursor);
        appendToPD(painter, font, number, pen, 0);
        text.PDOutput(painter, pen, 0);
    }
    int rightEdge = std::max(point.x, int(point.x + header.width()));

    const auto placeAid = [&](MMathFigure* figure, int indent, int gap) {
        const CPoint topLeft(point.x + indent, int(cursor.y - header.descent() - gap));
        const MTextSize size = placeQuestionAid(figure, painter, topLeft, !measureOnly);
        cursor.y -= int(size.height()) + gap;
        rightEdge = std::max(rightEdge, int(point.x + size.width()));
    };
    // The work figure takes the room of the work and answer figures together, so that revealing the
    // answer moves nothing: the composite is drawn when answers are shown, else the work figure alone where
    // it lies inside the composite.
    const auto placeWorkFigure = [&]() {
        if (!m_answerShape) {
            placeAid(m_workShape, 100, MVerticalList::figureTextGap);
            return;
        }
        std::unique_ptr<MMathFigure> composite(m_workShape->cloneFigure());
        std::unique_ptr<MMathFigure> answer(m_answerShape->cloneFigure());
        answer->changeToRed();
        composite->addFigure(answer.release());
        const CPoint topLeft(point.x + 100, int(cursor.y - header.descent() - MVerticalList::figureTextGap));
        const MTextSize size =
            placeQuestionAid(composite.get(), painter, topLeft, !measureOnly && m_answersShown);
        if (!measureOnly && !m_answersShown) {
            // The composite's box starts where the answer reaches further left or higher than the work;
            // the box sizes alone cannot tell which part that was.
            CPoint shifted(topLeft);
            int workLeft = 0, workRight = 0, workBottom = 0, workTop = 0;
            int answerLeft = 0, answerRight = 0, answerBottom = 0, answerTop = 0;
            if (m_workShape->getFigureExtents(workLeft, workRight, workBottom, workTop) &&
                m_answerShape->getFigureExtents(answerLeft, answerRight, answerBottom, answerTop)) {
                shifted.x = int(shifted.x + std::max<long>(long(workLeft) - answerLeft, 0));
                shifted.y = int(shifted.y - std::max<long>(long(answerTop) - workTop, 0));
            }
            placeQuestionAid(m_workShape, painter, shifted, true);
        }
        cursor.y -= int(size.height() + MVerticalList::figureTextGap);
        rightEdge = std::max(rightEdge, int(point.x + size.width()));
    };
    // With answers shown, a copy of the work graph or number line carries the answer's features in red; the
    // window stays, so nothing moves.
    const auto withAnswer = [&](MMathFigure* work, int answerKind, MMathFigure* fallback) {
        const int index = indexOfAnswerObject(answerKind);
        const MMathFigure* answer = index >= 0 ? m_choices[m_answerIndex][index]->getFigure() : fallback;
        std::unique_ptr<MMathFigure> shown;
        if (m_answersShown && answer) {
            shown.reset(work->cloneFigure());
            shown->addFigure(answer->cloneFigure());
        }
        return shown;
    };
    if (m_type == 9 && m_workGraph) {
        const std::unique_ptr<MMathFigure> shown = withAnswer(m_workGraph, graphKind, m_supplementaryGraph);
        placeAid(shown ? shown.get() : m_workGraph, 200, MVerticalList::figureTextGap);
    }
    if (m_type == 9 && m_workLineGraph) {
        const std::unique_ptr<MMathFigure> shown = withAnswer(m_workLineGraph, lineGraphKind, nullptr);
        placeAid(shown ? shown.get() : m_workLineGraph, 200, 240);
    }
    if (m_workShape && (m_type == 9 || (m_alwaysShowWorkShape && !m_multipleChoiceShape)))
        placeWorkFigure();
    if (m_type == 8 && m_multipleChoiceShape)
        placeAid(m_multipleChoiceShape, 100, MVerticalList::figureTextGap);

    if (showsAnswerInText())
        cursor.y -= placeFreeResponseAnswer(painter, point, cursor, header, lineHeight, rightEdge,
                                            !measureOnly && m_answersShown);

    cursor.y -= int(header.descent());

    if (m_type == 8 && !m_exporting) {
        cursor.y -= lineHeight / 2;
        CPoint origin(point.x + 200, cursor.y);
        const int available = std::max(rightEdge - point.x, minimumWidth - 576);
        int xs[5] = {};
        int ys[5] = {};
        CSize block;
        QFont choiceFont = font;
        // Measured once for every arrangement tried.
        MTextSize boxes[5];
        measureChoiceBoxes(painter, boxes);
        if ((!squeeze && choicesCanUseOneRow(boxes, origin, available, xs, ys, block, 0)) ||
            choicesCanSqueeze(boxes, origin, available, xs, ys, block, squeeze)) {
            CPoint choiceCursor(origin);
            PDOutputChoicesAtPoints(painter, &choiceFont, starBox, choiceCursor, rightEdge, xs, ys, block,
                                    squeeze, measureOnly);
            cursor.y = choiceCursor.y;
        } else {
            for (int i = 0; i < std::min(m_numChoices, 5); ++i) {
                const MTextSize& box = boxes[i];
                cursor.y -= int(box.ascent());
                if (!measureOnly)
                    drawChoice(painter, i, CPoint(origin.x, cursor.y), starBox);
                cursor.y -= int(box.descent()) + choiceRowGap;
                rightEdge = std::max(rightEdge, int(origin.x + box.width()));
            }
        }
    }

    cursor.y -= m_spaceTrailing;
    const CSize size(std::max(minimumWidth, rightEdge - point.x + questionRightPadding), point.y - cursor.y);
    if (squeeze)
        return size;
    if (m_sizeValid)
        return m_outputLocation.m_size;
    m_outputLocation.m_size = size;
    m_sizeValid = 1;
    return size;
}

QString MExpQuestion::numberText(int numbered) const
{
    QString number;
    if (numbered && m_numbered)
        number = QStringLiteral("%1)  ").arg(m_questionNum);
    if (m_useNumberSuffix)
        number += m_numberSuffix.toUnicode("UTF-8");
    return number;
}

int MExpQuestion::layoutLineCount() const
{
    const MVerticalList* lines =
        m_question.count() == 1 && m_question[0] ? m_question[0]->getVerticalList() : nullptr;
    return lines && lines->m_surround == MVerticalList::NO_SURROUND ? lines->count() : 0;
}

CSize MExpQuestion::DCOutputQuestionLine(VnPainter* painter, const CPoint& point, int measureOnly, int index)
{
    const int count = layoutLineCount();
    MMathList line;
    if (index < 0 || index >= count || !m_question[0]->getVerticalList()->getList(index, line))
        return CSize(0, 0);
    const long gap = index == 0 ? 0 : m_question[0]->getVerticalList()->gapBefore(index);
    const QFont font = *setBaseFont();
    CPoint scratch;
    const QString number = numberText(1);
    const MTextSize numberBox = appendToPD(painter, font, number, scratch, 1);
    CPoint origin(0, 0);
    const int width = DCOutputQuestion(painter, origin, 1, 1, 0).cx;
    if (index == count - 1 && index > 0) {
        // The last line and everything under it, drawn as a question of that one line after the number's
        // room.
        MExpQuestion rest(*this);
        rest.m_useNumberSuffix = 0;
        rest.setQuestion(line);
        CPoint at(int(point.x + numberBox.width()), int(point.y - gap));
        const CSize size = rest.DCOutputQuestion(painter, at, measureOnly, 0, 0);
        return CSize(width, int(size.cy + gap));
    }
    CPoint lineScratch;
    const MTextSize box = line.PDOutput(painter, lineScratch, 1);
    const long above = index == 0 ? std::max(numberBox.ascent(), box.ascent()) : box.ascent() + gap;
    const long below = index == 0 ? std::max(numberBox.descent(), box.descent()) : box.descent();
    if (!measureOnly) {
        CPoint pen(point.x, int(point.y - above));
        if (index == 0)
            appendToPD(painter, font, number, pen, 0);
        else
            pen.x += int(numberBox.width());
        line.PDOutput(painter, pen, 0);
    }
    return CSize(width, int(above + below));
}

MMathList& MExpQuestion::questionInsideMargins(VnPainter* painter, long numberWidth, long width)
{
    const MDocument* document = g.document();
    const long allowed =
        (document ? document->getUsablePageSize().cx : 0) - questionRightPadding - numberWidth;
    if (allowed <= 0 || width <= allowed)
        return m_question;
    if (m_fittedQuestion && m_fittedQuestion->allowed == allowed && m_fittedQuestion->source == m_question)
        return m_fittedQuestion->drawn;
    m_fittedQuestion.reset();
    const auto widthOf = [painter](MMathList& list) {
        CPoint scratch;
        return long(list.PDOutput(painter, scratch, 1).width());
    };
    auto fitted = std::make_shared<FittedQuestion>();
    fitted->source = m_question;
    fitted->drawn = m_question;
    fitted->allowed = allowed;
    // Figures are drawn smaller with their labels at full size, so each step measures again; a figure stored
    // for a wider page (the largest coordinate planes) comes inside the margins in a step or two.
    for (int step = 0; step < 3; ++step) {
        const long width = widthOf(fitted->drawn);
        if (width <= allowed)
            break;
        MMathFigure* widest = nullptr;
        long widestWidth = 0;
        for (int i = 0; i < fitted->drawn.count(); ++i) {
            MMathFigure* figure = fitted->drawn[i] ? fitted->drawn[i]->getFigure() : nullptr;
            CPoint origin;
            const long figureWidth = figure ? long(figure->outputFigure(painter, origin, 1).width()) : 0;
            if (figureWidth > widestWidth) {
                widest = figure;
                widestWidth = figureWidth;
            }
        }
        const long kept = widestWidth - (width - allowed);
        if (!widest || kept <= widestWidth / 4 || !widest->scaleKeepingLabelSize(double(kept) / widestWidth))
            break;
        fitted->drawn.resetSizeData(1);
    }
    m_fittedQuestion = std::move(fitted);
    return m_fittedQuestion->drawn;
}

bool MExpQuestion::showsAnswerInText() const
{
    if (m_type != 9 || !m_numbered)
        return false;
    const bool inGraph = (m_workGraph && ansHasGraph()) || (m_workLineGraph && ansHasLineGraph());
    return !inGraph && !(m_workShape && m_answerShape && !m_showAnswerWithWorkShape);
}

int MExpQuestion::placeFreeResponseAnswer(VnPainter* painter, const CPoint& point, const CPoint& cursor,
                                          const MTextSize& header, int lineHeight, int rightEdge, bool draw)
{
    // Measured where it is kept, as the answer-key entry measures it: the question is measured with answers
    // hidden too, and the red copy is made only to draw.
    MMathList& kept =
        useSpecialFreeReponseAnswerForAnswer() ? m_specialFreeResponseAnswer : m_choices[m_answerIndex];
    CPoint scratch;
    const MTextSize size = kept.PDOutput(painter, scratch, 1);
    // Revealing the answer moves nothing, so the answer has to make do with the column the question was
    // given: at least the question's own width, more where the page's column grid is wider.
    const int ownWidth = std::max(currentMinimumQuestionWidth(), rightEdge - point.x + questionRightPadding);
    const int usable = g.document()->getUsablePageSize().cx;
    const int column =
        usable > 0 ? std::max(ownWidth, MPrintLocator::automaticColumnWidth(usable, ownWidth)) : ownWidth;
    const long right = long(point.x) + column - answerColumnGap;
    const auto widthScale = [right](const MTextSize& box, long x) {
        return box.width() > 0 && x + box.width() > right ? std::max(double(right - x), 0.0) / box.width()
                                                          : 1.0;
    };
    // Beside the question or in the space after it, the answer has to end above the question's box does.
    const long boxBottom = long(cursor.y) - header.descent() - m_spaceTrailing;
    CPoint at;
    long roomBelow = -1;
    if (size.height() < m_spaceTrailing) {
        const long drop = header.descent() + size.ascent() +
                          std::min<long>(lineHeight, (m_spaceTrailing - size.height()) / 3);
        at = CPoint(point.x + 3 * lineHeight, int(cursor.y - drop));
    } else {
        at = CPoint(int(point.x + lineHeight + header.width()), cursor.y);
        // Beside a header that leaves too little room the answer would be unreadably small: it goes under
        // the question instead, unless it would have to shrink even more there to stay above the next row.
        const double beside = widthScale(size, at.x);
        const long below = m_spaceTrailing - lineHeight / 4;
        const double under = std::min(widthScale(size, point.x + lineHeight),
                                      size.height() > 0 ? std::max(double(below), 0.0) / size.height() : 1.0);
        if (beside < answerMinimumScale && under > beside) {
            at = CPoint(point.x + lineHeight, int(cursor.y - header.descent() - size.ascent()));
            roomBelow = below;
        }
    }
    double scale = widthScale(size, at.x);
    if (roomBelow >= 0 && size.height() > 0)
        scale = std::min(scale, double(roomBelow) / size.height());
    const bool fitsDown = roomBelow >= 0 || at.y - size.descent() >= boxBottom;
    // Figures are drawn smaller with their labels at full size, which may be all the answer needs.
    std::unique_ptr<MMathList> answer;
    if (fitsDown && scale < 1.0 && scale > 0.0) {
        answer = std::make_unique<MMathList>(getAnsWithRedGraphs());
        if (shrinkFiguresKeepingLabels(*answer, scale)) {
            CPoint again;
            const MTextSize smaller = answer->PDOutput(painter, again, 1);
            scale = widthScale(smaller, at.x);
            if (roomBelow >= 0 && smaller.height() > 0)
                scale = std::min(scale, double(roomBelow) / smaller.height());
        }
    }
    if (fitsDown && scale >= 1.0) {
        if (draw) {
            if (!answer)
                answer = std::make_unique<MMathList>(getAnsWithRedGraphs());
            painter->save();
            painter->setPen(answerRed);
            answer->PDOutput(painter, at, 0);
            painter->restore();
        }
        return 0;
    }

    // Too large for the room beside or after the question: under it, at its size, in room of its own that
    // the question keeps whether answers are shown or not. Lines wider than the column are wrapped (a wrap
    // drops colours, so the copy turns red after it), figures drawn smaller with their labels at full size.
    const long x = long(point.x) + lineHeight;
    const long width = right - x;
    if (width <= 0)
        return 0;
    answer = std::make_unique<MMathList>(kept);
    MTextSize placed = size;
    if (placed.width() > width) {
        wrapToWidth(*answer, int(width), painter);
        CPoint wrapped;
        placed = answer->PDOutput(painter, wrapped, 1);
    }
    if (placed.width() > width && shrinkFiguresKeepingLabels(*answer, double(width) / placed.width())) {
        CPoint again;
        placed = answer->PDOutput(painter, again, 1);
    }
    // What neither wraps nor has figures to shrink (a wide table) is drawn smaller whole, as a last resort.
    scale = widthScale(placed, x);
    const int reserved = answerUnderGap + int(std::ceil(scale * placed.height()));
    if (draw && scale > 0.0) {
        answer->changeToRed();
        painter->save();
        painter->setPen(answerRed);
        const CPoint baseline(int(x),
                              int(cursor.y - header.descent() - answerUnderGap - scale * placed.ascent()));
        if (scale < 1.0) {
            painter->translate(baseline.x, baseline.y);
            painter->scale(scale, scale);
            CPoint origin(0, 0);
            answer->PDOutput(painter, origin, 0);
        } else {
            CPoint pen(baseline);
            answer->PDOutput(painter, pen, 0);
        }
        painter->restore();
    }
    return reserved;
}

int MExpQuestion::getAnsGraphIndex() const
{
    return indexOfAnswerObject(graphKind);
}

int MExpQuestion::getAnsLineGraphIndex() const
{
    return indexOfAnswerObject(lineGraphKind);
}

int MExpQuestion::indexOfAnswerObject(int typeCode) const
{
    const MMathList& answer = m_choices[m_answerIndex];
    for (int i = 0; i < answer.count(); ++i) {
        if (answer[i] && answer[i]->getType() == typeCode)
            return i;
    }
    return -1;
}

MMathList MExpQuestion::getAnsWithRedGraphs() const
{
    MMathList answer =
        useSpecialFreeReponseAnswerForAnswer() ? m_specialFreeResponseAnswer : m_choices[m_answerIndex];
    answer.changeToRed();
    return answer;
}

CSize MExpQuestion::DCOutputAnswer(VnPainter* painter, CPoint& point, int measureOnly, int rowAscent)
{
    QString text;
    if (!m_numbered)
        text = QStringLiteral("***");
    else if (m_type == 8)
        text = QStringLiteral("%1)  %2")
                   .arg(m_questionNum)
                   .arg(QChar::fromLatin1(m_choiceLetters[m_answerIndex]));
    else if (m_type == 9)
        text = QStringLiteral("%1)  ").arg(m_questionNum);
    // The entry's number and letter are in its text; the rest changes only with resetSizeData.
    AnswerKeySize& kept = m_answerKeySize;
    if (measureOnly && kept.valid && kept.answerIndex == m_answerIndex && kept.text == text)
        return kept.size;
    // The answer where it is kept, as the question's text is, not a copy of it.
    MMathList nothing;
    MMathList* list = &nothing;
    if (m_numbered && m_type == 9)
        list = m_specialFreeResponseAnswer.count() > 0 && m_multipleChoiceShape ? &m_specialFreeResponseAnswer
                                                                                : &m_choices[m_answerIndex];
    const QFont font = *setBaseFont();
    CPoint scratch;
    MTextSize box = appendToPD(painter, font, text, scratch, 1);
    CPoint listScratch;
    box += list->PDOutput(painter, listScratch, 1);
    const FigureOverhang overhang = figureOverhang(*list);
    const int ascent = int(box.ascent()) + overhang.above;
    const int baseline = int(point.y - (rowAscent >= 0 ? rowAscent : ascent));
    if (!measureOnly) {
        CPoint pen(point.x, baseline);
        appendToPD(painter, font, text, pen, 0);
        list->PDOutput(painter, pen, 0);
    }
    const int width = std::max(int(box.width()) + 360, answerEntryLeastWidth);
    const CSize size(width, int(ascent + box.descent()) + overhang.below);
    if (measureOnly)
        kept = AnswerKeySize{true, text, m_answerIndex, size, ascent};
    return size;
}

int MExpQuestion::answerAscent(VnPainter* painter)
{
    CPoint origin(0, 0);
    DCOutputAnswer(painter, origin, 1);
    return m_answerKeySize.ascent;
}

void MExpQuestion::removeChoicesToFitPageHeight()
{
    if (m_workGraph || m_workLineGraph || m_supplementaryGraph || m_multipleChoiceShape)
        return;
    const int limit = g.document()->getUsablePageSize().cy;
    // Before the document has a page (or with one that leaves no room) there is nothing to fit to.
    if (limit <= 0)
        return;
    // Choices are set while questions are generated, on worker threads too: the measuring painter without
    // a device uses the built-in metrics and no pixmap, which only the GUI thread may touch.
    VnPainter painter(static_cast<VnPaintSink*>(nullptr), 1000, 1000);
    prepareOutputPD(&painter, 0, 1.0);
    const QFont font = *setBaseFont();
    CPoint scratch;
    const long questionHeight = m_question.PDOutput(&painter, scratch, 1).height();
    long running = questionHeight + 85;
    if (m_workShape && m_alwaysShowWorkShape) {
        CPoint figureScratch;
        long figure = m_workShape->outputFigure(&painter, figureScratch, 1).height();
        if (m_answerShape) {
            CPoint answerScratch;
            figure = std::max(figure, long(m_answerShape->outputFigure(&painter, answerScratch, 1).height()));
        }
        running = questionHeight + figure + 225;
    }
    for (int i = 0; i < m_maxNumChoices && i < 5; ++i) {
        CPoint itemScratch;
        MTextSize item = appendToPD(&painter, font, QStringLiteral("A)"), itemScratch, 1);
        CPoint contentScratch;
        if (i == m_noneOfTheseIndex) {
            MMathList none = shownChoice(i);
            item += none.PDOutput(&painter, contentScratch, 1);
        } else {
            // Measured where it is kept rather than on a copy, as measureChoiceBox does; the sizes of this
            // painter's built-in metrics are not left behind for the layout's painter.
            item += m_choices[i].PDOutput(&painter, contentScratch, 1);
            m_choices[i].resetSizeData(1);
        }
        running += item.height() + (i > 0 ? choiceRowGap : 0);
        if (i >= 2 && m_answerIndex < i && running >= limit) {
            m_maxNumChoices = i;
            if (m_numChoices > i)
                setNumChoices(i);
            resetSizeData();
            break;
        }
    }
    if (m_type == 8 && running <= limit && m_spaceTrailing > limit - running)
        m_spaceTrailing = int(limit - running);
}
