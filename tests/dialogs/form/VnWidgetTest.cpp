/*
 * Tests the tree of nodes that makes up a form, mostly while no Qt widget stands behind it. Nodes
 * then keep their own text, index, range and checked state, and must follow the same rules a
 * widget would. After bindTo() has matched nodes to widgets by name, reads and writes go through
 * to the widget. The rest covers looking up nodes by name and ordinal, and the registry that maps
 * a dialog's address to its form.
 */
#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormRegistry.h"
#include "document/shell/MColorPickerWidget.h"

#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <random>
#include <thread>

namespace {

// root
//   vbox "label"          (a layout carrying a widget's name must never be found)
//     label "label"
//     group "box"
//       label "label"
//     label "label"
struct RepeatedNames : ::testing::Test
{
    // Runs before each test of the fixture, so a test may change the tree without affecting the
    // next one.
    void SetUp() override
    {
        auto* box = form.root()->addChild(new VnWidget(VnWidget::VBox, QStringLiteral("label")));
        first = box->addChild(new VnLabel(QStringLiteral("label")));
        group = box->addChild(new VnGroupBox(QStringLiteral("box")));
        second = group->addChild(new VnLabel(QStringLiteral("label")));
        third = box->addChild(new VnLabel(QStringLiteral("label")));
    }

    VnForm form;
    VnWidget* first = nullptr;
    VnWidget* group = nullptr;
    VnWidget* second = nullptr;
    VnWidget* third = nullptr;
};

} // namespace

