/*
 * Checks how VnDialogProjector describes a dialog as JSON and how it carries out JSON requests.
 * dumpDialog yields nested objects, which flatten and findNamed search; request builds the input
 * for the three ways in: applyValue for Qt widgets, applyValueVn for the nodes of an options
 * dialog, and applyValueVnHost for nodes that report to a VnFormHost. Each test builds its own
 * dialog or form, while the requests inside a test act on the same one in turn. Results are read
 * from the return value, the error text, the widgets or nodes, and the signals or host calls.
 */
#include "dialogs/projector/VnDialogProjector.h"

#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormHost.h"
#include "dialogs/form/VnFormRegistry.h"
#include "dialogs/options/MTestTopicOptions.h"

#include "document/VnTestTopics.h"
#include "document/shell/MColorPickerWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QJsonArray>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

// The parent owns the new widget, so the tests need no delete. The object name is what requests
// and descriptions refer to it by.
template <class T>
T* named(QWidget* parent, char const* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A dialog with three line edits of one name, a menu button whose menu starts with a separator, a check
// box, a plain frame, an "ok" button and a picker.
struct SampleDialog
{
    // The pointers kept in the struct own nothing: the widgets are children of dialog and go when
    // it does. The nested row layout is owned by the column once addLayout has taken it.
    SampleDialog()
    {
        dialog.setObjectName(QStringLiteral("sample"));
        dialog.setWindowTitle(QStringLiteral("Sample"));
        auto* column = new QVBoxLayout(&dialog);
        // All three fields share one object name, so a request needs a suffix to reach the later
        // ones: "field" is fields[0], "field#1" is fields[1] and "field#2" is fields[2].
        for (int i = 0; i < 3; ++i)
            column->addWidget(fields[i] = named<QLineEdit>(&dialog, "field"));
        auto* row = new QHBoxLayout;
        column->addLayout(row);
        row->addWidget(menuButton = named<QPushButton>(&dialog, "menuButton"));
        row->addWidget(plainButton = named<QPushButton>(&dialog, "plainButton"));
        row->addWidget(named<QPushButton>(&dialog, "ok"));
        // setMenu does not take ownership of the menu, so the button is made its parent as well.
        menu = new QMenu(menuButton);
        // The separator fills place 0 of the described items, but a menu request does not count
        // it: index 0 triggers First, and index 2 is already out of range although the menu holds
        // three actions.
        menu->addSeparator();
        first = menu->addAction(QStringLiteral("First"));
        menu->addAction(QStringLiteral("Second"))->setData(QStringLiteral("two"));
        menuButton->setMenu(menu);
        column->addWidget(check = named<QCheckBox>(&dialog, "check"));
        column->addWidget(named<QFrame>(&dialog, "frame"));
        column->addWidget(picker = named<MColorPickerWidget>(&dialog, "picker"));
        auto* warning = named<QLabel>(&dialog, "warning");
        // This label has a pixmap and no text; the tests expect it to be described with the kind
        // "warn".
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        warning->setPixmap(pixmap);
        column->addWidget(warning);
    }

    QDialog dialog;
    QLineEdit* fields[3] = {};
    QPushButton* menuButton = nullptr;
    QPushButton* plainButton = nullptr;
    QMenu* menu = nullptr;
    QAction* first = nullptr;
    QCheckBox* check = nullptr;
    MColorPickerWidget* picker = nullptr;
};

// A null action leaves the "action" key out, which makes the request one that sets a value. For
// example, request("field", nullptr, "abc") gives {"name": "field", "value": "abc"}.
QJsonObject request(char const* name, char const* action, QJsonValue value = QJsonValue())
{
    QJsonObject object{{QStringLiteral("name"), QString::fromLatin1(name)}};
    if (action)
        object.insert(QStringLiteral("action"), QString::fromLatin1(action));
    // Only null and undefined drop the key. false and 0 are real values and stay in, so unchecking
    // a box and choosing menu index 0 can both be expressed.
    if (!value.isUndefined() && !value.isNull())
        object.insert(QStringLiteral("value"), value);
    return object;
}

// Every object of the description, depth-first.
void flatten(QJsonObject const& object, QList<QJsonObject>& out)
{
    // The object goes in before its children, so a parent always precedes what it holds. An object
    // without "children" yields an empty array, which ends the recursion.
    out.append(object);
    for (QJsonValue const& child : object.value(QStringLiteral("children")).toArray())
        flatten(child.toObject(), out);
}

// Returns the first match in depth-first order, or an empty object if there is none; the tests use
// isEmpty() on the result to show that a widget was left out.
QJsonObject findNamed(QJsonObject const& description, QString const& name)
{
    QList<QJsonObject> all;
    flatten(description, all);
    for (QJsonObject const& object : all) {
        if (object.value(QStringLiteral("name")).toString() == name)
            return object;
    }
    return QJsonObject();
}

class RecordingHost : public VnFormHost
{
public:
    void vnWidgetChanged(VnWidget* node, bool clicked) override
    {
        // Both callbacks append to one list, so a test can compare the whole sequence at once and
        // catch an extra or missing call as well as a wrong order.
        changes << node->name() + (clicked ? QStringLiteral(" clicked") : QStringLiteral(" changed"));
    }
    bool vnMenuTriggered(VnWidget* node, int index) override
    {
        changes << node->name() + QStringLiteral(" menu ") + QString::number(index);
        return true;
    }
    QStringList changes;
};

// A form of nodes without Qt widgets: a check box (disabled), a menu button, a date and a colour.
struct NodeForm
{
    // The node pointers are set in this body and have no value before it; form is a member, so its
    // root exists by the time the body runs.
    NodeForm()
    {
        VnWidget* root = form.root();
        box = root->addChild(new VnCheckBox(QStringLiteral("box")));
        box->setEnabled(false);
        menuButton = root->addChild(new VnPushButton(QStringLiteral("menuButton")));
        VnMenuItem separator;
        separator.separator = true;
        VnMenuItem entry;
        entry.text = QStringLiteral("Entry");
        // The separator takes position 0 and the entries positions 1 and 2. Both entries have the
        // same text, so only the index tells them apart.
        menuButton->m_menuItems = {separator, entry, entry};
        date = root->addChild(new VnDateEdit(QStringLiteral("date")));
        colour = root->addChild(new VnWidget(VnWidget::ColorPicker, QStringLiteral("colour")));
        root->addChild(new VnLabel(QStringLiteral("caption")));
    }
    VnForm form;
    VnWidget* box;
    VnWidget* menuButton;
    VnWidget* date;
    VnWidget* colour;
};

} // namespace

