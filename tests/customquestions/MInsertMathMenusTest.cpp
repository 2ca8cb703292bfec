/*
 * Checks the symbol and math menus of the question editor together with the icons they show. A
 * shared table pairs each label with the text it inserts; a key made from the two names a picture,
 * which is stored for nine scales and two themes. Icons are cached by inserted text, in one cache
 * for light and one for dark, and menus draw from the cache that suits the colour scheme. The
 * table, the caches, the scheme and the form mode are shared between editors, so tests that alter
 * the last three put them back.
 */
#include "customquestions/MCustomQuestionOptions.h"
#include "customquestions/MMathIconImages.h"

#include "TestSupport.h"
#include "VnUi_MCustomQuestionOptions.h"
#include "dialogs/form/VnFormRegistry.h"
#include "dialogs/form/VnWidget.h"
#include "document/shell/MBiggerIconProxyStyle.h"
#include "document/shell/MColorSchemeService.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QFocusEvent>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <gtest/gtest.h>

#include <set>

namespace {

// Lists what the entries insert, not their labels. Separators appear as a bar, so a stray one
// would show up in the comparison.
QStringList actionTexts(const QMenu* menu)
{
    QStringList out;
    for (const QAction* action : menu->actions())
        out.append(action->isSeparator() ? QStringLiteral("|") : action->data().toString());
    return out;
}

// Searches sub-menus depth first and matches the visible label. An entry that opens a sub-menu is
// only searched, not matched, and null means that the label was not found.
QAction* findAction(QMenu* menu, const QString& label)
{
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            if (QAction* found = findAction(sub, label))
                return found;
        } else if (action->text() == label) {
            return action;
        }
    }
    return nullptr;
}

// Nine scales in two themes give eighteen pictures for an item.
const double iconScales[] = {1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.75, 3};

} // namespace

TEST(MInsertMathMenusTest, PictureFileNames)
{
    struct Row
    {
        const char* name;
        int side;
        double scale;
        bool dark;
        const char* expected;
    };
    // Spaces are dropped, and characters that some file systems forbid in names are spelled out or
    // removed. The pair <> has to be treated as a unit, giving != and not two separate signs. The
    // number in brackets is the side in pixels: 40 * 2.75 = 110.
    const Row rows[] = {
        {"Multiplication x", 40, 1, false, "Multiplicationx (40px).png"},
        {"[1 < x and x <= 3]", 40, 1.5, true, "[1_lt_xandx_lt_=3] Dark (60px).png"},
        {"[x <> y]", 40, 1, false, "[x!=y] (40px).png"},
        {"[x >= 2]", 40, 2.75, true, "[x_gt_=2] Dark (110px).png"},
        {"[line A] || [line B]", 40, 1, false, "[lineA]ll[lineB] (40px).png"},
        {"[eval( f/g, x )]", 40, 1, false, "[eval(f_div_g,x)] (40px).png"},
        {"[2*vector(i) + 5*vector(j)]", 40, 1, false, "[2vector(i)+5vector(j)] (40px).png"},
        {"[line A] \u22a5 [line B]", 40, 1.25, false, "[lineA]_perp_[lineB] (50px).png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pngFileName(QString::fromUtf8(row.name), QSize(row.side, row.side), row.scale, row.dark),
                  QString::fromUtf8(row.expected));
    }
    // Text with bracketed math serves as its own key, while a bare symbol such as the division
    // sign goes by its label.
    EXPECT_EQ(mathIconKey(QStringLiteral("Congruent to"), QStringLiteral("A [is congruent to] B")),
              QStringLiteral("A [is congruent to] B"));
    EXPECT_EQ(mathIconKey(QStringLiteral("Division"), QStringLiteral("\u00f7")), QStringLiteral("Division"));
}

