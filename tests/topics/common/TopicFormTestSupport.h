#pragma once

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

// The two renderings of a topic's options form: the designer's Qt widgets and the form description made
// without widgets. Both must name the same controls, and the topic's own controls must read alike.
namespace topicforms {

// The shared top rows (worded by the base) and the shared preview pane.
inline bool isSharedRow(const QString& name)
{
    static const QStringList rows = {"numQuestionsLabel", "quantity", "ok", "addContinue", "cancel",
                                     "presetsGroup", "easy", "medium", "hard", "typeGroup", "freeResponse",
                                     "multipleChoice"};
    return rows.contains(name);
}

inline bool isPreviewPane(const QString& name)
{
    return name == "moreExamples" || name == "preview" || name == "previewContents";
}

inline QString shownText(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    return QString();
}

// The names of the description's nodes, each checked against the live widget of that name.
inline void walkDescription(const QJsonObject& node, QDialog& live, QStringList& names)
{
    for (const QJsonValue& value : node.value("children").toArray()) {
        const QJsonObject child = value.toObject();
        walkDescription(child, live, names);
        const QString name = child.value("name").toString();
        if (name.isEmpty() || isPreviewPane(name))
            continue;
        SCOPED_TRACE(name.toStdString());
        auto* widget = live.findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr);
        if (child.contains("text") && !isSharedRow(name)) {
            EXPECT_EQ(child.value("text").toString(), shownText(widget));
        }
        names << name;
    }
}

} // namespace topicforms

// `ownNodes` are the topic's named controls after the shared rows, in form order; `make` builds the dialog.
template <class Ui>
void expectTopicFormRenderings(const char* name, const QString& title, const QStringList& ownNodes,
                               const std::function<QDialog*()>& make)
{
    SCOPED_TRACE(name);
    QDialog plain;
    Ui ui;
    ui.setupUi(&plain);
    EXPECT_EQ(plain.objectName(), QString::fromLatin1(name));
    EXPECT_EQ(plain.windowTitle(), title);
    QStringList designed;
    for (QWidget* widget : plain.findChildren<QWidget*>()) {
        const QString n = widget->objectName();
        if (!n.isEmpty() && !n.startsWith("qt_") && !topicforms::isPreviewPane(n))
            designed << n;
    }
    QStringList expected = QStringList{"numQuestionsLabel", "quantity", "ok", "addContinue", "cancel",
                                       "presetsGroup", "easy", "medium", "hard", "typeGroup", "freeResponse",
                                       "multipleChoice"} +
                           ownNodes;
    designed.sort();
    QStringList sortedExpected = expected;
    sortedExpected.sort();
    EXPECT_EQ(designed, sortedExpected);

    vn_setUiMode(VnUiDescriptionOnly);
    std::unique_ptr<QDialog> described(make());
    vn_setUiMode(VnUiQtWidgets);
    VnForm* form = vn_formFor(described.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(described->findChildren<QLabel*>().size(), 0);
    std::unique_ptr<QDialog> live(make());
    QStringList walked;
    topicforms::walkDescription(vnDumpForm(*form), *live, walked);
    // The description keeps OK, Add & Continue and Cancel as its command row, not as named nodes.
    for (const char* command : {"ok", "addContinue", "cancel"})
        expected.removeAll(command);
    walked.sort();
    expected.sort();
    EXPECT_EQ(walked.join(" ").toStdString(), expected.join(" ").toStdString());
    EXPECT_EQ(vnDumpForm(*form).value("title").toString(), live->windowTitle());
}