TEST(DialogProjector, RepeatedNamesAreNumberedAndResolved)
{
    SampleDialog sample;
    const QJsonObject description = VnDialogProjector::dumpDialog(&sample.dialog);
    EXPECT_EQ(description.value(QStringLiteral("kind")).toString(), QStringLiteral("dialog"));
    EXPECT_EQ(description.value(QStringLiteral("title")).toString(), QStringLiteral("Sample"));
    for (char const* name : {"field", "field#1", "field#2"})
        EXPECT_EQ(findNamed(description, QString::fromLatin1(name)).value(QStringLiteral("kind")).toString(),
                  QStringLiteral("lineedit"))
            << name;
    // The "ok" button was added to the same row as the other two, yet it must be missing from the
    // description.
    EXPECT_TRUE(findNamed(description, QStringLiteral("ok")).isEmpty());
    EXPECT_EQ(findNamed(description, QStringLiteral("warning")).value(QStringLiteral("kind")).toString(),
              QStringLiteral("warn"));
    EXPECT_TRUE(findNamed(description, QStringLiteral("warning")).value(QStringLiteral("hidden")).toBool());
    const QJsonObject menu = findNamed(description, QStringLiteral("menuButton"));
    EXPECT_EQ(menu.value(QStringLiteral("kind")).toString(), QStringLiteral("menubutton"));
    // The separator is compared as a whole object, so it may carry no key besides "sep". It also
    // holds its place in the array, which is why Second is found at 2.
    EXPECT_EQ(menu.value(QStringLiteral("items")).toArray().at(0).toObject(), QJsonObject({{"sep", true}}));
    EXPECT_EQ(menu.value(QStringLiteral("items")).toArray().at(2).toObject().value("data").toString(),
              QStringLiteral("two"));
    // Two buttons that do not grow spread over their row.
    QList<QJsonObject> all;
    flatten(description, all);
    bool spreadRow = false;
    for (QJsonObject const& object : all)
        spreadRow = spreadRow || (object.value("kind").toString() == QStringLiteral("hbox") &&
                                  object.value("spread").toBool());
    EXPECT_TRUE(spreadRow);

    QString error;
    struct Row
    {
        char const* name;
        int reached;
    };
    const Row rows[] = {{"field", 0}, {"field#1", 1}, {"field#2", 2}};
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        // Emptying every field first means that any text found afterwards was put there by this
        // row's request.
        for (QLineEdit* field : sample.fields)
            field->clear();
        EXPECT_TRUE(
            VnDialogProjector::applyValue(&sample.dialog, request(row.name, nullptr, "set"), true, error));
        // For "field#1" reached is 1, so fields 0 and 2 must be empty and field 1 must not be.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(sample.fields[i]->text().isEmpty(), i != row.reached) << i;
    }
    // An index past the last field, a negative one, a non-number, an empty suffix and an empty
    // base name are all refused, and the error quotes the name with its suffix, not just the part
    // before "#".
    for (char const* name : {"field#3", "field#-1", "field#x", "field#", "#1"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(
            VnDialogProjector::applyValue(&sample.dialog, request(name, nullptr, "set"), true, error));
        EXPECT_EQ(error, QStringLiteral("no widget named '%1'").arg(QString::fromLatin1(name)));
    }
}

