/*
 * Checks that a borrowed measuring painter cannot be told from a new one, whatever the borrower
 * before it left behind. Each table row changes a lent painter inside its own scope, and the
 * painter borrowed next is compared, property by property, with a reference made on the spot. A
 * second test holds one painter while borrowing another, then borrows repeatedly on a worker
 * thread.
 */
#include "output/VnMeasuringPainter.h"

#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>

#include <functional>
#include <memory>

namespace {

// Whether the painter has the state of a measuring painter just made and prepared.
testing::AssertionResult asFreshlyPrepared(VnPainter& painter)
{
    // The reference is constructed directly instead of being borrowed, so state left over from an
    // earlier loan cannot appear on both sides of the comparison.
    VnPainter fresh{VnPainter::MeasureTag()};
    prepareOutputPD(&fresh, 0, 1.0);
    if (painter.worldTransform() != fresh.worldTransform())
        return testing::AssertionFailure() << "transform";
    if (painter.window() != fresh.window() || painter.viewport() != fresh.viewport())
        return testing::AssertionFailure() << "window or viewport";
    if (painter.font() != fresh.font())
        return testing::AssertionFailure() << "font " << painter.font().toString().toStdString();
    if (painter.pen() != fresh.pen() || painter.brush() != fresh.brush())
        return testing::AssertionFailure() << "pen or brush";
    if (painter.qtPainter()->renderHints() != fresh.qtPainter()->renderHints())
        return testing::AssertionFailure() << "render hints";
    return testing::AssertionSuccess();
}

struct BorrowerRow
{
    const char* name;
    std::function<void(VnPainter&)> use;
};

} // namespace

// Whatever a borrower did, balanced or not, the next one gets a painter as if it were new.
TEST(VnMeasuringPainter, EveryBorrowerGetsAFreshlyPreparedPainter)
{
    QFont bold(QStringLiteral("Arimo"), 30);
    bold.setBold(true);
    const BorrowerRow rows[] = {
        {"measured only", [](VnPainter&) {}},
        {"saved and restored",
         [&](VnPainter& p) {
             p.save();
             p.translate(300, 200);
             p.setFont(bold);
             p.restore();
         }},
        {"left its changes",
         [&](VnPainter& p) {
             p.scale(2, 2);
             p.setFont(bold);
             p.setPen(QColor(Qt::red));
             p.setWindow(QRect(0, 0, 10, 10));
         }},
        {"saved once more than it restored",
         [&](VnPainter& p) {
             // Rotating before the save puts the rotation into the saved state too, so one restore
             // would still give a rotated painter. The font row below does the same with a font.
             p.rotate(30);
             p.save();
         }},
        {"saved a font change without restoring",
         [&](VnPainter& p) {
             p.setFont(bold);
             p.save();
         }},
    };
    for (const BorrowerRow& row : rows) {
        SCOPED_TRACE(row.name);
        {
            // The inner scope destroys this object before the next one is constructed, so the two
            // loans follow each other and never overlap.
            const VnMeasuringPainter first;
            row.use(*first.get());
        }
        const VnMeasuringPainter next;
        EXPECT_TRUE(asFreshlyPrepared(*next.get()));
    }
}

// Measuring inside a measurement, and on another thread, each get a painter of their own.
TEST(VnMeasuringPainter, NestedAndOtherThreadsBorrowTheirOwn)
{
    const VnMeasuringPainter outer;
    outer.get()->translate(50, 50);
    {
        const VnMeasuringPainter inner;
        EXPECT_NE(inner.get(), outer.get());
        EXPECT_TRUE(asFreshlyPrepared(*inner.get()));
    }
    bool workerFresh = false;
    std::unique_ptr<QThread> worker(QThread::create([&workerFresh] {
        for (int i = 0; i < 3; ++i) {
            const VnMeasuringPainter lent;
            // The value left after the loop comes from the third loan, which follows two that each
            // ended with a scale of 3.
            workerFresh = bool(asFreshlyPrepared(*lent.get()));
            lent.get()->scale(3, 3);
        }
    }));
    worker->start();
    // The flag is a plain bool written by the worker, so it is read only once the thread has
    // finished.
    ASSERT_TRUE(worker->wait(60000));
    EXPECT_TRUE(workerFresh);
    EXPECT_FALSE(outer.get()->worldTransform().isIdentity());
}
