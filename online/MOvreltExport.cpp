/*
 * Turns a question set and its questions into records for the online service. A question first
 * gets its identity, answer index and at most five choices, and then its body: one content for all
 * modes, or four, for each pairing of free response or multiple choice with answers hidden or
 * shown. To make the four, the question object itself is switched from mode to mode and put back
 * afterwards, so nothing else may use it during the export.
 */
#include "online/MOvreltExport.h"

#include "core/CString.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "document/MGeneratorExportValues.h"
#include "document/MOutputLocation.h"
#include "math/typeset/MMathList.h"
#include "online/MOvreltContent.h"
#include "online/MOvreltGenerator.h"
#include "online/MOvreltImage.h"
#include "online/MOvreltQuestion.h"

#include <QtCore/QSet>

#include <algorithm>
#include <memory>

namespace {

QString fromUtf8(const CString& text)
{
    return text.toUnicode("UTF-8");
}

MOvreltContent* questionTextContent(MExpQuestion& question)
{
    MMathList text = question.getQuestion();
    return new MOvreltContent(text, MMathJax::Both);
}

// A picture of the question as it draws now, without its number.
MOvreltContent* questionPictureContent(MExpQuestion& question)
{
    return new MOvreltContent(new MOvreltImage(question));
}

} // namespace

MOvreltGenerator* exportGeneratorToOvrelt(MGenerator& set)
{
    const MGeneratorExportValues values = set.getExportValues();
    auto* record = new MOvreltGenerator(&set);
    record->className = fromUtf8(values.className);
    record->settings = values.settings;
    record->description = fromUtf8(values.description);
    record->numChoices = values.numChoices;
    record->originalProduct = fromUtf8(values.productId);
    record->usesGreatestInt = values.greatestIntegerUsed;
    record->usesCombinatorics = values.combinatoricsUsed;
    record->usesVectorNotation = values.vectorNotationUsed;
    record->usesLineThickness = values.lineThicknessUsed;
    record->noneOfThese = values.noneOfThese;
    record->units = values.units;
    record->variablePreference = values.variablePreference;
    record->modifiedByUser = values.modifiedByUser;
    record->directions = fromUtf8(values.directionsTeX);
    return record;
}

MOvreltQuestion* exportAnyQuestionToOvrelt(MQuestion& question)
{
    auto* expression = dynamic_cast<MExpQuestion*>(&question);
    return expression ? exportQuestionToOvrelt(*expression) : nullptr;
}

MOvreltQuestion* exportQuestionToOvrelt(MExpQuestion& question)
{
    auto* record = new MOvreltQuestion;
    // Elements 1 to 6 are passed on and element 0 is left out, so the array must hold at least
    // seven values.
    const int* id = question.getID();
    record->setIdConsts(id[1], id[2], id[3], id[4], id[5], id[6]);
    record->setAnswerIndex(question.getAnswerIndex());
    record->setModifiedByUser(question.m_modificationStatus != 1);

    QSet<QByteArray> digests;
    // A question with seven choices is exported with its first five, and the distinctness test
    // below counts only those.
    const int choices = std::min(question.getNumChoices(), 5);
    for (int i = 0; i < choices; ++i) {
        MMathList choice;
        // This choice gets fixed text and is not asked of the question.
        if (i == question.m_noneOfTheseIndex)
            choice = CString("None of these");
        else
            question.getChoice(i, choice);
        auto* content = new MOvreltContent(choice, MMathJax::Both);
        digests.insert(content->sha256());
        record->setChoice(i, content);
    }
    // Equal choices share a digest: five choices with two alike give four digests, and 4 != 5
    // makes this false. With no choices, 0 == 0 makes it true.
    record->hasDistinctChoices = digests.size() == choices;

    const bool graphs =
        question.getWorkGraph() || question.getWorkLineGraph() || question.getSupplementaryGraph();
    const bool workFigure = question.getWorkShape() != nullptr;
    const bool multipleChoiceFigure = question.getMultipleChoiceShape() != nullptr;
    // Without figures the same text serves every mode, so the question's state needn't be touched.
    if (!graphs && !workFigure && !multipleChoiceFigure) {
        record->setSimpleBody(questionTextContent(question));
        return record;
    }

    // Saved because the body lambda overwrites the question's state.
    const int type = question.getType();
    const int shown = question.m_answersShown;
    const MOutputLocation location = question.m_outputLocation;
    const int sizeValid = question.m_sizeValid;
    // The mode is set first and the sizes are reset next, so that the content is made for the new
    // mode and not from an earlier layout.
    const auto body = [&question](int mode, int answers, unsigned char exporting, bool picture) {
        question.m_type = mode;
        question.m_answersShown = answers;
        question.m_exporting = exporting;
        question.resetSizeData();
        return picture ? questionPictureContent(question) : questionTextContent(question);
    };
    MMathList text = question.getQuestion();
    const bool special = question.m_specialFreeResponseAnswer.count() > 0;
    // A figure that belongs only to the work doesn't by itself make the multiple-choice bodies
    // pictures; m_alwaysShowWorkShape does.
    const bool choicePicture = graphs || multipleChoiceFigure || question.m_alwaysShowWorkShape;
    std::unique_ptr<MOvreltContent> freeHidden(body(9, 0, 0, graphs || workFigure));
    // With answers shown, a special free-response answer or text that can't be given as MathJax
    // also calls for a picture.
    std::unique_ptr<MOvreltContent> freeShown(
        body(9, 1, 0, graphs || workFigure || special || !text.canGetForMathJax(MMathJax::Both)));
    std::unique_ptr<MOvreltContent> choiceHidden(body(8, 0, 1, choicePicture));
    std::unique_ptr<MOvreltContent> choiceShown(body(8, 1, 1, choicePicture));
    question.m_type = type;
    question.m_answersShown = shown;
    question.m_outputLocation = location;
    question.m_sizeValid = sizeValid;
    question.m_exporting = 0;

    // The only figure is a work shape shown in every mode, so one body is enough. The other three
    // contents are freed by their unique_ptr on return.
    if (!graphs && workFigure && !question.getAnswerShape() && question.m_alwaysShowWorkShape &&
        !multipleChoiceFigure) {
        record->setSimpleBody(freeHidden.release());
        return record;
    }
    // The first flag is true for free response and false for multiple choice; the second tells
    // whether answers are shown.
    record->setPolymorphicBody(freeHidden.release(), true, false);
    record->setPolymorphicBody(freeShown.release(), true, true);
    record->setPolymorphicBody(choiceHidden.release(), false, false);
    record->setPolymorphicBody(choiceShown.release(), false, true);
    return record;
}
