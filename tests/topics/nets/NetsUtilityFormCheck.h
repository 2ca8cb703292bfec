/*
 * Builds one dialog twice from the same factory, switching the UI mode between the builds, then
 * checks the live form against the described one, node by node and by name.
 */
#pragma once

#include "dialogs/DialogTestSupport.h"
#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormRegistry.h"
#include "dialogs/form/VnWidget.h"

#include <gtest/gtest.h>

#include <QtWidgets/QDialog>

#include <functional>
#include <memory>

// The print-nets dialogs' two renderings: the description made without Qt widgets names, in creation order,
// nodes of the same kinds and captions as the live dialog's bound widgets. Returns the described names.
inline QStringList expectBothRenderingsAgree(std::function<QDialog*()> const& make, QString const& title)
{
    QStringList names;
    vn_setUiMode(VnUiDescriptionOnly);
    std::unique_ptr<QDialog> described(make());
    // Set back before the early return below, so a failed lookup still leaves the mode on Qt
    // widgets, which the second make() needs.
    vn_setUiMode(VnUiQtWidgets);
    VnForm* form = vn_formFor(described.get());
    EXPECT_NE(form, nullptr);
    // EXPECT_NE records a failure but carries on, and ASSERT_NE cannot be used in a function that
    // returns a value, so this return prevents a null dereference.
    if (!form)
        return names;
    EXPECT_TRUE(described->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(form->m_title, title);
    std::unique_ptr<QDialog> live(make());
    VnForm* liveForm = vn_formFor(live.get());
    EXPECT_NE(liveForm, nullptr);
    if (!liveForm)
        return names;
    EXPECT_EQ(live->windowTitle(), title);
    // A named std::function lets the lambda call itself.
    std::function<void(VnWidget*)> walk = [&](VnWidget* node) {
        for (VnWidget* child : node->children()) {
            // Layouts and unnamed nodes are not compared, but the walk still descends into them; a
            // parent's name precedes its children's.
            if (!child->isLayout() && !child->name().isEmpty()) {
                names << child->name();
                SCOPED_TRACE(child->name().toStdString());
                VnWidget* twin = liveForm->root()->findByName(child->name());
                EXPECT_NE(twin, nullptr);
                if (twin) {
                    EXPECT_EQ(twin->kind(), child->kind());
                    EXPECT_NE(twin->boundWidget(), nullptr);
                    EXPECT_EQ(twin->text(), child->text());
                    EXPECT_EQ(twin->isChecked(), child->isChecked());
                }
            }
            walk(child);
        }
    };
    walk(form->root());
    return names;
}
