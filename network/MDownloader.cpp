/*
 * Builds the progress window and ties it to one network reply. The reply's signals drive the
 * labels and the bar, and replyFinished sets `finished`, which ends the hidden wait in exec. exec
 * first turns the event loop itself, without a window, and hands over to the modal dialog once the
 * delay has passed. The dialog closes with 1 for a reply without an error and with 0 otherwise.
 * Cancel does not close the window directly but aborts the reply, so that a cancelled transfer
 * also ends in replyFinished.
 */
#include "network/MDownloader.h"

#include "network/MNetworkReplyInfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QStringList>
#include <QtNetwork/QAuthenticator>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QSslError>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

QString downloaderText(const char* text)
{
    return QCoreApplication::translate("MDownloader", text);
}

QPushButton* downloaderButton(const char* name, const char* text, QWidget* parent)
{
    auto* button = new QPushButton(downloaderText(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter could otherwise press a button of the dialog by itself, here Cancel during the
    // transfer.
    button->setAutoDefault(false);
    return button;
}

} // namespace

MDownloader::MDownloader(QNetworkReply* followed, QWidget* parent)
    : MFixedSizeDialog(parent)
    , reply(followed)
{
    setObjectName(QStringLiteral("MDownloader"));
    setWindowTitle(downloaderText("Downloading..."));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(330, 143);
    setMinimumSize(330, 140);

    m_status = new QLabel(downloaderText("Connecting..."), this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setAlignment(Qt::AlignCenter);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setTextVisible(false);
    // An equal minimum and maximum of 0 shows a busy bar until a total is known.
    m_progressBar->setRange(0, 0);
    m_details = new QLabel(this);
    m_details->setObjectName(QStringLiteral("details"));
    m_details->setAlignment(Qt::AlignCenter);
    // Error strings carry the server's reason phrase: never markup.
    m_details->setTextFormat(Qt::PlainText);
    m_cancelButton = downloaderButton("cancelButton", "Cancel", this);
    m_okButton = downloaderButton("okButton", "OK", this);
    m_okButton->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addWidget(m_status);
    layout->addWidget(m_progressBar);
    layout->addWidget(m_details);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_okButton);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(m_cancelButton, &QPushButton::clicked, this, &MDownloader::on_cancelButton_clicked);
    connect(m_okButton, &QPushButton::clicked, this, &MDownloader::on_okButton_clicked);

    // Has no parent, so the destructor deletes it. It is created even for a null reply, before the
    // early return.
    replyInfo = new MNetworkReplyInfo(reply, nullptr, false);
    if (!reply)
        return;
    if (QNetworkAccessManager* manager = reply->manager())
        connect(manager, &QNetworkAccessManager::authenticationRequired, this, &MDownloader::authenticate);
    connect(reply, &QNetworkReply::uploadProgress, this, &MDownloader::replyUploadProgress);
    connect(reply, &QNetworkReply::downloadProgress, this, &MDownloader::replyDownloadProgress);
    connect(reply, &QNetworkReply::errorOccurred, this, &MDownloader::replyError);
    connect(reply, &QNetworkReply::sslErrors, this, &MDownloader::replySslErrors);
    connect(reply, &QNetworkReply::finished, this, &MDownloader::replyFinished);
}

MDownloader::~MDownloader()
{
    delete replyInfo;
}

int MDownloader::exec()
{
    QElapsedTimer timer;
    timer.start();
    if (!reply || finished || reply->isFinished())
        return result();
    // Each turn waits at most 100 ms; the reply's own timeouts end the wait, this cap only guards it.
    constexpr qint64 kWaitCapMs = 24LL * 3600 * 1000;
    while (!finished && timer.elapsed() < kWaitCapMs) {
        // With a delay of 0 the window opens on the first turn; with 500 it opens at the first
        // check from 500 ms on, so up to about 100 ms late.
        if (showDelayMs >= 0 && timer.elapsed() >= showDelayMs)
            return finished ? result() : MFixedSizeDialog::exec();
        // User input is held back, not lost, so that clicks in other windows cannot start
        // something new while no modal window blocks them. replyFinished runs inside this call.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 100);
    }
    return result();
}

void MDownloader::showProgress(const char* status, qint64 done, qint64 total)
{
    QString text;
    if (total < 1) {
        text = downloaderText("%1").arg(formatByteAmount(done));
    } else {
        // 512 of 2048 bytes gives 512 * 100 / 2048 = 25, a whole percentage rounded down; total is
        // at least 1 here, so the division is defined.
        text = downloaderText("%1 / %2 (%3%)")
                   .arg(formatByteAmount(done), formatByteAmount(total))
                   .arg(done * 100 / total);
    }
    const QString speed = replyInfo ? replyInfo->currentSpeed() : QString();
    if (!speed.isEmpty())
        text += downloaderText(" at ") + speed;
    m_progressBar->setMinimum(0);
    if (total >= 1) {
        // The maximum is set before the value because QProgressBar ignores a value outside its
        // range.
        m_progressBar->setMaximum(static_cast<int>(total));
        m_progressBar->setValue(static_cast<int>(done));
    } else {
        m_progressBar->setMaximum(0);
    }
    m_status->setText(downloaderText(status));
    m_details->setText(text);
}

void MDownloader::replyUploadProgress(qint64 sent, qint64 total)
{
    showProgress("Sending request...", sent, total);
}

void MDownloader::replyDownloadProgress(qint64 received, qint64 total)
{
    showProgress("Downloading...", received, total);
}

void MDownloader::updateProgressBar(qint64 done, qint64 total)
{
    m_progressBar->setMinimum(0);
    if (total <= 0) {
        m_progressBar->setMaximum(0);
        return;
    }
    m_progressBar->setMaximum(static_cast<int>(total));
    m_progressBar->setValue(static_cast<int>(done));
}

// Shows the reply's own wording for the moment; replyFinished then puts describeError's text for
// the same error in its place.
void MDownloader::replyError(QNetworkReply::NetworkError)
{
    m_status->setText(downloaderText("Error"));
    m_details->setText(reply ? reply->errorString() : QString());
}

// Only displays the errors. As ignoreSslErrors is not called, Qt ends the connection and the reply
// finishes with an error.
void MDownloader::replySslErrors(const QList<QSslError>& errors)
{
    QStringList texts;
    for (const QSslError& error : errors)
        texts.append(error.errorString());
    m_details->setText(texts.join(QLatin1Char('\n')));
    m_status->setText(downloaderText("SSL Error"));
}

bool MDownloader::endedWithoutError() const
{
    return reply && reply->error() == QNetworkReply::NoError;
}

void MDownloader::replyFinished()
{
    finished = true;
    m_cancelButton->hide();
    m_okButton->show();
    if (!endedWithoutError()) {
        m_status->setText(downloaderText("Error"));
        m_details->setText(MNetworkReplyInfo::describeError(reply ? reply->error()
                                                                  : QNetworkReply::UnknownNetworkError));
    } else {
        m_status->setText(downloaderText("Done"));
        m_details->clear();
    }
    // When this is false the window stays open and on_okButton_clicked later returns the same
    // code.
    if (closeWhenFinished)
        done(endedWithoutError() ? 1 : 0);
}

void MDownloader::on_cancelButton_clicked()
{
    // abort() makes the reply emit finished, so replyFinished does the rest and the result is 0.
    if (reply)
        reply->abort();
}

void MDownloader::on_okButton_clicked()
{
    done(endedWithoutError() ? 1 : 0);
}

void MDownloader::authenticate(QNetworkReply*, QAuthenticator*) {}
