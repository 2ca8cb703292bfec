/*
 * Runs a feedback form that sends a typed message, optionally with a system report, as one signed
 * request. The constructor builds the widgets, fills the read-only report and decides whether
 * sending is possible at all; typing then only switches the Send button. Sending goes step by step
 * through the address question, the key check, the JSON body and the request, which an MDownloader
 * follows until it ends. Each failure on that path returns with the dialog open and the text kept,
 * and only a reply that finished without an error closes it as accepted.
 */
#include "network/MFeedbackDlg.h"

#include "core/CStringArray.h"
#include "core/VnLog.h"
#include "core/VnText.h"
#include "core/VnWidgetHelpers.h"
#include "document/shell/MGlobalObject.h"
#include "network/MDownloader.h"
#include "network/MSignedRequestClient.h"
#include "network/VnMachineId.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonObject>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextDocument>
#include <QtNetwork/QNetworkReply>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

QString feedbackText(const char* text)
{
    return QCoreApplication::translate("MFeedbackDlg", text);
}

QLabel* feedbackLabel(const char* name, const char* text, QWidget* parent)
{
    auto* label = new QLabel(feedbackText(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return label;
}

bool feedbackAskInBox(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, feedbackText("No Email Address"),
                    feedbackText("You did not include an email address.  We will have no way to reply to your "
                                 "feedback.")
                        + QStringLiteral("\n\n") + feedbackText("Send the message anyway?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    clearDefaultButton(box);
    // No, Cancel and closing the box all count as not sending.
    return box.exec() == QMessageBox::Yes;
}

// Holds the question in a static local, made at first use and shared by the dialogs. It is
// returned by reference so that setNoAddressAsker can replace it.
MFeedbackDlg::NoAddressAsker& feedbackAsker()
{
    static MFeedbackDlg::NoAddressAsker asker = &feedbackAskInBox;
    return asker;
}

} // namespace

void MFeedbackDlg::setNoAddressAsker(NoAddressAsker asker)
{
    // An empty asker restores the message box, so the call in on_sendButton_clicked never meets an
    // empty function.
    feedbackAsker() = asker ? std::move(asker) : NoAddressAsker(&feedbackAskInBox);
}

MFeedbackDlg::MFeedbackDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
{
    buildForm();
    m_extraInfo->setPlainText(getExtraInfo());
    // The report does not wrap, so its height depends on its lines and not on the width of the
    // field. The width of an "i" is added as a small margin.
    const int reportHeight = static_cast<int>(std::lround(m_extraInfo->document()->size().height()));
    m_extraInfo->setMinimumHeight(reportHeight + QFontMetrics(m_extraInfo->font()).horizontalAdvance(QLatin1Char('i')));
    const int spacing = style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    // A style may answer -1 when it has no single spacing value; 6 pixels are used then, and for
    // 0.
    m_reportLayout->setSpacing(spacing < 1 ? 6 : spacing);
    // A copy without the key can never send: say so before the teacher types anything.
    m_hasKey = MSignedRequestClient::hasKey();
    if (!m_hasKey)
        showProblem(noKeyText());
    on_message_textChanged();
}

QString MFeedbackDlg::noKeyText()
{
    return feedbackText(
        "Feedback cannot be sent from this copy of the program: it has no key for the feedback "
        "service.");
}

void MFeedbackDlg::showProblem(const QString& text)
{
    m_problem->setText(text);
    m_problem->show();
}

void MFeedbackDlg::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MFeedbackDlg"));
    resize(423, 494);
    setWindowTitle(feedbackText("Send Feedback"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    const QMargins margins = outer->contentsMargins();
    outer->setContentsMargins(margins.left(), margins.top(), margins.right(), 6);
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    column->setSpacing(24);
    outer->addLayout(column);

    auto* intro = new QVBoxLayout;
    intro->setObjectName(QStringLiteral("verticalLayout"));
    intro->setSpacing(18);
    intro->addWidget(feedbackLabel("label", "Send comments, suggestions, and problems using the space below.", this));
    intro->addWidget(feedbackLabel("label_2", "If you would like a reply, please include your e-mail address.", this));
    intro->addWidget(feedbackLabel("label_3",
                                   "When reporting a problem please provide as much detail as possible so that the "
                                   "problem can be recreated.  If possible, recreate the error yourself.",
                                   this));
    column->addLayout(intro);

    m_reportLayout = new QVBoxLayout;
    m_reportLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_message = new QTextEdit(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setMinimumWidth(410);
    // Pasted text loses its formatting, so the field shows what toPlainText will send.
    m_message->setAcceptRichText(false);
    m_message->setPlaceholderText(feedbackText("Love your software guys!  Keep up the great work."));
    m_reportLayout->addWidget(m_message);
    m_reportLayout->addItem(new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_includeFontInfo = new QCheckBox(feedbackText("Include font information"), this);
    m_includeFontInfo->setObjectName(QStringLiteral("includeFontInfo"));
    m_reportLayout->addWidget(m_includeFontInfo);
    m_includeSysInfo = new QCheckBox(feedbackText("Include the following basic system information"), this);
    m_includeSysInfo->setObjectName(QStringLiteral("includeSysInfo"));
    m_includeSysInfo->setChecked(true);
    m_reportLayout->addWidget(m_includeSysInfo);
    m_extraInfo = new QTextEdit(this);
    m_extraInfo->setObjectName(QStringLiteral("extraInfo"));
    m_extraInfo->setLineWrapMode(QTextEdit::NoWrap);
    m_extraInfo->setReadOnly(true);
    m_reportLayout->addWidget(m_extraInfo);
    // Item 0 is the message field: with the only stretch factor in this layout it gets the spare
    // height. An item added above it would shift the index.
    m_reportLayout->setStretch(0, 1);
    column->addLayout(m_reportLayout);

    // Shown only when the message cannot be sent at all.
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #c0392b"));
    // Its room is kept while it is hidden, so that the fixed-size dialog does not grow when it appears.
    const QRect needed = m_problem->fontMetrics().boundingRect(QRect(0, 0, m_message->minimumWidth(), 1000),
                                                               Qt::TextWordWrap, noKeyText());
    // Room for noKeyText wrapped at the message field's minimum width of 410, but for two lines at
    // least. With a needed height of 30 and a line spacing of 16 the result is 32.
    m_problem->setFixedHeight(std::max(needed.height(), 2 * m_problem->fontMetrics().lineSpacing()));
    QSizePolicy problemPolicy = m_problem->sizePolicy();
    problemPolicy.setRetainSizeWhenHidden(true);
    m_problem->setSizePolicy(problemPolicy);
    m_problem->hide();
    column->addWidget(m_problem);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(0);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_sendButton = new QPushButton(feedbackText("Send"), this);
    m_sendButton->setObjectName(QStringLiteral("sendButton"));
    buttons->addWidget(m_sendButton);
    buttons->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_cancelButton = new QPushButton(feedbackText("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(m_cancelButton);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(buttons);

    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_message, &QTextEdit::textChanged, this, &MFeedbackDlg::on_message_textChanged);
    connect(m_sendButton, &QPushButton::clicked, this, &MFeedbackDlg::on_sendButton_clicked);
}

void MFeedbackDlg::on_message_textChanged()
{
    // Counts characters as typed, spaces included: "Hello" with 5 keeps Send off, "Hello!" with 6
    // turns it on. Without a key it stays off for any text.
    m_sendButton->setEnabled(m_hasKey && m_message->toPlainText().size() >= 6);
}

void MFeedbackDlg::on_sendButton_clicked()
{
    const QString userText = m_message->toPlainText();
    CStringArray addresses;
    // Looks at the typed text alone, so an address in the added report would not count. The
    // question is asked only if none was found.
    extractAllEmailAddresses(CString(userText), addresses);
    if (addresses.isEmpty() && !feedbackAsker()(this))
        return;
    // Without the service's key nothing could be verified: say so and keep the message.
    if (!MSignedRequestClient::hasKey()) {
        showProblem(noKeyText());
        return;
    }
    QString text = userText;
    // The report goes first, then a line of 51 hyphens and an empty line, then the message. One
    // checked box is enough for getExtraInfo to be called.
    if (m_includeSysInfo->isChecked() || m_includeFontInfo->isChecked())
        text = getExtraInfo() + QLatin1Char('\n') + QString(51, QLatin1Char('-')) + QStringLiteral("\n\n") + userText;
    QJsonObject json;
    json.insert(QStringLiteral("action"), QStringLiteral("Feedback"));
    // Sent with each message, whatever the check boxes say.
    json.insert(QStringLiteral("machineId"), vnMachineId());
    json.insert(QStringLiteral("message"), text);
    vnLog(MLogInfo, "Sending feedback");
    // The pointer owns the reply on each return path below. It may be null, which is checked
    // before anything uses it.
    std::unique_ptr<QNetworkReply> reply(MSignedRequestClient::postRequest(
        json, g.programInfo().userAgent(QStringLiteral("Vorn Software LLC Customer Feedback Agent"))));
    if (!reply) {
        showProblem(feedbackText("Feedback cannot be sent: the feedback service is not configured."));
        return;
    }
    // Only borrows the reply. Being declared after it, the dialog is destroyed first and never
    // points to a deleted reply.
    MDownloader progress(reply.get(), this);
    progress.showDelayMs = progressDelayMs;
    progress.closeWhenFinished = true;
    // The result is not used: the reply itself is asked below, which also covers a wait that ended
    // while it was still running.
    progress.exec();
    // A message that did not arrive stays, with word of it, for another try.
    if (!reply->isFinished() || reply->error() != QNetworkReply::NoError) {
        // The code alone: the error's text names the service's address, which is never logged.
        vnLog(MLogWarning, "Feedback not sent: network error %i", int(reply->error()));
        showProblem(
            feedbackText("Your message could not be sent. It is still here: please try again later."));
        return;
    }
    accept();
}
