/*
 * Tests the posting of an assignment, first through its parts and then through the whole flow with
 * its dialogs. The first fixture builds a document of made-up question sets, exports an assignment
 * from it and runs the posting task alone, which asks which pictures are needed, uploads those and
 * then posts. The second fixture calls post() itself, while a timer-driven script answers the
 * modal dialogs that would otherwise block the test. Both check the requests that the local server
 * recorded, with multipart bodies taken apart byte for byte because keyed hashes depend on them.
 * An assignment in the full flow deletes itself, so those tests wait until it is gone.
 */
#include "online/MOvreltAssignment.h"
#include "online/MPostOvreltAssignmentTask.h"

#include "core/VnCompression.h"
#include "customquestions/MCustomQuestionGenerator.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "online/MOvreltGenerator.h"
#include "online/MOvreltAssignmentOptionsDlg.h"
#include "online/MOvreltImage.h"
#include "online/MOvreltQuestion.h"
#include "online/OnlineAssignmentTestSupport.h"
#include "online/OnlineTestSupport.h"
#include "online/Ui_MOvreltAssignmentOptionsDlg.h"

#include <QtCore/QJsonArray>
#include <QtCore/QPointer>
#include <QtCore/QTimeZone>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <memory>

namespace {

// The header values of one part, trimmed; a value stays empty when the part lacks that header. The
// body is kept exactly as received.
struct FormPart
{
    QByteArray disposition;
    QByteArray contentType;
    QByteArray encoding;
    QByteArray body;
};

// The parts of a multipart/form-data body, in order; empty when the body is not one.
QList<FormPart> formParts(const VnTestHttpRequest& request)
{
    const QByteArray type = request.header("Content-Type");
    const int at = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || at < 0)
        return {};
    // Takes the rest of the header, so the boundary has to be its last parameter. Quotes around it
    // are not part of the boundary and are removed.
    QByteArray boundary = type.mid(at + 9).trimmed();
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    QList<FormPart> parts;
    const QList<QByteArray> pieces = request.body.split('\n');
    Q_UNUSED(pieces);
    // The body is searched for the delimiter instead of being split into lines, since a document
    // or a compressed picture may contain line breaks of its own.
    qsizetype position = request.body.indexOf(delimiter);
    while (position >= 0) {
        position += delimiter.size();
        // Two dashes after a delimiter mark the end of the whole body. Otherwise a line break of
        // two bytes follows, which is skipped below.
        if (request.body.mid(position, 2) == "--")
            break;
        position += 2;
        // The line break before a delimiter belongs to the delimiter, not to the part. Including
        // it in the search keeps the part's last bytes exact, which the hash checks rely on.
        const qsizetype next = request.body.indexOf("\r\n" + delimiter, position);
        if (next < 0)
            break;
        const QByteArray piece = request.body.mid(position, next - position);
        const qsizetype split = piece.indexOf("\r\n\r\n");
        FormPart part;
        for (const QByteArray& line : piece.left(split).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            const qsizetype colon = trimmed.indexOf(':');
            const QByteArray name = trimmed.left(colon).toLower();
            const QByteArray value = trimmed.mid(colon + 1).trimmed();
            if (name == "content-disposition")
                part.disposition = value;
            else if (name == "content-type")
                part.contentType = value;
            else if (name == "content-encoding")
                part.encoding = value;
        }
        part.body = piece.mid(split + 4);
        parts.append(part);
        // Steps over the line break only, so the position is again at a delimiter, as the start of
        // the loop expects.
        position = next + 2;
    }
    return parts;
}