TEST_F(RepeatedNames, FindCountsOrdinalsDepthFirstAndRefusesMalformedKeys)
{
    struct Row
    {
        char const* key;
        // A pointer to a fixture field, because the table is written in terms of fields and
        // resolved on the running test with this->*.
        VnWidget* RepeatedNames::*expected;
    };
    // Ordinals start at 0 and follow the tree depth first. The label inside the group is number 1,
    // ahead of the later sibling of the group, which is number 2.
    const Row rows[] = {
        {"label", &RepeatedNames::first},    {"label#0", &RepeatedNames::first},
        {"label#1", &RepeatedNames::second}, {"label#2", &RepeatedNames::third},
        {"box", &RepeatedNames::group},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(form.find(QString::fromLatin1(row.key)), this->*row.expected);
    }
    // After the hash only plain digits count: a sign, a space, a letter or nothing at all is
    // refused, and so is a number too large for an int. "label#3" is one past the last label, and
    // "dialog#1" fails because there is a single root.
    for (char const* key : {"label#3", "#1", "label#x", "label#-1", "label#+1", "label# 1", "label#",
                            "label#99999999999", "", "nothing", "dialog#1"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(form.find(QString::fromLatin1(key)), nullptr);
    }
    EXPECT_EQ(form.find(QStringLiteral("dialog")), form.root());
}

TEST_F(RepeatedNames, RandomKeysFindOnlyWhatTheyName)
{
    // Made of the letters of the names in the tree plus the hash, signs, a space and digits, so
    // that random keys come close to valid ones.
    const QString alphabet = QStringLiteral("label#box-+ 0123456789x");
    for (unsigned seed = 1; seed <= 200; ++seed) {
        // The sequence of mt19937 is fixed by the standard, so a seed printed in a failure gives
        // the same key again.
        std::mt19937 random(seed);
        QString key;
        const int length = int(random() % 14);
        for (int i = 0; i < length; ++i)
            key.append(alphabet.at(int(random() % alphabet.size())));
        SCOPED_TRACE(QStringLiteral("seed %1, key \"%2\"").arg(seed).arg(key).toStdString());
        VnWidget* found = form.find(key);
        if (!found)
            continue;
        EXPECT_FALSE(found->isLayout());
        // When the key has a hash and is not itself the node's name, the part before the first
        // hash must be the name: "box#0" has to find "box". Without a hash the whole key must
        // match.
        const QString name = key.contains(QLatin1Char('#')) && found->name() != key
            ? key.left(key.indexOf(QLatin1Char('#')))
            : key;
        EXPECT_EQ(found->name(), name);
    }
}

TEST_F(RepeatedNames, NameHoldingHashWinsOverOrdinalReading)
{
    // The key "label#1" can now be read in two ways: as this node's full name, or as the second
    // node called "label". The full name must win.
    auto* odd = group->addChild(new VnLabel(QStringLiteral("label#1")));
    EXPECT_EQ(form.find(QStringLiteral("label#1")), odd);
    // Three labels from the fixture plus the new one. The box named "label" is of another kind and
    // is not counted.
    EXPECT_EQ(form.findAllOfKind(VnWidget::Label).size(), 4);
    EXPECT_EQ(form.findAllOfKind(VnWidget::Dialog).value(0), form.root());
}

TEST_F(RepeatedNames, DisabledAncestorDisablesUnboundNodes)
{
    // Only the group is switched. The label inside follows it without losing its own state, so
    // enabling the group again is enough to bring it back.
    group->setEnabled(false);
    EXPECT_FALSE(second->isEnabled());
    EXPECT_TRUE(first->isEnabled());
    group->setEnabled(true);
    EXPECT_TRUE(second->isEnabled());
}

TEST(VnWidget, InsertChildClampsAndAdoptsTheForm)
{
    VnForm form;
    // An index outside the list is moved to the nearest end: -5 inserts at the front and 99 at the
    // back. Index 1 then goes between the two, which gives a, c, b.
    VnWidget* a = form.root()->insertChild(-5, new VnLabel(QStringLiteral("a")));
    VnWidget* b = form.root()->insertChild(99, new VnLabel(QStringLiteral("b")));
    VnWidget* c = form.root()->insertChild(1, new VnLabel(QStringLiteral("c")));
    EXPECT_EQ(form.root()->children(), (QList<VnWidget*>{a, c, b}));
    EXPECT_EQ(c->form(), &form);
    // A subtree built before it joins the form adopts the form too.
    auto* group = new VnGroupBox(QStringLiteral("g"));
    VnWidget* inner = group->addChild(new VnLabel(QStringLiteral("inner")));
    form.root()->addChild(group);
    EXPECT_EQ(inner->form(), &form);
}

TEST(VnWidget, UnboundComboKeepsItsIndexInRange)
{
    VnComboBox combo(QStringLiteral("combo"));
    EXPECT_EQ(combo.currentIndex(), -1);
    combo.addItem(QStringLiteral("a"));
    // The first item added to an empty combo becomes the current one, as in QComboBox.
    EXPECT_EQ(combo.currentIndex(), 0);
    combo.addItem(QStringLiteral("b"));
    combo.addItem(QStringLiteral("c"));

    // With three items, index 5 clears the selection. An unknown text, tried below, leaves the
    // selection where it was.
    combo.setCurrentIndex(5);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.currentText(), QString());
    combo.setCurrentText(QStringLiteral("b"));
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.setCurrentText(QStringLiteral("z"));
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.findText(QStringLiteral("B")), -1);
    EXPECT_EQ(combo.itemText(7), QString());

    combo.setCurrentIndex(2);
    // The last item is the current one here. Removing it moves the selection to the new last item,
    // from 2 to 1; removing an index that does not exist changes nothing.
    combo.removeItem(2);
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.removeItem(9);
    EXPECT_EQ(combo.count(), 2);

    VnListWidget list(QStringLiteral("list"));
    list.addItem(QStringLiteral("a"));
    // Unlike the combo, a list does not select its first item.
    EXPECT_EQ(list.currentIndex(), -1);
}