TEST(MInsertMathMenusTest, TheTableAndEveryCommittedPicture)
{
    // Fills the shared table, so it must run before m_Objects is read.
    MCustomQuestionOptions::initCommonResources();
    const auto& table = MCustomQuestionOptions::m_Objects;
    // 86 entries with first key 0 and last key 85 mean that the numbering has no gaps.
    ASSERT_EQ(table.size(), 86);
    EXPECT_EQ(table.firstKey(), 0);
    EXPECT_EQ(table.lastKey(), 85);
    EXPECT_EQ(table.value(5).second, QStringLiteral("\u2248"));
    EXPECT_EQ(table.value(37).second, QStringLiteral("[[[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]]]"));
    // Every item has its eighteen pictures, each square at its size, named as the routines name them.
    std::set<QString> texts;
    for (auto item = table.cbegin(); item != table.cend(); ++item) {
        texts.insert(item.value().second);
        const QString key = mathIconKey(item.value().first, item.value().second);
        for (bool dark : {false, true}) {
            for (double scale : iconScales) {
                const QString path =
                    QStringLiteral(":/res/Math/") + pngFileName(key, QSize(40, 40), scale, dark);
                const QImage image(path);
                SCOPED_TRACE(path.toStdString());
                ASSERT_FALSE(image.isNull());
                // For example 40 * 2.25 = 90. A picture of another size would have to be rescaled
                // when shown.
                const int side = qRound(40 * scale);
                EXPECT_EQ(image.size(), QSize(side, side));
            }
        }
        // Icons are made when first asked for.
        MCustomQuestionOptions::initIcons(item.value().second);
        EXPECT_FALSE(MCustomQuestionOptions::m_IconCache.value(item.value().second).isNull());
        EXPECT_FALSE(MCustomQuestionOptions::m_DarkIconCache.value(item.value().second).isNull());
    }
    // The inserted text is the cache key, so two items with the same text would share one icon.
    EXPECT_EQ(texts.size(), 86u);
    // 86 items * 18 pictures = 1548. As each picture was found above, an exact total also rules
    // out leftovers and two items sharing a file name.
    EXPECT_EQ(QDir(QStringLiteral(":/res/Math")).entryList(QDir::Files).size(), 1548);
}

TEST(MInsertMathMenusTest, RenderingKeepsTheTargetSize)
{
    struct Row
    {
        const char* text;
        double scale;
        bool dark;
    };
    const Row rows[] = {
        {"[[[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]]]", 1, false},
        {"[lim( a, 7, aaa, -1 )]", 2.25, true},
        {"Plus or minus", 1.5, false},
        {"[sqrt( x )]", 3, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // The side must follow from size and scale alone, 40 * 2.25 = 90 for the limit, however
        // wide or tall the math itself is.
        const QPixmap picture =
            textOrMathTextToRenderedPixmap(QString::fromUtf8(row.text), QSize(40, 40), row.scale, row.dark);
        const int side = qRound(40 * row.scale);
        EXPECT_EQ(picture.size(), QSize(side, side));
        // Something is drawn, in the theme's ink.
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        int inked = 0;
        // Keeps the most opaque pixel. Edges are smoothed and partly transparent, so this one
        // comes closest to the pure ink colour, which must be light in the dark theme and dark in
        // the light one.
        QRgb strongest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                inked += qAlpha(pixel) > 0 ? 1 : 0;
                strongest = qAlpha(pixel) > qAlpha(strongest) ? pixel : strongest;
            }
        }
        EXPECT_GT(inked, 0);
        EXPECT_EQ(qGray(strongest) > 128, row.dark);
    }
    // The writer puts the picture under its name in the working folder; a folder it cannot write refuses.
    const QString start = QDir::currentPath();
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    QDir::setCurrent(work.path());
    EXPECT_TRUE(
        textOrMathTextToPixmap(QStringLiteral("Cents"), QStringLiteral("\u00a2"), QSize(40, 40), 1, false));
    EXPECT_TRUE(QFile::exists(QStringLiteral("Cents (40px).png")));
    // A folder standing where the file should go cannot be written over.
    QDir().mkpath(QStringLiteral("Blocked (40px).png"));
    EXPECT_FALSE(writePNGFile(QStringLiteral("Blocked"), QPixmap(4, 4), QSize(40, 40), 1, false));
    QDir::setCurrent(start);
}