// Malformed JSON gives an empty object, so the checks on its keys fail instead of the helper.
QJsonObject jsonOf(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// A document of question sets the test hands over, and the assignment made from it.
class PostingTest : public OnlineWidgetTest
{
protected:
    void SetUp() override
    {
        OnlineWidgetTest::SetUp();
        document = std::make_unique<MDocument>();
        document->heading().m_title = CString("Unit 3");
        document->heading().m_subtitle = CString("Quiz");
    }
    void TearDown() override
    {
        // Deferred deletions normally wait for an event loop. They are carried out here first,
        // while the document and pictures those objects may use still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        pictures.clear();
        document.reset();
        OnlineWidgetTest::TearDown();
    }

    // The assignment with its questions exported (without drawing), as post() has them before its checks.
    MOvreltAssignment* makeAssignment()
    {
        // The caller owns the result. Constructing an assignment switches online export on, and it
        // is switched off only after the questions are exported.
        auto* assignment = new MOvreltAssignment(*document);
        assignment->exportController.setConverter(&convertPostingQuestion);
        assignment->exportController.startSync();
        g.setOnlineExport(false);
        return assignment;
    }

    // Pictures the assignment holds by name.
    MOvreltImage* addPicture(MOvreltAssignment& assignment, int n)
    {
        // The question serves only to build the picture and is freed on return. The fixture owns
        // the picture until TearDown(), while the assignment just holds a pointer to it under its
        // imageId.
        std::unique_ptr<MExpQuestion> question(makePostingQuestion(n));
        pictures.push_back(std::make_unique<MOvreltImage>(*question));
        MOvreltImage* picture = pictures.back().get();
        assignment.images.insert(picture->imageId, picture);
        return picture;
    }

    // Runs a task for the assignment until it finishes; returns its outcome and error text.
    bool runTask(MOvreltAssignment& assignment, QString* error = nullptr)
    {
        // The outcome and error text are copied inside the handler, so the task is not touched
        // once it has reported that it finished.
        auto* task = new MPostOvreltAssignmentTask(&assignment);
        bool done = false;
        bool outcome = false;
        QObject::connect(task, &MPostOvreltAssignmentTask::finished, [&, task](bool ok) {
            done = true;
            outcome = ok;
            if (error)
                *error = task->errorMessage;
        });
        task->begin();
        EXPECT_TRUE(vnWaitUntil([&done] { return done; }));
        return outcome;
    }

    std::unique_ptr<MDocument> document;
    std::vector<std::unique_ptr<MOvreltImage>> pictures;
};

} // namespace

TEST_F(PostingTest, TheBodyNamesCoursesAndDatesOnlyWithCourses)
{
    document->generators().AddTail(makePostingSet(2, 1));
    std::unique_ptr<MOvreltAssignment> assignment(makeAssignment());
    // The dates are given in local time but chosen in UTC, so the expected texts ending in Z hold
    // in whatever time zone the test runs.
    assignment->startDate = QDateTime(QDate(2024, 9, 3), QTime(12, 30), QTimeZone::utc()).toLocalTime();
    assignment->dueDate = QDateTime(QDate(2024, 9, 10), QTime(8, 0), QTimeZone::utc()).toLocalTime();

    QJsonObject json = assignment->toJson();
    EXPECT_EQ(json.value(QStringLiteral("Title")).toString(), QStringLiteral("Unit 3"));
    EXPECT_EQ(json.value(QStringLiteral("Subtitle")).toString(), QStringLiteral("Quiz"));
    EXPECT_TRUE(json.value(QStringLiteral("Options")).isObject());
    EXPECT_FALSE(json.contains(QStringLiteral("Courses")));
    EXPECT_FALSE(json.contains(QStringLiteral("StartDate")));
    EXPECT_FALSE(json.contains(QStringLiteral("DueDate")));
    ASSERT_EQ(json.value(QStringLiteral("Generator")).toArray().size(), 1);

    // The dates were set all along. They appear only now, because adding courses is what brings
    // them into the body.
    assignment->courseIds = {QStringLiteral("c1"), QStringLiteral("c2")};
    json = assignment->toJson();
    EXPECT_EQ(json.value(QStringLiteral("Courses")).toArray(), (QJsonArray{"c1", "c2"}));
    EXPECT_EQ(json.value(QStringLiteral("StartDate")).toString(), QStringLiteral("2024-09-03T12:30:00Z"));
    EXPECT_EQ(json.value(QStringLiteral("DueDate")).toString(), QStringLiteral("2024-09-10T08:00:00Z"));
    // An invalid due date is left out, even with courses, instead of being written as an empty
    // text.
    assignment->dueDate = QDateTime();
    EXPECT_FALSE(assignment->toJson().contains(QStringLiteral("DueDate")));

    // A document without sets still has to give a Generator array, not a missing key, and it has
    // nothing to make further questions from.
    MDocument empty;
    std::unique_ptr<MOvreltAssignment> none(new MOvreltAssignment(empty));
    EXPECT_TRUE(none->toJson().value(QStringLiteral("Generator")).isArray());
    EXPECT_FALSE(none->capableOfAdditionalQuestions());
}

