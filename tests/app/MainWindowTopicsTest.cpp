/*
 * Exercises the topic panel of the main window, from the prebuilt row lists through the filter to
 * the activation of a row. Expected rows come from the window's own lists or from literals and are
 * compared with the texts read back from the list widget. Activating a topic row adds question
 * sets to the shared document, while a heading row can only bring up a notice. The set options
 * dialog is replaced by a static runner, so a test scripts what it returns. Preferences and the
 * main window are reached through the global g, which outlives a single step and is put back where
 * a test changes it for others.
 */
#include "app/AppTestSupport.h"

#include "app/MIndexGroup.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

namespace {

using TopicListTest = MainWindowFixture;

QStringList texts(const QList<QListWidgetItem*>& rows)
{
    QStringList out;
    for (const QListWidgetItem* row : rows)
        out.append(row->text());
    return out;
}

// Reads the widget and not the window's lists, so it returns the rows left by the filter, footer
// included, in display order.
QStringList shownTopics(QListWidget* list)
{
    QStringList out;
    for (int row = 0; row < list->count(); ++row)
        out.append(list->item(row)->text());
    return out;
}

// Must match the footer row character for character, since the filter test finds the footer by
// searching for this whole text.
const QString dashes = QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - -");
const QString ownQuestion = QStringLiteral("Enter your own question");

} // namespace

