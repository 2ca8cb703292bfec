#pragma once

#include "TestSupport.h"
#include "core/CObList.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>

// The long fixture's file: 610 questions of many topics.
inline QByteArray vnBigFixture()
{
    QFile file(vnSourceDir() + QStringLiteral("/tests/document/data/big-610-questions.vn-qv"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fixture's first sets up to the given number of questions.
inline void vnKeepFirstQuestions(MDocument& document, int questions)
{
    int kept = 0;
    CObList& sets = document.generators();
    CObList first;
    while (!sets.isEmpty()) {
        auto* set = static_cast<MGenerator*>(sets.RemoveHead());
        if (kept < questions) {
            kept += set->count();
            first.AddTail(set);
        } else {
            delete set;
        }
    }
    sets.AddTail(&first);
    first.RemoveAll();
    document.renumberGenerators();
}
