// Every topic's options dialog opens as the teacher expects it: with no questions yet the quantity field is
// empty and has the focus, so that typing starts the count; with a count it shows the count selected. Neither
// the topic's own control updates nor a preset may write a 0 into the empty field.
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "dialogs/MQueryOptions.h"
#include "document/MGenerator.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

void openTopicDialog(MQueryOptions& dialog, int quantity)
{
    dialog.m_quantity = quantity;
    dialog.show();
    QCoreApplication::processEvents();
}

} // namespace

TEST(TopicDialogQuantity, EveryDialogOpensEmptyAndFocusedWithoutQuestions)
{
    int dialogs = 0;
    for (const CString& name : g_pObjectMap->getClassNames()) {
        const CRuntimeClass* record = globalObjectMapLookup(name);
        std::unique_ptr<CObject> object(record ? record->Create() : nullptr);
        auto* set = dynamic_cast<MGenerator*>(object.get());
        if (!set || !set->m_queryBox)
            continue;
        MQueryOptions& dialog = *set->m_queryBox;
        auto* quantity = dialog.findChild<QLineEdit*>(QStringLiteral("quantity"));
        if (!quantity)
            continue;
        SCOPED_TRACE(QString(name).toStdString());
        ++dialogs;

        dialog.setNumExamples(1);
        openTopicDialog(dialog, 0);
        EXPECT_EQ(quantity->text(), QString());
        EXPECT_EQ(dialog.focusWidget(), quantity);
        if (auto* easy = dialog.findChild<QPushButton*>(QStringLiteral("easy"))) {
            easy->click();
            EXPECT_EQ(quantity->text(), QString()) << "after the Easy preset";
        }
        dialog.reject();

        openTopicDialog(dialog, 10);
        EXPECT_EQ(quantity->text(), QStringLiteral("10"));
        EXPECT_EQ(quantity->selectedText(), QStringLiteral("10"));
        dialog.reject();
        object.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GT(dialogs, 60);
}