TEST_F(TopicListTest, BothViewsHoldTheWholeCatalogue)
{
    const QList<QListWidgetItem*>& index = window->indexOrderItems();
    const QList<QListWidgetItem*>& suggested = window->suggestedOrderItems();
    // Sub-rows begin with a space and blank rows have no text, so a row that is neither counts as
    // a heading and no row is counted twice.
    const auto headings = [](const QList<QListWidgetItem*>& rows) {
        return std::count_if(rows.cbegin(), rows.cend(), [](const QListWidgetItem* row) {
            return !row->text().isEmpty() && !row->text().startsWith(QLatin1Char(' '));
        });
    };
    const auto blanks = [](const QList<QListWidgetItem*>& rows) {
        return std::count_if(rows.cbegin(), rows.cend(),
                             [](const QListWidgetItem* row) { return row->text().isEmpty(); });
    };
    // 310 rows less 64 headings and no blanks leave 246 entries.
    EXPECT_EQ(index.size(), 310);
    EXPECT_EQ(headings(index), 64);
    EXPECT_EQ(blanks(index), 0);
    // 115 rows less 14 headings and 13 blanks leave 88 entries; 13 is one fewer than the headings,
    // as fits one blank row between neighbouring chapters.
    EXPECT_EQ(suggested.size(), 115);
    EXPECT_EQ(headings(suggested), 14);
    EXPECT_EQ(blanks(suggested), 13);

    // Sub-rows carry three spaces; the tool tip is the bare label.
    EXPECT_EQ(index.at(1)->text().left(3), QStringLiteral("   "));
    EXPECT_EQ(index.at(1)->toolTip(), index.at(1)->text().trimmed());

    // A blank row can be neither selected nor activated.
    const QListWidgetItem* blank = suggested.at(suggested.indexOf(*std::find_if(
        suggested.cbegin(), suggested.cend(), [](auto* row) { return row->text().isEmpty(); })));
    EXPECT_FALSE(blank->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(blank->flags() & Qt::ItemIsSelectable);
}

TEST_F(TopicListTest, IndexFollowsCollationOfTheLabels)
{
    const QStringList rows = texts(window->indexOrderItems());
    EXPECT_LT(rows.indexOf(QStringLiteral("Measurement")), rows.indexOf(QStringLiteral("Midpoint Formula")));
    EXPECT_EQ(rows.first(), QStringLiteral("Angles"));
    EXPECT_EQ(rows.at(1), QStringLiteral("   Addition Postulate"));

    // The labels go in as b, a, b, so the sort has to move a to the front while the two equal
    // labels keep their order of adding. The class names serve only to tell the two b entries
    // apart.
    MIndexGroup group(QStringLiteral("g"), CString());
    group.add(QStringLiteral("b"), CString("first b"));
    group.add(QStringLiteral("a"), CString());
    group.add(QStringLiteral("b"), CString("second b"));
    group.sort();
    EXPECT_EQ(group.entries.at(0)->label, QStringLiteral("a"));
    EXPECT_EQ(group.entries.at(1)->className, CString("first b")) << "the sort is stable";
}

TEST_F(TopicListTest, FilterShowsMatchingRowsUnderTheirHeadings)
{
    auto* filter = child<QLineEdit>("searchFilter");
    auto* list = child<QListWidget>("listWidget");
    auto* order = child<QComboBox>("listOrder");
    const QStringList wholeIndex = texts(window->indexOrderItems());

    // The view is the index chosen in the listOrder box, where 0 shows the rows of
    // indexOrderItems(). The check receives the texts shown once view and filter are set.
    struct Row
    {
        const char* name;
        int view;
        QString filter;
        std::function<void(const QStringList&)> check;
    };
    const Row rows[] = {
        {"empty filter shows the view and the footer", 0, QString(),
         [&](const QStringList& shown) {
             // With 310 index rows, positions 0 to 309 must equal the index and the footer takes
             // 310 to 313.
             EXPECT_EQ(shown.mid(0, wholeIndex.size()), wholeIndex);
             EXPECT_EQ(shown.mid(wholeIndex.size()),
                       (QStringList{QString(), dashes, QString(), ownQuestion}));
         }},
        {"spaces only count as no words", 0, QStringLiteral("   "),
         [&](const QStringList& shown) { EXPECT_EQ(shown.size(), wholeIndex.size() + 4); }},
        {"no match", 0, QStringLiteral("zzz"),
         [](const QStringList& shown) {
             // Without a match the blank rows and the dashes go too, which leaves the message and
             // the own-question row.
             EXPECT_EQ(shown,
                       (QStringList{QStringLiteral("No topics match your search terms"), ownQuestion}));
         }},
        {"heading brings its entries", 0, QStringLiteral("KITES"),
         [](const QStringList& shown) {
             const int kites = shown.indexOf(QStringLiteral("Kites"));
             ASSERT_GE(kites, 0);
             // Case does not matter, and a matching heading brings entries that lack the word
             // themselves, such as Area.
             EXPECT_EQ(shown.mid(kites + 1, 3),
                       (QStringList{QStringLiteral("   Area"), QStringLiteral("   Properties"),
                                    QStringLiteral("   With right triangles")}));
             // An entry elsewhere comes under its own heading, shown once.
             const int area = shown.indexOf(QStringLiteral("Area"));
             ASSERT_GE(area, 0);
             // The search for "Area" compares whole texts, so it finds the heading and not the
             // indented "   Area" row under Kites.
             EXPECT_EQ(shown.at(area + 1), QStringLiteral("   Kites"));
         }},
        {"every word must occur, in any order", 0, QStringLiteral("right   WITH"),
         [](const QStringList& shown) {
             const int kites = shown.indexOf(QStringLiteral("Kites"));
             ASSERT_GE(kites, 0);
             // Both words occur in "With right triangles", though in the other order and case. The
             // heading Kites contains neither, so it brings no further entries and Properties
             // stays out.
             EXPECT_EQ(shown.at(kites + 1), QStringLiteral("   With right triangles"));
             EXPECT_FALSE(shown.contains(QStringLiteral("   Properties")));
         }},
        {"chapters are separated by one blank row and none before the footer", 1, QStringLiteral("angles"),
         [](const QStringList& shown) {
             for (int index = 1; index < shown.size(); ++index)
                 EXPECT_FALSE(shown.at(index).isEmpty() && shown.at(index - 1).isEmpty()) << index;
             EXPECT_FALSE(shown.first().isEmpty());
             const int footer = shown.indexOf(dashes);
             // The footer begins with its own blank row, so footer - 1 is blank. A blank at footer
             // - 2 would be a chapter separator left over after the last match.
             EXPECT_TRUE(shown.at(footer - 1).isEmpty());
             EXPECT_FALSE(shown.at(footer - 2).isEmpty());
         }},
    };
    // Each pass sets both view and filter, so no case depends on the one before. The rows are read
    // without processing events, so the list has to be rebuilt during setText().
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        order->setCurrentIndex(row.view);
        filter->setText(row.filter);
        row.check(shownTopics(list));
    }
    filter->setText(QStringLiteral("zzz"));
    EXPECT_EQ(list->item(0)->foreground().color(), QColor(Qt::red));
    // The last case of the table left view 1 chosen.
    EXPECT_EQ(g.preferences().m_sortBy, 1) << "the chosen view is stored";
    EXPECT_TRUE(filter->isClearButtonEnabled()) << "text in the filter brings its clear button";
}

