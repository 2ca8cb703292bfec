#include "views/MScreenAssignment.h"

#include "TestSupport.h"
#include "views/MPresentationView.h"
#include "views/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

// Drives the assignment view in a real X window with xdotool (run the views suite with QT_QPA_PLATFORM=xcb
// under Xvfb; skipped otherwise) and keeps screenshots of the screen in the run's own folder.
namespace {

bool realWindowsAvailable()
{
    return QGuiApplication::platformName() == QLatin1String("xcb")
           && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

// Runs xdotool while the event loop keeps turning, so that the events it sends arrive. What they lead to is
// waited for by the caller.
void xdotool(QStringList const& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!vnWaitUntil([&process] { return process.state() == QProcess::NotRunning; }))
        ADD_FAILURE() << "xdotool " << arguments.join(QLatin1Char(' ')).toStdString() << " did not finish";
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool exposed(QWidget const& widget)
{
    return widget.windowHandle() && widget.windowHandle()->isExposed();
}

void screenshot(QString const& name)
{
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"),
                       viewPicturePath(QStringLiteral("xvfb-scale%1-%2.png").arg(scale, name))});
}

QStringList at(QWidget* widget, QPoint local)
{
    // xdotool speaks device pixels.
    const QPoint global = widget->mapToGlobal(local) * widget->devicePixelRatioF();
    return {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())};
}

void clickAt(QWidget* widget, QPoint local, QString const& modifier = QString())
{
    xdotool(at(widget, local));
    if (!modifier.isEmpty())
        xdotool({QStringLiteral("keydown"), modifier});
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    if (!modifier.isEmpty())
        xdotool({QStringLiteral("keyup"), modifier});
}

} // namespace

TEST(MScreenAssignmentRealWindowTest, ClicksDragsMenuAndPresentationInAnXWindow)
{
    if (!realWindowsAvailable())
        GTEST_SKIP() << "needs QT_QPA_PLATFORM=xcb under Xvfb and xdotool";
    MDocument& document = freshViewDocument();
    MGenerator* set = addViewSet(8, "Add.");
    addViewSet(4, "Add again.", 40);
    document.renumberGenerators();
    QScrollArea area;
    auto* view = new MScreenAssignment;
    area.setWidget(view);
    area.setWidgetResizable(true);
    area.resize(900, 700);
    // The main window's key for the presentation.
    auto* presentationKey = new QShortcut(QKeySequence(QStringLiteral("Ctrl+F11")), &area);
    QObject::connect(presentationKey, &QShortcut::activated, view, &MScreenAssignment::onActionQuestionPresentationMode);
    area.show();
    view->docChanged();
    ASSERT_TRUE(vnWaitUntil([&area] { return exposed(area); }));
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(area.winId())});
    auto q = [&](int number) { return document.getQuestion(number); };

    clickAt(view, insideQuestion(*view, q(3)));
    EXPECT_TRUE(vnWaitUntil([&] { return view->selectedQuestions() == QList<MQuestion*>({q(3)}); }));
    clickAt(view, insideQuestion(*view, q(7)), QStringLiteral("shift"));
    EXPECT_TRUE(vnWaitUntil([&] { return view->selectedQuestions().size() == 5; }));
    screenshot(QStringLiteral("range"));

    // Drag question 2 onto question 5 of its set, late enough not to make a double click of the last one.
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < QApplication::doubleClickInterval() + 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    MQuestion* second = set->getQuestion(1);
    xdotool(at(view, insideQuestion(*view, second)));
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    const QPoint target = insideQuestion(*view, set->getQuestion(4));
    for (int step = 1; step <= 5; ++step) {
        const QPoint from = insideQuestion(*view, second);
        xdotool(at(view, from + (target - from) * step / 5));
    }
    screenshot(QStringLiteral("drag"));
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    EXPECT_TRUE(vnWaitUntil([&] { return set->getQuestion(4) == second; }));

    // Shift+F10 opens the menu; Escape closes it.
    view->selectQuestionExclusive(second);
    view->setFocus();
    bool opened = false;
    // The menu runs its own loop once it opens: a timer looks for it there, however long it takes to come.
    QTimer menuLook;
    menuLook.setInterval(20);
    QObject::connect(&menuLook, &QTimer::timeout, [&opened, &menuLook] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        menuLook.stop();
        opened = true;
        screenshot(QStringLiteral("menu"));
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    });
    menuLook.start();
    xdotool({QStringLiteral("key"), QStringLiteral("shift+F10")});
    EXPECT_TRUE(vnWaitUntil([&opened] { return opened; })) << "the menu never opened";
    EXPECT_TRUE(vnWaitUntil([] { return QApplication::activePopupWidget() == nullptr; }))
        << "Escape left the menu open";
    menuLook.stop();

    // Ctrl+F11 opens the presentation at the selected question; Escape closes it and restores the flag.
    document.setRevealAnswers(false);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+F11")});
    MPresentationView* presentation = nullptr;
    ASSERT_TRUE(vnWaitUntil([&presentation] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            presentation = presentation ? presentation : qobject_cast<MPresentationView*>(widget);
        return presentation && exposed(*presentation);
    }));
    QPointer<MPresentationView> watched = presentation;
    EXPECT_EQ(presentation->startNumber(), second->getQuestionNum());
    screenshot(QStringLiteral("presentation"));
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(presentation->winId())});
    presentation->zoomSlider()->setFocus();
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(vnWaitUntil([&watched] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return watched.isNull();
    }));
    EXPECT_FALSE(document.getRevealAnswers());
    document.removeAll();
}