TEST_F(PostingTest, IdenticalAndFreeResponseQuestionsAreListedByPosition)
{
    // Set 1: identities 5, 6, 5; set 2 (other settings): 6, 7; set 3 (same as set 1): 7, 6.
    MGenerator* first = makePostingSet(3, 5);
    // The second argument is the identity that makes questions differ: the set starts as 5, 6, 7,
    // and this turns the last into 5.
    first->getQuestion(2)->setID(7, 5, 2, 3, 4, 5, 6);
    document->generators().AddTail(first);
    document->generators().AddTail(makePostingSet(2, 6, 1));
    MGenerator* third = makePostingSet(2, 7);
    third->getQuestion(1)->setID(7, 6, 2, 3, 4, 5, 6);
    document->generators().AddTail(third);
    std::unique_ptr<MOvreltAssignment> assignment(makeAssignment());
    assignment->checkForIdenticalQuestions();
    // Positions run through the whole document: 1 to 3, 4 and 5, then 6 and 7. Identity 5 is at 1
    // and 3, and identity 6 at 2 and 7. The 6 at position 4 and the 7 at position 5 do not count
    // as repeats, because their set has other settings.
    EXPECT_EQ(assignment->identicalQuestions, (QStringList{"{1, 3}", "{2, 7}"}));
    EXPECT_EQ(assignment->identicalQuestionsText(),
              QStringLiteral("The assignment cannot be posted because the following questions are identical to "
                             "each other:\n\t\t\t{1, 3}\n\t\t\t{2, 7}"));

    // The second question of the second set is at position 3 + 2 = 5. In the third set the class
    // name alone is enough to list both of its questions, 6 and 7.
    assignment->generators[1]->questions[1]->hasDistinctChoices = false;
    assignment->generators[2]->className = QStringLiteral("MConstructCirclesGenerator");
    EXPECT_EQ(assignment->checkForNoChoices(), (QList<QString>{"5", "6", "7"}));
}

TEST_F(PostingTest, WithoutPicturesThePostIsTheFirstRequestAndCarriesTheDocument)
{
    document->generators().AddTail(makePostingSet(2, 1));
    std::unique_ptr<MOvreltAssignment> assignment(makeAssignment());
    ASSERT_FALSE(assignment->documentBytes.isEmpty());
    assignment->collectImages();
    ASSERT_TRUE(assignment->images.isEmpty());
    server.enqueue(VnTestHttpReply::json(201, "{}"));
    EXPECT_TRUE(runTask(*assignment));
    ASSERT_EQ(server.requests().size(), 1);
    const VnTestHttpRequest& request = server.requests().front();
    EXPECT_EQ(request.path(), QByteArray("/assignment_/post"));
    const QList<FormPart> parts = formParts(request);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].disposition, QByteArray("form-data; name=\"json_assignment\""));
    EXPECT_EQ(parts[0].contentType, QByteArray("application/json"));
    // With two parts the hash covers the JSON part only. The next line makes sure that it is not
    // taken over the whole multipart body.
    EXPECT_EQ(request.header("Vorn-HMAC"), vnTestServiceHmac(parts[0].body).toHex());
    EXPECT_NE(request.header("Vorn-HMAC"), vnTestServiceHmac(request.body).toHex());
    EXPECT_EQ(jsonOf(parts[0].body).value(QStringLiteral("Assignment")).toObject(), assignment->toJson());
    EXPECT_TRUE(jsonOf(parts[0].body).contains(QStringLiteral("AppInfo")));
    EXPECT_EQ(parts[1].disposition, "form-data; name=\"original_assignment\"; filename=\"" +
                                        vnTestServiceHmac(assignment->documentBytes).toHex() + '"');
    EXPECT_EQ(parts[1].contentType, QByteArray("application/octet-stream"));
    EXPECT_EQ(parts[1].body, assignment->documentBytes);

    // Without a document file the JSON is the body.
    assignment->documentBytes.clear();
    server.enqueue(VnTestHttpReply::json(200, "{}"));
    EXPECT_TRUE(runTask(*assignment));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[1].header("Content-Type"), QByteArray("application/json"));
    // Now the JSON is the whole body, so hashing the body and hashing the JSON are the same thing.
    EXPECT_EQ(server.requests()[1].header("Vorn-HMAC"), vnTestServiceHmac(server.requests()[1].body).toHex());
}

