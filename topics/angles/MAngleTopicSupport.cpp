/*
 * Backs the helpers shared by the angle topics: dialog parent and release, question setup and
 * option storage. makeAngleTopicDialog asks for the parent only after the thread test passes, and
 * serializeAngleOptions uses one field list for both directions.
 */
#include "topics/angles/MAngleTopicSupport.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "dialogs/MQueryOptions.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <vector>

bool angleTopicMayBuildDialog()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

QWidget* angleTopicDialogParent()
{
    return g.mainWindow();
}

void releaseAngleTopicDialog(MGenerator& set)
{
    if (set.m_queryBox)
        set.m_queryBox->deleteLater();
    // Cleared at once, since the dialog itself lives until the deferred delete runs.
    set.m_queryBox = nullptr;
}

CString questionDirectionsFrom(CString directions)
{
    directions.TrimRight(". ");
    if (directions.IsEmpty())
        return CString();
    return directions + ": ";
}

void setupAngleQuestion(MExpQuestion* question, const MGenerator& set, int questionType)
{
    // Same mapping as angleTopicSetType, read the other way: 0 gives code 9, anything else code 8.
    question->setType(questionType == 0 ? 9 : 8);
    question->setNumChoices(g.preferences().m_numChoices);
    question->m_answersShown = set.m_answersShown;
}

void serializeAngleOptions(CArchive& ar, unsigned int version, std::initializer_list<int*> fields)
{
    if (ar.IsStoring()) {
        ar << version;
        for (int* field : fields)
            ar << static_cast<unsigned int>(*field);
        return;
    }
    unsigned int stored = 0;
    ar >> stored;
    if (stored > version)
        throwLoadingFutureVersionException();
    // Values are matched by position alone, and an older stored version still reads one value for
    // each listed field.
    std::vector<unsigned int> values(fields.size());
    for (unsigned int& value : values)
        ar >> value;
    size_t i = 0;
    for (int* field : fields)
        *field = static_cast<int>(values[i++]);
}
