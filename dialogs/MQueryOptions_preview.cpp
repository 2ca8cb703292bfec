// The sample preview of the options dialogs and their first sizing.
#include "dialogs/MQueryOptions.h"

#include "core/VnWidgetHelpers.h"
#include "dialogs/MPreviewWidget.h"
#include "dialogs/MQueryOptionsFit.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtGui/QScreen>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <exception>

namespace {

// A question from the set, or null when the topic fails to make one; a topic that throws is treated alike,
// so that a broken topic cannot take the dialog down with it.
MQuestion* previewSample(MGenerator* generator)
{
    try {
        return generator->safeGenerate();
    } catch (std::exception const& error) {
        qWarning("A sample question could not be generated: %s", error.what());
    } catch (...) {
        qWarning("A sample question could not be generated");
    }
    return nullptr;
}

void showPreviewProgress(MPreviewWidget* strip)
{
    // repaint draws at once instead of queuing a paint. Clicks and keys are held back until the
    // samples are done, but timers still run, which is why updateExamples can be entered again.
    if (strip)
        strip->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

MQuestion* MQueryOptions::sample(int index) const
{
    return index >= 0 && index < maxSamples ? m_samples[index] : nullptr;
}

void MQueryOptions::setNumExamples(int n)
{
    // Takes 0 to 3 as given and turns anything else into the maximum: 2 stays 2, while 7 and -1
    // both become 4.
    m_numSamples = n >= 0 && n <= 3 ? n : maxSamples;
}

void MQueryOptions::removeAllExamples()
{
    // Goes through every slot, not just m_numSamples, in case the number was lowered after samples
    // were made. The strip lets go of a question before it is deleted, so it cannot paint a freed
    // one.
    for (int i = 0; i < maxSamples; ++i) {
        if (m_preview)
            m_preview->setQuestion(i, nullptr);
        delete m_samples[i];
        m_samples[i] = nullptr;
    }
}

void MQueryOptions::updateExamples()
{
    // Events are processed between samples; a change arriving then (a slider's deferred action) asks
    // again once this round is over instead of deleting the samples under it.
    if (m_updatingExamples) {
        m_examplesPending = true;
        return;
    }
    m_updatingExamples = true;
    if (m_generator) {
        pushWaitCursor();
        removeAllExamples();
        showPreviewProgress(m_preview);
        // A set whose questions come from a server gets no samples here; the slots stay empty.
        if (!m_generator->generatesOnServer()) {
            for (int i = 0; i < m_numSamples; ++i) {
                MQuestion* question = previewSample(m_generator);
                m_samples[i] = question;
                // The first failure ends the round, leaving the earlier samples in place. Trying
                // on would probably fail the same way and make the user wait.
                if (!question)
                    break;
                question->setQuestionNum(i + 1);
                question->m_answersShown = 1;
                if (m_preview)
                    m_preview->setQuestion(i, question);
                showPreviewProgress(m_preview);
            }
        }
        popWaitCursor();
    }
    // Cleared before the pending check, or the call below would only mark itself as pending again.
    m_updatingExamples = false;
    if (m_examplesPending) {
        // Several requests during one round lead to one repeat. The repeat also does the sizing
        // and the directions, so this call returns straight after it.
        m_examplesPending = false;
        updateExamples();
        return;
    }
    // Sizing waits for the first finished round because it measures the samples. Later rounds
    // leave the size to the user.
    if (!m_sized) {
        if (!m_descriptionsOnly)
            setInitialSize();
        m_sized = true;
    }
    updateDirectionsText();
}

namespace {

// Where a dialog closed with the continue button stood, by dialog class, until the next of its class is
// sized: the dialog of the set that follows opens where the teacher had the last one. GUI thread only.
QHash<QByteArray, QRect>& continuedPlaces()
{
    static QHash<QByteArray, QRect> places;
    return places;
}

} // namespace

void MQueryOptions::keepPlaceForNextOfClass()
{
    // Only a set's dialog on screen has a next one to open where it stands.
    if (isVisible() && m_generator && !m_descriptionsOnly)
        continuedPlaces().insert(QByteArray(metaObject()->className()), geometry());
}

bool MQueryOptions::takeKeptPlace()
{
    // take removes the entry, so a kept place serves one dialog only. Without an entry the
    // rectangle is invalid and the normal sizing follows.
    const QRect kept = continuedPlaces().take(QByteArray(metaObject()->className()));
    QWidget* parent = parentWidget();
    QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (!kept.isValid() || !screen)
        return false;
    // A screen that has changed since keeps the dialog, with its frame, on it.
    const QRect client = geometry();
    const QRect frame = frameGeometry();
    // Shrinks the screen area by the window frame, so the client rectangle can be compared with it
    // directly. With a title bar 30 high, the top edge moves down by 30.
    const QRect area = screen->availableGeometry().adjusted(
        client.left() - frame.left(), client.top() - frame.top(), client.right() - frame.right(),
        client.bottom() - frame.bottom());
    // Comes before minimumSize is read below, since making the options scrollable can lower that
    // minimum.
    fitToScreenHeight(area.height());
    QRect placed(kept.topLeft(), kept.size().boundedTo(area.size()).expandedTo(minimumSize()));
    // Right and bottom are corrected first, left and top last, so a dialog larger than the area
    // keeps its top left corner on screen. With an area from 0 to 999, a dialog 400 wide kept at
    // 900 moves to 600.
    placed.moveRight(std::min(placed.right(), area.right()));
    placed.moveBottom(std::min(placed.bottom(), area.bottom()));
    placed.moveLeft(std::max(placed.left(), area.left()));
    placed.moveTop(std::max(placed.top(), area.top()));
    setGeometry(placed);
    return true;
}

// Chooses a first size that shows as many whole samples as there is room for, then centres the
// dialog over its parent. A kept place, if there is one, replaces all of this.
void MQueryOptions::setInitialSize()
{
    fitToControls(*this);
    if (takeKeptPlace())
        return;
    QRect client = geometry();
    QRect frame = frameGeometry();
    int leftMargin = client.left() - frame.left();
    int topMargin = client.top() - frame.top();
    int rightMargin = frame.right() - client.right();
    int bottomMargin = frame.bottom() - client.bottom();
    QWidget* parent = parentWidget();
    QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const int screenWidth = available.width();
    const int screenHeight = available.height();

    if (fitToScreenHeight(screenHeight - topMargin - bottomMargin)) {
        // The dialog was resized, so the earlier measurements no longer hold.
        client = geometry();
        frame = frameGeometry();
    }
    const int width = client.width();
    const int height = client.height();
    const int maxWidth = 9 * screenWidth / 10 - leftMargin - rightMargin;
    // The height may reach nine tenths of the screen but grow by no more than three tenths. With a
    // screen of 1080, margins of 30 and a height of 600, the limits are 942 and 780, so 780
    // applies.
    const int maxHeight = std::min(9 * screenHeight / 10 - topMargin - bottomMargin, 13 * height / 10);
    const int roomWidth = std::max(maxWidth - width, 0);
    const int roomHeight = std::max(maxHeight - height, 0);
    const QSize hint = sizeHint();
    const int hintWidth = std::max(hint.width() - width, 0);
    const int hintHeight = std::max(hint.height() - height, 0);

    auto* area = findChild<QScrollArea*>(QStringLiteral("preview"));
    const QSize viewport = area ? area->viewport()->size() : QSize(0, 0);
    // Indexed by the number of samples, so strip[3] is the size of three together. Numbers that
    // are not available have size -1 and never count as filling the preview.
    QSize strip[maxSamples + 1];
    for (int k = 1; k <= maxSamples; ++k)
        strip[k] = m_preview && k <= m_numSamples ? m_preview->sizeQuestions(k) : QSize(-1, -1);

    int shown = std::max(m_numSamples, 1);
    if (strip[1].height() >= viewport.height()) {
        shown = 1;
    } else {
        // Finds the first number of samples that fills the preview, and accepts it if the dialog
        // can grow by the excess. With a preview of 400 and strips of 150, 300, 450 and 600, three
        // need 50 more: room for 50 shows three, less shows two.
        for (int k = 2; k <= maxSamples; ++k) {
            if (strip[k].height() >= viewport.height()) {
                shown = strip[k].height() - viewport.height() <= roomHeight ? k : k - 1;
                break;
            }
        }
    }
    shown = std::min(shown, maxSamples);
    const QSize chosen = strip[shown];
    int needWidth = std::max(chosen.width() - viewport.width(), 0);
    const int needHeight = std::max(chosen.height() - viewport.height(), 0);
    int growWidth = needWidth + hintWidth;
    int growHeight = std::max(hintHeight, needHeight);

    // Four samples only slightly wider than the preview: widen a little more to lose the scroll bar.
    const int extra = strip[4].width() - (viewport.width() + needWidth);
    // With a preview 500 wide, 20 already needed and four samples 535 wide, 15 more are added.
    // Having fewer than four samples makes extra negative, so nothing changes.
    if (extra >= 1 && extra <= 25 && growWidth + extra <= roomWidth) {
        needWidth = strip[4].width() - viewport.width();
        growWidth = needWidth + hintWidth;
    }
    // Once the dialog is wide enough the horizontal scroll bar disappears, and its height is taken
    // off what the samples need: 50 with a bar of 15 leaves 35.
    if (area && growWidth < roomWidth && area->horizontalScrollBar()->isVisible() &&
        strip[4].width() <= viewport.width() + needWidth)
        growHeight = std::max(hintHeight, std::max(needHeight - area->horizontalScrollBar()->height(), 0));

    // The upper limit applies first and the present size last, so the dialog never gets narrower
    // here even if it already exceeds the limit.
    const int newWidth = growWidth <= 0 ? width : std::max(std::min(width + growWidth, maxWidth), width);
    const int newHeight =
        growHeight == 0 ? height : std::max(std::min(height + growHeight, maxHeight), height);
    if (!parent)
        return;

    const QRect parentRect = parent->geometry();
    QRect placed(parentRect.left() + (parentRect.width() - newWidth) / 2,
                 parentRect.top() + (parentRect.height() - newHeight) / 2, newWidth, newHeight);
    // Bottom and right come before top and left, so if the dialog does not fit, its title bar
    // stays within reach. The margins count the window frame in.
    if (placed.bottom() + bottomMargin > available.bottom())
        placed.moveBottom(available.bottom() - bottomMargin);
    if (placed.right() + rightMargin > available.right())
        placed.moveRight(available.right() - rightMargin);
    if (placed.top() - topMargin < available.top())
        placed.moveTop(available.top() + topMargin);
    if (placed.left() - leftMargin < available.left())
        placed.moveLeft(available.left() + leftMargin);
    setGeometry(placed);
}

// Returns true only when it resized the dialog, which tells the caller to measure again. The
// height is that of the client area, without the frame.
bool MQueryOptions::fitToScreenHeight(int height)
{
    QLayout* top = layout();
    if (height < 1 || !top)
        return false;
    int minimum = top->totalMinimumSize().height();
    if (height < minimum) {
        makeOptionsScrollable();
        // The layout caches its minimum, so it must be invalidated before the new arrangement is
        // measured.
        top->invalidate();
        minimum = top->totalMinimumSize().height();
    } else if (height >= this->height()) {
        return false;
    }
    auto* area = findChild<QScrollArea*>(QStringLiteral("preview"));
    // What is still missing comes out of the preview, down to 100 at the least. If the minimum is
    // 700 and 600 is available, a preview minimum of 300 becomes 200, and one of 150 becomes 100.
    if (height < minimum && area && area->minimumHeight() > 100)
        area->setMinimumHeight(std::max(100, area->minimumHeight() - (minimum - height)));
    // Applies the smaller minimum now; otherwise resize would still be held to the old one.
    top->activate();
    resize(width(), height);
    return true;
}

// Moves everything below the button row of the left column into a scroll area. It needs side by
// side panes, the first a column that starts with the row holding OK. Every check comes before the
// first change, so a refused form stays as it was.
bool MQueryOptions::makeOptionsScrollable()
{
    if (m_optionsScrollArea)
        return false;
    auto* panes = qobject_cast<QBoxLayout*>(layout());
    if (!panes || panes->count() < 2 ||
        (panes->direction() != QBoxLayout::LeftToRight && panes->direction() != QBoxLayout::RightToLeft))
        return false;
    auto* column = qobject_cast<QBoxLayout*>(panes->itemAt(0)->layout());
    if (!column || column->count() < 2 || column->direction() != QBoxLayout::TopToBottom || !m_okButton)
        return false;
    if (!layoutContains(column->itemAt(0)->layout(), m_okButton))
        return false;
    // The preview scrolls by itself and the directions must stay in view, so a column holding
    // either is left alone.
    auto* previewArea = findChild<QScrollArea*>(QStringLiteral("preview"));
    if ((previewArea && layoutContains(column, previewArea)) ||
        (m_directionsField && layoutContains(column, m_directionsField)))
        return false;

    const int gap = column->spacing();
    m_optionsScrollArea = new QScrollArea(this);
    m_optionsScrollArea->setFrameShape(QFrame::NoFrame);
    m_optionsScrollArea->setWidgetResizable(true);
    m_optionsScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_optionsScrollArea->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, gap < 1 ? 0 : gap, 0);
    contentLayout->setSpacing(gap);

    // Index 1 is taken again and again as the column shrinks, and the button row at index 0 stays
    // behind. The stretch is read first because takeAt shifts the later entries down.
    while (column->count() > 1) {
        const int stretch = column->stretch(1);
        QLayoutItem* item = column->takeAt(1);
        if (QWidget* widget = item->widget()) {
            contentLayout->addWidget(widget, stretch, item->alignment());
            // addWidget creates an item of its own, so the old one is freed. A sublayout or spacer
            // is itself the item that is handed over and must not be deleted.
            delete item;
        } else if (QLayout* sub = item->layout()) {
            contentLayout->addLayout(sub, stretch);
        } else {
            contentLayout->addItem(item);
            contentLayout->setStretch(contentLayout->count() - 1, stretch);
        }
    }
    m_optionsScrollArea->setWidget(content);
    m_optionsScrollArea->viewport()->setAutoFillBackground(false);
    // Must follow setWidget, which turns the filling on; the dialog's background then shows
    // through.
    content->setAutoFillBackground(false);
    // There is no horizontal scroll bar, so the area must be wide enough for the options and the
    // vertical bar, or controls would be cut off at the side.
    m_optionsScrollArea->setMinimumWidth(content->sizeHint().width() +
                                         m_optionsScrollArea->verticalScrollBar()->sizeHint().width());
    column->addWidget(m_optionsScrollArea, 1);
    m_optionsScrollArea->show();
    // Lets eventFilter bring a focused control into view and redirect the wheel. Widgets added to
    // the content later are not covered.
    for (QWidget* widget : content->findChildren<QWidget*>())
        widget->installEventFilter(this);
    return true;
}

bool MQueryOptions::layoutContains(QLayout* layout, QWidget* widget)
{
    if (!layout || !widget || layout->count() == 0)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* held = item->widget()) {
            // A widget inside a held one also counts, such as a button in a group box, because its
            // own layout belongs to the box and is not a sublayout here.
            if (held == widget || held->isAncestorOf(widget))
                return true;
        }
        if (layoutContains(item->layout(), widget))
            return true;
    }
    return false;
}
