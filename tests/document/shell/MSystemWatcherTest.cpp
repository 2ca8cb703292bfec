#include "document/shell/MSystemWatcher.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

#include <vector>

namespace {

// A widget whose pixel ratio the test sets, as a move to another screen would.
class RatioWidget : public QWidget
{
public:
    double ratio = 1.0;

protected:
    int metric(PaintDeviceMetric which) const override
    {
        if (which == PdmDevicePixelRatio)
            return int(ratio);
        if (which == PdmDevicePixelRatioScaled)
            return int(ratio * devicePixelRatioFScale());
        return QWidget::metric(which);
    }
};

void announceScreenChange(QWidget* widget)
{
    QEvent event(QEvent::ScreenChangeInternal);
    QCoreApplication::sendEvent(widget, &event);
}

TEST(MSystemWatcher, PixelRatioChangesAreGatheredIntoOneSignal)
{
    RatioWidget widget;
    MSystemWatcher watcher(&widget, nullptr);
    std::vector<double> reported;
    QObject::connect(&watcher, &MSystemWatcher::devicePixelRatioChanged,
                     [&reported](double dpr) { reported.push_back(dpr); });

    announceScreenChange(&widget); // same ratio: nothing
    QCoreApplication::processEvents();
    EXPECT_TRUE(reported.empty());

    widget.ratio = 2.0;
    announceScreenChange(&widget);
    announceScreenChange(&widget);
    EXPECT_TRUE(reported.empty()); // deferred until the event loop turns
    QCoreApplication::processEvents();
    EXPECT_EQ(reported, std::vector<double>{2.0});

    announceScreenChange(&widget); // stored ratio is 2 now
    QCoreApplication::processEvents();
    EXPECT_EQ(reported.size(), 1u);
}

TEST(MSystemWatcher, AGoneWidgetIsNoLongerReported)
{
    auto* widget = new RatioWidget;
    MSystemWatcher watcher(widget, nullptr);
    int ratios = 0;
    int palettes = 0;
    QObject::connect(&watcher, &MSystemWatcher::devicePixelRatioChanged, [&ratios] { ++ratios; });
    QObject::connect(&watcher, &MSystemWatcher::paletteChanged, [&palettes] { ++palettes; });

    widget->setPalette(QPalette(Qt::red));
    EXPECT_GE(palettes, 1);
    widget->ratio = 3.0;
    announceScreenChange(widget); // the signal is pending when the widget goes
    delete widget;
    QCoreApplication::processEvents();
    EXPECT_EQ(ratios, 0);

    // Events of other objects do not count.
    const int before = palettes;
    QWidget other;
    other.installEventFilter(&watcher);
    other.setPalette(QPalette(Qt::blue));
    EXPECT_EQ(palettes, before);
}

} // namespace