TEST(VnWidget, RangesRoundAndClamp)
{
    VnDoubleSpinBox spin(QStringLiteral("spin"));
    // Values are rounded to two decimals, and so are the limits: 0.004 becomes 0 and 9.996 becomes
    // 10.
    spin.setValueF(1.126);
    EXPECT_DOUBLE_EQ(spin.valueF(), 1.13);
    spin.setRangeF(0.004, 9.996);
    EXPECT_DOUBLE_EQ(spin.minimumF(), 0);
    EXPECT_DOUBLE_EQ(spin.maximumF(), 10);
    spin.setValueF(12);
    EXPECT_DOUBLE_EQ(spin.valueF(), 10);

    VnSlider slider(QStringLiteral("slider"));
    slider.setValueF(7);
    EXPECT_EQ(slider.value(), 7);
    // The lower limit is still the default 0, so the negative value is raised to it. Only after
    // the range is widened can the truncation be seen.
    slider.setValueF(-3.7);
    EXPECT_EQ(slider.value(), 0);
    slider.setRangeF(-10, 10);
    slider.setValueF(-3.7);
    EXPECT_EQ(slider.value(), -3); // truncated toward zero
    slider.setValueF(8);
    // The limits are reversed on purpose. The value 8 is above both, and the upper limit decides:
    // the result is 2, not 5.
    slider.setRangeF(5, 2);
    EXPECT_EQ(slider.value(), 2);
    // Moves only the upper end; the 5 given as the lower limit above must still be there.
    slider.setMaximum(40);
    EXPECT_EQ(slider.minimum(), 5);
    EXPECT_EQ(slider.maximum(), 40);
}

TEST(VnWidget, UnboundRadioUnchecksOnlyItsOwnGroup)
{
    VnForm form;
    auto radio = [&form](char const* name, char const* group) {
        auto* node = form.root()->addChild(new VnRadioButton(QString::fromLatin1(name)));
        node->m_radioGroupName = QString::fromLatin1(group);
        node->m_inRadioGroup = true;
        form.registerRadio(node);
        return node;
    };
    VnWidget* a1 = radio("a1", "a");
    VnWidget* a2 = radio("a2", "a");
    VnWidget* b1 = radio("b1", "b");
    a1->setChecked(true);
    b1->setChecked(true);
    // Unchecks a1, which shares the group name, but must leave b1 alone although all three are
    // children of the same root.
    a2->setChecked(true);
    EXPECT_FALSE(a1->isChecked());
    EXPECT_TRUE(a2->isChecked());
    EXPECT_TRUE(b1->isChecked());
    EXPECT_EQ(form.radioGroup(QStringLiteral("a")), (QList<VnWidget*>{a1, a2}));
}

TEST(VnWidget, UnboundNodesAnswerWithDefaults)
{
    VnLineEdit edit(QStringLiteral("edit"));
    // blockSignals() returns the previous state, and a node without a widget answers false.
    EXPECT_FALSE(edit.blockSignals(true));
    EXPECT_EQ(edit.sizeHint(), QSize(0, 0));
    EXPECT_TRUE(edit.iconPngBase64().isEmpty());
    // These two calls have no result to compare; they only have to return without a widget to act
    // on.
    edit.setFocus();
    edit.setStyleSheet(QStringLiteral("x"));
    EXPECT_TRUE(edit.isVisible());
    edit.setVisible(false);
    EXPECT_FALSE(edit.isVisible());

    VnStackedWidget stack(QStringLiteral("stack"));
    // The stack keeps pages as plain addresses, so the address of an int is enough to stand for
    // one.
    int page = 0;
    stack.addWidget(&page);
    EXPECT_EQ(stack.currentIndex(), 0);
    EXPECT_EQ(stack.widget(0), &page);
    EXPECT_EQ(stack.widget(1), nullptr);
}