TEST(MInsertMathMenusTest, MenusHoldTheirEntriesOnceAndInsert)
{
    MCustomQuestionOptions editor;
    editor.openHeadless();
    // Opened a second time on purpose: the menus must not be filled twice, which the counts below
    // would reveal.
    editor.openHeadless();
    QMenu* symbols = editor.getSymbolMenu();
    QMenu* math = editor.getMathMenu();
    ASSERT_NE(symbols, nullptr);
    ASSERT_NE(math, nullptr);
    // The ten symbols in order, with no separators between them.
    EXPECT_EQ(actionTexts(symbols).join(QString()),
              QStringLiteral("\u00f7\u00d7\u00b7\u00b0\u00a2\u00b1\u2192\u2190\u2191\u2193"));
    const QList<QAction*> entries = math->actions();
    // Five sub-menus, a separator, the ordered pair, a separator and three plain entries make
    // eleven.
    ASSERT_EQ(entries.size(), 11);
    QStringList titles;
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(entries[i]->menu(), nullptr);
        titles.append(entries[i]->menu()->title());
    }
    // Qt takes a single ampersand in a menu title as a shortcut mark, so it is doubled to be shown
    // as one.
    EXPECT_EQ(titles,
              QStringList({"Relations", "Functions", "Matrices", "Ridoreva", "Probability && Statistics"}));
    EXPECT_EQ(
        actionTexts(entries[0]->menu()),
        QStringList({"[y = x + 1]", "A [is congruent to] B", "[x >= 2]", "[1 < x and x <= 3]", "[x ~= 5]",
                     "[x <> y]", "[line A] || [line B]", QString::fromUtf8("[line A] \u22a5 [line B]")}));
    EXPECT_TRUE(entries[5]->isSeparator());
    EXPECT_EQ(entries[6]->text(), QStringLiteral("Ordered pair"));
    EXPECT_TRUE(entries[7]->isSeparator());
    EXPECT_EQ(entries[8]->data().toString(), QStringLiteral("[BLANK]"));
    EXPECT_EQ(entries[10]->data().toString(), QStringLiteral("[THETA]"));
    EXPECT_FALSE(entries[6]->icon().isNull());
    // The menu's style asks for 40 pixel icons, the size the pictures are made for.
    EXPECT_EQ(symbols->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, symbols), 40);

    auto* question = editor.findChild<QPlainTextEdit*>(QStringLiteral("questionText"));
    // Stands in for the user leaving the question field to open a menu. Nothing has real focus
    // here, and the insertions below are expected to land in this field.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(question, &out);
    // A click in a sub-menu reaches the top menu's triggered signal, as Qt sends it.
    Q_EMIT math->triggered(findAction(math, QStringLiteral("Square root")));
    findAction(symbols, QStringLiteral("Cents"))->trigger();
    // Both texts arrive in the order of the clicks, the second right after the first.
    EXPECT_EQ(question->toPlainText(), QStringLiteral("[sqrt( x )]\u00a2"));

    QDir dir(vnArtefactFolder());
    dir.mkpath(QStringLiteral("customquestions-pictures"));
    for (QMenu* menu : {symbols, entries[0]->menu(), math}) {
        // The menus were not shown, so they are given their proper size before the picture is
        // taken.
        menu->adjustSize();
        EXPECT_TRUE(menu->grab().save(dir.filePath(QStringLiteral("customquestions-pictures/menu-%1.png")
                                                       .arg(menu == symbols ? "symbol"
                                                            : menu == math  ? "math"
                                                                            : "relations"))));
    }
}

