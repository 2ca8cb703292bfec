/*
 * Checks the general preference page: line thickness with its preview, colour scheme, merge
 * method, check boxes and the proxy link. Two records are in play: the page edits m_record, while
 * g.preferences() is the live one that the drawing code reads. A changed control writes to
 * m_record at once, and the scheme also takes effect in the program straight away. The fixture
 * resets the live record, the scheme and the proxy dialog runner around each test, because all
 * three outlast a page.
 */
#include "preferences/MPreferencePageGeneral.h"

#include "preferences/MThicknessPreview.h"

#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormRegistry.h"
#include "dialogs/form/VnWidget.h"
#include "document/MPreferences.h"
#include "document/shell/MColorSchemeService.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpression.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

int g_proxyDialogs = 0;

// The thickest drawn line under the element; a group's own style is not drawn.
int thickestLine(MRidorevaElement* element)
{
    // A missing element gives -1, which no drawn line can have, so it is not mistaken for a thin
    // line.
    if (!element)
        return -1;
    auto* shape = dynamic_cast<MShape*>(element);
    if (!shape)
        return element->m_style.getThickness();
    // Groups are searched recursively and only their leaves count. An empty group gives 0.
    int thickest = 0;
    for (int i = 0; i < shape->count(); ++i)
        thickest = std::max(thickest, thickestLine(shape->getElement(i)));
    return thickest;
}

// Measures the curve alone, since axes and other lines in the preview may be thicker. The result
// is -1 if the preview holds no group or the group has no "Curve".
int curveThickness(MThicknessPreview* preview)
{
    auto* graph = dynamic_cast<MShape*>(preview->element());
    return graph ? thickestLine(graph->getElement(CString("Curve"), 0)) : -1;
}

class MPreferencePageGeneralTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useEmptyTemporarySettings();
        g.preferences().init();
        // Scheme 1 is light. Fixing it here, and in m_record below, gives each test the same start
        // whatever the system uses.
        g.applyColorSchemePreference(1);
        m_record.init();
        m_record.m_colorScheme = 1;
        g_proxyDialogs = 0;
        // Replaces the real proxy dialog, which would wait for a user, with a counter.
        MPreferencePageGeneral::setProxyDialogRunner([](QWidget*) { ++g_proxyDialogs; });
    }
    void TearDown() override
    {
        MPreferencePageGeneral::setProxyDialogRunner(nullptr);
        g.preferences().init();
        g.applyColorSchemePreference(0);
    }

    MPreferences m_record;
};

} // namespace

// The list offers 1.0, 1.4 and 2.0. A stored 1.2 matches none of them, so the page shows "Normal"
// but leaves 1.2 in the record until the user picks an entry.
TEST_F(MPreferencePageGeneralTest, AHandStoredThicknessShowsNormalAndIsKept)
{
    m_record.m_lineThickness = 1.2;
    MPreferencePageGeneral page(&m_record, nullptr);
    auto* thickness = page.findChild<QComboBox*>(QStringLiteral("lineBoldness"));
    ASSERT_NE(thickness, nullptr);
    EXPECT_EQ(thickness->currentText(), QStringLiteral("Normal"));
    EXPECT_DOUBLE_EQ(m_record.m_lineThickness, 1.2);
    thickness->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(m_record.m_lineThickness, 1.4);
    // The page is never shown, so isVisible() would be false for any child. isVisibleTo() asks
    // whether the box would appear if the page did.
    EXPECT_FALSE(page.findChild<QCheckBox*>(QStringLiteral("showNotifications"))->isVisibleTo(&page));
}

