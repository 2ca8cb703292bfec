/*
 * Builds five angle option dialogs from their generated Ui classes, each on a bare QDialog, and
 * compares object name, opening size and number of named widgets with fixed figures. The numbers
 * change only when a form does, so an edited form needs its row here edited too.
 */
#include "ui_MAngleAdditionOptions.h"
#include "ui_MAngleMeasureOptions.h"
#include "ui_MAngleRelationshipsOptions.h"
#include "ui_MClassifyAnglesOptions.h"
#include "ui_MNamingAnglesOptions.h"

#include <gtest/gtest.h>

#include <QtWidgets/QDialog>

#include <set>

namespace {

// The form's own named widgets: everything but Qt's internals and the standard preview pane.
int namedWidgets(const QDialog& dialog)
{
    static const std::set<QString> standard = {"moreExamples", "preview", "previewContents"};
    int count = 0;
    // The search goes through the whole widget tree, so boxes count as well as the buttons inside
    // them; layouts are no widgets and stay out.
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (!name.isEmpty() && !name.startsWith("qt_") && !standard.count(name))
            ++count;
    }
    return count;
}

template <class Ui>
void expectForm(const char* name, int nodes, QSize size)
{
    SCOPED_TRACE(name);
    QDialog dialog;
    Ui ui;
    // Generated setupUi code names a dialog only while its name is empty, so the dialog is left
    // unnamed until here.
    ui.setupUi(&dialog);
    EXPECT_EQ(dialog.objectName(), QString::fromLatin1(name));
    EXPECT_EQ(dialog.size(), size);
    EXPECT_EQ(namedWidgets(dialog), nodes);
}

} // namespace

TEST(AngleForms, NodesAndOpeningSizes)
{
    expectForm<Ui_MAngleMeasureOptions>("MAngleMeasureOptions", 28, QSize(1016, 535));
    expectForm<Ui_MClassifyAnglesOptions>("MClassifyAnglesOptions", 22, QSize(897, 547));
    expectForm<Ui_MNamingAnglesOptions>("MNamingAnglesOptions", 20, QSize(897, 453));
    expectForm<Ui_MAngleAdditionOptions>("MAngleAdditionOptions", 17, QSize(897, 567));
    expectForm<Ui_MAngleRelationshipsOptions>("MAngleRelationshipsOptions", 32, QSize(897, 562));
}
