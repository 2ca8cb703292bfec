/*
 * Checks the DDX functions, which copy values between a dialog's members and its controls, for
 * real Qt widgets and for Vn nodes that have no widget behind them. The radio tests settle which
 * buttons form a group and how its index is counted. The data tests cover bad text, missing
 * entries and out-of-range values, often by loading a value and saving it back. The last two tests
 * check when a dialog runs an exchange and when its layout gets a fixed size.
 */
#include "dialogs/exchange/MDataExchange.h"
#include "core/CString.h"
#include "dialogs/exchange/CDataExchange.h"
#include "dialogs/exchange/MFixedSizeDialog.h"
#include "dialogs/exchange/MMFCDialog.h"
#include "dialogs/form/VnForm.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

namespace {

// The flag sets the direction: true copies from the control into the member, false from the member
// into the control.
CDataExchange saving(true);
CDataExchange loading(false);

// The parent owns the buttons. They become its children in creation order, and that order decides
// which buttons are neighbours and what index each has.
QList<QRadioButton*> addRadios(QWidget* parent, int count)
{
    QList<QRadioButton*> radios;
    for (int i = 0; i < count; ++i)
        radios.append(new QRadioButton(parent));
    return radios;
}

} // namespace

TEST(RadioGroups, AdjacentSiblingsFormOneGroup)
{
    QWidget parent;
    const QList<QRadioButton*> radios = addRadios(&parent, 3);
    EXPECT_EQ(getSelectedRadioButton(radios[0]), VnRadioNoneChecked);
    // With no button checked there is no index to save, so the member must keep its old value; 7
    // is not a valid index here and would show a change.
    int member = 7;
    DDX_Radio(&saving, radios[0], member);
    EXPECT_EQ(member, 7);

    // Indexes count from 0, so three buttons allow 0 to 2. Both 3 and -1 are refused with false.
    EXPECT_TRUE(selectRadioButtonByIndex(radios[0], 2));
    EXPECT_TRUE(radios[2]->isChecked());
    EXPECT_FALSE(selectRadioButtonByIndex(radios[0], 3));
    EXPECT_FALSE(selectRadioButtonByIndex(radios[0], -1));
    // The second button is passed here, yet the result is 2: the index counts from the start of
    // the group, not from the button given.
    DDX_Radio(&saving, radios[1], member);
    EXPECT_EQ(member, 2);

    member = 0;
    DDX_Radio(&loading, radios[0], member);
    EXPECT_TRUE(radios[0]->isChecked());
    EXPECT_FALSE(radios[2]->isChecked());
}

TEST(RadioGroups, AnotherChildSplitsTheRun)
{
    QWidget parent;
    const QList<QRadioButton*> firstPair = addRadios(&parent, 2);
    // The label is owned by the parent and sits between the two pairs in its child list, which
    // ends the first run.
    new QLabel(&parent);
    const QList<QRadioButton*> secondPair = addRadios(&parent, 2);
    // Qt's own exclusivity spans every radio button of a parent; the runs are what the exchange reads.
    for (QRadioButton* radio : firstPair + secondPair)
        radio->setAutoExclusive(false);
    secondPair[1]->setChecked(true);
    firstPair[0]->setChecked(true);
    // The index is relative to the button's own run: secondPair[1] is the fourth radio button of
    // the parent but reads as 1.
    EXPECT_EQ(getSelectedRadioButton(firstPair[1]), 0);
    EXPECT_EQ(getSelectedRadioButton(secondPair[0]), 1);
    // Index 2 would be the first button of the other run, so a pair must refuse it.
    EXPECT_FALSE(selectRadioButtonByIndex(firstPair[0], 2));
}

TEST(RadioGroups, SeveralCheckedWithoutExclusivityIsReported)
{
    QWidget parent;
    const QList<QRadioButton*> radios = addRadios(&parent, 2);
    for (QRadioButton* radio : radios) {
        // Exclusivity has to go first; otherwise checking the second button would uncheck the
        // first and only one would be left checked.
        radio->setAutoExclusive(false);
        radio->setChecked(true);
    }
    EXPECT_EQ(getSelectedRadioButton(radios[0]), VnRadioSeveralChecked);
}

