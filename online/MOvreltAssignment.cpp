/*
 * Carries one document through its posting to the online service, from export to the final
 * message. The constructor makes a record for each question set and queues the questions; post
 * then runs the steps in a fixed order, each relying on the one before. The records receive their
 * questions only when the export run ends, so the checks, the additional questions and the
 * pictures all come after it. Every early exit of post goes through stop, while a started task
 * ends in postingFinished; both delete the object through the event loop. The online-export flag
 * in g is shared program state, and m_exportFlagSet remembers whether this object still has to
 * clear it.
 */
#include "online/MOvreltAssignment.h"

#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MQuestionSetList.h"
#include "document/shell/MGlobalObject.h"
#include "online/MExportToOvreltProgressDlg.h"
#include "online/MOvreltAssignmentOptionsDlg.h"
#include "online/MOvreltExport.h"
#include "online/MOvreltGenerateAdditionalQuestionsDialog.h"
#include "online/MOvreltGenerateAdditionalQuestionsThreadController.h"
#include "online/MOvreltGenerator.h"
#include "online/MOvreltInterface.h"
#include "online/MPostOvreltAssignmentTask.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonArray>
#include <QtWidgets/QMessageBox>

#include <algorithm>

namespace {

// Raised in the constructor and lowered in the destructor, so an assignment waiting for its
// deferred deletion still counts as being posted.
int g_assignmentsAlive = 0;

QString assignmentText(const char* text)
{
    return QCoreApplication::translate("MOvreltAssignment", text);
}

// An information box over the main window whose text is shown as it is.
void assignmentInformation(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, g.mainWindow());
    // The text can contain failure reasons, which Qt might otherwise detect as rich text and
    // render as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Gives the moment in UTC, whatever the time zone of the date: 09:00 in a zone two hours ahead
// becomes 07:00 with a trailing Z.
QString assignmentUtcDate(const QDateTime& date)
{
    return date.toUTC().toString(Qt::ISODate);
}

} // namespace

MOvreltAssignment::MOvreltAssignment(MDocument& document)
{
    ++g_assignmentsAlive;
    title = document.getHeading().m_title.toUnicode("UTF-8");
    subtitle = document.getHeading().m_subtitle.toUnicode("UTF-8");
    // Each record is both kept here and paired with its set in the controller, which later appends
    // the converted questions to it. Nothing is converted yet.
    for (MGenerator* set : questionSetsIn(document.generators())) {
        MOvreltGenerator* record = exportGeneratorToOvrelt(*set);
        generators.append(record);
        exportController.addGenerator(set, record);
    }
    // Everything drawn for the service from now on uses the export fonts.
    g.setOnlineExport(true);
    m_exportFlagSet = true;
    documentBytes = document.saveForOvrelt();
}

MOvreltAssignment::~MOvreltAssignment()
{
    // Applies when the object goes away before stop or waitUntilExportFinished has cleared the
    // flag.
    if (m_exportFlagSet)
        g.setOnlineExport(false);
    qDeleteAll(generators);
    --g_assignmentsAlive;
}

bool MOvreltAssignment::postingInProgress()
{
    return g_assignmentsAlive > 0;
}

// Returns false so that post can leave with a single statement. The deletion is deferred because
// post is still running on this object.
bool MOvreltAssignment::stop()
{
    // Drawing goes back to the screen's fonts at once, not when the assignment is deleted later.
    if (m_exportFlagSet) {
        g.setOnlineExport(false);
        m_exportFlagSet = false;
    }
    deleteLater();
    return false;
}

// Blocks in the progress dialog. The flag is dropped afterwards, and clearing m_exportFlagSet
// keeps stop and the destructor from touching it again.
void MOvreltAssignment::waitUntilExportFinished()
{
    {
        MExportToOvreltProgressDlg progress(&exportController, g.mainWindow());
        progress.exec();
    }
    g.setOnlineExport(false);
    m_exportFlagSet = false;
}