TEST(DialogProjector, RequestsActAsAUserWould)
{
    SampleDialog sample;
    QString error;
    QStringList triggered;
    QObject::connect(sample.menu, &QMenu::triggered,
                     [&triggered](QAction* action) { triggered << action->text(); });
    EXPECT_TRUE(
        VnDialogProjector::applyValue(&sample.dialog, request("menuButton", "menu", 0), false, error));
    EXPECT_EQ(triggered, QStringList{QStringLiteral("First")});

    int clicks = 0;
    QObject::connect(sample.check, &QCheckBox::clicked, [&clicks] { ++clicks; });
    // The box is already unchecked, so the request succeeds without a click.
    EXPECT_TRUE(
        VnDialogProjector::applyValue(&sample.dialog, request("check", nullptr, false), false, error));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(VnDialogProjector::applyValue(&sample.dialog, request("check", nullptr, true), false, error));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(sample.check->isChecked());
    // With true as the fourth argument the box changes state without emitting clicked, so the
    // count stays at 1. With false, as above, the same kind of change arrives as a click.
    EXPECT_TRUE(VnDialogProjector::applyValue(&sample.dialog, request("check", nullptr, false), true, error));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(sample.check->isChecked());

    QStringList edited;
    QObject::connect(sample.fields[0], &QLineEdit::textEdited,
                     [&edited](QString const& text) { edited << text; });
    EXPECT_TRUE(
        VnDialogProjector::applyValue(&sample.dialog, request("field", nullptr, "abc"), false, error));
    // The second request repeats the text the field already holds: it still returns true, but
    // textEdited must not fire again, so edited keeps a single entry.
    EXPECT_TRUE(
        VnDialogProjector::applyValue(&sample.dialog, request("field", nullptr, "abc"), false, error));
    EXPECT_EQ(edited, QStringList{QStringLiteral("abc")});

    QList<QColor> picked;
    QObject::connect(sample.picker, &MColorPickerWidget::changedByUser,
                     [&picked](QColor const& colour) { picked << colour; });
    // Unlike the check box, the picker announces the change through changedByUser even when the
    // fourth argument is true.
    EXPECT_TRUE(
        VnDialogProjector::applyValue(&sample.dialog, request("picker", nullptr, "#12ab34"), true, error));
    EXPECT_EQ(sample.picker->getColor(), QColor(0x12, 0xab, 0x34));
    EXPECT_EQ(picked.size(), 1);
}