TEST(RadioGroups, QtButtonGroupUsesItsOwnOrder)
{
    QWidget parent;
    const QList<QRadioButton*> radios = addRadios(&parent, 3);
    QButtonGroup group;
    // The order of addButton() sets the index, not the order of the children: index 0 is radios[2]
    // and index 1 is radios[0]. As radios[1] was not added, the group has two entries and index 2
    // is refused below.
    group.addButton(radios[2]);
    group.addButton(radios[0]);
    // An unchecked QButtonGroup has its own result code, different from the one for a run of
    // siblings.
    EXPECT_EQ(getSelectedRadioButton(radios[0]), VnRadioGroupNoneChecked);
    EXPECT_TRUE(selectRadioButtonByIndex(radios[0], 0));
    EXPECT_TRUE(radios[2]->isChecked());
    EXPECT_EQ(getSelectedRadioButton(radios[0]), 0);
    EXPECT_FALSE(selectRadioButtonByIndex(radios[0], 2));
}

TEST(RadioGroups, UnboundNodesUseTheFormsGroup)
{
    VnForm form;
    QList<VnRadioButton*> radios;
    for (char const* name : {"r0", "r1", "r2"}) {
        auto* node = new VnRadioButton(QString::fromLatin1(name));
        form.root()->addChild(node);
        // There is no widget parent to read neighbours from, so the shared group name and the
        // registration with the form tie these nodes together.
        node->m_radioGroupName = QStringLiteral("group");
        node->m_inRadioGroup = true;
        form.registerRadio(node);
        radios.append(node);
    }
    int member = 5;
    DDX_Radio(&saving, radios[0], member);
    EXPECT_EQ(member, 5);
    radios[2]->setChecked(true);
    member = 1;
    DDX_Radio(&loading, radios[0], member);
    EXPECT_TRUE(radios[1]->isChecked());
    EXPECT_FALSE(radios[2]->isChecked());
    // No button has index 9, so the load changes nothing: radios[1] stays checked and the save
    // brings back 1.
    member = 9;
    DDX_Radio(&loading, radios[0], member);
    DDX_Radio(&saving, radios[0], member);
    EXPECT_EQ(member, 1);
}

TEST(DataExchange, IntegerTextsThatAreNotIntsSaveAsZero)
{
    struct Row
    {
        char const* name;
        char const* text;
        int expected;
    };
    // The text 99999999999 is larger than the int maximum of 2147483647 and must give 0, not a
    // clamped or cut-off number.
    const Row rows[] = {
        {"letters", "abc", 0},    {"empty", "", 0},    {"beyond int", "99999999999", 0},
        {"negative", "-12", -12}, {"plain", "42", 42},
    };
    QLineEdit edit;
    VnLineEdit node(QStringLiteral("node"));
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        // No row expects -1, so a save that left the member untouched would be noticed. It is set
        // again before the node's turn, as both kinds of control must agree.
        int member = -1;
        edit.setText(QString::fromLatin1(row.text));
        DDX_Text(&saving, &edit, member);
        EXPECT_EQ(member, row.expected);
        member = -1;
        node.setText(QString::fromLatin1(row.text));
        DDX_Text(&saving, &node, member);
        EXPECT_EQ(member, row.expected);
    }
}

TEST(DataExchange, DoublesAndTextsRoundTrip)
{
    QLineEdit edit;
    // As a double this sum is 0.30000000000000004. The loaded text must be 0.3, so it is written
    // with fewer digits than the full precision.
    double number = 0.1 + 0.2;
    DDX_Text(&loading, &edit, number);
    EXPECT_EQ(edit.text(), QStringLiteral("0.3"));
    number = 0;
    edit.setText(QStringLiteral("x"));
    DDX_Text(&saving, &edit, number);
    EXPECT_EQ(number, 0);

    VnLineEdit node(QStringLiteral("node"));
    // The bytes c3 a9 are the UTF-8 form of one accented letter. The node must show one character,
    // and saving must give back the same two bytes.
    CString text("caf\xc3\xa9");
    DDX_Text(&loading, &node, text);
    EXPECT_EQ(node.text(), QString::fromUtf8("caf\xc3\xa9"));
    CString back;
    DDX_Text(&saving, &node, back);
    EXPECT_STREQ(static_cast<char const*>(back), "caf\xc3\xa9");
}