bool MOvreltAssignment::collectImages()
{
    images.clear();
    for (const MOvreltGenerator* record : std::as_const(generators))
        record->collectImages(images);
    return true;
}

// Groups question positions by the key their record gives them in uniquenessMap; a key with two or
// more positions is a set of identical questions. Keys holding {2, 5}, {3} and {1, 7} give the
// entries "{1, 7}" and "{2, 5}". The map stays filled, because generateAdditionalQuestions passes
// it on.
void MOvreltAssignment::checkForIdenticalQuestions()
{
    identicalQuestions.clear();
    uniquenessMap.clear();
    int position = 0;
    for (const MOvreltGenerator* record : std::as_const(generators))
        record->addQuestionsToUniquenessMap(uniquenessMap, position);
    // In the order the questions stand in the assignment, not the map's.
    QList<QList<int>> groups;
    for (auto it = uniquenessMap.cbegin(); it != uniquenessMap.cend(); ++it) {
        if (it.value().size() >= 2)
            groups.append(it.value());
    }
    // The first position decides the order; front() is valid because only groups of at least two
    // were kept.
    std::sort(groups.begin(), groups.end(),
              [](const QList<int>& a, const QList<int>& b) { return a.front() < b.front(); });
    for (const QList<int>& group : std::as_const(groups)) {
        QStringList positions;
        for (int value : group)
            positions.append(QString::number(value));
        identicalQuestions.append(QLatin1Char('{') + positions.join(QStringLiteral(", ")) + QLatin1Char('}'));
    }
}

QString MOvreltAssignment::identicalQuestionsText() const
{
    QString text =
        assignmentText("The assignment cannot be posted because the following questions are identical to each other:");
    for (const QString& entry : identicalQuestions)
        text += QStringLiteral("\n\t\t\t") + entry;
    return text;
}

QList<QString> MOvreltAssignment::checkForNoChoices() const
{
    QList<QString> list;
    int position = 0;
    for (const MOvreltGenerator* record : generators)
        record->getQuestionsWithoutChoices(list, position);
    return list;
}

bool MOvreltAssignment::capableOfAdditionalQuestions() const
{
    return std::any_of(generators.cbegin(), generators.cend(),
                       [](const MOvreltGenerator* record) { return record->capableOfGeneratingQuestions(); });
}

// Only records capable of generating questions join the run. The dialog is declared after the
// controller it points to, so it is destroyed first.
bool MOvreltAssignment::generateAdditionalQuestions(bool differentQuestions, bool askAdditionalQuestions)
{
    MOvreltGenerateAdditionalQuestionsThreadController controller(&uniquenessMap, differentQuestions,
                                                                  askAdditionalQuestions);
    for (MOvreltGenerator* record : std::as_const(generators)) {
        if (record->capableOfGeneratingQuestions())
            controller.addOvreltGenerator(record);
    }
    MOvreltGenerateAdditionalQuestionsDialog dialog(g.mainWindow());
    dialog.setThreadController(&controller);
    return dialog.exec() == QDialog::Accepted;
}

QJsonObject MOvreltAssignment::toJson() const
{
    QJsonObject json;
    json.insert(QStringLiteral("Title"), title);
    json.insert(QStringLiteral("Subtitle"), subtitle);
    json.insert(QStringLiteral("Options"), options.toJson());
    // Without a course the dates are left out as well, even when they are set; with one, an
    // invalid date is just omitted.
    if (!courseIds.isEmpty()) {
        json.insert(QStringLiteral("Courses"), QJsonArray::fromStringList(courseIds));
        if (startDate.isValid())
            json.insert(QStringLiteral("StartDate"), assignmentUtcDate(startDate));
        if (dueDate.isValid())
            json.insert(QStringLiteral("DueDate"), assignmentUtcDate(dueDate));
    }
    QJsonArray sets;
    for (const MOvreltGenerator* record : generators)
        sets.append(record->toJson());
    json.insert(QStringLiteral("Generator"), sets);
    return json;
}

