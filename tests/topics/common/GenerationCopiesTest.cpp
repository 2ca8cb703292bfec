// The copies a regeneration's workers draw from are made without options dialogs (building and then
// deleting one per set and worker stalled the window), yet generate what a set with its dialog generates,
// and still make their dialog when one is asked for.
#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "dialogs/MQueryOptions.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray generatedBytes(MGenerator& set, unsigned seed)
{
    vnSrand(seed);
    seedStdRandom(seed);
    std::unique_ptr<MQuestion> question(set.generate());
    QByteArray bytes;
    if (question) {
        CArchive ar(&bytes, CArchive::store);
        question->Serialize(ar);
    }
    return bytes;
}

} // namespace

TEST(GenerationCopies, HoldNoDialogAndGenerateAsTheirSet)
{
    int topics = 0;
    for (const CString& name : g_pObjectMap->getClassNames()) {
        const CRuntimeClass* record = globalObjectMapLookup(name);
        std::unique_ptr<CObject> object(record ? record->Create() : nullptr);
        auto* set = dynamic_cast<MGenerator*>(object.get());
        if (!set || !set->m_queryBox)
            continue;
        SCOPED_TRACE(QString(name).toStdString());
        ++topics;
        const QList<MGenerator*> copies = set->copyWithoutQuestions(2);
        ASSERT_EQ(copies.size(), 2);
        std::unique_ptr<MGenerator> copy(copies[0]);
        std::unique_ptr<MGenerator> other(copies[1]);
        EXPECT_EQ(copy->m_queryBox, nullptr);
        EXPECT_EQ(other->m_queryBox, nullptr);
        for (const unsigned seed : {11u, 4242u})
            EXPECT_EQ(generatedBytes(*copy, seed), generatedBytes(*set, seed)) << "seed " << seed;
        EXPECT_NE(other->queryBox(), nullptr);
        copy.reset();
        other.reset();
        object.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GT(topics, 0);
}
