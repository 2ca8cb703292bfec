#include "topics/triangles/MClassifyingTrianglesOptions.h"
#include "topics/triangles/MTriangleCongruenceOptions.h"
#include "ui_MClassifyingTrianglesOptions.h"
#include "ui_MTriangleCongruenceOptions.h"

#include "dialogs/DialogTestSupport.h"
#include "dialogs/form/VnDumpForm.h"
#include "dialogs/form/VnFormRegistry.h"

#include <gtest/gtest.h>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <functional>
#include <memory>
#include <set>

namespace {

// The standard preview pane every options dialog shares.
const std::set<QString> standard = {"moreExamples", "preview", "previewContents"};

// The form's own named widgets: everything but Qt's internals and the standard preview pane.
QStringList namedWidgets(const QDialog& dialog)
{
    QStringList names;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (!name.isEmpty() && !name.startsWith("qt_") && !standard.count(name))
            names << name;
    }
    return names;
}

QString liveText(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    return QString();
}

const QStringList topRows = {"numQuestionsLabel", "quantity", "ok", "addContinue", "cancel", "presetsGroup",
                             "easy", "medium", "hard", "typeGroup", "freeResponse", "multipleChoice"};

// Every named node of a description made without Qt widgets names a live widget with the same text.
void compareWithLive(const QJsonObject& node, QDialog* live, QStringList& compared)
{
    for (const QJsonValue& value : node.value("children").toArray()) {
        const QJsonObject child = value.toObject();
        compareWithLive(child, live, compared);
        const QString name = child.value("name").toString();
        if (name.isEmpty() || standard.count(name))
            continue;
        SCOPED_TRACE(name.toStdString());
        auto* widget = live->findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr);
        // The shared top rows are the base's to word; the topic's own controls must read alike.
        if (child.contains("text") && !topRows.contains(name)) {
            EXPECT_EQ(child.value("text").toString(), liveText(widget));
        }
        compared << name;
    }
}

template <class Ui>
void expectForm(const char* name, const QString& title, const QStringList& nodes,
                const std::function<QDialog*()>& make)
{
    SCOPED_TRACE(name);
    QDialog plain;
    Ui ui;
    ui.setupUi(&plain);
    EXPECT_EQ(plain.objectName(), QString::fromLatin1(name));
    EXPECT_EQ(plain.windowTitle(), title);
    QStringList found = namedWidgets(plain);
    QStringList expected = nodes;
    found.sort();
    expected.sort();
    EXPECT_EQ(found, expected);

    vn_setUiMode(VnUiDescriptionOnly);
    std::unique_ptr<QDialog> described(make());
    vn_setUiMode(VnUiQtWidgets);
    VnForm* form = vn_formFor(described.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(described->findChildren<QLabel*>().size(), 0);
    std::unique_ptr<QDialog> live(make());
    QStringList compared;
    compareWithLive(vnDumpForm(*form), live.get(), compared);
    compared.sort();
    // The description keeps OK, Add & Continue and Cancel as its command row, not as named nodes.
    QStringList nodeNames = expected;
    for (const char* command : {"ok", "addContinue", "cancel"})
        nodeNames.removeAll(command);
    EXPECT_EQ(compared.join(" ").toStdString(), nodeNames.join(" ").toStdString());
    EXPECT_EQ(vnDumpForm(*form).value("title").toString(), live->windowTitle());
}

} // namespace

TEST(TriangleForms, NodesAndBothRenderings)
{
    expectForm<Ui_MClassifyingTrianglesOptions>(
        "MClassifyingTrianglesOptions", "Classifying Triangles",
        topRows + QStringList{"groupBox_Options", "groupBox_Classify_based_on", "IDC_APPEARANCE", "IDC_MEASURES",
                              "IDC_MARKINGS", "IDC_IMPOSSIBLE", "groupBox_Complexity", "IDC_SIDES", "IDC_ANGLES",
                              "IDC_BOTH", "IDC_SKETCH", "directions"},
        [] { return new MClassifyingTrianglesOptions; });
    expectForm<Ui_MTriangleCongruenceOptions>(
        "MTriangleCongruenceOptions", "Triangle Congruence",
        topRows + QStringList{"groupBox_Options", "IDC_SSS", "IDC_SAS", "IDC_AAS", "IDC_ASA", "IDC_HL", "IDC_LL",
                              "IDC_HA", "IDC_LA", "groupBox_Complexity", "IDC_RADIO1", "IDC_RADIO2", "directions"},
        [] { return new MTriangleCongruenceOptions; });
}

// Pictures of both dialogs as a teacher opens them, with their sample questions.
TEST(TriangleForms, DialogPictures)
{
    MClassifyingTrianglesGenerator classifying;
    classifying.getDialog()->openHeadless();
    EXPECT_FALSE(saveDialogPicture(classifying.getDialog(), "MClassifyingTrianglesOptions").isEmpty());
    MSSSSASGenerator congruence;
    congruence.getDialog()->openHeadless();
    EXPECT_FALSE(saveDialogPicture(congruence.getDialog(), "MTriangleCongruenceOptions").isEmpty());
}
