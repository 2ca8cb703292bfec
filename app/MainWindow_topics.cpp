/*
 * Fills the topic list and turns an activated topic into question sets in the document. The
 * catalogue tables become two prebuilt collections of rows, one in index order and one in
 * suggested order, and each row carries the runtime class of its generator, or null for a plain
 * heading. updateTopicList moves rows of the chosen collection in and out of the visible list
 * according to the search words, so createTopicLists has to run first. Activating a row creates
 * the generator from its class, and addQuestionSets runs its options and hands it to the document.
 */
#include "app/MainWindow.h"

#include "app/MIndexGroup.h"
#include "app/MTopicCatalogue.h"
#include "app/ui_MainWindow.h"
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "dialogs/MJustAHeadingDlg.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MReadOnlyGenerator.h"
#include "document/shell/MGlobalObject.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

QString translatedTopic(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// Held in a function-local static so that topics can be registered at any time, even during static
// initialisation. The strings are stored as pointers and must stay alive, as literals do.
std::vector<std::pair<const char*, const char*>>& extraIndexTopics()
{
    static std::vector<std::pair<const char*, const char*>> topics;
    return topics;
}

// The indent carries meaning: updateTopicList takes a row that starts with a space for a topic and
// any other non-blank row for a heading.
const QString subRowIndent = QStringLiteral("   ");

} // namespace

// Takes effect only if called before createIndexOrderGroups reads the list.
void MainWindow::addExtraIndexTopic(const char* label, const char* className)
{
    extraIndexTopics().emplace_back(label, className);
}

QListWidgetItem* MainWindow::topicItem(const QString& label, const CString& className)
{
    // An empty class name and a failed lookup both give null. Such a row is shown in italics and
    // creates nothing when activated.
    CRuntimeClass* topicClass = className.IsEmpty() ? nullptr : globalObjectMapLookup(className);
    auto* item = new QListWidgetItem(label);
    // An empty label makes a spacer, which can be neither selected nor activated.
    if (label.isEmpty())
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(topicClass)));
    item->setData(Qt::ToolTipRole, label.trimmed());
    if (!topicClass) {
        QFont font = item->font();
        font.setStyle(QFont::StyleItalic);
        item->setFont(font);
    }
    return item;
}

QListWidgetItem* MainWindow::topicSubItem(const QString& label, const CString& className)
{
    return topicItem(subRowIndent + label, className);
}

QListWidgetItem* MainWindow::topicItem(const MIndexEntry& entry)
{
    return topicItem(entry.label, entry.className);
}

QListWidgetItem* MainWindow::topicSubItem(const MIndexEntry& entry)
{
    return topicSubItem(entry.label, entry.className);
}

void MainWindow::createIndexOrderGroups()
{
    const MTopicTable table = indexTopicGroups();
    for (std::size_t index = 0; index < table.count; ++index) {
        const MTopicGroupRow& row = table.groups[index];
        auto* group = new MIndexGroup(translatedTopic(row.heading), CString(row.className));
        for (std::size_t entry = 0; entry < row.count; ++entry)
            group->add(translatedTopic(row.rows[entry].label), CString(row.rows[entry].className));
        m_indexGroups.append(group);
    }
    for (const auto& [label, className] : extraIndexTopics())
        m_indexGroups.append(new MIndexGroup(translatedTopic(label), CString(className)));
}

void MainWindow::createIndexOrderList()
{
    createIndexOrderGroups();
    // The sort is stable, so groups that compare equal keep the order in which they were added,
    // with the extra topics last.
    std::stable_sort(m_indexGroups.begin(), m_indexGroups.end(), lessThanMIndexGroup);
    while (!m_indexGroups.isEmpty()) {
        // The group is freed at the end of each pass; the rows keep only its text and class
        // pointer.
        std::unique_ptr<MIndexGroup> group(m_indexGroups.takeFirst());
        group->sort();
        m_indexOrderItems.append(topicItem(group->heading, group->className));
        for (const MIndexEntry* entry : std::as_const(group->entries))
            m_indexOrderItems.append(topicSubItem(*entry));
    }
}

void MainWindow::createSuggestedOrderList()
{
    const MTopicTable table = suggestedTopicChapters();
    for (std::size_t index = 0; index < table.count; ++index) {
        const MTopicGroupRow& chapter = table.groups[index];
        m_suggestedOrderItems.append(topicItem(translatedTopic(chapter.heading), CString()));
        for (std::size_t topic = 0; topic < chapter.count; ++topic)
            m_suggestedOrderItems.append(topicSubItem(translatedTopic(chapter.rows[topic].label),
                                                      CString(chapter.rows[topic].className)));
        // Separates chapters with a blank row but puts none after the last.
        if (index + 1 < table.count)
            m_suggestedOrderItems.append(topicItem(QString(), CString()));
    }
}

