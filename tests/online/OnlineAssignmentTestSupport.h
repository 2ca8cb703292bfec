#pragma once

// Question sets for the posting tests: a topic with one number option whose questions carry chosen
// identities, and a converter that turns a question into a record without drawing anything.

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "online/MOvreltQuestion.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QMessageBox>

#include <atomic>
#include <memory>

class PostingTestTopic : public MGenerator
{
    VN_DECLARE_PERSISTENT(PostingTestTopic)

public:
    // Each generated question takes the next identity; 0 identities make every question the same.
    MQuestion* generate() override;
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}
    void Serialize(CArchive& ar) override;

    int m_option = 0;
    // One sequence for the set and every copy the generation framework makes of it.
    static std::atomic<int> s_next;
    // Identities cycle through this many values; 0 never repeats.
    int m_cycle = 0;
};

// A question with five distinct choices (or the second repeated) and identity (7, a, 2, 3, 4, 5, 6).
MExpQuestion* makePostingQuestion(int a, bool repeatedChoice = false);
// A set of count questions with identities first, first + 1, ...; the caller owns it.
PostingTestTopic* makePostingSet(int count, int first, int option = 0);
// The service's keyed hash recomputed from the test key material, as the service computes it.
QByteArray vnTestServiceHmac(const QByteArray& data);
// The record of a question without drawing: its identity and whether its choices are distinct.
MOvreltQuestion* convertPostingQuestion(MQuestion& question);

// Answers the message boxes that come up, in order, with the given buttons, and keeps what each said. Other
// modal dialogs are left alone.
class MessageBoxAnswerer : public QObject
{
public:
    struct Seen
    {
        QString title;
        QString text;
        QString informative;
        QString detailed;
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };

    explicit MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers);

    QList<Seen> seen;

private:
    void poll();

    QList<QMessageBox::StandardButton> m_answers;
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};