// Each row sends one request that must fail, then compares the return value, the exact error text
// and the state of both dialogs with what they were before that row.
TEST(DialogProjector, EveryRefusalHasItsTextAndChangesNothing)
{
    SampleDialog sample;
    NodeForm nodes;
    // Declared before options, so it is destroyed after it and the m_generator pointer stays valid
    // for the dialog's whole life.
    TestTopicGenerator topic;
    MTestTopicOptions options;
    options.m_generator = &topic;
    VnForm* optionsForm = vn_formFor(&options);
    // An assertion rather than an expectation, because the rows below pass this pointer on and the
    // test has to stop if it is null.
    ASSERT_NE(optionsForm, nullptr);
    // Picks the entry point and what it is given. The two "Without" targets pass a null dialog or
    // a null host, so a request for an existing node fails for want of someone to handle it.
    enum Target
    {
        Widgets,
        OptionsNodes,
        OptionsNodesWithoutDialog,
        HostNodesWithoutHost,
    };
    struct Row
    {
        char const* error;
        Target target;
        QJsonObject request;
    };
    const Row rows[] = {
        {"no widget named 'nothing'", Widgets, request("nothing", "click")},
        {"widget is not a button", Widgets, request("field", "click")},
        {"widget has no menu", Widgets, request("plainButton", "menu", 0)},
        {"menu index out of range", Widgets, request("menuButton", "menu", 2)},
        {"menu index out of range", HostNodesWithoutHost, request("menuButton", "menu")},
        {"unsupported widget type for 'frame'", Widgets, request("frame", nullptr, 1)},
        {"no Vn node named 'nothing'", OptionsNodes, request("nothing", nullptr, 1)},
        {"no native click handler for 'showWork'", OptionsNodes, request("showWork", "click")},
        {"no native click handler for 'hard'", OptionsNodesWithoutDialog, request("hard", "click")},
        {"no native menu handler for 'menuButton'", HostNodesWithoutHost, request("menuButton", "menu", 1)},
        {"unsupported Vn node kind for 'ok'", OptionsNodes, request("ok", "menu", 0)},
        {"unsupported Vn node kind for 'caption'", HostNodesWithoutHost, request("caption", nullptr, "x")},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.error);
        // Both snapshots are taken anew for each row, so a change made by one row is not blamed on
        // the rows after it.
        const QJsonObject dialogBefore = VnDialogProjector::dumpDialog(&sample.dialog);
        const QJsonObject optionsBefore = VnDialogProjector::dumpDialog(&options);
        const int level = options.m_level;
        // The starting values are ones that no refusal may leave behind: a call that did not write
        // the error or did not return false would fail the checks below.
        QString error = QStringLiteral("untouched");
        bool done = true;
        switch (row.target) {
        case Widgets:
            done = VnDialogProjector::applyValue(&sample.dialog, row.request, false, error);
            break;
        case OptionsNodes:
            done = VnDialogProjector::applyValueVn(&options, optionsForm, row.request, error);
            break;
        case OptionsNodesWithoutDialog:
            done = VnDialogProjector::applyValueVn(nullptr, optionsForm, row.request, error);
            break;
        case HostNodesWithoutHost:
            done = VnDialogProjector::applyValueVnHost(nullptr, &nodes.form, row.request, error);
            break;
        }
        EXPECT_FALSE(done);
        EXPECT_EQ(error, QString::fromLatin1(row.error));
        EXPECT_EQ(VnDialogProjector::dumpDialog(&sample.dialog), dialogBefore);
        EXPECT_EQ(VnDialogProjector::dumpDialog(&options), optionsBefore);
        // m_level is a field of the dialog class, so it is checked separately from the
        // description. The "hard" click would set it to 8 if it reached setHardOptions.
        EXPECT_EQ(options.m_level, level);
    }
}