void MainWindow::createTopicLists()
{
    createIndexOrderList();
    createSuggestedOrderList();

    const CString customClass("MCustomQuestionGenerator");
    m_noMatchItem = topicItem(tr("No topics match your search terms"), CString());
    m_noMatchItem->setForeground(QBrush(Qt::red));
    m_noMatchFooterItems.append(m_noMatchItem);
    m_noMatchFooterItems.append(topicItem(tr("Enter your own question"), customClass));

    m_matchFooterItems.append(topicItem(QString(), CString()));
    m_matchFooterItems.append(
        topicItem(QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - -"), CString()));
    m_matchFooterItems.append(topicItem(QString(), CString()));
    m_matchFooterItems.append(topicItem(tr("Enter your own question"), customClass));
}

void MainWindow::updateTopicList()
{
    const bool suggested = m_ui->listOrder->currentIndex() == 1;
    const QList<QListWidgetItem*>& view = suggested ? m_suggestedOrderItems : m_indexOrderItems;
    const int order = suggested ? 1 : 0;
    MPreferences& preferences = g.preferences();
    // Saved only when the order really changed, so a call that merely filters writes no
    // preferences.
    if (preferences.m_sortBy != order) {
        preferences.m_sortBy = order;
        preferences.store();
    }

    QListWidget* list = m_ui->listWidget;
    // takeItem leaves the rows alive for the next call, whereas clear() would destroy items the
    // member lists still point to.
    while (list->count() > 0)
        list->takeItem(0);

    const QStringList words = m_ui->searchFilter->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A row matches when it contains every word, in any order and case: "frac add" finds "Adding
    // fractions". With no words the test is true for all rows, so an empty filter shows
    // everything.
    const auto matches = [&words](const QString& text) {
        return std::all_of(words.cbegin(), words.cend(),
                           [&text](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
    };

    // Starting as true suppresses a blank row at the top, and later blanks are shown only after a
    // visible row.
    bool lastShownBlank = true;
    bool underShownHeading = false;
    bool headingShown = false;
    QListWidgetItem* pendingHeading = nullptr;
    for (QListWidgetItem* row : view) {
        const QString text = row->text();
        if (text.trimmed().isEmpty()) {
            if (!lastShownBlank)
                list->addItem(row);
            lastShownBlank = true;
            underShownHeading = false;
            continue;
        }
        const bool isMatch = matches(text);
        if (!text.startsWith(QLatin1Char(' '))) {
            pendingHeading = row;
            // A matching heading brings all its topics with it. For "Fractions" over "Adding" and
            // "Dividing", searching "frac" shows all three rows, while "div" shows the heading and
            // "Dividing" only.
            underShownHeading = headingShown = isMatch;
            if (isMatch) {
                list->addItem(row);
                lastShownBlank = false;
            }
            continue;
        }
        if (underShownHeading) {
            list->addItem(row);
            lastShownBlank = false;
        } else if (isMatch) {
            // The first matching topic pulls in its unmatched heading, and headingShown keeps
            // later ones from adding it again.
            if (!headingShown && pendingHeading) {
                list->addItem(pendingHeading);
                headingShown = true;
            }
            list->addItem(row);
            lastShownBlank = false;
        }
    }

    int shown = list->count();
    // Drops a trailing blank, since the footer for matches opens with a blank of its own.
    if (lastShownBlank && shown > 0) {
        list->takeItem(shown - 1);
        --shown;
    }
    for (QListWidgetItem* row : shown > 0 ? m_matchFooterItems : m_noMatchFooterItems)
        list->addItem(row);
}

void MainWindow::on_searchFilter_textEdited(QString) {}

void MainWindow::on_listWidget_itemActivated(QListWidgetItem* pItem)
{
    if (!pItem)
        return;
    auto* topicClass = static_cast<CRuntimeClass*>(pItem->data(Qt::UserRole).value<void*>());
    if (!topicClass) {
        if (g.preferences().m_warnOnHeadingClick) {
            MJustAHeadingDlg notice(this);
            notice.exec();
        }
        return;
    }
    CObject* created = topicClass->Create();
    if (!created) {
        QMessageBox::warning(this, g.programInfo().getTranslatedName(),
                             tr("Could not create question generator. The topic may be unavailable."),
                             QMessageBox::Ok);
        return;
    }
    // Tested before MGenerator, because a read-only generator may pass that test too and is not to
    // be added from here.
    if (dynamic_cast<MReadOnlyGenerator*>(created)) {
        delete created;
    } else if (auto* set = dynamic_cast<MGenerator*>(created)) {
        // Ownership passes to addQuestionSets; the other branches delete the object themselves.
        addQuestionSets(set);
    } else {
        delete created;
    }
    QCoreApplication::processEvents();
}

// Result 1 adds the set and stops, 909 adds it and goes round again with a copy, and any other
// result discards the set through the unique_ptr.
void MainWindow::addQuestionSets(MGenerator* first)
{
    MDocument* document = g.document();
    std::unique_ptr<MGenerator> set(first);
    int preset = 0;
    while (set) {
        set->setRevealAns(document->getRevealAnswers() ? 1 : 0);
        const int result = runSetOptions(set.get(), preset);
        if (result != 1 && result != 909)
            break;
        // The document's list holds the set from here on, so the unique_ptr has to let go of it
        // first.
        MGenerator* added = set.release();
        document->generators().AddTail(added);
        document->renumberGenerators();
        document->setModifiedFlag(true);
        if (result != 909)
            break;
        set.reset(dynamic_cast<MGenerator*>(copyObject(added)));
        if (!set)
            break;
        // Read before the copy is emptied, so the next round proposes the same quantity: after a
        // set of 12 questions, the preset is 12.
        preset = set->count();
        set->removeAll();
    }
}
