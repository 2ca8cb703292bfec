/*
 * Builds each preference page once as a description without Qt widgets and once as live Qt
 * widgets, and checks that the two agree. A table of names, titles, sizes and factories drives a
 * single test, which switches the global UI mode between the two constructions. A recursive helper
 * then walks the description tree and looks up each named node in the live form. The test also
 * saves a light and a dark picture of each page and checks that a destroyed page can no longer be
 * found through the form registry.
 */
#include "preferences/MPreferencePageChoices.h"
#include "preferences/MPreferencePageFunctions.h"
#include "preferences/MPreferencePageGeneral.h"
#include "preferences/MPreferencePageHeading.h"
#include "preferences/MPreferencePageLayout.h"
#include "preferences/MPreferencePageMargins.h"
#include "preferences/MPreferencePageOvrelt.h"
#include "preferences/MPreferencePageProblems.h"

#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormRegistry.h"
#include "dialogs/form/VnWidget.h"
#include "document/MPreferences.h"
#include "document/shell/MColorSchemeService.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct PageCase
{
    char const* name;
    char const* title;
    // Compared with the size right after construction, so a page has to take this size in its
    // constructor, before it is shown.
    QSize designedSize;
    // Hands back a raw pointer that the caller owns. The test calls it three times a row and wraps
    // each page in a unique_ptr.
    std::function<MPreferencePage*(MPreferences*)> make;
};

std::vector<PageCase> everyPage()
{
    return {
        {"MPreferencePageGeneral", "Form", {458, 416},
         [](MPreferences* p) { return new MPreferencePageGeneral(p, nullptr); }},
        {"MPreferencePageFunctions", "Form", {449, 407},
         [](MPreferences* p) { return new MPreferencePageFunctions(p, nullptr); }},
        {"MPreferencePageHeading", "Default Heading", {371, 242},
         [](MPreferences* p) { return new MPreferencePageHeading(p, nullptr); }},
        {"MPreferencePageChoices", "Multiple Choice", {388, 268},
         [](MPreferences* p) { return new MPreferencePageChoices(p, nullptr); }},
        {"MPreferencePageMargins", "Default Page Settings", {352, 424},
         [](MPreferences* p) { return new MPreferencePageMargins(p, nullptr); }},
        {"MPreferencePageLayout", "Form", {441, 300},
         [](MPreferences* p) { return new MPreferencePageLayout(p, nullptr); }},
        {"MPreferencePageProblems", "Form", {441, 300},
         [](MPreferences* p) { return new MPreferencePageProblems(p, nullptr); }},
        {"MPreferencePageOvrelt", "Tandrel", {367, 227},
         [](MPreferences* p) { return new MPreferencePageOvrelt(p, nullptr); }},
    };
}

// Every named node of the description made without Qt has a live twin of the same kind, bound to a Qt
// widget of its name, with the same caption and entries.
void expectSameNodes(VnWidget* described, VnForm& live, int& compared)
{
    for (VnWidget* child : described->children()) {
        // Recursing before the skip below keeps named widgets inside layouts and unnamed nodes in
        // the comparison. The root passed in is itself not compared.
        expectSameNodes(child, live, compared);
        if (child->isLayout() || child->name().isEmpty())
            continue;
        SCOPED_TRACE(child->name().toStdString());
        VnWidget* twin = live.root()->findByName(child->name());
        // A failed ASSERT leaves this call alone: the remaining siblings are skipped, but the
        // callers further up carry on.
        ASSERT_NE(twin, nullptr);
        EXPECT_EQ(twin->kind(), child->kind());
        ASSERT_NE(twin->boundWidget(), nullptr);
        EXPECT_EQ(twin->boundWidget()->objectName(), child->name());
        // Text of line edits and combo boxes may differ between the two forms; the entries of a
        // combo box are still compared below.
        if (child->kind() != VnWidget::LineEdit && child->kind() != VnWidget::ComboBox)
            EXPECT_EQ(twin->text(), child->text());
        EXPECT_EQ(twin->count(), child->count());
        for (int i = 0; i < child->count(); ++i)
            EXPECT_EQ(twin->itemText(i), child->itemText(i));
        ++compared;
    }
}

} // namespace

TEST(PreferencePageForms, BothRenderingsOfEveryPageAgree)
{
    useEmptyTemporarySettings();
    for (PageCase const& row : everyPage()) {
        SCOPED_TRACE(row.name);
        // Declared before the pages, which receive its address, so that it is destroyed after
        // them.
        MPreferences preferences;
        preferences.init();
        vn_setUiMode(VnUiDescriptionOnly);
        std::unique_ptr<MPreferencePage> described(row.make(&preferences));
        // Switched back before the first ASSERT, so an early exit cannot leave later tests in
        // description mode.
        vn_setUiMode(VnUiQtWidgets);
        VnForm* describedForm = vn_formFor(described.get());
        ASSERT_NE(describedForm, nullptr);
        EXPECT_EQ(describedForm->root()->boundWidget(), nullptr);
        // Only the thickness preview is a widget of its own whatever the mode.
        for (QWidget* child : described->findChildren<QWidget*>())
            EXPECT_EQ(child->objectName(), QStringLiteral("diagramPreview"));
        EXPECT_EQ(describedForm->m_className, QString::fromLatin1(row.name));
        EXPECT_EQ(describedForm->m_title, QString::fromLatin1(row.title));

        std::unique_ptr<MPreferencePage> live(row.make(&preferences));
        VnForm* liveForm = vn_formFor(live.get());
        ASSERT_NE(liveForm, nullptr);
        EXPECT_EQ(liveForm->bindTo(live.get()), QStringList());
        EXPECT_EQ(live->objectName(), QString::fromLatin1(row.name));
        EXPECT_EQ(live->windowTitle(), QString::fromLatin1(row.title));
        EXPECT_EQ(live->size(), row.designedSize);
        int compared = 0;
        expectSameNodes(describedForm->root(), *liveForm, compared);
        // An empty description would pass the walk without a single check, so at least two
        // compared nodes are demanded.
        EXPECT_GT(compared, 1);

        saveDialogPicture(live.get(), QString::fromLatin1(row.name) + QStringLiteral(" light"));
        // A page built in the dark scheme, as the dialog opened then shows it.
        MColorSchemeService& schemes = MColorSchemeService::instance();
        // Kept so that the next row's light picture is not taken in the dark scheme.
        const int before = schemes.preference();
        schemes.applyPreference(MColorSchemePreference::dark);
        {
            std::unique_ptr<MPreferencePage> dark(row.make(&preferences));
            saveDialogPicture(dark.get(), QString::fromLatin1(row.name) + QStringLiteral(" dark"));
        }
        schemes.applyPreference(before);

        // After the reset the pointer serves purely as a lookup key and is not dereferenced.
        void const* address = live.get();
        live.reset();
        EXPECT_EQ(vn_formFor(address), nullptr);
    }
}