TEST(VnForm, BindToReportsMissingWidgetsAndTheyKeepTheirFields)
{
    QDialog host;
    auto* edit = new QLineEdit(&host);
    // Binding matches nodes to widgets by object name, so the name must be set before bindTo().
    edit->setObjectName(QStringLiteral("present"));
    VnForm form;
    auto* box = form.root()->addChild(new VnWidget(VnWidget::HBox, QString()));
    VnWidget* present = box->addChild(new VnLineEdit(QStringLiteral("present")));
    VnWidget* absent = box->addChild(new VnLineEdit(QStringLiteral("absent")));
    absent->setText(QStringLiteral("kept"));

    // Only the named node without a widget is reported. The unnamed box is not, and it stays
    // unbound.
    EXPECT_EQ(form.bindTo(&host), QStringList{QStringLiteral("absent")});
    EXPECT_EQ(form.root()->boundWidget(), &host);
    EXPECT_EQ(present->boundWidget(), edit);
    EXPECT_EQ(box->boundWidget(), nullptr);
    // A bound node passes its text on to the widget, while the unbound one keeps the text set
    // before binding.
    present->setText(QStringLiteral("shown"));
    EXPECT_EQ(edit->text(), QStringLiteral("shown"));
    EXPECT_EQ(absent->text(), QStringLiteral("kept"));
}

TEST(VnFormRegistry, RegistersByAddressAndIgnoresNull)
{
    VnForm first;
    VnForm second;
    // The registry uses nothing but the address as its key, so any object can stand for a dialog.
    int dialog = 0;
    vn_registerForm(nullptr, &first);
    EXPECT_EQ(vn_formFor(nullptr), nullptr);
    vn_registerForm(&dialog, &first);
    // Registering the same address again replaces the earlier form.
    vn_registerForm(&dialog, &second);
    EXPECT_EQ(vn_formFor(&dialog), &second);
    // The entry has to go while the object still exists, since its address may be used again by
    // another one.
    vn_unregisterForm(&dialog);
    EXPECT_EQ(vn_formFor(&dialog), nullptr);
    EXPECT_EQ(vn_uiMode(), VnUiQtWidgets);
}

TEST(VnWidget, ColourNodeShowsOnThePickerWithoutUserSignal)
{
    QDialog host;
    auto* picker = new MColorPickerWidget(&host);
    picker->setObjectName(QStringLiteral("colour"));
    int userChanges = 0;
    // Counts changes made by the user only; colours set from code, through the node or on the
    // picker itself, must not raise it.
    QObject::connect(picker, &MColorPickerWidget::changedByUser, [&userChanges] { ++userChanges; });
    VnForm form;
    VnWidget* node = form.root()->addChild(new VnWidget(VnWidget::ColorPicker, QStringLiteral("colour")));
    node->setColor(Qt::red);
    EXPECT_EQ(node->color(), QColor(Qt::red));
    EXPECT_TRUE(form.bindTo(&host).isEmpty());
    // Once bound, the node writes to the picker and, as shown below, reads its colour back from
    // it.
    node->setColor(QColor(0, 128, 255));
    EXPECT_EQ(picker->getColor(), QColor(0, 128, 255));
    picker->setColor(Qt::green);
    EXPECT_EQ(node->color(), QColor(Qt::green));
    EXPECT_EQ(userChanges, 0);
}

TEST(VnFormRegistryDeathTest, WorkerThreadsMayNotTouchTheRegistry)
{
#ifdef QT_NO_DEBUG
    // The thread check is an assertion that this kind of build leaves out, so no process would die
    // and the test could not pass.
    GTEST_SKIP() << "assertions are compiled out";
#else
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The block runs in a separate process whose error output must contain "GUI thread". Joining
    // keeps that process waiting until the worker has reached the assertion; a worker that simply
    // returned would fail the test.
    EXPECT_DEATH(
        {
            std::thread worker([] { vn_formFor(nullptr); });
            worker.join();
        },
        "GUI thread");
    EXPECT_DEATH(
        {
            std::thread worker([] { vn_setUiMode(VnUiQtWidgets); });
            worker.join();
        },
        "GUI thread");
#endif
}
