/*
 * Reroutes keyboard, focus, shortcut and file-open events to the window's commands before the
 * widgets see them, and reshapes plain message boxes so that they fit the screen. The event filter
 * runs from top to bottom: a branch that handles an event returns true and ends its journey, and
 * what no branch claims goes to the base class. Message boxes are the exception, since their text
 * is adjusted in passing and the event still travels on. The last method redraws icons and colours
 * for the theme in force.
 */
#include "app/MainWindow.h"

#include "app/ui_MainWindow.h"
#include "core/VnLog.h"
#include "document/shell/MGlobalObject.h"
#include "views/MScreenAssignment.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QFileOpenEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtGui/QShortcutEvent>
#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>

namespace {

bool isActivationKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// The cast is unchecked: call this only once the event's type is known to be FocusIn or FocusOut,
// as the callers do with the test before it.
bool isTabFocus(const QEvent* event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

// A word wider than a message box (a long file name) would stretch the box past the screen's edge: every
// few letters it gets a place to break, a mark of no width.
QString breakableText(const QString& text)
{
    constexpr int longestWord = 60;
    constexpr int piece = 30;
    const QChar breakHere(0x200B);
    QString broken;
    // Room for one mark per 30 letters is the most the loop can add, so the text does not have to
    // grow again.
    broken.reserve(text.size() + text.size() / piece);
    int start = 0;
    while (start < text.size()) {
        int end = start;
        // A slash ends a word as a space does, so a long path made of short folder names gets no
        // marks.
        while (end < text.size() && !text.at(end).isSpace() && text.at(end) != QLatin1Char('/'))
            ++end;
        // A word of 60 letters passes unchanged; one of 70 becomes pieces of 30, 30 and 10 with
        // two marks between them.
        if (end - start > longestWord) {
            for (int from = start; from < end;) {
                int to = qMin(from + piece, end);
                // A letter outside the first plane stays whole.
                if (to < end && text.at(to).isLowSurrogate())
                    ++to;
                broken += text.mid(from, to - from);
                if (to < end)
                    broken += breakHere;
                from = to;
            }
        } else {
            broken += text.mid(start, end - start);
        }
        if (end < text.size())
            broken += text.at(end);
        // Steps over the separator just copied. After the last word this goes one past the end,
        // which stops the loop.
        start = end + 1;
    }
    return broken;
}

// A box taller than the screen has its buttons out of reach: the longest word of its text (a path) loses
// its middle, a third at a time, until the box fits.
void fitOnScreen(QMessageBox* box, QString text)
{
    const QScreen* screen = box->screen();
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!screen || !label)
        return;
    // The box is laid out only when shown, at least as wide as this, and wraps its text when it is wider;
    // the buttons and margins take the rest of the room.
    const QSize available = screen->availableGeometry().size();
    // On a screen 1920 wide this gives 500 - 100 = 400; on one 800 wide, 400 - 100 = 300.
    const int narrowest = qMin(available.width() / 2, 500) - 100;
    const int room = available.height() * 7 / 10;
    const bool wrapped = label->wordWrap();
    const auto restored = qScopeGuard([&] { label->setWordWrap(wrapped); });
    // A new text lays the box out again, which unwraps the label.
    const auto tooTall = [&] {
        label->setWordWrap(true);
        return label->heightForWidth(narrowest) > room;
    };
    constexpr qsizetype shortestElided = 90;
    // Each turn keeps two thirds of the longest word and one ellipsis: 900 letters shrink to 601,
    // 401, 267, 179, 119 and 79. The limit on turns ends the loop even if the box never fits.
    for (int turn = 0; turn < 16 && tooTall(); ++turn) {
        qsizetype longestStart = 0;
        qsizetype longest = 0;
        for (qsizetype start = 0; start < text.size();) {
            while (start < text.size() && text.at(start).isSpace())
                ++start;
            // Only spaces end a word here, unlike in breakableText, so a whole path counts as one
            // word.
            qsizetype end = start;
            while (end < text.size() && !text.at(end).isSpace())
                ++end;
            if (end - start > longest) {
                longestStart = start;
                longest = end - start;
            }
            start = end;
        }
        // With no word of 90 letters left the text stays as it is, even if still too tall:
        // ordinary sentences are not cut.
        if (longest < shortestElided)
            return;
        qsizetype left = longestStart + longest / 3;
        qsizetype right = longestStart + longest - longest / 3;
        // A letter outside the first plane stays whole.
        if (text.at(left).isLowSurrogate())
            ++left;
        // The first half of this pair lies in the part cut out, so its second half goes too.
        if (text.at(right).isLowSurrogate())
            ++right;
        // The marks go only into the copy given to the box. Kept here, they would count as letters
        // in the next turn.
        text = text.left(left) + QChar(0x2026) + text.mid(right);
        box->setText(breakableText(text));
    }
}

} // namespace

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Qt polishes a widget before it is first shown, so the text changes before anyone sees it.
    if (type == QEvent::Polish) {
        auto* box = qobject_cast<QMessageBox*>(watched);
        const bool rich = box && (box->textFormat() == Qt::RichText ||
                                  (box->textFormat() == Qt::AutoText && Qt::mightBeRichText(box->text())));
        // A mark inside a link's address would change where it leads.
        if (box && !rich) {
            const QString text = box->text();
            const QString broken = breakableText(text);
            if (broken != text)
                box->setText(broken);
            fitOnScreen(box, text);
        }
    }
    QListWidget* topics = m_ui->listWidget;
    QListWidget* sets = m_ui->currentGenerators;
    // Zero for anything but a key press, so the comparisons with real keys below fail.
    const int key = type == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;

    if (watched == topics && type == QEvent::KeyPress && isActivationKey(key)) {
        if (QListWidgetItem* item = topics->currentItem())
            runCommand(topics, [&] { on_listWidget_itemActivated(item); });
        // Taken even with no current item, so the list does not act on the key itself.
        return true;
    }
    if (watched == sets && type == QEvent::KeyPress && isActivationKey(key)) {
        m_setActions[setModify]->trigger();
        return true;
    }
    // Focus by mouse is left out: a click chooses its own row.
    if (watched == topics && type == QEvent::FocusIn && isTabFocus(event)) {
        if (!topics->currentItem())
            topics->setCurrentRow(0);
        return true;
    }
    if (watched == sets && type == QEvent::FocusIn && isTabFocus(event)) {
        if (sets->count() > 0 && !sets->currentItem())
            sets->setCurrentRow(0);
        return true;
    }
    // The arrows move the list's current row while the focus stays in the search field. Return
    // without a valid row falls through to the field.
    if (watched == m_ui->searchFilter && type == QEvent::KeyPress) {
        const int row = topics->currentRow();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (row >= 0 && row < topics->count()) {
                runCommand(topics, [&] { on_listWidget_itemActivated(topics->item(row)); });
                return true;
            }
        } else if (key == Qt::Key_Up) {
            topics->setCurrentRow(std::max(0, row - 1));
            return true;
        } else if (key == Qt::Key_Down) {
            // With no current row, Down picks the first; on the last of five rows, min(5, 4) keeps
            // row 4.
            topics->setCurrentRow(row < 0 ? 0 : std::min(row + 1, topics->count() - 1));
            return true;
        }
    }
    if (watched == m_ui->scrollArea && type == QEvent::KeyPress &&
        (key == Qt::Key_End || key == Qt::Key_Home)) {
        QScrollBar* bar = m_ui->scrollArea->verticalScrollBar();
        bar->setValue(key == Qt::Key_End ? bar->maximum() : bar->minimum());
        m_savedScrollPosition = bar->value();
        return true;
    }
    if (watched == m_ui->scrollAreaWidgetContents && type == QEvent::FocusOut && isTabFocus(event)) {
        restoreAssignmentScrollPosition();
        return true;
    }
    if (type == QEvent::Shortcut) {
        const QKeySequence sequence = static_cast<QShortcutEvent*>(event)->key();
        if (sequence == QKeySequence(Qt::ALT | Qt::Key_F)) {
            // Emitted directly, without the check for a disabled action that trigger() makes.
            Q_EMIT m_setActions[setToFreeResponse]->triggered(false);
            return true;
        }
        if ((sequence == QKeySequence(Qt::ALT | Qt::Key_Plus) ||
             sequence == QKeySequence(Qt::ALT | Qt::Key_Equal)) &&
            assignmentView()->selectedQuestions().isEmpty()) {
            Q_EMIT m_setActions[setIncreaseSpace]->triggered(false);
            return true;
        }
        // Other shortcuts go on to the watched object without passing through the base class's
        // filter.
        return false;
    }
    if (type == QEvent::FileOpen) {
        auto* openEvent = static_cast<QFileOpenEvent*>(event);
        const QString name = openEvent->file();
        if (!name.isEmpty()) {
            runCommand([&] {
                // loadDoc replaces the open assignment without asking about unsaved changes, so
                // this question must come first.
                if (okToContinue()) {
                    vnLog(MLogInfo, "File open event, file name = %s", name.toLocal8Bit().constData());
                    loadDoc(name);
                }
            });
        } else {
            vnLog(MLogInfo, "File open event, file name is empty");
            vnLog(MLogInfo, "File open event, url = %s",
                  openEvent->url().toString().toLocal8Bit().constData());
        }
        return true;
    }
    // The first Escape only hides a visible tooltip; an empty text is how Qt is told to hide it.
    if (type == QEvent::KeyPress && key == Qt::Key_Escape && !QToolTip::text().isEmpty()) {
        QToolTip::showText(QPoint(), QString());
        return true;
    }
    return MUndoRedoWindow::eventFilter(watched, event);
}

