#pragma once

#include "dialogs/exchange/MFixedSizeDialog.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

// Lets the user write to the maker and sends the message, optionally after a system and a font report,
// as a signed request. The dialog closes once the message has arrived; after a failed transfer it says so and
// keeps the message.
class MFeedbackDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MFeedbackDlg(QWidget* parent);

    // The reports the check boxes ask for, joined with line feeds.
    QString getExtraInfo() const;
    QList<QString> sysInfo() const;
    QList<QString> fontInfo() const;
    QList<QString> getPainterInfo() const;
    QList<QString> getFontDatabase() const;
    QList<QString> getInfoForFont(const QString& family) const;

    // Asks whether to send without an address; true only for Yes. Null restores the question box.
    using NoAddressAsker = std::function<bool(QWidget* parent)>;
    static void setNoAddressAsker(NoAddressAsker asker);

    QTextEdit* messageEdit() const { return m_message; }
    QCheckBox* includeFontInfoBox() const { return m_includeFontInfo; }
    QCheckBox* includeSysInfoBox() const { return m_includeSysInfo; }
    QTextEdit* extraInfoEdit() const { return m_extraInfo; }
    QPushButton* sendButton() const { return m_sendButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QLabel* problemLabel() const { return m_problem; }

    // Milliseconds before the progress window shows.
    int progressDelayMs = 2000;

public Q_SLOTS:
    void on_message_textChanged();
    void on_sendButton_clicked();

private:
    void buildForm();
    static QString noKeyText();
    // Shows the red line under the report, in the room kept for it.
    void showProblem(const QString& text);

    QTextEdit* m_message = nullptr;
    QCheckBox* m_includeFontInfo = nullptr;
    QCheckBox* m_includeSysInfo = nullptr;
    QTextEdit* m_extraInfo = nullptr;
    QPushButton* m_sendButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLabel* m_problem = nullptr;
    QVBoxLayout* m_reportLayout = nullptr;
    // The feedback service's key was present when the dialog opened; without it Send stays disabled.
    bool m_hasKey = false;
};
