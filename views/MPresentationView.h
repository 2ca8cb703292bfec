#pragma once

#include "document/shell/MSystemWatcher.h"

#include <QIcon>
#include <QMainWindow>

#include <array>

class MPresentationViewWidget;
class MQuestion;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPaintDevice;
class QPrinter;
class QSlider;
class QSplitter;
class QToolBar;

// The assignment's questions shown large for the class, one to four at a time: steps through them in number
// order, reveals answers on demand, zooms, makes fresh questions like the shown ones (review mode) and
// puts them in place of the shown ones or adds them to their sets, and prints the shown panels. The
// window is application-modal, deletes itself when closed, and restores the document's answers-shown flag
// that was in force when it opened. Its settings live in the group "Isolate".
class MPresentationView : public QMainWindow
{
    Q_OBJECT

public:
    // number: the question to start at; 0 means 1.
    MPresentationView(QWidget* parent, int number);
    ~MPresentationView() override;

    int startNumber() const { return m_start; }
    int problemSetup() const { return m_problemSetup; }
    int shownCount() const;
    int zoom() const;
    QString zoomText() const;
    QSlider* zoomSlider() const { return m_zoomSlider; }
    // The panels in the order top-left, top-right, bottom-left, bottom-right.
    MPresentationViewWidget* panel(int k) const { return m_panels[k]; }
    QAction* action(QString const& name) const;
    MQuestion* pendingQuestion(int k) const { return m_pending[k]; }
    int defaultPrintOrientation() const { return m_defaultPrintOrientation; }
    // The label of the jump dialog.
    QString jumpPrompt() const;

    void loadRegistrySettings();
    void saveRegistrySettings();
    void displayQuestions();
    void toggleNavRegenControls(bool navigation);
    void enableDisableArrowButtons();
    void enableDisableGenerateButton();
    // The printer as the print command sets it up before its dialog: page size, orientation, margins.
    void preparePrinter(QPrinter& printer) const;
    // After the dialog: remembers the chosen orientation and keeps the resolution at most 600.
    void adoptPrinterChoices(QPrinter& printer);
    // Renders the shown panels in their arrangement onto a paged device; other devices are ignored.
    void renderProblemPanelsToDevice(QPaintDevice* device);

public Q_SLOTS:
    void onZoomChanged(int value);
    void setProblemSetup(int setup);
    void on_splitterMoved();
    void on_actionPrevious_triggered();
    void on_actionNext_triggered();
    void on_actionShowNumbers_toggled(bool bChecked);
    void on_actionShowDirections_toggled(bool bChecked);
    void on_actionShowLines_toggled(bool bChecked);
    void on_actionShowAnswers_toggled(bool bChecked);
    void on_actionJump_triggered();
    void on_actionRegenerate_triggered();
    void on_actionDiscard_triggered();
    void on_actionReplace_triggered();
    void on_actionAdd_triggered();
    void onToolbarOrientationChanged(Qt::Orientation o);
    void on_actionShowOneQuestion_triggered();
    void on_actionShowTwoQuestionsLeftRight_triggered();
    void on_actionShowTwoQuestionsTopBottom_triggered();
    void on_actionShowThreeQuestions_triggered();
    void on_actionShowFourQuestions_triggered();
    void on_actionPrint_triggered();
    void updateForDarkLightMode();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildForm();
    QAction* makeAction(char const* name, char const* text, char const* tip, char const* icon, char const* key,
                        bool checkable);
    void goTo(int number);
    void autoHideAnswers();
    MQuestion* documentQuestion(int k) const;
    void deletePending();
    // Hands the pending questions to their sets, by replacing the shown ones or by adding to the sets.
    void adoptPending(bool replace);
    void setFramePalettes(QColor const& window);

    bool m_savedReveal = false;
    int m_start = 1;
    int m_problemSetup = 0;
    // 0 landscape, 1 portrait.
    int m_defaultPrintOrientation = 0;
    std::array<MQuestion*, 4> m_pending{}; // owned
    std::array<MPresentationViewWidget*, 4> m_panels{};
    std::array<QFrame*, 4> m_frames{};
    QSplitter* m_columns = nullptr;
    QSplitter* m_leftColumn = nullptr;
    QSplitter* m_rightColumn = nullptr;
    QToolBar* m_toolBar = nullptr;
    QMenu* m_showMenu = nullptr;
    QSlider* m_zoomSlider = nullptr;
    QLabel* m_zoomLabel = nullptr;
    MSystemWatcher m_watcher;
    std::array<QIcon, 6> m_lightIcons;
    std::array<QIcon, 6> m_darkIcons;
    bool m_closed = false;
};
