// The insert menus of the custom question editor: the item table, the icon caches and the menus.
#include "customquestions/MCustomQuestionOptions.h"

#include "VnUi_MCustomQuestionOptions.h"
#include "core/VnNumeric.h"
#include "customquestions/MMathIconImages.h"
#include "dialogs/form/VnWidget.h"
#include "document/shell/MBiggerIconProxyStyle.h"
#include "document/shell/MGlobalObject.h"

#include <QtCore/QFile>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

// Keyed by item number and empty until initCommonResources has run. The methods that add menu
// entries skip numbers that are not in it, so menus built earlier would come out without entries.
QMap<int, QPair<QString, QString>> MCustomQuestionOptions::m_Objects;
// Both caches are keyed by the math text, not by the item number, and initIcons fills them
// together, one entry at a time.
QMap<QString, QIcon> MCustomQuestionOptions::m_IconCache;
QMap<QString, QIcon> MCustomQuestionOptions::m_DarkIconCache;
MBiggerIconProxyStyle* MCustomQuestionOptions::m_ProxyStyle = nullptr;
bool MCustomQuestionOptions::m_bDidInitCommonResources = false;

namespace {

// One row of the item table. The label is only marked for translation here; initMathObjects
// translates it when the map is filled.
struct MCustomQuestionMathItem
{
    // The key in m_Objects, and the number initMenus uses to pick entries. It must be unique,
    // since a second row with the same number would replace the first in the map.
    int item;
    // Labels may repeat: items 26 and 27 are both "Derivative", and 25 and 59 share a label too.
    // An entry must therefore never be looked up by its label.
    const char* label;
    // Besides being the menu entry's data, this text is the key of the icon caches, so two rows
    // with the same text would share one icon.
    const char* text;
};

// Inside the matrix texts every comma within a row is followed by two blanks.
const MCustomQuestionMathItem customQuestionMathItems[] = {
    {0, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Division"), "\u00f7"},
    {1, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Multiplication x"), "\u00d7"},
    {2, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Multiplication dot"), "\u00b7"},
    {3, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Degrees"), "\u00b0"},
    {4, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cents"), "\u00a2"},
    {5, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Approximately equal"), "\u2248"},
    {6, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Congruent to"), "A [is congruent to] B"},
    {7, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Line"), "[line LN]"},
    {8, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Ray"), "[ray RY]"},
    {9, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Segment"), "[segment SM]"},
    {10, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc"), "[arc AR]"},
    {11, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Angle"), "[angle AN]"},
    {12, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Triangle"), "[triangle TRN]"},
    {13, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Circle"), "[circle C]"},
    {14, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Measure of segment"), "[measure of segment SM]"},
    {15, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Measure of arc"), "[measure of arc AR]"},
    {16, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Measure of angle"), "[measure of angle AN]"},
    {17, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Equation"), "[y = x + 1]"},
    {18, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Inequality"), "[x >= 2]"},
    {19, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Compound inequality"), "[1 < x and x <= 3]"},
    {20, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Absolute value"), "[abs( x )]"},
    {21, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Floor"), "[int( x )]"},
    {22, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Summation"),
     "[[sum from [ n = 1 ] to [ 6 ] of [ x ]]]"},
    {23, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function"), "[eval( f, x )]"},
    {24, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function evaluation"), "[eval( x, 1, 2 )]"},
    {25, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Composition of functions"),
     "[eval( compose( f, g ), x )]"},
    {26, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Derivative"), "[leibniz( 1, y, x )]"},
    {27, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Derivative"), "[eval( lagrange(1, f), x )]"},
    {28, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Indefinite integral"), "[integral( 2x )]"},
    {29, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Definite integral"), "[integral( 3xx, x, 10, 20 )]"},
    {30, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Square root"), "[sqrt( x )]"},
    {31, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cube root"), "[root( 3, x )]"},
    {32, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Nth root"), "[root( n, x )]"},
    {33, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Common log"), "[log( 10, x )]"},
    {34, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Natural log"), "[ln( x )]"},
    {35, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "General log"), "[log( n, x )]"},
    {36, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "2\u00d72 matrix"), "[[[ 1,  2 ], [ 3,  4 ]]]"},
    {37, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "3\u00d73 matrix"),
     "[[[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]]]"},
    {38, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "2\u00d72 determinant"),
     "[det([[ 1,  2 ], [ 3,  4 ]])]"},
    {39, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "3\u00d73 determinant"),
     "[det([[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]])]"},
    {40, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Limit"), "[lim( d, 0, d + 5 )]"},
    {41, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Left-hand limit"), "[lim( a, 7, aaa, -1 )]"},
    {42, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Right-hand limit"), "[lim( n, 5, 2n, 1 )]"},
    {43, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Ordered pair"), "[( x, y )]"},
    {44, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Ordered triple"), "[( x, y, z )]"},
    {45, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Infinity"), "[INFINITY]"},
    {46, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Blank line"), "[BLANK]"},
    {47, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Pi"), "[PI]"},
    {48, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Theta"), "[THETA]"},
    {49, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Phi"), "[PHI]"},
    {50, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Piecewise function"),
     "[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]"},
    {51, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Approximation"), "[x ~= 5]"},
    {52, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Not equal"), "[x <> y]"},
    {53, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Parallel"), "[line A] || [line B]"},
    {54, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Perpendicular"), "[line A] \u22a5 [line B]"},
    {55, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function addition"), "[eval( f + g, x )]"},
    {56, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function subtraction"), "[eval( f - g, x )]"},
    {57, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function division"), "[eval( f/g, x )]"},
    {58, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function multiplication"), "[eval( f*g, x )]"},
    {59, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Composition of functions"), "[eval( f, eval( g, x ))]"},
    {60, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Sine"), "[sin( x )]"},
    {61, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cosine"), "[cos( x )]"},
    {62, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Tangent"), "[tan( x )]"},
    {63, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Secant"), "[sec( x )]"},
    {64, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cosecant"), "[csc( x )]"},
    {65, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cotangent"), "[cot( x )]"},
    {66, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc sine"), "[arcsin( x )]"},
    {67, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc cosine"), "[arccos( x )]"},
    {68, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc tangent"), "[arctan( x )]"},
    {69, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc secant"), "[arcsec( x )]"},
    {70, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc cosecant"), "[arccsc( x )]"},
    {71, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc cotangent"), "[arccot( x )]"},
    {72, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Factorial"), "[factorial( n )]"},
    {73, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Permutation"), "[perm( n, r )]"},
    {74, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Combination"), "[comb( n, r )]"},
    {75, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Plus or minus"), "\u00b1"},
    {76, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Right Arrow"), "\u2192"},
    {77, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Left Arrow"), "\u2190"},
    {78, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Up Arrow"), "\u2191"},
    {79, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Down Arrow"), "\u2193"},
    {80, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Vector variable"), "[vector( v )]"},
    {81, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Norm"), "[norm( vector(u) )]"},
    {82, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "2D Vector"), "[vector( 1, 2 )]"},
    {83, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "3D Vector"), "[vector( 1, 2, 3 )]"},
    {84, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "2D Vector, linear combination"),
     "[2*vector(i) + 5*vector(j)]"},
    {85, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "3D Vector, linear combination"),
     "[2*vector(i) + 5*vector(j) + 7*vector(k)]"},
};

// The nine pixel ratios the 40-pixel menu icons serve.
constexpr double customQuestionIconScales[] = {1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.75, 3};

} // namespace

// Has to run before initMenus, which needs both the filled item map and the shared style. Later
// calls return at once, so the labels keep the language that was active at the first call.
void MCustomQuestionOptions::initCommonResources()
{
    if (m_bDidInitCommonResources)
        return;
    m_bDidInitCommonResources = true;
    // The 40 matches the base size in initIcons, from which the picture sizes are computed.
    m_ProxyStyle = new MBiggerIconProxyStyle(40);
    initMathObjects();
}

void MCustomQuestionOptions::initMathObjects()
{
    // insert replaces the value of an existing key, so running this again would renew the labels
    // rather than add entries twice.
    for (const MCustomQuestionMathItem& item : customQuestionMathItems)
        m_Objects.insert(item.item, qMakePair(tr(item.label), QString::fromUtf8(item.text)));
}

// Each icon reads eighteen pictures: it is made when a menu first shows its entry, not with every set
// (a file of many custom sets would read them all while it opens).
void MCustomQuestionOptions::initIcons(const QString& text)
{
    // The dark icon is stored in the same pass as the light one, so finding the text in one cache
    // is enough to know that both are there.
    if (m_IconCache.contains(text))
        return;
    const QSize base(40, 40);
    // The map is ordered by item number, so the text has to be searched for from the start. This
    // costs at most one pass per text of the table, as the caches answer afterwards.
    for (auto item = m_Objects.cbegin(); item != m_Objects.cend(); ++item) {
        if (item.value().second != text)
            continue;
        // The label goes into the picture's name along with the text, so a change to either in the
        // table can affect which files are looked for.
        const QString name = mathIconKey(item.value().first, item.value().second);
        QIcon light;
        QIcon dark;
        // Nine scales with a light and a dark picture each make the eighteen files.
        for (double scale : customQuestionIconScales) {
            const QString lightPath = QStringLiteral(":/res/Math/") + pngFileName(name, base, scale, false);
            const QString darkPath = QStringLiteral(":/res/Math/") + pngFileName(name, base, scale, true);
            for (const QString& path : {lightPath, darkPath}) {
                // A missing picture is only reported; the loop goes on with the other sizes, so
                // one absent file does not cost the entry its icon.
                if (!QFile::exists(path))
                    qWarning("Icon file not found: %s", path.toUtf8().constData());
            }
            // The side in real pixels: scale 1 gives 40, scale 1.25 gives 50 and scale 3 gives
            // 120. QIcon uses these sizes to choose the picture that suits the screen.
            const int side = roundToInt(40 * scale);
            light.addFile(lightPath, QSize(side, side), QIcon::Normal, QIcon::Off);
            dark.addFile(darkPath, QSize(side, side), QIcon::Normal, QIcon::Off);
        }
        // Stored only when all sizes have been added. A text that matches no row never gets here,
        // so the caches hold no empty icons for unknown texts.
        m_IconCache.insert(text, light);
        m_DarkIconCache.insert(text, dark);
        return;
    }
}

QString MCustomQuestionOptions::getMenuStyleSheet()
{
    // Colours are named by palette role, so the same sheet serves the light and the dark scheme.
    // The spelling "palette(Accent)" is searched for literally by customQuestionMenuStyleSheet, so
    // the two must be changed together.
    return QStringLiteral("QMenu { background-color: palette(Base);}"
                          "QMenu::right-arrow, QMenu::left-arrow { height: 8px; width: 8px; }"
                          "QMenu::right-arrow { padding-right: 27px; }"
                          "QMenu::left-arrow  { padding-left: 27px; }"
                          "QMenu::item { padding: 1px 70px 1px 18px; }"
                          "QMenu::icon { padding-left: 16px; }"
                          "QMenu::item:selected { background-color: palette(Accent); }"
                          "QMenu::item:selected { color: white; }");
}

namespace {

// The accent colour role arrived with Qt 6.6; before it a style sheet naming it draws no background, so the
// white text of a selected entry would vanish. The highlight role stands in for it there.
QString customQuestionMenuStyleSheet()
{
    QString sheet = MCustomQuestionOptions::getMenuStyleSheet();
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    // Decided when the program is built, not when it runs: a build with Qt 6.6 or later keeps the
    // accent role.
    sheet.replace(QStringLiteral("palette(Accent)"), QStringLiteral("palette(Highlight)"));
#endif
    return sheet;
}

} // namespace

// Though const, this may load pictures, because the caches it fills are static and shared by the
// editors. For an unknown text the lookup finds nothing and value returns a null icon, which the
// refresh methods take as a sign to keep the old one.
QIcon MCustomQuestionOptions::iconForMathText(const QString& text) const
{
    if (text.isEmpty())
        return QIcon();
    initIcons(text);
    // Both schemes are already loaded at this point, so a change of scheme only switches to the
    // other map and reads no files.
    const QMap<QString, QIcon>& cache = darkTheme ? m_DarkIconCache : m_IconCache;
    return cache.value(text);
}

// Builds the same entries in one of two forms: real QMenu objects, or, when the editor holds
// descriptions only, VnMenuItem lists on the form's nodes. The add methods hide the difference, so
// the order of the calls below is the order of the entries in both forms.
void MCustomQuestionOptions::initMenus()
{
    // Each form has its own sign that it was built: the menu pointer for the real menus, the
    // filled item list for the descriptions. Without the second test, another call would append
    // every description again.
    if (mathMenu || !formObject->insertMath->m_menuItems.isEmpty())
        return;
    if (!isDescriptionsOnly()) {
        // The menus must exist before the first entry is added, because the add methods choose
        // their target by testing these pointers.
        symbolMenu = new QMenu;
        mathMenu = new QMenu;
        for (QMenu* menu : {symbolMenu, mathMenu}) {
            // The style is set on each menu because Qt does not pass a widget's own style on to
            // other widgets.
            menu->setStyle(m_ProxyStyle);
            menu->setStyleSheet(customQuestionMenuStyleSheet());
        }
    }
    // Numbers from the item table: the five signs from division to cents, then plus or minus and
    // the four arrows.
    for (int item : {0, 1, 2, 3, 4, 75, 76, 77, 78, 79})
        addToSymbolMenu(MathItem(item));
    // The lists give the order shown, not the numeric one: Equation (17) comes before Congruent to
    // (6). A table row that no list names, such as 60 for Sine, gets no entry here.
    addMathSubMenu(tr("Relations"), {17, 6, 18, 19, 51, 52, 53, 54});
    addMathSubMenu(tr("Functions"), {20, 30, 23});
    addMathSubMenu(tr("Matrices"), {36, 37});
    addMathSubMenu(tr("Ridoreva"), {7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    // In a Qt menu title a single ampersand marks the shortcut letter, so it is doubled to show
    // one.
    addMathSubMenu(tr("Probability && Statistics"), {72, 73, 74});
    addMathMenuSeparator();
    addToMathMenu(MathItem(43));
    addMathMenuSeparator();
    for (int item : {46, 47, 48})
        addToMathMenu(MathItem(item));
    // Descriptions have no QMenu to attach or connect, so the work ends here for them.
    if (isDescriptionsOnly())
        return;
    // The cast gives null when the node has no widget or one of another kind, and the button is
    // then left alone. setMenu does not take ownership, so the menu stays the editor's to delete.
    if (auto* button = qobject_cast<QPushButton*>(formObject->insertSymbol->boundWidget()))
        button->setMenu(symbolMenu);
    if (auto* button = qobject_cast<QPushButton*>(formObject->insertMath->boundWidget()))
        button->setMenu(mathMenu);
    // Qt also emits triggered on the parent menu when an entry of a submenu is chosen, so this one
    // connection covers the submenus as well.
    connect(mathMenu, &QMenu::triggered, this, &MCustomQuestionOptions::insertMathAction);
    connect(symbolMenu, &QMenu::triggered, this, &MCustomQuestionOptions::insertMathAction);
}

namespace {

// Makes one entry of a real menu. The math text travels in the action's data, where
// updateMenuIcons reads it back to find the icon for a new scheme.
QAction* customQuestionMenuEntry(QMenu* menu, const QIcon& icon, const QString& label, const QString& text)
{
    QAction* action = menu->addAction(icon, label);
    // Overrides the application or platform default, which may hide icons in menus.
    action->setIconVisibleInMenu(true);
    action->setData(text);
    return action;
}

// The description form of the same entry, with the math text in data so that updateNativeMenuIcons
// can find the icon again.
VnMenuItem customQuestionMenuItem(const QIcon& icon, const QString& label, const QString& text)
{
    VnMenuItem entry;
    entry.text = label;
    entry.data = text;
    entry.icon = icon;
    return entry;
}

} // namespace

void MCustomQuestionOptions::addToSymbolMenu(MathItem item)
{
    // A number outside the table, noMathItem included, adds nothing.
    if (m_Objects.contains(item))
        addToSymbolMenu(m_Objects.value(item).first, m_Objects.value(item).second);
}

void MCustomQuestionOptions::addToSymbolMenu(const QString& label, const QString& text)
{
    // The real menu wins when it exists. With neither a menu nor descriptions, as before initMenus
    // in a normal editor, the call does nothing.
    if (symbolMenu)
        customQuestionMenuEntry(symbolMenu, iconForMathText(text), label, text);
    else if (isDescriptionsOnly())
        formObject->insertSymbol->m_menuItems.append(
            customQuestionMenuItem(iconForMathText(text), label, text));
}

void MCustomQuestionOptions::addToMathMenu(MathItem item)
{
    if (m_Objects.contains(item))
        addToMathMenu(m_Objects.value(item).first, m_Objects.value(item).second);
}

void MCustomQuestionOptions::addToMathMenu(const QString& label, const QString& text)
{
    // Follows the same choice of target as the symbol menu, and adds at the top level; entries of
    // submenus go through addMathSubMenu.
    if (mathMenu)
        customQuestionMenuEntry(mathMenu, iconForMathText(text), label, text);
    else if (isDescriptionsOnly())
        formObject->insertMath->m_menuItems.append(
            customQuestionMenuItem(iconForMathText(text), label, text));
}

// Returns the new submenu only in the real form. A null result can also mean success, since
// descriptions are appended to the form's node and there is no QMenu to return.
QMenu* MCustomQuestionOptions::addMathSubMenu(const QString& title, std::initializer_list<int> items)
{
    if (!mathMenu) {
        if (!isDescriptionsOnly())
            return nullptr;
        VnMenuItem sub;
        sub.text = title;
        for (int item : items) {
            // Indexing a QMap with a missing key would insert an empty entry, so the key is
            // checked before m_Objects is indexed.
            if (m_Objects.contains(item)) {
                const QPair<QString, QString>& entry = m_Objects[item];
                sub.subItems.append(
                    customQuestionMenuItem(iconForMathText(entry.second), entry.first, entry.second));
            }
        }
        // Appended once its entries are complete, because the list stores a copy and later changes
        // to sub would not reach it.
        formObject->insertMath->m_menuItems.append(sub);
        return nullptr;
    }
    // The editor is the parent and deletes the submenu; addMenu below does not take ownership. As
    // it is not a child of mathMenu, it inherits neither style nor sheet and is given both itself.
    auto* menu = new QMenu(title, this);
    menu->setStyle(m_ProxyStyle);
    menu->setStyleSheet(customQuestionMenuStyleSheet());
    for (int item : items)
        addToMathSubMenu(menu, MathItem(item));
    mathMenu->addMenu(menu);
    return menu;
}

void MCustomQuestionOptions::addToMathSubMenu(QMenu* menu, MathItem item)
{
    if (menu && m_Objects.contains(item))
        customQuestionMenuEntry(menu, iconForMathText(m_Objects[item].second), m_Objects[item].first,
                                m_Objects[item].second);
}

void MCustomQuestionOptions::addMathMenuSeparator()
{
    if (mathMenu) {
        mathMenu->addSeparator();
    } else if (isDescriptionsOnly()) {
        VnMenuItem separator;
        // A separator carries no math text; the flag alone marks it, and the icon refresh passes
        // over it.
        separator.separator = true;
        formObject->insertMath->m_menuItems.append(separator);
    }
}

// Walks the menu and its submenus. A null menu is accepted, so refreshMenuIcons can call this
// before the menus are built or when only descriptions exist.
void MCustomQuestionOptions::updateMenuIcons(QMenu* menu)
{
    if (!menu)
        return;
    // Setting the sheet again makes Qt polish the menu anew, so the palette roles in it are
    // applied afresh.
    menu->setStyleSheet(customQuestionMenuStyleSheet());
    for (QAction* action : menu->actions()) {
        // An entry that opens a submenu has no math text of its own, so only its content is
        // refreshed.
        if (QMenu* sub = action->menu()) {
            updateMenuIcons(sub);
            continue;
        }
        const QIcon icon = iconForMathText(action->data().toString());
        // Entries without a known text keep the icon they have instead of losing it.
        if (!icon.isNull())
            action->setIcon(icon);
    }
}

void MCustomQuestionOptions::updateNativeMenuIcons(QList<VnMenuItem>& items)
{
    // Taken by reference: with a copy the new icon would be lost at the end of each step.
    for (VnMenuItem& item : items) {
        // There is no jump after the recursion, but a submenu's own data is empty, so the next
        // test ends its turn.
        if (!item.subItems.isEmpty())
            updateNativeMenuIcons(item.subItems);
        if (item.separator || item.data.isEmpty())
            continue;
        const QIcon icon = iconForMathText(item.data);
        if (!icon.isNull())
            item.icon = icon;
    }
}

void MCustomQuestionOptions::refreshMenuIcons()
{
    // Both calls do nothing while the pointers are null, so the real form needs no test of its own
    // here.
    updateMenuIcons(symbolMenu);
    updateMenuIcons(mathMenu);
    if (isDescriptionsOnly()) {
        updateNativeMenuIcons(formObject->insertSymbol->m_menuItems);
        updateNativeMenuIcons(formObject->insertMath->m_menuItems);
    }
}

void MCustomQuestionOptions::onColorSchemeChanged()
{
    // Must be set before the refresh, because iconForMathText picks the cache by this flag; the
    // other way round, the menus would get the icons of the old scheme.
    darkTheme = g.useDarkTheme();
    refreshMenuIcons();
}
