/*
 * Compares the JSON description that vnDumpForm() makes of a form with the expected objects. One
 * test describes the form registered for a real dialog. The others build small node trees by hand,
 * to pin down how repeated names are numbered, which keys each kind of node gets and how icons are
 * stored. Descriptions nest through their "children" arrays, so the tests reach a node by position
 * or through childNamed().
 */
#include "dialogs/form/VnDumpForm.h"
#include "dialogs/MPrintOptionsDlg.h"
#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormRegistry.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtGui/QPixmap>

namespace {

// Searches depth first: a child is compared before its own descendants, and those before its next
// sibling, so the first match in that order wins. An empty object means that nothing was found,
// which is why the recursive result is tested with isEmpty().
QJsonObject childNamed(QJsonObject const& parent, QString const& name)
{
    for (QJsonValue const& value : parent.value(QStringLiteral("children")).toArray()) {
        const QJsonObject child = value.toObject();
        if (child.value(QStringLiteral("name")).toString() == name)
            return child;
        const QJsonObject inner = childNamed(child, name);
        if (!inner.isEmpty())
            return inner;
    }
    return QJsonObject();
}

// Malformed text gives an empty object instead of an error, so a typing mistake in an expected
// text shows up as a failed comparison. Line breaks and the order of keys do not matter, but the
// order of array elements does.
QJsonObject json(char const* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

TEST(VnDumpForm, PrintingOptionsAsDescribed)
{
    // Comes before the dialog is constructed, so that settings stored by an earlier run cannot
    // change the values expected below.
    useEmptyTemporarySettings();
    MPrintOptionsDlg dialog;
    // The form is looked up by the dialog's address and dereferenced at once, so the dialog must
    // have registered it during construction.
    const QJsonObject root = vnDumpForm(*vn_formFor(&dialog));
    EXPECT_EQ(root.value(QStringLiteral("kind")).toString(), QStringLiteral("dialog"));
    EXPECT_EQ(root.value(QStringLiteral("name")).toString(), QStringLiteral("MPrintOptionsDlg"));
    EXPECT_EQ(root.value(QStringLiteral("cls")).toString(), QStringLiteral("MPrintOptionsDlg"));
    EXPECT_EQ(root.value(QStringLiteral("title")).toString(), QStringLiteral("Printing Options"));
    EXPECT_EQ(root.value(QStringLiteral("ordered")), QJsonValue(true));
    // The dialog was never shown, yet its root must not be described as hidden.
    EXPECT_FALSE(root.contains(QStringLiteral("hidden")));

    const QJsonObject variation = childNamed(root, QStringLiteral("variationBox"));
    EXPECT_EQ(variation.value(QStringLiteral("kind")).toString(), QStringLiteral("group"));
    // The box is disabled, and the checkboxes and the combo inside it are described as disabled
    // too.
    EXPECT_EQ(variation.value(QStringLiteral("enabled")), QJsonValue(false));
    EXPECT_EQ(variation.value(QStringLiteral("ordered")), QJsonValue(true));
    // Taken by position, because a layout is described without a name.
    const QJsonObject grid = variation.value(QStringLiteral("children")).toArray().at(0).toObject();
    // Compares the whole object, so an extra key fails as surely as a missing one. The keys gr and
    // gc give row and column. The column span gcs is written only where it differs from 1, as for
    // the two checkboxes that span 2 columns.
    EXPECT_EQ(grid, json(R"({"kind":"grid","cols":3,"gap":6,"children":)"
                         R"(
        [{"name":"scrambleChoices","enabled":false,"kind":"checkbox","text":"Scramble choices",
          "checked":false,"gr":0,"gc":0},
         {"name":"scrambleQuestions","enabled":false,"kind":"checkbox","text":"Scramble questions",
          "checked":false,"gr":1,"gc":0},
         {"name":"scrambleType","enabled":false,"aname":"Scramble scope","kind":"combo",
          "items":["within each set","by directions","across entire assignment"],"value":0,"gr":1,"gc":1},
         {"kind":"stretch","gr":1,"gc":2},
         {"name":"regenQuestions","enabled":false,"kind":"checkbox","text":"Regenerate questions",
          "checked":true,"gr":2,"gc":0,"gcs":2},
         {"name":"saveVersions","enabled":false,"kind":"checkbox","text":"Save each new version",
          "checked":false,"gr":3,"gc":0,"gcs":2}]})"))
        << QJsonDocument(grid).toJson().toStdString();

    const QJsonObject versions = childNamed(root, QStringLiteral("numVersions"));
    EXPECT_EQ(versions.value(QStringLiteral("text")).toString(), QStringLiteral("1"));
    EXPECT_EQ(versions.value(QStringLiteral("grow")), QJsonValue(true));
    // Limits are optional keys: a line edit without an integer range or a length limit worth
    // reporting leaves them out.
    EXPECT_FALSE(versions.contains(QStringLiteral("imin")));
    EXPECT_FALSE(versions.contains(QStringLiteral("maxlen")));
    EXPECT_EQ(childNamed(root, QStringLiteral("frame")).value(QStringLiteral("kind")).toString(),
              QStringLiteral("hline"));
}

TEST(VnDumpForm, NamesRepeatsAndLeavesCommandButtonsOut)
{
    VnForm form;
    form.m_title = QStringLiteral("T");
    form.m_className = QStringLiteral("C");
    VnWidget* box = form.root()->addChild(new VnWidget(VnWidget::VBox, QString()));
    VnWidget* ok = box->addChild(new VnPushButton(QStringLiteral("ok")));
    // Command buttons are left out of the description but still take part in the numbering. This
    // one uses up the plain name "ok", so the next button must be described as "ok#1".
    ok->m_commandButton = true;
    box->addChild(new VnPushButton(QStringLiteral("ok")));
    box->addChild(new VnCheckBox(QStringLiteral("choice")));
    VnWidget* inner = box->addChild(new VnWidget(VnWidget::HBox, QString()));
    // Lies one level deeper than the other two. Numbering follows the tree depth first, so this
    // node is "choice#1" and the one added to the box after it is "choice#2".
    inner->addChild(new VnCheckBox(QStringLiteral("choice")))->setVisible(false);
    box->addChild(new VnCheckBox(QStringLiteral("choice")));
    // The root is the exception to the "hidden" key: even when hidden explicitly it is described
    // without it.
    form.root()->setVisible(false);

    const QJsonObject root = vnDumpForm(form);
    EXPECT_FALSE(root.contains(QStringLiteral("hidden")));
    // The root's only child is the unnamed box; its children are the items to check.
    const QJsonArray items = root.value(QStringLiteral("children"))
                                 .toArray()
                                 .at(0)
                                 .toObject()
                                 .value(QStringLiteral("children"))
                                 .toArray();
    // The box has five children and the command button is dropped, which leaves four. The test
    // stops on any other size, as the indexes used below would not fit.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items.at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("ok#1"));
    EXPECT_EQ(items.at(1).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("choice"));
    const QJsonObject hidden =
        items.at(2).toObject().value(QStringLiteral("children")).toArray().at(0).toObject();
    EXPECT_EQ(hidden.value(QStringLiteral("name")).toString(), QStringLiteral("choice#1"));
    EXPECT_EQ(hidden.value(QStringLiteral("hidden")), QJsonValue(true));
    EXPECT_EQ(items.at(3).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("choice#2"));
    // The description's names are the keys the form resolves.
    EXPECT_EQ(form.find(QStringLiteral("choice#2")), box->children().at(4));
}

TEST(VnDumpForm, KindsAndOptionalKeys)
{
    // Pairs a node that is not yet in any form with the full description expected for it.
    struct Row
    {
        char const* name;
        VnWidget* node;
        char const* expected;
    };
    // A label with an anchor in its text is described as a link and loses its tags; other markup,
    // such as bold, is kept and stays a label. A tag runs from a less-than sign to the next
    // greater-than sign. In the row with the stray sign, the cut therefore starts right after "x "
    // and goes on to the end of the anchor's opening tag, which leaves "x z". Without a closing
    // sign nothing is cut.
    auto label = [](char const* text) {
        auto* node = new VnLabel(QStringLiteral("l"));
        node->setText(QString::fromUtf8(text));
        return node;
    };
    // The rows use this to find where the length limit is worth writing: 99 is described, while
    // 100 and 0 are left out. With a range, only the top is set to 9 and the lower end stays at
    // its default, described as 0.
    auto edit = [](int maxLength, bool withRange) {
        auto* node = new VnLineEdit(QStringLiteral("e"));
        node->setMaxLength(maxLength);
        node->m_intRangeSet = withRange;
        node->m_intRangeTop = withRange ? 9 : 0;
        return node;
    };
    auto* warn = new VnWidget(VnWidget::WarningLabel, QStringLiteral("w"));
    // The tooltip decides the kind: with one, a warning is described as "warn" with its tip;
    // without one, as a plain label with empty text.
    auto* tippedWarn = new VnWidget(VnWidget::WarningLabel, QStringLiteral("w"));
    tippedWarn->m_tooltip = QStringLiteral("careful");
    auto* menu = new VnPushButton(QStringLiteral("m"));
    menu->setText(QStringLiteral("More"));
    menu->m_menuItems.append(VnMenuItem{false, QStringLiteral("One"), QString(), QIcon(), {}});
    // A separator is described by its flag alone, so the text and data given here must not appear.
    menu->m_menuItems.append(VnMenuItem{true, QStringLiteral("ignored"), QStringLiteral("x"), QIcon(), {}});
    menu->m_menuItems.append(VnMenuItem{false,
                                        QStringLiteral("Two"),
                                        QStringLiteral("2"),
                                        QIcon(),
                                        {VnMenuItem{false, QStringLiteral("Deep"), QString(), QIcon(), {}}}});
    auto* color = new VnWidget(VnWidget::ColorPicker, QStringLiteral("c"));
    // Written as lower-case hexadecimal pairs: 255, 0 and 170 become #ff00aa.
    color->setColor(QColor(255, 0, 170));
    auto* date = new VnDateEdit(QStringLiteral("d"));
    date->setDate(QDate(2026, 3, 4));
    auto* combo = new VnComboBox(QStringLiteral("cb"));
    auto* group = new VnGroupBox(QStringLiteral("g"));
    // A node of kind Dialog below the root is described as a container that carries its class
    // name.
    auto* custom = new VnWidget(VnWidget::Dialog, QStringLiteral("x"));
    custom->m_className = QStringLiteral("MUserGraphElementWidget");
    // The name must be dropped: a space is described by its width and height only, without a name
    // or an enabled state.
    auto* space = new VnWidget(VnWidget::Space, QStringLiteral("ignored"));
    space->m_spaceWidth = 10;
    space->m_spaceHeight = 12;
    auto* emptyBox = new VnWidget(VnWidget::VBox, QString());
    // A negative gap means that none was set, so the "gap" key is left out.
    emptyBox->m_gap = -1;
    auto* tool = new VnToolButton(QStringLiteral("t"));
    // Being checkable turns the tool button into a "checkbox" in the description, with "tool" set
    // to tell it from a real one.
    tool->m_checkable = true;

    const Row rows[] = {
        {"bold label keeps tags", label("<b>x</b>"),
         R"({"name":"l","enabled":true,"kind":"label","text":"<b>x</b>"})"},
        {"link strips tags", label("See <a href=x>this</a> page"),
         R"({"name":"l","enabled":true,"kind":"link","text":"See this page"})"},
        {"stray < opens a tag", label("x < y <a href=q>z</a>"),
         R"({"name":"l","enabled":true,"kind":"link","text":"x z"})"},
        {"< without > is kept", label("<a b"), R"({"name":"l","enabled":true,"kind":"link","text":"<a b"})"},
        {"maxlen 99", edit(99, false),
         R"({"name":"e","enabled":true,"kind":"lineedit","text":"","maxlen":99})"},
        {"maxlen 100", edit(100, true),
         R"({"name":"e","enabled":true,"kind":"lineedit","text":"","imin":0,"imax":9})"},
        {"maxlen 0", edit(0, false), R"({"name":"e","enabled":true,"kind":"lineedit","text":""})"},
        {"warning without tip", warn, R"({"name":"w","enabled":true,"kind":"label","text":""})"},
        {"warning with tip", tippedWarn, R"({"name":"w","enabled":true,"tip":"careful","kind":"warn"})"},
        {"menu button", menu, R"({"name":"m","enabled":true,"kind":"menubutton","text":"More","items":
            [{"text":"One"},{"sep":true},{"text":"Two","data":"2","sub":[{"text":"Deep"}]}]})"},
        {"colour", color, R"({"name":"c","enabled":true,"kind":"color","value":"#ff00aa"})"},
        {"date", date, R"({"name":"d","enabled":true,"kind":"date","value":"2026-03-04"})"},
        {"empty combo", combo, R"({"name":"cb","enabled":true,"kind":"combo","items":[],"value":-1})"},
        {"empty group", group, R"({"name":"g","enabled":true,"kind":"group","text":""})"},
        {"custom container", custom,
         R"({"name":"x","enabled":true,"kind":"container","cls":"MUserGraphElementWidget"})"},
        {"space", space, R"({"kind":"space","w":10,"h":12})"},
        {"empty box", emptyBox, R"({"kind":"vbox","children":[]})"},
        {"checkable tool", tool,
         R"({"name":"t","enabled":true,"kind":"checkbox","text":"","checked":false,"tool":true})"},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        // A new form for each row keeps repeated names such as "l" and "e" from getting a number,
        // and puts the node at position 0 below the root.
        VnForm form;
        form.root()->addChild(row.node);
        const QJsonObject described =
            vnDumpForm(form).value(QStringLiteral("children")).toArray().at(0).toObject();
        EXPECT_EQ(described, json(row.expected)) << QJsonDocument(described).toJson().toStdString();
    }
}

TEST(VnDumpForm, IconsAtTwiceTheirSize)
{
    // Larger than any size expected below, so the icon has to be scaled down: from 64 pixels to
    // the 32 that are stored.
    QPixmap square(64, 64);
    square.fill(Qt::red);
    VnForm form;
    VnWidget* grid = form.root()->addChild(new VnWidget(VnWidget::Grid, QString()));
    VnWidget* plain = grid->addChild(new VnCheckBox(QStringLiteral("plain")));
    plain->m_gridRow = 2;
    plain->m_gridColumn = 0;
    VnWidget* iconic = grid->addChild(new VnCheckBox(QStringLiteral("iconic")));
    iconic->setIcon(QIcon(square));
    iconic->m_columnSpan = 2;

    const QJsonArray items = vnDumpForm(form)
                                 .value(QStringLiteral("children"))
                                 .toArray()
                                 .at(0)
                                 .toObject()
                                 .value(QStringLiteral("children"))
                                 .toArray();
    const QJsonObject first = items.at(0).toObject();
    EXPECT_FALSE(first.contains(QStringLiteral("icon")));
    EXPECT_EQ(first.value(QStringLiteral("gr")).toInt(), 2);
    // A row span of 1 is left out, just like a column span of 1.
    EXPECT_FALSE(first.contains(QStringLiteral("grs")));
    const QJsonObject second = items.at(1).toObject();
    EXPECT_EQ(second.value(QStringLiteral("gcs")).toInt(), 2);
    // Width and height give the size at which the icon is shown, 16. The picture itself holds
    // twice that, 32 by 32, as the decoded size confirms.
    EXPECT_EQ(second.value(QStringLiteral("iconw")).toInt(), 16);
    EXPECT_EQ(second.value(QStringLiteral("iconh")).toInt(), 16);
    QPixmap decoded;
    // The icon is base64 text of a PNG file. Naming the format makes the load fail if other image
    // data was written.
    ASSERT_TRUE(decoded.loadFromData(
        QByteArray::fromBase64(second.value(QStringLiteral("icon")).toString().toLatin1()), "PNG"));
    EXPECT_EQ(decoded.size(), QSize(32, 32));
}