// Problems in the questions themselves are reported before the user is asked to sign in or choose
// options. Each refusal shows its own message, while cancelling a dialog ends the posting without
// one.
bool MOvreltAssignment::post()
{
    // Without https and the service's key material nothing could ever be sent: say so before the
    // assignment is prepared and checked, as the sign-in does.
    MOvreltInterface* client = g.ovreltInterface();
    if (!client || !client->isConfigured()) {
        assignmentInformation(assignmentText("Tandrel"),
                              assignmentText("Posting to Tandrel is not available in this copy of the program: "
                                             "the online service is not set up."));
        return stop();
    }
    waitUntilExportFinished();
    // A question that failed is missing from its set's record, so going on would post an
    // incomplete assignment.
    const QStringList failures = exportController.failures();
    if (!failures.isEmpty()) {
        assignmentInformation(assignmentText("Tandrel"),
                              assignmentText("The assignment cannot be posted because these questions could not be "
                                             "prepared:") +
                                  QLatin1Char('\n') + failures.join(QLatin1Char('\n')));
        return stop();
    }

    checkForIdenticalQuestions();
    if (!identicalQuestions.isEmpty()) {
        assignmentInformation(assignmentText("Identical Questions"), identicalQuestionsText());
        return stop();
    }
    const QList<QString> freeResponse = checkForNoChoices();
    if (!freeResponse.isEmpty()) {
        assignmentInformation(
            assignmentText("Free Response Only"),
            assignmentText("The assignment cannot be posted because the following questions are only free response:\n") +
                QStringList(freeResponse).join(QStringLiteral(", ")));
        return stop();
    }

    // The sign-in is asked for only when there is none yet; a false result from it ends the
    // posting.
    if (!client->isSignedIn() && !client->queryUserSignIn())
        return stop();

    {
        MOvreltAssignmentOptionsDlg dialog(g.mainWindow());
        if (!capableOfAdditionalQuestions())
            dialog.setCapableOfAdditionalQuestions(false);
        if (dialog.exec() != QDialog::Accepted)
            return stop();
        // The choices are copied because the dialog is destroyed at the end of this block, while
        // toJson reads them later.
        startDate = dialog.startDate;
        dueDate = dialog.dueDate;
        options = dialog.options;
        courseIds = dialog.selectedCourseIds;
    }

    // Either reason alone opens the generation dialog; with neither, the assignment goes on with
    // the exported questions.
    if (options.content == 1 || options.askAdditionalQuestions) {
        if (!generateAdditionalQuestions(options.content == 1, options.askAdditionalQuestions))
            return stop();
    }
    // Comes after the last step that can change the records, as the picture table is not refreshed
    // later.
    collectImages();

    postTask = new MPostOvreltAssignmentTask(this);
    // Connected before begin, so that a task finishing during that call is noticed too.
    connect(postTask, &MPostOvreltAssignmentTask::finished, this, &MOvreltAssignment::postingFinished);
    postTask->begin();
    return true;
}

void MOvreltAssignment::postingFinished(bool ok)
{
    // The message is copied and the pointer cleared before any box opens: a box runs its own event
    // loop, in which the task may delete itself.
    const QString error = postTask ? postTask->errorMessage : QString();
    postTask = nullptr;
    if (ok) {
        assignmentInformation(assignmentText("Tandrel"), assignmentText("Assignment successfully posted."));
    } else {
        QMessageBox box(QMessageBox::Warning, assignmentText("Tandrel"),
                        assignmentText("There was an error posting the assignment."), QMessageBox::Ok, g.mainWindow());
        box.setTextFormat(Qt::PlainText);
        box.setDetailedText(error);
        box.exec();
    }
    // Deferred, because this slot is called from the task's signal and the object has to stay
    // valid until that call has returned.
    deleteLater();
}