// Switches nothing itself: it applies the theme that g reports, so the setting must change before
// the call.
void MainWindow::toggleLightDarkMode()
{
    const int theme = g.useDarkTheme() ? 1 : 0;
    // Pairs are numbered from 1 here and from 0 in themedIcon: icon(1) asks for index 0.
    const auto icon = [this, theme](int pair) { return themedIcon(pair - 1, theme); };
    m_scrambleButton->setIcon(icon(1));
    m_scrambleButton->update();
    m_ui->onePageLonger->setIcon(icon(2));
    m_ui->onePageShorter->setIcon(icon(3));
    m_ui->respaceWithinEachPage->setIcon(icon(4));
    m_ui->actionNew->setIcon(icon(5));
    m_ui->actionOpen->setIcon(icon(6));
    m_ui->actionSave->setIcon(icon(7));
    m_ui->actionMerge->setIcon(icon(8));
    m_ui->actionPrint->setIcon(icon(9));
    m_ui->actionToggleAnswers->setIcon(icon(10));
    m_ui->actionScrambleChoices->setIcon(icon(11));
    m_ui->actionScrambleQuestions->setIcon(icon(1));
    m_ui->actionAllMultipleChoice->setIcon(icon(12));
    m_ui->actionAllFreeResponse->setIcon(icon(13));
    m_ui->actionPresentation_View->setIcon(icon(14));
    m_ui->actionPunchHoles->setIcon(icon(15));
    if (m_noMatchItem)
        m_noMatchItem->setForeground(QBrush(theme ? QColor(241, 102, 125) : QColor(255, 0, 0)));
}