TEST_F(PostingTest, OnlyThePicturesTheServiceLacksAreUploaded)
{
    document->generators().AddTail(makePostingSet(1, 1));
    std::unique_ptr<MOvreltAssignment> assignment(makeAssignment());
    MOvreltImage* first = addPicture(*assignment, 41);
    MOvreltImage* second = addPicture(*assignment, 42);
    ASSERT_NE(first->imageId, second->imageId);

    // Nothing needed: the post follows the query at once.
    server.enqueue(VnTestHttpReply::json(200, "{\"NeededImages\":[]}"));
    server.enqueue(VnTestHttpReply::json(201, "{}"));
    EXPECT_TRUE(runTask(*assignment));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].path(), QByteArray("/assignment_/queryimages"));
    const QJsonArray asked = bodyOf(server.requests()[0]).value(QStringLiteral("ImageHash")).toArray();
    EXPECT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked.contains(tandrelBase64Url(first->imageId)));
    EXPECT_EQ(server.requests()[1].path(), QByteArray("/assignment_/post"));

    // One held picture and one the assignment does not have.
    const QString unknown = tandrelBase64Url(QByteArray(32, 'x'));
    // The service asks for one picture the assignment holds and one it does not. The unknown name
    // must be passed over without failing the post, so the upload carries the details and a single
    // picture.
    server.enqueue(VnTestHttpReply::json(
        200, "{\"NeededImages\":[\"" + tandrelBase64Url(second->imageId).toLatin1() + "\",\"" + unknown.toLatin1() + "\"]}"));
    server.enqueue(VnTestHttpReply::json(200, "{}"));
    server.enqueue(VnTestHttpReply::json(201, "{}"));
    EXPECT_TRUE(runTask(*assignment));
    ASSERT_EQ(server.requests().size(), 5);
    // The first run made requests 0 and 1. The second adds the query at 2, the upload at 3 and the
    // post at 4.
    const VnTestHttpRequest& upload = server.requests()[3];
    EXPECT_EQ(upload.path(), QByteArray("/assignment_/uploadimages"));
    const QList<FormPart> parts = formParts(upload);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].disposition, QByteArray("form-data; name=\"details\""));
    EXPECT_TRUE(jsonOf(parts[0].body).contains(QStringLiteral("AppInfo")));
    EXPECT_EQ(parts[1].disposition,
              "form-data; name=\"math-image\"; filename=\"" + tandrelBase64Url(second->imageId).toLatin1() + '"');
    EXPECT_EQ(parts[1].contentType, QByteArray("image/svg+xml"));
    EXPECT_EQ(parts[1].encoding, QByteArray("gzip"));
    // The service names a picture by the keyed hash of what it received.
    EXPECT_EQ(vnTestServiceHmac(parts[1].body), second->imageId);
    EXPECT_TRUE(gunzip(parts[1].body).contains("<svg"));
    EXPECT_EQ(server.requests()[4].path(), QByteArray("/assignment_/post"));
}

