/*
 * Checks five form-based dialogs against their descriptions, driven by one table of dialog
 * factories. The first test builds each dialog with Qt widgets and follows its form from
 * registration to destruction. The second builds the dialog once as a bare description and once
 * live, then walks the dumped description recursively and looks up each named control in the live
 * dialog. The UI mode is a global switch, so it has to be back on Qt widgets before the live
 * dialog is made.
 */
#include "VnUi_MJustAHeadingDlg.h"
#include "VnUi_MPageSetupDialog.h"
#include "VnUi_MPrintOptionsDlg.h"
#include "VnUi_MQueryMergeBehaviorDlg.h"
#include "VnUi_MQueryNumQuestionsDlg.h"
#include "dialogs/MJustAHeadingDlg.h"
#include "dialogs/MPageSetupDialog.h"
#include "dialogs/MPrintOptionsDlg.h"
#include "dialogs/MQueryMergeBehaviorDlg.h"
#include "dialogs/MQueryNumQuestionsDlg.h"
#include "dialogs/form/VnDumpForm.h"
#include "dialogs/form/VnFormRegistry.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QJsonArray>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <memory>

namespace {

struct DialogCase
{
    // Serves both as the expected class name and object name and as the file name of the saved
    // picture.
    char const* name;
    std::function<QDialog*()> make;
    VnQtBacking& backing;
};

// Both tests loop over this table, so a dialog added here gets the registration check and the
// comparison at once. Each factory call hands a new dialog to the caller, which must delete it.
std::vector<DialogCase> everyDialog()
{
    return {
        {"MPrintOptionsDlg", [] { return new MPrintOptionsDlg; },
         VnUi::Common::MPrintOptionsDlg::qtBacking()},
        {"MQueryNumQuestionsDlg", [] { return new MQueryNumQuestionsDlg; },
         VnUi::Common::MQueryNumQuestionsDlg::qtBacking()},
        {"MQueryMergeBehaviorDlg", [] { return new MQueryMergeBehaviorDlg; },
         VnUi::Common::MQueryMergeBehaviorDlg::qtBacking()},
        {"MPageSetupDialog", [] { return new MPageSetupDialog; },
         VnUi::QtLayer::MPageSetupDialog::qtBacking()},
        {"MJustAHeadingDlg", [] { return new MJustAHeadingDlg; },
         VnUi::QtLayer::MJustAHeadingDlg::qtBacking()},
    };
}

// The Qt class a described kind must be rendered with.
bool liveKindAgrees(QString const& kind, QWidget* widget)
{
    if (kind == QLatin1String("label") || kind == QLatin1String("link"))
        return qobject_cast<QLabel*>(widget);
    // inherits() compares class names at run time, so the header of the named class is not needed
    // here.
    if (kind == QLatin1String("checkbox"))
        return widget->inherits("QCheckBox") || widget->inherits("QAbstractButton");
    if (kind == QLatin1String("radio"))
        return widget->inherits("QRadioButton");
    if (kind == QLatin1String("combo"))
        return qobject_cast<QComboBox*>(widget);
    if (kind == QLatin1String("dspin"))
        return widget->inherits("QDoubleSpinBox");
    if (kind == QLatin1String("lineedit"))
        return qobject_cast<QLineEdit*>(widget);
    if (kind == QLatin1String("group"))
        return qobject_cast<QGroupBox*>(widget);
    // QLabel is a QFrame too, so the cast alone would accept a label; the frame shape settles it.
    if (kind == QLatin1String("hline"))
        return qobject_cast<QFrame*>(widget) && qobject_cast<QFrame*>(widget)->frameShape() == QFrame::HLine;
    // A kind without a branch above fails the comparison, so a new kind needs its own branch
    // first.
    return false;
}

// Returns the text a user reads on the widget, taken from the property that its class keeps it in.
// Check boxes and radio buttons are both covered by QAbstractButton.
QString liveText(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    // Combo boxes and other widgets end here; a null QString compares equal to an empty one, so an
    // empty described text still matches.
    return QString();
}

// Walks a description made without Qt widgets and checks every control against the live dialog.
void compareWithLive(QJsonObject const& node, QDialog* live, int& compared)
{
    for (QJsonValue const& value : node.value(QStringLiteral("children")).toArray()) {
        const QJsonObject child = value.toObject();
        // Recursing before the name check lets an unnamed container pass its children on. An
        // unnamed layout holding a named label and a named check box adds 2 to the count, and
        // nothing for itself.
        compareWithLive(child, live, compared);
        if (!child.contains(QStringLiteral("name")))
            continue;
        const QString name = child.value(QStringLiteral("name")).toString();
        const QString kind = child.value(QStringLiteral("kind")).toString();
        SCOPED_TRACE(name.toStdString());
        // The search covers all descendants, so the nesting of the live widgets may differ from
        // that of the description.
        auto* widget = live->findChild<QWidget*>(name);
        // A failed ASSERT leaves only this call: the remaining siblings are skipped while the
        // callers go on. It also needs a void function, which is why the count goes out through a
        // reference.
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(liveKindAgrees(kind, widget))
            << kind.toStdString() << " rendered as " << widget->metaObject()->className();
        if (child.contains(QStringLiteral("text")))
            EXPECT_EQ(child.value(QStringLiteral("text")).toString(), liveText(widget));
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            const QJsonArray items = child.value(QStringLiteral("items")).toArray();
            // The sizes must agree before the loop, which indexes both lists by the combo's count.
            ASSERT_EQ(items.size(), combo->count());
            for (int i = 0; i < combo->count(); ++i)
                EXPECT_EQ(items.at(i).toString(), combo->itemText(i));
        }
        if (child.contains(QStringLiteral("aname")))
            EXPECT_EQ(child.value(QStringLiteral("aname")).toString(), widget->accessibleName());
        ++compared;
    }
}

} // namespace