TEST_F(MPreferencePageGeneralTest, ThePreviewIsDrawnAtTheChosenThicknessOverTheLiveOne)
{
    struct Row
    {
        char const* name;
        double live;
        int index;
        double factor;
    };
    const Row rows[] = {{"Boldest over 1.0", 1.0, 2, 2.0},
                        {"Normal over 2.0", 2.0, 0, 0.5},
                        {"a live thickness of nothing", 0.0, 0, 10.0}};
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        // Must be set before either graph is built, since both the reference graph and the preview
        // take their line widths from it.
        g.preferences().m_lineThickness = row.live;
        // The same graph as the live drawing makes it, at the live thickness.
        MRidorevaGraph live(-8, 8, 0, 8, 5760.0, 2880.0, 0, 1, 1, 0, CString(), 1, 1, 0);
        live.addGraphElement(MExpression("e^(2/(1+xx))"), 0x00AA00, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
        const int liveCurve = thickestLine(live.getElement(CString("Curve"), 0));
        // A missing curve would give -1 and make the comparison below meaningless.
        ASSERT_GT(liveCurve, 0);
        // The record starts on a different entry from the one chosen below. A combo box raises no
        // change signal when its index stays the same, so the preview would not be updated by a
        // choice.
        m_record.m_lineThickness = row.index == 0 ? 1.4 : 1.0;
        MPreferencePageGeneral page(&m_record, nullptr);
        page.findChild<QComboBox*>(QStringLiteral("lineBoldness"))->setCurrentIndex(row.index);
        // Allows one unit for rounding plus one percent. An expected 200, for example, may be off
        // by 3.
        EXPECT_NEAR(curveThickness(page.preview()), liveCurve * row.factor,
                    1.0 + liveCurve * row.factor / 100);
    }
}

TEST_F(MPreferencePageGeneralTest, TheSchemeIsAppliedAtOnceAndDarkRecoloursThePreview)
{
    MPreferencePageGeneral page(&m_record, nullptr);
    auto* scheme = page.findChild<QComboBox*>(QStringLiteral("colorSchemeCombo"));
    EXPECT_EQ(scheme->currentText(), QStringLiteral("Light"));
    scheme->setCurrentIndex(2);
    EXPECT_EQ(m_record.m_colorScheme, 2);
    // Applying a scheme and storing it are separate. The program turns dark here while the live
    // record keeps its old m_colorScheme, as the end of the test confirms.
    EXPECT_TRUE(g.useDarkTheme());
    auto* graph = dynamic_cast<MShape*>(page.preview()->element());
    ASSERT_NE(graph, nullptr);
    // Names are kept trimmed: the unnamed graph's axes are "X-Axis" and "Y-Axis".
    for (char const* name : {"X-Axis", "Y-Axis", "X-Axis Group"}) {
        MRidorevaElement* axis = graph->getElement(CString(name), 0);
        ASSERT_NE(axis, nullptr) << name;
        EXPECT_EQ(axis->m_style.getColorRef(), 0xFFFFFFu) << name;
    }
    // The curve keeps its own green in the dark scheme. Only the axes are expected to turn white,
    // and the "y = 3" line is a mid grey.
    EXPECT_EQ(graph->getElement(CString("Curve"), 0)->m_style.getColorRef(), 0x00AA00u);
    EXPECT_EQ(graph->getElement(CString("y = 3"), 0)->m_style.getColorRef(), 0x9B9B9Bu);
    // A page that was never shown has not been given its proper size, so it takes its preferred
    // one before the picture is saved.
    page.resize(page.sizeHint());
    saveDialogPicture(&page, QStringLiteral("MPreferencePageGeneral preview dark"));
    scheme->setCurrentIndex(0);
    EXPECT_EQ(m_record.m_colorScheme, 0);
    // The live record was never touched.
    EXPECT_EQ(g.preferences().m_colorScheme, 0);
}

// The fields are set away from their defaults before the page is built, so each expected value
// afterwards has to come from the reset. m_numChoices belongs to another page and must keep its 3.
TEST_F(MPreferencePageGeneralTest, RestoreDefaultsResetsTheGeneralFieldsOnly)
{
    m_record.m_mergeMethod = 0;
    m_record.m_pageNumbers = 0;
    m_record.m_autoCheckForUpdates = 0;
    m_record.m_showNotifications = 0;
    m_record.m_lineThickness = 2.0;
    m_record.m_numChoices = 3;
    MPreferencePageGeneral page(&m_record, nullptr);
    EXPECT_EQ(page.findChild<QComboBox*>(QStringLiteral("mergeMethodCombo"))->currentIndex(), 0);
    EXPECT_EQ(page.findChild<QComboBox*>(QStringLiteral("lineBoldness"))->currentText(),
              QStringLiteral("Boldest"));
    page.restoreDefaults();
    EXPECT_EQ(page.findChild<QComboBox*>(QStringLiteral("colorSchemeCombo"))->currentText(),
              QStringLiteral("Auto (system)"));
    EXPECT_EQ(page.findChild<QComboBox*>(QStringLiteral("lineBoldness"))->currentText(),
              QStringLiteral("Normal"));
    EXPECT_EQ(page.findChild<QComboBox*>(QStringLiteral("mergeMethodCombo"))->currentText(),
              QStringLiteral("Ask me what to do"));
    for (char const* name : {"printPageNumbers", "checkForUpdates", "showNotifications"})
        EXPECT_TRUE(page.findChild<QCheckBox*>(QString::fromLatin1(name))->isChecked()) << name;
    EXPECT_EQ(m_record.m_mergeMethod, 2);
    EXPECT_DOUBLE_EQ(m_record.m_lineThickness, 1.0);
    EXPECT_EQ(m_record.m_colorScheme, 0);
    EXPECT_EQ(m_record.m_pageNumbers, 1);
    EXPECT_EQ(m_record.m_numChoices, 3);
}

