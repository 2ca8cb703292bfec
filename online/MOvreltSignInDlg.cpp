/*
 * Builds the sign-in dialog by hand and runs one sign-in at a time through the client that g hands
 * out. Pressing OK disables the button box, passes the address and password on and stores the
 * request number in m_requestId. The client's doneSignIn signal brings the reply; a matching one
 * closes the dialog as accepted or shows a message, marks both fields red and enables the buttons
 * again. Editing a field takes the red away. The two links at the bottom open web pages by mouse
 * or key and turn into disabled text when their page has no host.
 */
#include "online/MOvreltSignInDlg.h"

#include "core/VnByteHelpers.h"
#include "document/shell/MDarkModePatch.h"
#include "document/shell/MGlobalObject.h"
#include "document/shell/MSystemWatcher.h"
#include "document/shell/VnOpenUrl.h"
#include "network/MServiceConfig.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Looks the text up under the class name as its context, so that the free functions here share one
// set of translations with the class. A text without a translation comes back as it is.
QString signInText(const char* text)
{
    return QCoreApplication::translate("MOvreltSignInDlg", text);
}

// The label does not open links itself; it emits linkActivated, to which the constructor connects
// a slot. The accessible name gives a screen reader the bare word instead of the markup.
QLabel* signInLinkLabel(QWidget* parent, const char* objectName, const QString& html, const QString& name)
{
    auto* label = new QLabel(html, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAccessibleName(name);
    return label;
}

// The service's page at path on the host of the setting; empty when that host is not set up.
QUrl signInPage(const QUrl& setting, const QString& path)
{
    // The empty URL is what offerSignInLink and the two open methods test for.
    if (setting.host().isEmpty())
        return QUrl();
    // Host and port stay as set, while scheme and path are replaced: a setting with http and the
    // path "/x" becomes https and "/signup" for the sign-up page.
    QUrl url = setting;
    url.setScheme(QStringLiteral("https"));
    url.setPath(path);
    return url;
}

QUrl signInAboutPage()
{
    return signInPage(MServiceConfig::ovreltWebUrl(), QStringLiteral("/"));
}

// This page is on the teacher host while the about page is on the general one, so one link can
// work while the other is disabled.
QUrl signInSignUpPage()
{
    return signInPage(MServiceConfig::ovreltTeacherWebUrl(), QStringLiteral("/signup"));
}

// A link to a page that is not set up becomes greyed plain text that says why, instead of a link that does
// nothing when clicked.
void offerSignInLink(QLabel* label, const QUrl& page, const QString& word)
{
    if (!page.isEmpty())
        return;
    // Plain text holds no anchor, so linkActivated can no longer fire. The disabled label also
    // takes no keyboard focus.
    label->setTextFormat(Qt::PlainText);
    label->setText(word);
    label->setEnabled(false);
    label->setToolTip(signInText("The online service's web pages are not set up in this copy of the program."));
}

} // namespace

// The steps at the end depend on the earlier ones: the links need their labels, and
// showUnavailable needs the message label, the button box and the finished layout.
MOvreltSignInDlg::MOvreltSignInDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MOvreltSignInDlg"));
    setWindowTitle(signInText("Tandrel"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A height of 9 is less than the fields need, so the layout's own minimum decides the real
    // height; the 0 below leaves that to the layout too.
    resize(333, 9);
    setMinimumSize(300, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_title = new QLabel(signInText("Sign in to Tandrel"), this);
    m_title->setObjectName(QStringLiteral("label"));
    // Strong focus lets the Tab key reach a label, so that a screen reader can read it out.
    m_title->setFocusPolicy(Qt::StrongFocus);
    m_emailEdit = new QLineEdit(this);
    m_emailEdit->setObjectName(QStringLiteral("emailEdit"));
    m_emailEdit->setPlaceholderText(signInText("Email address"));
    m_emailEdit->setAccessibleName(signInText("Email address"));
    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setPlaceholderText(signInText("Password"));
    m_passwordEdit->setAccessibleName(signInText("Password"));
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("label_2"));
    m_message->setWordWrap(true);
    m_message->setFocusPolicy(Qt::StrongFocus);
    // This name is read out in place of the text, so code that changes the message has to set the
    // name as well.
    m_message->setAccessibleName(signInText("Information"));

    auto* bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout"));
    // The "2" and "1" in the anchors are no addresses; the connected slots take no argument and
    // build the page themselves.
    m_aboutLabel = signInLinkLabel(this, "aboutLabel", QStringLiteral("<a href=\"2\">%1</a>").arg(signInText("About")),
                                   signInText("About"));
    m_signUpLabel = signInLinkLabel(this, "signUpLabel",
                                    QStringLiteral("<a href=\"1\">%1</a>").arg(signInText("Sign up")),
                                    signInText("Sign up"));
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    bottom->addWidget(m_aboutLabel);
    bottom->addSpacing(5);
    bottom->addWidget(m_signUpLabel);
    bottom->addStretch(1);
    bottom->addWidget(m_buttonBox);

    layout->addWidget(m_title);
    layout->addWidget(m_emailEdit);
    layout->addWidget(m_passwordEdit);
    layout->addWidget(m_message);
    layout->addLayout(bottom);

    // The connections are made by hand. A call of QMetaObject::connectSlotsByName would connect
    // on_buttonBox_accepted a second time, since its name matches the object name buttonBox.
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &MOvreltSignInDlg::on_buttonBox_accepted);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (MOvreltInterface* client = g.ovreltInterface())
        connect(client, &MOvreltInterface::doneSignIn, this, &MOvreltSignInDlg::doneSignIn);
    // textEdited reports typing but not setText, so pre-filling the address does not count as an
    // edit.
    connect(m_emailEdit, &QLineEdit::textEdited, this, &MOvreltSignInDlg::fields_edited);
    connect(m_passwordEdit, &QLineEdit::textEdited, this, &MOvreltSignInDlg::fields_edited);
    connect(m_aboutLabel, &QLabel::linkActivated, this, &MOvreltSignInDlg::openAboutPage);
    connect(m_signUpLabel, &QLabel::linkActivated, this, &MOvreltSignInDlg::openSignUpPage);
    darkModePatch(this);
    m_watcher = new MSystemWatcher(this, this);
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, &MOvreltSignInDlg::refreshFieldColors);
    m_aboutLabel->installEventFilter(this);
    m_signUpLabel->installEventFilter(this);
    offerSignInLink(m_aboutLabel, signInAboutPage(), signInText("About"));
    offerSignInLink(m_signUpLabel, signInSignUpPage(), signInText("Sign up"));
    if (!serviceAvailable())
        showUnavailable();
}