TEST(DataExchange, ComboIndexLoadsWithoutSignals)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("a"), QStringLiteral("b")});
    int changes = 0;
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&changes] { ++changes; });
    // Index 3 is past the two items, so loading clears the selection. The combo stood at 0 after
    // addItems(), so this is a real change that would raise the signal if it were not blocked.
    int member = 3;
    DDX_CBIndex(&loading, &combo, member);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(changes, 0);
    // The blocking must end with the load, or later changes by the user would go unnoticed.
    EXPECT_FALSE(combo.signalsBlocked());

    CString wanted("b");
    DDX_CBString(&loading, &combo, wanted);
    EXPECT_EQ(combo.currentIndex(), 1);
    // The match is case-sensitive. A text that is not in the list clears the selection instead of
    // leaving index 1 in place.
    CString missing("B");
    DDX_CBString(&loading, &combo, missing);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(changes, 0);
}

TEST(DataExchange, SliderClampsToItsRange)
{
    VnSlider node(QStringLiteral("slider"));
    node.setRangeF(0, 10);
    int member = 15;
    DDX_Slider(&loading, &node, member);
    // Reset to 0, so that the 10 below can only come from the slider, which cut the loaded 15 down
    // to its maximum.
    member = 0;
    DDX_Slider(&saving, &node, member);
    EXPECT_EQ(member, 10);

    QSlider slider;
    slider.setRange(0, 10);
    member = 15;
    DDX_Slider(&loading, &slider, member);
    EXPECT_EQ(slider.value(), 10);
}

TEST(DataExchange, CheckAsIntIsZeroOrOne)
{
    VnCheckBox box(QStringLiteral("box"));
    // Any value but 0 is meant to load as checked; 5 goes in and the normalised 1 comes back.
    int member = 5;
    DDX_Check(&loading, &box, member);
    EXPECT_TRUE(box.isChecked());
    DDX_Check(&saving, &box, member);
    EXPECT_EQ(member, 1);
}

namespace {

// Counts the exchanges in each direction, so that a test can tell how often closing a dialog ran
// one.
class CountingDialog : public MMFCDialog
{
public:
    CountingDialog()
        : MMFCDialog(nullptr)
    {
    }
    void DoDataExchange(CDataExchange* exchange) override
    {
        MMFCDialog::DoDataExchange(exchange);
        (exchange->m_bSaveAndValidate ? saves : loads)++;
    }
    int saves = 0;
    int loads = 0;
};

} // namespace

TEST(DialogBases, AcceptingSavesOnceRejectingNever)
{
    CountingDialog accepted;
    accepted.accept();
    EXPECT_EQ(accepted.saves, 1);
    EXPECT_EQ(accepted.loads, 0);
    CountingDialog rejected;
    rejected.reject();
    // The result 909 is neither Accepted nor Rejected; closing with such a code must not save
    // either.
    rejected.done(909);
    EXPECT_EQ(rejected.saves, 0);
    EXPECT_FALSE(accepted.windowFlags() & Qt::WindowContextHelpButtonHint);
}

TEST(DialogBases, FixedSizeFollowsTheLayoutFromTheFirstTurn)
{
    // Has no layout at all, so the delayed step that fixes the size must cope with a null layout.
    MFixedSizeDialog bare(nullptr);
    MFixedSizeDialog laidOut(nullptr);
    // The layout arrives after the dialog's constructor has run, so the constructor cannot set its
    // constraint. It is still the default until events are processed.
    auto* layout = new QVBoxLayout(&laidOut);
    layout->addWidget(new QLabel(QStringLiteral("A line of text to give the layout a width")));
    EXPECT_EQ(layout->sizeConstraint(), QLayout::SetDefaultConstraint);
    // Gives the dialogs their first turn of the event loop, in which the constraint changes to a
    // fixed size.
    QCoreApplication::processEvents();
    EXPECT_EQ(layout->sizeConstraint(), QLayout::SetFixedSize);
    EXPECT_EQ(bare.layout(), nullptr);
    EXPECT_TRUE(laidOut.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
}