TEST(DialogProjector, OptionsDialogRequestsReachItsHooks)
{
    TestTopicGenerator topic;
    topic.m_directions = "Find the sum.";
    MTestTopicOptions options;
    options.m_generator = &topic;
    VnForm* form = vn_formFor(&options);
    QString error;
    // The click must reach setHardOptions, which sets m_level to 8, and a sample question must
    // exist afterwards.
    EXPECT_TRUE(VnDialogProjector::applyValueVn(&options, form, request("hard", "click"), error));
    EXPECT_EQ(options.m_level, 8);
    EXPECT_NE(options.sample(0), nullptr);
    // The quantity is sent as text. "0" is accepted as a request but must disable the "ok" button,
    // and "12" must enable it again.
    EXPECT_TRUE(VnDialogProjector::applyValueVn(&options, form, request("quantity", nullptr, "0"), error));
    EXPECT_FALSE(options.findChild<QPushButton*>(QStringLiteral("ok"))->isEnabled());
    EXPECT_TRUE(VnDialogProjector::applyValueVn(&options, form, request("quantity", nullptr, "12"), error));
    EXPECT_TRUE(options.findChild<QPushButton*>(QStringLiteral("ok"))->isEnabled());
    // The new text differs from the topic's own "Find the sum.", and entering it must also switch
    // on m_useCustomDirections.
    EXPECT_TRUE(
        VnDialogProjector::applyValueVn(&options, form, request("directions", nullptr, "Add."), error));
    EXPECT_EQ(options.m_useCustomDirections, 1);
    // This request has neither action nor value; naming the choice is enough to check it.
    EXPECT_TRUE(VnDialogProjector::applyValueVn(&options, form, request("multipleChoice", nullptr), error));
    // Reading "checked" as a property of a plain QWidget avoids depending on the button's exact
    // class.
    EXPECT_TRUE(options.findChild<QWidget*>(QStringLiteral("multipleChoice"))->property("checked").toBool());

    // The description leaves out the command buttons and the preview.
    const QJsonObject description = VnDialogProjector::dumpDialog(&options);
    EXPECT_TRUE(findNamed(description, QStringLiteral("preview")).isEmpty());
    EXPECT_TRUE(findNamed(description, QStringLiteral("addContinue")).isEmpty());
    EXPECT_EQ(findNamed(description, QStringLiteral("quantity")).value(QStringLiteral("imax")).toInt(), 100);
    EXPECT_EQ(findNamed(description, QStringLiteral("level")).value(QStringLiteral("kind")).toString(),
              QStringLiteral("slider"));
}

TEST(DialogProjector, HostNodesNotifyOnlyRealChanges)
{
    NodeForm nodes;
    RecordingHost host;
    QString error;
    // The box is disabled: the node still takes the value, but the host is not told, so changes
    // stays empty.
    EXPECT_TRUE(
        VnDialogProjector::applyValueVnHost(&host, &nodes.form, request("box", nullptr, true), error));
    EXPECT_TRUE(nodes.box->isChecked());
    EXPECT_TRUE(host.changes.isEmpty());
    EXPECT_TRUE(
        VnDialogProjector::applyValueVnHost(&host, &nodes.form, request("menuButton", "menu", 1), error));
    EXPECT_TRUE(VnDialogProjector::applyValueVnHost(&host, &nodes.form,
                                                    request("date", nullptr, "2026-12-16"), error));
    EXPECT_EQ(nodes.date->date(), QDate(2026, 12, 16));
    // The date is the same as in the request before. It succeeds again, but the list below may
    // hold "date changed" only once.
    EXPECT_TRUE(VnDialogProjector::applyValueVnHost(&host, &nodes.form,
                                                    request("date", nullptr, "2026-12-16"), error));
    EXPECT_TRUE(VnDialogProjector::applyValueVnHost(&host, &nodes.form, request("colour", nullptr, "#FF8000"),
                                                    error));
    // The colour was sent in capitals, and the node gives its name back in small letters.
    EXPECT_EQ(nodes.colour->colorName(), QStringLiteral("#ff8000"));
    // A label accepts a click and passes it to the host, although setting a value on one is
    // refused as an unsupported kind.
    EXPECT_TRUE(VnDialogProjector::applyValueVnHost(&host, &nodes.form, request("caption", "click"), error));
    EXPECT_EQ(host.changes,
              (QStringList{QStringLiteral("menuButton menu 1"), QStringLiteral("date changed"),
                           QStringLiteral("colour changed"), QStringLiteral("caption clicked")}));
    // Called on the node directly, after the host's list has been compared. Text that is no date
    // must leave an invalid date, not the earlier one.
    nodes.date->setDateIso(QStringLiteral("not a date"));
    EXPECT_FALSE(nodes.date->date().isValid());
}

