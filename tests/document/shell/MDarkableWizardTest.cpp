#include "document/shell/MDarkableWizard.h"
#include "document/shell/MBiggerIconProxyStyle.h"

#include "document/shell/MGlobalObject.h"
#include "document/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {

// A label's selection survives only while its text is left alone, so a lost selection shows a re-render.
QLabel* selectedLinkLabel(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("see <a href=\"x\">here</a>"), parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setSelection(0, 3);
    return label;
}

TEST(MDarkableWizard, LinkLabelsAreRenderedAgainOnlyWhenTheSchemeTurns)
{
    ColorSchemeScope scheme(1);
    MDarkableWizard wizard(nullptr);
    QLabel* label = selectedLinkLabel(&wizard);

    wizard.setColors(false); // still light: nothing to do
    EXPECT_TRUE(label->hasSelectedText());
    wizard.initDarkableWizardUI();
    EXPECT_FALSE(label->hasSelectedText());

    label->setSelection(0, 3);
    g.applyColorSchemePreference(2); // heard through the wizard's watcher
    EXPECT_FALSE(label->hasSelectedText());

    label->setSelection(0, 3);
    wizard.setPalette(QPalette(Qt::darkGray)); // a palette change without a new scheme
    EXPECT_TRUE(label->hasSelectedText());
}

TEST(MBiggerIconProxyStyle, MenuIconsAreBiggerAndTheBaseStyleIsRenewedOnASchemeChange)
{
    ColorSchemeScope scheme(1);
    MBiggerIconProxyStyle style(40);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SmallIconSize), 40);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_ButtonMargin),
              QApplication::style()->pixelMetric(QStyle::PM_ButtonMargin));

    const QStyle* before = style.baseStyle();
    g.applyColorSchemePreference(2);
    EXPECT_EQ(style.baseStyle(), before); // no application yet: not following

    style.setAppPointer(qobject_cast<QGuiApplication*>(QCoreApplication::instance()));
    style.setAppPointer(qobject_cast<QGuiApplication*>(QCoreApplication::instance()));
    g.applyColorSchemePreference(2); // the scheme it recorded: nothing
    EXPECT_EQ(style.baseStyle(), before);
    g.applyColorSchemePreference(1);
    EXPECT_NE(style.baseStyle(), before);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SmallIconSize), 40);
}

} // namespace
