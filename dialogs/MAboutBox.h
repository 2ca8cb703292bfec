#pragma once

#include "dialogs/exchange/MFixedSizeDialog.h"

#include <QtCore/QSize>
#include <QtGui/QIcon>

class MSystemWatcher;
class QLabel;
class Ui_MAboutBox;

// The about box: a banner that widens with the dialog, the program's name and version with the build
// architecture, and a line naming the Qt toolkit whose link (or Return, Enter, Space on it) opens Qt's own
// about box. Its grey notices follow the light or dark appearance.
class MAboutBox : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MAboutBox(QWidget* parent = nullptr);
    ~MAboutBox() override;

    // The banner's size for a dialog width: never below its natural size, wider in proportion.
    static QSize bannerSizeFor(int width);

public Q_SLOTS:
    void updateBanner();
    void updateText();
    void on_qtLabel_linkActivated(QString const& link);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeGray(QLabel* label);
    void showAboutQt();

    Ui_MAboutBox* m_ui;
    MSystemWatcher* m_watcher; // a child of the dialog
    QIcon m_banner;
    QSize m_bannerSize{535, 115};
};