TEST(DialogProjector, LayoutsDescribeCellsStretchesAndEachWidgetOnce)
{
    QDialog dialog;
    auto* column = new QVBoxLayout(&dialog);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    // The lower cell is added first, so the order in the description cannot simply come from the
    // order of adding.
    grid->addWidget(named<QLabel>(&dialog, "cellA"), 2, 0);
    grid->addWidget(named<QLineEdit>(&dialog, "cellB"), 0, 0, 1, 2);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    row->addWidget(named<QPushButton>(&dialog, "left"));
    row->addStretch();
    row->addWidget(named<QPushButton>(&dialog, "right"));
    // A child outside every layout follows the layout object.
    auto* loose = named<QCheckBox>(&dialog, "loose");
    // No layout places this box, so its own geometry has to appear in the description: x 3 and w
    // 50 are checked below.
    loose->setGeometry(3, 4, 50, 20);

    const QJsonObject description = VnDialogProjector::dumpDialog(&dialog);
    EXPECT_TRUE(description.value(QStringLiteral("ordered")).toBool());
    const QJsonArray children = description.value(QStringLiteral("children")).toArray();
    // The size is asserted before the elements are read: the dialog's layout comes first and the
    // loose box second, with no further entries for the widgets the layout already holds.
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children.at(0).toObject().value("kind").toString(), QStringLiteral("vbox"));
    const QJsonObject looseObject = children.at(1).toObject();
    EXPECT_EQ(looseObject.value("name").toString(), QStringLiteral("loose"));
    EXPECT_EQ(looseObject.value("x").toInt(), 3);
    EXPECT_EQ(looseObject.value("w").toInt(), 50);

    const QJsonArray boxes = children.at(0).toObject().value("children").toArray();
    ASSERT_EQ(boxes.size(), 2);
    const QJsonObject gridObject = boxes.at(0).toObject();
    EXPECT_EQ(gridObject.value("kind").toString(), QStringLiteral("grid"));
    const QJsonArray cells = gridObject.value("children").toArray();
    ASSERT_EQ(cells.size(), 2);
    // Sorted by row: the field of row 0 spanning two columns, then the label of row 2.
    EXPECT_EQ(cells.at(0).toObject().value("name").toString(), QStringLiteral("cellB"));
    EXPECT_EQ(cells.at(0).toObject().value("gcs").toInt(), 2);
    // A span of one is left out: cellB covers one row and two columns, so it has "gcs" but no
    // "grs", while cellA has no "gcs".
    EXPECT_FALSE(cells.at(0).toObject().contains("grs"));
    EXPECT_EQ(cells.at(1).toObject().value("gr").toInt(), 2);
    EXPECT_EQ(cells.at(1).toObject().value("gc").toInt(), 0);
    EXPECT_FALSE(cells.at(1).toObject().contains("gcs"));

    const QJsonObject rowObject = boxes.at(1).toObject();
    EXPECT_EQ(rowObject.value("kind").toString(), QStringLiteral("hbox"));
    // This row has an explicit stretch between its buttons, which is described as an item of its
    // own, so the row is not marked as spread.
    EXPECT_FALSE(rowObject.contains("spread"));
    const QJsonArray rowItems = rowObject.value("children").toArray();
    ASSERT_EQ(rowItems.size(), 3);
    EXPECT_EQ(rowItems.at(1).toObject().value("kind").toString(), QStringLiteral("stretch"));
    // Every widget appears exactly once.
    QList<QJsonObject> all;
    flatten(description, all);
    // "left" is both a child of the dialog and an item of the row layout; the count would be 2 if
    // it were described by both routes.
    int lefts = 0;
    for (QJsonObject const& object : all)
        lefts += object.value("name").toString() == QStringLiteral("left") ? 1 : 0;
    EXPECT_EQ(lefts, 1);
}
