#pragma once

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

// A topic dialog's two renderings: the designer form's named widgets, title and object name, and the form
// description made without Qt widgets naming the same widgets with the same texts.
namespace vn::topicform {

// The standard preview pane every options dialog shares.
inline const std::set<QString> standard = {"moreExamples", "preview", "previewContents"};

// The form's own named widgets: everything but Qt's internals and the standard preview pane.
inline QStringList namedWidgets(const QDialog& dialog)
{
    QStringList names;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (!name.isEmpty() && !name.startsWith("qt_") && !standard.count(name))
            names << name;
    }
    return names;
}

inline QString liveText(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    return QString();
}

inline const QStringList topRows = {"numQuestionsLabel", "quantity", "ok", "addContinue", "cancel", "presetsGroup",
                             "easy", "medium", "hard", "typeGroup", "freeResponse", "multipleChoice"};

// Every named node of a description made without Qt widgets names a live widget with the same text.
inline void compareWithLive(const QJsonObject& node, QDialog* live, QStringList& compared)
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

} // namespace vn::topicform
