#pragma once

#include "document/MDocument.h"
#include "document/MPrintLocator.h"
#include "document/MQuestion.h"
#include "document/MQuestionSetList.h"
#include "output/PaintTestSupport.h"
#include "output/VnMeasuringPainter.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// One answer-key entry as drawn: its page, where its number's text starts (twips, y upwards) and the number.
struct DrawnAnswerEntry
{
    int page = 0;
    QPointF at;
    int number = 0;
};

// The entries drawn on the answer pages of the document's answer sheet (odd answers only or all), each
// page drawn by itself as the screen and the printer draw it.
inline QList<DrawnAnswerEntry> answerEntriesDrawn(MDocument& document, bool oddOnly)
{
    const int first = document.getNumPages(MAnswerFormat::noAnswers, true) + 1;
    const int last =
        document.getNumPages(oddOnly ? MAnswerFormat::oddAnswers : MAnswerFormat::answerSheet, true);
    const QRegularExpression label(QStringLiteral("^(\\d+)\\)"));
    QList<DrawnAnswerEntry> entries;
    for (int page = first; page <= last; ++page) {
        RecordingSink sink;
        VnPainter painter(&sink, 1000, 1000);
        document.renderPage(&painter, page, oddOnly, true, nullptr, true);
        for (const auto& call : sink.calls) {
            const QRegularExpressionMatch match = label.match(call.text);
            if (call.name == QLatin1String("drawTextPoint") && match.hasMatch())
                entries.append({page, call.transform.map(QPointF(call.point)), match.captured(1).toInt()});
        }
    }
    return entries;
}

// Whether the answer sheet reads in question order, as a teacher reads it: page by page, rows top to bottom,
// each left to right. Every entry starts where a column of the short entries' grid does, and a row ends
// early only where the entry after it would not fit the rest of it.
inline testing::AssertionResult answerKeyReadsInQuestionOrder(MDocument& document, bool oddOnly)
{
    const MPrintLocator locator = document.getLocator();
    const int grid =
        MPrintLocator::automaticColumnWidth(locator.getUsableWidth(), MQuestion::answerEntryLeastWidth);
    const int perRow = std::max(locator.getUsableWidth() / grid, 1);
    const VnMeasuringPainter measuring;
    QList<int> expected;
    QMap<int, int> spans;
    for (MGenerator* set : questionSetsIn(document.generators())) {
        for (int i = 0; i < set->count(); ++i) {
            MQuestion* question = set->getQuestion(i);
            const int number = question->getQuestionNum();
            // Only numbered multiple-choice and free-response questions show their number in the key.
            const bool shown = question->m_numbered && (question->getType() == 8 || question->getType() == 9);
            if (!shown || number <= 0 || (oddOnly && number % 2 == 0))
                continue;
            CPoint origin(0, 0);
            const int width = question->DCOutputAnswer(measuring.get(), origin, 1).cx;
            expected.append(number);
            spans.insert(number, perRow > 1 ? locator.gridSpan(width, grid) : 1);
        }
    }
    QList<DrawnAnswerEntry> drawn = answerEntriesDrawn(document, oddOnly);
    std::stable_sort(drawn.begin(), drawn.end(), [](const DrawnAnswerEntry& a, const DrawnAnswerEntry& b) {
        if (a.page != b.page)
            return a.page < b.page;
        return a.at.y() != b.at.y() ? a.at.y() > b.at.y() : a.at.x() < b.at.x();
    });
    QList<int> read;
    for (const DrawnAnswerEntry& entry : drawn)
        read.append(entry.number);
    if (read != expected) {
        qsizetype at = 0;
        while (at < read.size() && at < expected.size() && read[at] == expected[at])
            ++at;
        QString shown;
        for (qsizetype i = std::max<qsizetype>(at - 3, 0); i < std::min(at + 6, read.size()); ++i)
            shown += QString::number(read[i]) + QLatin1Char(' ');
        return testing::AssertionFailure() << read.size() << " entries of " << expected.size()
                                           << " read; from " << (at < expected.size() ? expected[at] : -1)
                                           << ") on, the sheet reads ... " << shown.toStdString();
    }
    int taken = 0;
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        const double offset = (drawn[i].at.x() - locator.getLeftStart()) / grid;
        const int column = int(std::lround(offset));
        if (std::abs(offset - column) > 1e-6)
            return testing::AssertionFailure() << drawn[i].number << ") starts between the columns";
        const bool samePage = i > 0 && drawn[i].page == drawn[i - 1].page;
        const bool startsRow = !samePage || drawn[i].at.y() != drawn[i - 1].at.y();
        if (startsRow && samePage && taken + spans.value(drawn[i].number) <= perRow)
            return testing::AssertionFailure()
                   << drawn[i].number << ") starts a row, with room for it in the row before";
        if (!startsRow && column != taken)
            return testing::AssertionFailure() << drawn[i].number << ") leaves an empty cell before it";
        if (startsRow && column != 0)
            return testing::AssertionFailure() << drawn[i].number << ") starts a row away from its left";
        taken = column + spans.value(drawn[i].number);
    }
    return testing::AssertionSuccess();
}