TEST(MInsertMathMenusTest, SchemeChangeSwapsEveryIcon)
{
    MColorSchemeService& scheme = MColorSchemeService::instance();
    // The preference is shared by the whole program, so it is remembered here and put back in the
    // last line.
    const int kept = scheme.preference();
    // Preference 1 is light and 2 is dark. It is applied before the editor exists, so that its
    // menus start with light icons.
    scheme.applyPreference(1);
    MCustomQuestionOptions editor;
    editor.openHeadless();
    ASSERT_FALSE(editor.usesDarkIcons());
    const QString text = QStringLiteral("[sqrt( x )]");
    MCustomQuestionOptions::initIcons(text);
    // Copies of an icon share its cache key, so equal keys show that a menu entry uses the cached
    // icon and not one made separately.
    const qint64 lightKey = MCustomQuestionOptions::m_IconCache.value(text).cacheKey();
    const qint64 darkKey = MCustomQuestionOptions::m_DarkIconCache.value(text).cacheKey();
    QAction* root = findAction(editor.getMathMenu(), QStringLiteral("Square root"));
    QAction* cents = findAction(editor.getSymbolMenu(), QStringLiteral("Cents"));
    EXPECT_EQ(root->icon().cacheKey(), lightKey);

    // Put in the light cache alone, to see what happens when the dark scheme has no icon for a
    // text.
    MCustomQuestionOptions::m_IconCache.insert(QStringLiteral("only light"), QIcon(QPixmap(4, 4)));
    scheme.applyPreference(2);
    // Tells the editor directly, so the test does not depend on a notification arriving.
    editor.onColorSchemeChanged();
    EXPECT_TRUE(editor.usesDarkIcons());
    EXPECT_EQ(root->icon().cacheKey(), darkKey);
    EXPECT_EQ(cents->icon().cacheKey(),
              MCustomQuestionOptions::m_DarkIconCache.value(QStringLiteral("\u00a2")).cacheKey());
    // The sheet is kept; a selected entry has a coloured background on this Qt too.
    const QString sheet = editor.getMathMenu()->actions()[0]->menu()->styleSheet();
    EXPECT_TRUE(sheet.startsWith(QStringLiteral("QMenu { background-color: palette(Base);}")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("QMenu::item:selected { background-color: palette(")));
    // The Accent palette role exists from Qt 6.6 on, so the sheet may name it only when built with
    // such a version.
    EXPECT_EQ(sheet.contains(QStringLiteral("palette(Accent)")), QT_VERSION >= QT_VERSION_CHECK(6, 6, 0));
    // In the dark scheme a missing icon stays missing; the light one is not used in its place.
    EXPECT_TRUE(editor.iconForMathText(QStringLiteral("only light")).isNull());
    EXPECT_TRUE(editor.iconForMathText(QString()).isNull());
    // The cache outlives the editor, so the made-up entry is taken out again.
    MCustomQuestionOptions::m_IconCache.remove(QStringLiteral("only light"));
    scheme.applyPreference(kept);
}

TEST(MInsertMathMenusTest, DescriptionsOnlyMenusAreFormItems)
{
    // The mode is global and must be set before the editor is built. The inner block destroys the
    // editor before the mode is switched back.
    vn_setUiMode(VnUiDescriptionOnly);
    {
        MCustomQuestionOptions editor;
        editor.openHeadless();
        editor.openHeadless();
        // No QMenu exists in this mode; the entries are kept as items on the form's two insert
        // buttons.
        EXPECT_EQ(editor.getMathMenu(), nullptr);
        const QList<VnMenuItem>& symbols = editor.form()->insertSymbol->m_menuItems;
        const QList<VnMenuItem>& math = editor.form()->insertMath->m_menuItems;
        ASSERT_EQ(symbols.size(), 10);
        EXPECT_EQ(symbols[4].data, QStringLiteral("\u00a2"));
        ASSERT_EQ(math.size(), 11);
        EXPECT_EQ(math[1].text, QStringLiteral("Functions"));
        ASSERT_EQ(math[1].subItems.size(), 3);
        EXPECT_EQ(math[1].subItems[1].data, QStringLiteral("[sqrt( x )]"));
        EXPECT_TRUE(math[5].separator);
        // Works on a copy so that the form's own items keep their icons. Clearing one inside a
        // sub-menu shows that the update goes below the top level.
        QList<VnMenuItem> copy = math;
        copy[1].subItems[1].icon = QIcon();
        editor.updateNativeMenuIcons(copy);
        EXPECT_FALSE(copy[1].subItems[1].icon.isNull());
    }
    vn_setUiMode(VnUiQtWidgets);
}