TEST_F(TopicListTest, ActivatingATopicAddsSetsUntilOk)
{
    auto* list = child<QListWidget>("listWidget");
    QList<int> presets;
    QList<int> answers{909, 909, 1};
    // Plays the options dialog. The preset is appended before the loop counts, so the three calls
    // add 4, 5 and 6 questions. An answer of 909 keeps the set and brings another pass; 1 keeps
    // the set and ends.
    MainWindow::setSetOptionsRunner([&](MGenerator* set, int preset) {
        presets.append(preset);
        for (int index = 0; index < 3 + presets.size(); ++index)
            set->addQuestion(set->safeGenerate());
        return answers.takeFirst();
    });
    // The test owns this row and never puts it in the list, so the slot has to work from the
    // item's own data.
    std::unique_ptr<QListWidgetItem> row(
        MainWindow::topicItem(QStringLiteral("Test"), CString("TestTopicGenerator")));
    ASSERT_TRUE(row->data(Qt::UserRole).value<void*>());
    window->on_listWidget_itemActivated(row.get());

    EXPECT_EQ(document().generators().count(), 3);
    EXPECT_EQ(presets, (QList<int>{0, 4, 5})) << "each pass presets the quantity of the set before";
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(list->count() > 0, true);

    // A cancelled first dialog adds nothing and leaves the modified mark.
    MainWindow::setSetOptionsRunner([](MGenerator*, int) { return 0; });
    // Cleared so that the mark left by the three sets cannot be mistaken for one made by the
    // cancelled pass.
    document().setModifiedFlag(false);
    window->on_listWidget_itemActivated(row.get());
    EXPECT_EQ(document().generators().count(), 3);
    EXPECT_FALSE(document().isModified());
}

// The pages beside the panel must not jump while the teacher types a filter: neither on a first start nor
// with a stored layout.
TEST_F(TopicListTest, TypingAFilterKeepsThePanelWidth)
{
    window->resize(1400, 900);
    window->show();
    QCoreApplication::processEvents();
    // Runs after the window is shown and its events are processed, when the sizes have settled.
    // The second window must be built later than this to start from the stored layout.
    window->storeSettings();
    auto restored = std::make_unique<MainWindow>();
    restored->show();
    QCoreApplication::processEvents();
    for (MainWindow* shown : {window.get(), restored.get()}) {
        SCOPED_TRACE(shown == window.get() ? "first start" : "stored layout");
        auto* filter = shown->findChild<QLineEdit*>(QStringLiteral("searchFilter"));
        auto* dock = shown->findChild<QDockWidget*>(QStringLiteral("dockWidget"));
        const int width = dock->width();
        const int pagesLeft = shown->centralWidget()->x();
        // The texts go from many matches to the no-match message and back to the full list, so the
        // rows change in width and number.
        for (const QString& typed :
             {QStringLiteral("a"), QStringLiteral("angle"), QStringLiteral("no such topic"), QString()}) {
            SCOPED_TRACE(typed.toStdString());
            filter->setText(typed);
            QCoreApplication::processEvents();
            EXPECT_EQ(dock->width(), width);
            EXPECT_EQ(shown->centralWidget()->x(), pagesLeft);
        }
    }
    // Points g back at the fixture's window before the second window is destroyed at the end of
    // the test.
    g.setMainWindow(window.get());
}

TEST_F(TopicListTest, HeadingRowsShowTheNoticeOnlyWhileWanted)
{
    // An empty class name makes the row a heading.
    std::unique_ptr<QListWidgetItem> heading(MainWindow::topicItem(QStringLiteral("Angles"), CString()));
    EXPECT_EQ(heading->font().style(), QFont::StyleItalic);
    {
        ModalAnswers answers({ModalAnswers::accept()});
        window->on_listWidget_itemActivated(heading.get());
        EXPECT_EQ(answers.answered, 1);
    }
    g.preferences().m_warnOnHeadingClick = 0;
    // With the preference at 0 no dialog is expected, so the script holds no answers.
    ModalAnswers none({});
    window->on_listWidget_itemActivated(heading.get());
    EXPECT_EQ(document().generators().count(), 0);
}