TEST(GeneratedForms, EveryBackingIsRegisteredAndBindsEveryNode)
{
    useEmptyTemporarySettings();
    for (DialogCase const& row : everyDialog()) {
        SCOPED_TRACE(row.name);
        EXPECT_NE(row.backing.create, nullptr);
        EXPECT_NE(row.backing.destroy, nullptr);
        std::unique_ptr<QDialog> dialog(row.make());
        VnForm* form = vn_formFor(dialog.get());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->m_className, QString::fromLatin1(row.name));
        EXPECT_EQ(dialog->objectName(), QString::fromLatin1(row.name));
        // An empty list is the passing result: binding had nothing to report.
        EXPECT_EQ(form->bindTo(dialog.get()), QStringList());
        for (VnWidget* node : form->findAllOfKind(VnWidget::Label))
            EXPECT_NE(node->boundWidget(), nullptr);
        dialog->adjustSize();
        saveDialogPicture(dialog.get(), QString::fromLatin1(row.name));
        // The address outlives the dialog only as a lookup key, to show that destroying the dialog
        // also removed its form from the registry.
        void const* address = dialog.get();
        dialog.reset();
        EXPECT_EQ(vn_formFor(address), nullptr);
    }
}

TEST(GeneratedForms, DescriptionWithoutQtAgreesWithTheLiveDialog)
{
    useEmptyTemporarySettings();
    for (DialogCase const& row : everyDialog()) {
        SCOPED_TRACE(row.name);
        // The mode matters while the dialog is constructed, so it is switched for this one call
        // only.
        vn_setUiMode(VnUiDescriptionOnly);
        std::unique_ptr<QDialog> described(row.make());
        vn_setUiMode(VnUiQtWidgets);
        VnForm* form = vn_formFor(described.get());
        ASSERT_NE(form, nullptr);
        // A missing root widget and the absence of labels show that the description did not come
        // from real widgets.
        EXPECT_EQ(form->root()->boundWidget(), nullptr);
        EXPECT_EQ(described->findChildren<QLabel*>().size(), 0);

        std::unique_ptr<QDialog> live(row.make());
        int compared = 0;
        compareWithLive(vnDumpForm(*form), live.get(), compared);
        // Guards against a walk that found next to nothing and so passed without comparing.
        EXPECT_GT(compared, 1);
        // The walk starts at the root's children, so the root's own title is compared here.
        EXPECT_EQ(vnDumpForm(*form).value(QStringLiteral("title")).toString(), live->windowTitle());
    }
}
