#pragma once

#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/shell/MGlobalObject.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>

#include <gtest/gtest.h>

#include <memory>

// A set of count questions of the topic with these options, appended to the document and numbered.
template <class Set>
Set* addWorksheetSet(MDocument& document, typename Set::Options options, int count, bool answersShown)
{
    auto set = std::make_unique<Set>();
    set->m_options = options;
    set->transferOptionsToDialog();
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<MQuestion> question(set->generate());
        if (question && set->addQuestion(question.get()))
            question.release();
    }
    set->setRevealAns(answersShown ? 1 : 0);
    Set* kept = set.get();
    document.generators().AddTail(set.release());
    document.renumberGenerators();
    return kept;
}

// g's document with its answer key printed to "<name>.pdf", each page read back by pdftoppm into
// "<name>-<page>.png" in the run's own folder, for a person to look at. Answers the number of pictures.
inline int printWorksheetForThePersonLooking(const QString& name)
{
    const int pages = g.document()->getNumPages(MAnswerFormat::answerSheet, true);
    EXPECT_GE(pages, 1);
    const QString pdf = writeDocumentPdf(artefactPath(name + QStringLiteral(".pdf")), 1, pages);
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), pdf, artefactPath(name)});
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0);
    const QFileInfo base(artefactPath(name));
    const int pictures =
        QDir(base.path()).entryList({base.fileName() + QStringLiteral("-*.png")}, QDir::Files).size();
    EXPECT_GE(pictures, pages);
    return pictures;
}
