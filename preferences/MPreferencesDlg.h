#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

#include <memory>

class MPreferences;
class MPreferencePage;

namespace VnUi {
namespace QtLayer {
class MPreferencesDlg;
} // namespace QtLayer
} // namespace VnUi

// "Preferences": eight pages over a working copy of the live preference record. OK asks every page,
// copies the working record over the live one, brings the open document and the online-service client in
// line and stores the record; Cancel drops the copy and puts back the live colour scheme, which the General
// page previews while it is edited.
class MPreferencesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MPreferencesDlg(QWidget* parent);
    ~MPreferencesDlg() override;

    int vnPageCount() const;
    QStringList vnPageTitles() const;
    int vnCurrentPage() const;
    // An index outside the pages does nothing.
    void vnSetCurrentPage(int index);
    QWidget* vnPageWidget(int index) const;
    void vnRestoreDefaults();
    MPreferences& workingRecord() { return *m_preferences; }

    // Tells the online-service client that its switches changed; tests count the calls. Null restores the
    // client's own notification.
    using OnlineNotifier = void (*)();
    static void setOnlineNotifier(OnlineNotifier notifier);

public Q_SLOTS:
    void accept() override;
    void onRestoreDefaults_clicked();
    void wasAccepted();

private:
    MPreferencePage* page(int index) const;

    std::unique_ptr<MPreferences> m_preferences;
    VnUi::QtLayer::MPreferencesDlg* m_form;
};
