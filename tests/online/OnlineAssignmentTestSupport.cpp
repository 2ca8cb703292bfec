/*
 * Makes test questions whose identity and choices follow from one number, and answers message
 * boxes unattended. The topic takes that number from a shared atomic counter, makePostingSet
 * counts up from a given first one, and both go through makePostingQuestion;
 * convertPostingQuestion carries the identity into a record. The keyed hash and the box answerer
 * work independently of the questions.
 */
#include "online/OnlineAssignmentTestSupport.h"

#include "math/typeset/MMathList.h"
#include "network/VnTestService.h"
#include "online/VnTandrel.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QMessageAuthenticationCode>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

#include <QtCore/QString>

VN_IMPLEMENT_PERSISTENT(PostingTestTopic, CObject, 1)

std::atomic<int> PostingTestTopic::s_next{1};

MQuestion* PostingTestTopic::generate()
{
    int a = s_next.fetch_add(1);
    // With a cycle of 3 the counter values 1, 2, 3, 4, 5 become 1, 2, 3, 1, 2.
    if (m_cycle > 0)
        a = 1 + (a - 1) % m_cycle;
    return makePostingQuestion(a);
}

void PostingTestTopic::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<unsigned int>(m_option) << static_cast<unsigned int>(m_cycle);
    } else {
        unsigned int option = 0;
        unsigned int cycle = 0;
        ar >> option >> cycle;
        m_option = static_cast<int>(option);
        m_cycle = static_cast<int>(cycle);
    }
}

MExpQuestion* makePostingQuestion(int a, bool repeatedChoice)
{
    auto* question = new MExpQuestion;
    MMathList text;
    text = CString(QStringLiteral("What is %1 + 1?").arg(a).toUtf8().constData());
    question->setQuestion(text);
    for (int i = 0; i < 5; ++i) {
        MMathList choice;
        // For a = 3 the choices are 4, 14, 24, 34 and 44, the first being correct. With
        // repeatedChoice the third becomes a + 11 = 14, a duplicate of the second.
        choice = CString(QString::number(repeatedChoice && i == 2 ? a + 11 : a + 1 + 10 * i).toUtf8().constData());
        question->setChoice3(i, choice, i == 0 ? 1 : 0);
    }
    question->setType(8);
    question->setNumChoices(4);
    question->setID(7, a, 2, 3, 4, 5, 6);
    return question;
}

PostingTestTopic* makePostingSet(int count, int first, int option)
{
    auto* set = new PostingTestTopic;
    set->m_option = option;
    for (int i = 0; i < count; ++i)
        set->addQuestion(makePostingQuestion(first + i));
    set->setStartNum(1);
    return set;
}

QByteArray vnTestServiceHmac(const QByteArray& data)
{
    QByteArray x1 = vnTestKeyX();
    tandrelTwistBytes(x1, vnTestTwists[0], vnTestTwists[1]);
    QByteArray y1 = vnTestKeyY();
    tandrelTwistBytes(y1, vnTestTwists[2], vnTestTwists[3]);
    // The second twist works on a copy of the already twisted x1, so x1 itself stays intact as the
    // HMAC key.
    QByteArray x2 = x1;
    tandrelTwistBytes(x2, vnTestTwists[4], vnTestTwists[5]);
    return QMessageAuthenticationCode::hash(data + y1 + x2.mid(vnTestSliceOffset, 7), x1, QCryptographicHash::Sha256);
}

MOvreltQuestion* convertPostingQuestion(MQuestion& question)
{
    auto* record = new MOvreltQuestion;
    const int* id = question.getID();
    record->setIdConsts(id[1], id[2], id[3], id[4], id[5], id[6]);
    return record;
}

MessageBoxAnswerer::MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers)
    : m_answers(std::move(answers))
{
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswerer::poll);
    // The timer also fires inside a modal box's own event loop, which is how a box gets answered
    // while the test is blocked in exec().
    m_timer.start(10);
}

void MessageBoxAnswerer::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box == m_last || !box->isVisible())
        return;
    // Remembering the box keeps later ticks from answering it twice. QPointer clears itself on
    // deletion, so a new box at the same address still counts as new.
    m_last = box;
    Seen record;
    record.title = box->windowTitle();
    record.text = box->text();
    record.informative = box->informativeText();
    record.detailed = box->detailedText();
    record.format = box->textFormat();
    record.icon = box->icon();
    seen.append(record);
    const QMessageBox::StandardButton answer =
        m_answers.isEmpty() ? QMessageBox::Ok : m_answers.takeFirst();
    if (QAbstractButton* button = box->button(answer))
        button->click();
    else
        box->done(answer);
}