bool MOvreltSignInDlg::serviceAvailable() const
{
    const MOvreltInterface* client = g.ovreltInterface();
    return client && client->isConfigured();
}

void MOvreltSignInDlg::showUnavailable()
{
    // Without the service's settings no password could ever be right: say so instead of blaming it.
    const QString message =
        signInText("Tandrel is not available in this copy of the program: the online service is not set up.");
    m_message->setAccessibleName(signInText("Information. %1").arg(message));
    m_message->setText(message);
    // Only OK is disabled, not the whole box, so Cancel still closes the dialog.
    if (QPushButton* ok = m_buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(false);
    growToFitMessage();
}

void MOvreltSignInDlg::setEmail(const QString& email)
{
    m_emailEdit->setText(email);
    if (!email.isEmpty())
        m_passwordEdit->setFocus();
}

// Sends the fields' contents and returns at once; the outcome arrives in doneSignIn.
void MOvreltSignInDlg::on_buttonBox_accepted()
{
    MOvreltInterface* client = g.ovreltInterface();
    if (!client)
        return;
    // Asked again here because the constructor's check covers only the moment the dialog was
    // built.
    if (!client->isConfigured()) {
        showUnavailable();
        return;
    }
    // With the buttons disabled, a second press cannot start another request and overwrite
    // m_requestId while the first one runs.
    m_buttonBox->setEnabled(false);
    QString email = m_emailEdit->text();
    QString password = m_passwordEdit->text();
    // The reply has to come after this call returns, because doneSignIn compares it with the
    // number stored here.
    m_requestId = client->doSignIn(email, password);
    // Both strings are cleared straight after the call, so doSignIn must not go on using
    // references to them.
    secureClearString(email);
    secureClearString(password);
}

void MOvreltSignInDlg::doneSignIn(bool success, MOvreltInterface::SignInNextStep step, quint64 requestId)
{
    // The signal reaches every listener. If this dialog waits for request 7, a reply to request 6
    // must neither close it nor show a message.
    if (requestId != m_requestId)
        return;
    if (success) {
        accept();
        return;
    }
    QString message;
    switch (step) {
    case MOvreltInterface::UpdateApp:
        message = signInText("Update %1 to keep posting to Tandrel.").arg(g.programInfo().getTranslatedName());
        break;
    case MOvreltInterface::SignInOnWeb:
        message = signInText("Sign in once at ") + MServiceConfig::ovreltWebUrl().host() +
                  signInText(", then try again.");
        break;
    // Every other step is reported as wrong sign-in details.
    default:
        message = signInText("Check the email address and password and try again.");
        break;
    }
    // Both fields turn red whichever message is shown, and stay so until fields_edited runs.
    m_emailEdit->setStyleSheet(QStringLiteral("QLineEdit { color: red; }"));
    m_passwordEdit->setStyleSheet(QStringLiteral("QLineEdit { color: red; }"));
    // With the old password selected, the next typed character replaces it.
    m_passwordEdit->selectAll();
    m_buttonBox->setEnabled(true);
    m_message->setAccessibleName(signInText("Information. %1").arg(message));
    m_message->setText(message);
    growToFitMessage();
}

void MOvreltSignInDlg::growToFitMessage()
{
    // The layout has to take in the new message text before it is measured.
    layout()->activate();
    // A word-wrapped label makes the height depend on the width. If the text needs 180 pixels at
    // the present width and the dialog is 150 high, it grows to 180; if it needs 120, it stays at
    // 150.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height();
    if (needed > height())
        resize(width(), needed);
}

void MOvreltSignInDlg::fields_edited()
{
    m_emailEdit->setStyleSheet(QString());
    m_passwordEdit->setStyleSheet(QString());
}

// Setting the same sheet again makes Qt apply it anew after a palette change; a red field stays
// red and an unmarked one stays unmarked.
void MOvreltSignInDlg::refreshFieldColors()
{
    m_emailEdit->setStyleSheet(m_emailEdit->styleSheet());
    m_passwordEdit->setStyleSheet(m_passwordEdit->styleSheet());
}

void MOvreltSignInDlg::openAboutPage()
{
    const QUrl url = signInAboutPage();
    // The key handling in eventFilter calls this directly, so the page is checked here too.
    if (!url.isEmpty())
        vnOpenUrl(url);
}

void MOvreltSignInDlg::openSignUpPage()
{
    const QUrl url = signInSignUpPage();
    if (!url.isEmpty())
        vnOpenUrl(url);
}

// Makes Return, Enter and Space on a focused link label open its page, without the user first
// having to select the anchor inside the label.
bool MOvreltSignInDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_aboutLabel || watched == m_signUpLabel)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            if (watched == m_aboutLabel)
                openAboutPage();
            else
                openSignUpPage();
            // Stops the key here; otherwise Return would travel on to the dialog and could press
            // its default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