TEST_F(PostingTest, RepliesOtherThan200And201EndInTheErrorWithItsDetails)
{
    document->generators().AddTail(makePostingSet(1, 1));
    std::unique_ptr<MOvreltAssignment> assignment(makeAssignment());
    struct Row
    {
        const char* name;
        int status;
        QByteArray body;
        bool ok;
    };
    // Success needs status 200 or 201 and a body that parses: 204 fails although it is a 2xx
    // status, and so does a cut-off document with status 200.
    const Row rows[] = {
        {"200", 200, "{}", true},
        {"201", 201, "{}", true},
        {"204", 204, "", false},
        {"400", 400, "{\"Message\":\"bad\"}", false},
        {"500", 500, "{}", false},
        {"malformed JSON", 200, "{\"Assign", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.enqueue(VnTestHttpReply::json(row.status, row.body));
        QString error;
        EXPECT_EQ(runTask(*assignment, &error), row.ok);
        // The error text is empty exactly when the task succeeds, so it can be shown without
        // checking the outcome as well.
        EXPECT_EQ(error.isEmpty(), row.ok) << error.toStdString();
    }
    // A failed picture query stops before the post.
    addPicture(*assignment, 43);
    const int before = int(server.requests().size());
    server.enqueue(VnTestHttpReply::json(500, "{}"));
    EXPECT_FALSE(runTask(*assignment));
    // Exactly one more request was made, the query itself. A post after a failed query would refer
    // to pictures the service may not have.
    EXPECT_EQ(int(server.requests().size()), before + 1);
}

TEST_F(PostingTest, TheTaskActsOnlyOnItsOwnReplies)
{
    document->generators().AddTail(makePostingSet(1, 1));
    std::unique_ptr<MOvreltAssignment> assignment(makeAssignment());
    // Someone else's post goes first and fails; the task's own succeeds.
    server.enqueue(VnTestHttpReply::json(500, "{}"));
    server.enqueue(VnTestHttpReply::json(201, "{}"));
    bool otherDone = false;
    QObject::connect(&global(), &MOvreltInterface::donePostAssignment, [&otherDone] { otherDone = true; });
    global().doPostAssignment(QJsonObject(), QByteArray());
    // The other post must have reached the server before the task starts, or the two could swap
    // replies and the task would get the 500.
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_TRUE(runTask(*assignment));
    // The failed reply did arrive, so the task's success is not just due to the other post still
    // being open.
    EXPECT_TRUE(otherDone);
}

TEST_F(PostingTest, AnUnconfiguredServiceSendsNothing)
{
    document->generators().AddTail(makePostingSet(1, 1));
    std::unique_ptr<MOvreltAssignment> assignment(makeAssignment());
    struct Row
    {
        const char* name;
        std::function<void()> setUp;
    };
    const Row rows[] = {
        {"plain http", [] { vnWriteServiceConfig(QStringLiteral("OvreltApiUrl"), QStringLiteral("http://127.0.0.1:9")); }},
        {"no key material", [] {
             vnClearServiceConfig();
             vnWriteServiceConfig(QStringLiteral("OvreltApiUrl"), QStringLiteral("https://127.0.0.1:9"));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.setUp();
        EXPECT_FALSE(global().isConfigured());
        QString error;
        EXPECT_FALSE(runTask(*assignment, &error));
        // The task fails with its own message, and the check after the loop confirms that no
        // request was tried.
        EXPECT_EQ(error, QStringLiteral("The online service is not configured"));
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

namespace {

// Answers the dialogs post() shows: the options dialog gets the given choices and is accepted (or
// cancelled), message boxes are recorded and closed with OK; progress dialogs are left to close themselves.
class PostingScript : public QObject
{
public:
    // Returns true to accept the dialog. If it is not set, the dialog is accepted as it opened.
    std::function<bool(MOvreltAssignmentOptionsDlg&)> options;
    QList<MessageBoxAnswerer::Seen> boxes;
    bool optionsShown = false;
    bool capableShown = true;
    QStringList unexpected;
    // The buttons that answer the message boxes in turn; OK once they are used up.
    QList<QMessageBox::StandardButton> answers;

    PostingScript()
    {
        // Modal dialogs run an event loop inside post(), so the timer keeps firing while the test
        // itself is blocked there.
        connect(&m_timer, &QTimer::timeout, this, &PostingScript::poll);
        m_timer.start(10);
    }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog is answered once, though it may still be the active one at the next tick. As
        // m_last is a QPointer, it becomes null when the dialog is deleted, so a later dialog at
        // the same address is not mistaken for it.
        if (!modal || modal == m_last)
            return;
        if (auto* dialog = qobject_cast<MOvreltAssignmentOptionsDlg*>(modal)) {
            // Noted before the callback runs: the callback may wait for the course list, which
            // lets the timer fire again, and without this the same dialog would be answered a
            // second time.
            m_last = modal;
            optionsShown = true;
            capableShown = dialog->form()->differentQuestions->isEnabled();
            const bool go = options ? options(*dialog) : true;
            go ? dialog->accept() : dialog->done(QDialog::Rejected);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            m_last = modal;
            MessageBoxAnswerer::Seen seen;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.detailed = box->detailedText();
            seen.icon = box->icon();
            boxes.append(seen);
            // The chosen button has to exist in the box, as the result of the lookup is used
            // directly.
            const QMessageBox::StandardButton answer = answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst();
            box->button(answer)->click();
        } else if (!modal->inherits("MExportToOvreltProgressDlg") &&
                   !modal->inherits("MOvreltGenerateAdditionalQuestionsDialog")) {
            // Nothing else is expected; refusing it keeps the test from waiting for ever.
            m_last = modal;
            unexpected.append(QString::fromLatin1(modal->metaObject()->className()));
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
        }
    }

    QTimer m_timer;
    QPointer<QWidget> m_last;
};

} // namespace

class PostingFlowTest : public PostingTest
{
protected:
    // A failing ASSERT in here ends only this helper, not the test that called it. The sign-in
    // adds requests of its own, so tests count from the number reached afterwards.
    void signIn()
    {
        server.enqueue(VnTestHttpReply::json(
            200, "{\"Token\":\"" + onlineTestTokenFor(3600).toLatin1() + "\",\"FirstName\":\"Ada\"}"));
        bool done = false;
        QObject::connect(&global(), &MOvreltInterface::doneSignIn, [&done] { done = true; });
        global().doSignIn(QStringLiteral("a@b.org"), QStringLiteral("pw"));
        ASSERT_TRUE(vnWaitUntil([&done] { return done; }));
        ASSERT_TRUE(global().isSignedIn());
    }

    // Posts and waits until the assignment is gone; returns what post() said.
    bool postAndWait(PostingScript& script)
    {
        // The assignment deletes itself, so the test keeps a QPointer that becomes null at that
        // moment. Its constructor already marks a posting as in progress.
        QPointer<MOvreltAssignment> assignment = new MOvreltAssignment(*document);
        EXPECT_TRUE(g.isOnlineExport());
        EXPECT_TRUE(MOvreltAssignment::postingInProgress());
        // Returns once the dialogs are through. True means that the posting has started, not that
        // it succeeded; the outcome follows in a message box.
        const bool started = assignment->post();
        EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(g.isOnlineExport());
        EXPECT_TRUE(vnWaitUntil(
            [&assignment] {
                // The wait has to carry out deferred deletions itself, or the assignment could
                // stay in the queue and the wait would run out.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return assignment.isNull();
            }));
        EXPECT_FALSE(MOvreltAssignment::postingInProgress());
        return started;
    }
};

TEST_F(PostingFlowTest, IdenticalOrFreeResponseQuestionsStopBeforeAnythingIsSent)
{
    MGenerator* set = makePostingSet(3, 1);
    set->getQuestion(2)->setID(7, 1, 2, 3, 4, 5, 6);
    document->generators().AddTail(set);
    {
        // Each posting gets its own script in its own block, so its timer stops and its recorded
        // boxes are gone before the next one begins.
        PostingScript script;
        EXPECT_FALSE(postAndWait(script));
        ASSERT_EQ(script.boxes.size(), 1);
        EXPECT_EQ(script.boxes[0].title, QStringLiteral("Identical Questions"));
        EXPECT_TRUE(script.boxes[0].text.endsWith(QStringLiteral("\n\t\t\t{1, 3}")));
        EXPECT_FALSE(script.optionsShown);
    }
    // Gives the third question its own identity back. The check for identical questions comes
    // first and would otherwise stop the posting again.
    set->getQuestion(2)->setID(7, 3, 2, 3, 4, 5, 6);
    for (int i : {1, 2}) {
        auto* question = static_cast<MExpQuestion*>(set->getQuestion(i));
        MMathList repeated;
        // Copying choice 1 over choice 2 leaves the question without distinct choices, which makes
        // it free response only. Indexes 1 and 2 are the positions 2 and 3 in the message.
        question->getChoice(1, repeated);
        question->setChoice3(2, repeated, 0);
    }
    {
        PostingScript script;
        EXPECT_FALSE(postAndWait(script));
        ASSERT_EQ(script.boxes.size(), 1);
        EXPECT_EQ(script.boxes[0].title, QStringLiteral("Free Response Only"));
        EXPECT_EQ(script.boxes[0].text, QStringLiteral("The assignment cannot be posted because the following "
                                                       "questions are only free response:\n2, 3"));
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(PostingFlowTest, AnUnconfiguredServiceIsToldBeforeTheAssignmentIsCheckedOrSignedIn)
{
    document->generators().AddTail(makePostingSet(2, 1));
    vnWriteServiceConfig(QStringLiteral("OvreltApiUrl"), QStringLiteral("http://127.0.0.1:9"));
    PostingScript script;
    // Nobody is signed in here. A sign-in dialog would be listed as unexpected by the script, so
    // this also shows that the configuration is checked before it.
    EXPECT_FALSE(postAndWait(script));
    ASSERT_EQ(script.boxes.size(), 1);
    EXPECT_EQ(script.boxes[0].icon, QMessageBox::Information);
    EXPECT_EQ(script.boxes[0].text, QStringLiteral("Posting to Tandrel is not available in this copy of the program: "
                                                   "the online service is not set up."));
    EXPECT_TRUE(script.boxes[0].detailed.isEmpty());
    EXPECT_FALSE(script.optionsShown);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(PostingFlowTest, ASignedInTeacherPostsToACourseWithDifferentQuestions)
{
    signIn();
    const int afterSignIn = int(server.requests().size());
    document->generators().AddTail(makePostingSet(2, 1));
    // The options dialog's course list, then the post.
    server.enqueue(VnTestHttpReply::json(
        200, "[{\"courseId\":\"c1\",\"title\":\"Period <i>1</i>\",\"courseStatus\":\"ACTIVE\",\"startDate\":1.0e12,"
             "\"expirationDate\":4.0e12}]"));
    server.enqueue(VnTestHttpReply::json(201, "{}"));
    PostingScript script;
    script.options = [](MOvreltAssignmentOptionsDlg& dialog) {
        // The list comes from the server after the dialog has opened, so the course can be
        // selected only once its row exists. If it does not come, the dialog is cancelled and the
        // test fails.
        if (!vnWaitUntil([&dialog] { return dialog.form()->coursesWidget->model().rowCount() == 1; }))
            return false;
        dialog.form()->coursesWidget->setSelection({QStringLiteral("c1")});
        dialog.form()->differentQuestions->setChecked(true);
        return true;
    };
    EXPECT_TRUE(postAndWait(script));
    EXPECT_TRUE(script.optionsShown);
    EXPECT_TRUE(script.capableShown);
    ASSERT_EQ(script.boxes.size(), 1);
    EXPECT_EQ(script.boxes[0].text, QStringLiteral("Assignment successfully posted."));
    // Two requests follow the sign-in, the course list and the post. The questions have no
    // pictures, so there is no query between them.
    ASSERT_EQ(int(server.requests().size()), afterSignIn + 2);
    const VnTestHttpRequest& post = server.requests().constLast();
    EXPECT_EQ(post.path(), QByteArray("/assignment_/post"));
    const QList<FormPart> parts = formParts(post);
    ASSERT_EQ(parts.size(), 2);
    const QJsonObject body = jsonOf(parts[0].body).value(QStringLiteral("Assignment")).toObject();
    EXPECT_EQ(body.value(QStringLiteral("Courses")).toArray(), QJsonArray{"c1"});
    // The test sets no due date itself; with a course chosen, the dialog's own is sent.
    EXPECT_TRUE(body.contains(QStringLiteral("DueDate")));
    const QJsonObject set = body.value(QStringLiteral("Generator")).toArray().at(0).toObject();
    EXPECT_EQ(set.value(QStringLiteral("Question")).toArray().size(), 2);
    // The 2 questions of the set stay as they are, and the 6 variants go into a list of their own
    // beside them.
    EXPECT_EQ(set.value(QStringLiteral("AdditionalQuestions")).toArray().size(), 6);
}

TEST_F(PostingFlowTest, CancellingTheOptionsOrFailingThePostTellsTheTeacher)
{
    signIn();
    auto* custom = new MCustomQuestionGenerator;
    custom->addQuestion(makePostingQuestion(9));
    document->generators().AddTail(custom);
    {
        server.enqueue(VnTestHttpReply::json(200, "[]"));
        PostingScript script;
        script.options = [](MOvreltAssignmentOptionsDlg&) { return false; };
        // Cancelling is the teacher's own decision, so post() returns false and no message box
        // follows.
        EXPECT_FALSE(postAndWait(script));
        EXPECT_TRUE(script.optionsShown);
        // Teacher-written questions cannot make variants.
        EXPECT_FALSE(script.capableShown);
        EXPECT_TRUE(script.boxes.isEmpty());
    }
    {
        server.enqueue(VnTestHttpReply::json(500, "{\"Message\":\"down\"}"));
        PostingScript script;
        // Here post() returns true although the posting fails, because the failure is known only
        // after it has returned. The warning carries the details separately from its text.
        EXPECT_TRUE(postAndWait(script));
        ASSERT_EQ(script.boxes.size(), 1);
        EXPECT_EQ(script.boxes[0].icon, QMessageBox::Warning);
        EXPECT_EQ(script.boxes[0].text, QStringLiteral("There was an error posting the assignment."));
        EXPECT_FALSE(script.boxes[0].detailed.isEmpty());
    }
}

TEST_F(PostingFlowTest, CancellingAfterTooFewAdditionalQuestionsAbandonsThePosting)
{
    signIn();
    const int afterSignIn = int(server.requests().size());
    // Every generated question repeats one of the document's.
    PostingTestTopic* set = makePostingSet(2, 1);
    // The set repeats after two questions, the two already in the document, so no new question can
    // be found.
    set->m_cycle = 2;
    document->generators().AddTail(set);
    server.enqueue(VnTestHttpReply::json(200, "[]"));
    PostingScript script;
    // OK is the script's usual answer. Cancel has to be queued here to give up instead of going on
    // with fewer questions.
    script.answers = {QMessageBox::Cancel};
    script.options = [](MOvreltAssignmentOptionsDlg& dialog) {
        dialog.form()->askAdditionalQuestions->setChecked(true);
        return true;
    };
    EXPECT_FALSE(postAndWait(script));
    ASSERT_EQ(script.boxes.size(), 1);
    EXPECT_EQ(script.boxes[0].text, QStringLiteral("Couldn't generate as many additional questions as intended."));
    // Only the course list was asked for.
    EXPECT_EQ(int(server.requests().size()), afterSignIn + 1);
}