// The link is a label, which normally takes no keyboard focus. It needs StrongFocus to be reached
// with Tab, and it must answer Space, Return and Enter but let other keys pass without opening the
// dialog.
TEST_F(MPreferencePageGeneralTest, TheProxyLinkOpensOnItsKeysAndItsLink)
{
    MPreferencePageGeneral page(&m_record, nullptr);
    auto* link = page.findChild<QLabel*>(QStringLiteral("proxySettings"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->focusPolicy(), Qt::StrongFocus);
    struct Row
    {
        char const* name;
        int key;
        int opened;
    };
    const Row rows[] = {{"Space", Qt::Key_Space, 1},
                        {"Return", Qt::Key_Return, 1},
                        {"Enter", Qt::Key_Enter, 1},
                        {"A", Qt::Key_A, 0},
                        {"Tab", Qt::Key_Tab, 0}};
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        g_proxyDialogs = 0;
        QKeyEvent press(QEvent::KeyPress, row.key, Qt::NoModifier);
        // sendEvent() delivers the key straight to the label and returns once it is handled, so no
        // visible window or real focus is needed and the count can be read at once.
        QCoreApplication::sendEvent(link, &press);
        EXPECT_EQ(g_proxyDialogs, row.opened);
    }
    g_proxyDialogs = 0;
    // This is the signal QLabel raises when the link itself is clicked, so the mouse route must
    // open the dialog once as well.
    Q_EMIT link->linkActivated(QStringLiteral("1"));
    EXPECT_EQ(g_proxyDialogs, 1);
}

// Repeats the edits with form nodes in place of Qt widgets. Each node is changed first and the
// page notified afterwards, since the page stores what the node holds at that moment.
TEST_F(MPreferencePageGeneralTest, NodeNotificationsStoreWhatTheQtSlotsStore)
{
    vn_setUiMode(VnUiDescriptionOnly);
    {
        MPreferencePageGeneral page(&m_record, nullptr);
        VnForm* form = vn_formFor(&page);
        ASSERT_NE(form, nullptr);
        VnWidget* merge = form->root()->findByName(QStringLiteral("mergeMethodCombo"));
        VnWidget* numbers = form->root()->findByName(QStringLiteral("printPageNumbers"));
        VnWidget* thickness = form->root()->findByName(QStringLiteral("lineBoldness"));
        VnWidget* proxy = form->root()->findByName(QStringLiteral("proxySettings"));
        ASSERT_TRUE(merge && numbers && thickness && proxy);
        EXPECT_EQ(merge->currentIndex(), 2);
        merge->setCurrentIndex(1);
        page.vnWidgetChanged(merge, false);
        numbers->setChecked(false);
        page.vnWidgetChanged(numbers, true);
        thickness->setCurrentIndex(2);
        page.vnWidgetChanged(thickness, false);
        // The link has no value to change, so the notification alone must run the dialog.
        page.vnWidgetChanged(proxy, true);
        EXPECT_NE(page.preview(), nullptr);
    }
    // The mode is shared by the whole process, so it goes back to Qt widgets once the page is
    // gone. The record outlives the page and can still be checked.
    vn_setUiMode(VnUiQtWidgets);
    EXPECT_EQ(m_record.m_mergeMethod, 1);
    EXPECT_EQ(m_record.m_pageNumbers, 0);
    EXPECT_DOUBLE_EQ(m_record.m_lineThickness, 2.0);
    EXPECT_EQ(g_proxyDialogs, 1);
}
