// A question's accessible text is what a screen reader says: for every topic, with answers hidden and
// shown, it holds words only, none of the markup of the MathJax form the online service receives.
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/MReadOnlyGenerator.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

// Creates an object for each class name in the global map, keeps the generators that are not
// read-only, and scans the spoken text of one question per type in both answer states. Skipped
// classes and failed generations pass silently, so the closing count guards against an empty run.
TEST(TopicAccessibleText, EveryTopicSpeaksPlainWords)
{
    int questions = 0;
    for (const CString& name : g_pObjectMap->getClassNames()) {
        const CRuntimeClass* record = globalObjectMapLookup(name);
        std::unique_ptr<CObject> object(record ? record->Create() : nullptr);
        auto* set = dynamic_cast<MGenerator*>(object.get());
        // A missing record leaves the object null, and the cast then yields null too, so this test
        // covers both cases.
        if (!set || dynamic_cast<MReadOnlyGenerator*>(set))
            continue;
        SCOPED_TRACE(QString(name).toStdString());
        for (const int type : {8, 9}) {
            set->setType(type);
            // Seeding once per type, outside the retry loop, keeps runs repeatable while letting a
            // retry draw different numbers.
            vnSrand(20261218u + unsigned(type));
            std::unique_ptr<MQuestion> question;
            for (int attempt = 0; attempt < 5 && !question; ++attempt)
                question.reset(set->safeGenerate());
            if (!question)
                continue;
            for (const int shown : {0, 1}) {
                question->m_answersShown = shown;
                const QString spoken = QString(question->vnAccessibleText().toUnicode("UTF-8"));
                ++questions;
                for (const char* markup :
                     {"<span", "</", "<!--", "`", "&lt;", "&gt;", "&amp;", "&nbsp;", "\\(", "\\)"}) {
                    EXPECT_FALSE(spoken.contains(QLatin1String(markup)))
                        << markup << " in: " << spoken.toStdString();
                }
            }
        }
        // No event loop runs here, so deferred deletions must be flushed by hand before the next
        // class.
        object.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Each question counts twice, once per answer state, so passing takes at least 101 generated
    // questions.
    EXPECT_GT(questions, 200);
}
