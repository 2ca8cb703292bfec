/*
 * Tests the rows in which a graph's elements are typed, and the list that holds them. A row edits
 * one MUserGraphElement, and the list's elementList holds the same objects as its rows, so a test
 * can change a control and read the element back. The controls are reached as Qt children or, when
 * only descriptions exist, as VnWidget nodes whose changes are reported through vnWidgetChanged.
 * ChangeCount tells user edits, which must signal, from changes made by the program, which must
 * not.
 */
#include "customquestions/MUserGraphElementListWidget.h"
#include "customquestions/MUserGraphElementWidget.h"

#include "TestSupport.h"
#include "dialogs/form/VnFormRegistry.h"
#include "dialogs/form/VnWidget.h"
#include "document/shell/MColorPickerWidget.h"
#include "ridoreva/graphs/MUserGraphElement.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextDocument>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A list widget attached to a node of its own, as a host's form attaches it.
struct AttachedList
{
    AttachedList()
    {
        list.vnAttach(&node);
        // Set directly, because setCurrentColor would also recolour the rows that are already
        // there. Rows added later take this colour.
        list.m_currentColor = 0xaa0000;
    }

    // The node is declared before the list, so it is built first and destroyed last; the attached
    // list never outlives it.
    VnWidget node{VnWidget::Container, QStringLiteral("questionElements")};
    MUserGraphElementListWidget list;
};

QLineEdit* textOf(MUserGraphElementWidget* row)
{
    return row->findChild<QLineEdit*>(QStringLiteral("text"));
}

QComboBox* thicknessOf(MUserGraphElementWidget* row)
{
    return row->findChild<QComboBox*>(QStringLiteral("thicknessCombo"));
}

QColor pickerColour(MUserGraphElementWidget* row)
{
    return row->findChild<MColorPickerWidget*>(QStringLiteral("color"))->getColor();
}

// Counts the list's changedByUser signals.
struct ChangeCount
{
    explicit ChangeCount(MUserGraphElementListWidget* list)
    {
        // The lambda keeps a pointer to this counter, so the counter must stay at its address as
        // long as the list can emit.
        QObject::connect(list, &MUserGraphElementListWidget::changedByUser, [this] { ++value; });
    }
    int count() const { return value; }
    int value = 0;
};

} // namespace

TEST(MUserGraphElementWidgetsTest, ANewListHasTwoBlankRowsAndTheLinkAddsMore)
{
    AttachedList fixture;
    MUserGraphElementListWidget& list = fixture.list;
    ASSERT_EQ(list.rows().size(), 2);
    ASSERT_EQ(list.elementList().count(), 2);
    EXPECT_TRUE(list.elementList().getAt(0)->m_text.IsEmpty());
    EXPECT_NE(fixture.node.findByName(QStringLiteral("addQuestionElement")), nullptr);
    EXPECT_NE(fixture.node.findByName(QStringLiteral("questionElement_2")), nullptr);

    ChangeCount changes(&list);
    auto* link = list.findChild<QLabel*>(QStringLiteral("addQuestionElement"));
    ASSERT_NE(link, nullptr);
    Q_EMIT link->linkActivated(QStringLiteral("1"));
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(link, &press);
    }
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(link, &other);
    // With true the report acts as a click and adds a row; with false it is recognised but adds
    // nothing. The total is 2 rows at the start, 1 from the link, 3 from the keys and 1 from this
    // call, which makes 7; the A key adds none.
    list.vnWidgetChanged(fixture.node.findByName(QStringLiteral("addQuestionElement")), true);
    EXPECT_TRUE(list.vnWidgetChanged(fixture.node.findByName(QStringLiteral("addQuestionElement")), false));
    ASSERT_EQ(list.rows().size(), 7);
    EXPECT_EQ(list.elementList().count(), 7);
    // Adding a blank row does not count as a change by the user.
    EXPECT_EQ(changes.count(), 0);
    // The new rows stand after the second row, above the link, in the current colour.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(list.elementList().getAt(i), list.rows()[i]->element());
    EXPECT_EQ(list.rows()[2]->graphElement().m_colour, 0xaa0000u);
    const VnWidget* column = fixture.node.children().first();
    EXPECT_EQ(column->children().size(), 7 + 2);
    EXPECT_EQ(column->children()[2]->name(), QStringLiteral("MUserGraphElementWidget"));
}

TEST(MUserGraphElementWidgetsTest, TypingChangesTheElementAndRedrawsKeepTheCursor)
{
    AttachedList fixture;
    MUserGraphElementWidget* row = fixture.list.rows()[0];
    ChangeCount changes(&fixture.list);
    QLineEdit* text = textOf(row);
    // Setting and inserting are two edits, and each is signalled once.
    text->setText(QStringLiteral("circle(2, 1"));
    text->insert(QStringLiteral(", 3)"));
    EXPECT_EQ(row->graphElement().m_text, CString("circle(2, 1, 3)"));
    EXPECT_EQ(changes.count(), 2);
    // QLineEdit::setText moves the cursor to the end, here 15. Finding it still at 4 after the
    // redraw shows that someone typing in the middle of a command is not thrown out of place. The
    // redraw must not signal a change either.
    text->setCursorPosition(4);
    row->updateControls();
    EXPECT_EQ(text->text(), QStringLiteral("circle(2, 1, 3)"));
    EXPECT_EQ(text->cursorPosition(), 4);
    EXPECT_EQ(changes.count(), 2);
}

TEST(MUserGraphElementWidgetsTest, ThicknessChoicesAndFactors)
{
    MUserGraphElementWidget row;
    struct Row
    {
        const char* name;
        int index;
        double factor;
    };
    // The middle choice comes last because a row starts on it: QComboBox signals nothing when the
    // index stays the same, so picking it first would test nothing.
    for (const Row& choice : {Row{"thinner", 0, 0.65}, Row{"thicker", 2, 1.5}, Row{"normal", 1, 1.0}}) {
        SCOPED_TRACE(choice.name);
        thicknessOf(&row)->setCurrentIndex(choice.index);
        EXPECT_DOUBLE_EQ(row.graphElement().m_thicknessFactor, choice.factor);
    }
    // A factor of none of the three shows the middle choice and stays until another is picked.
    row.setGraphElement(MUserGraphElement("y = x", 0xff0000, 2.0, ""));
    EXPECT_EQ(thicknessOf(&row)->currentIndex(), 1);
    EXPECT_DOUBLE_EQ(row.graphElement().m_thicknessFactor, 2.0);
    // Element colours keep red in the lowest byte and blue in the third, so 0xff0000 is pure blue.
    EXPECT_EQ(pickerColour(&row), QColor(0, 0, 255));
}

namespace {

// The text a tooltip shows, as Qt decides between rich and plain text.
QString shownToolTipText(const QString& toolTip)
{
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    // Reading the HTML back turns entities such as &lt; into characters again, so an escaped
    // message compares equal to the text that was typed.
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

} // namespace

TEST(MUserGraphElementWidgetsTest, ErrorTextShowsTheWarningDot)
{
    MUserGraphElementWidget row;
    EXPECT_FALSE(row.showsWarning());
    MUserGraphElement element("circle(", 0xaa0000, 1.0, "");
    element.m_errorText = "Missing )";
    row.setGraphElement(element);
    EXPECT_TRUE(row.showsWarning());
    auto* label = row.findChild<QLabel*>(QStringLiteral("warningLabel"));
    EXPECT_EQ(shownToolTipText(label->toolTip()), QStringLiteral("Missing )"));
    // The error repeats what was typed; markup in it shows as the characters typed.
    const QString typed = QStringLiteral("Unknown command <b>big</b><img src=\"x.png\"> & more");
    // This writes to the row's own element behind its back; the label follows only after
    // updateControls.
    row.element()->m_errorText = CString(typed);
    row.updateControls();
    EXPECT_EQ(shownToolTipText(label->toolTip()), typed);
    row.element()->m_errorText = CString();
    row.updateControls();
    EXPECT_FALSE(row.showsWarning());
}

TEST(MUserGraphElementWidgetsTest, ShowingAListAndRecolouring)
{
    AttachedList fixture;
    MUserGraphElementListWidget& list = fixture.list;
    ChangeCount changes(&list);
    MUserGraphElementList five;
    for (int i = 0; i < 5; ++i)
        five.add(new MUserGraphElement(CString(QStringLiteral("(%1, 1)").arg(i)), 0x00ff00, 1.0, ""));
    list.setElementList(five);
    ASSERT_EQ(list.rows().size(), 5);
    EXPECT_EQ(list.elementList().getAt(4)->m_text, CString("(4, 1)"));
    EXPECT_EQ(textOf(list.rows()[3])->text(), QStringLiteral("(3, 1)"));

    MUserGraphElementList one;
    one.add(new MUserGraphElement("y = 1", 0x00ff00, 1.0, ""));
    // A shorter list overwrites as many rows as it has elements: the first row changes, while the
    // second keeps "(1, 1)" from the list of five.
    list.setElementList(one);
    EXPECT_EQ(list.elementList().getAt(0)->m_text, CString("y = 1"));
    EXPECT_EQ(list.elementList().getAt(1)->m_text, CString("(1, 1)"));

    // The new colour goes to the existing rows and to the row added next. 0x0000FF is red, since
    // red is the lowest byte.
    list.setCurrentColor(0x0000FF);
    for (MUserGraphElementWidget* row : list.rows())
        EXPECT_EQ(pickerColour(row), QColor(255, 0, 0));
    list.addElementWidget();
    EXPECT_EQ(list.rows().last()->graphElement().m_colour, 0x0000FFu);
    EXPECT_EQ(changes.count(), 0);
    // 1 goes to the low byte, 2 to the second and 3 to the third, which gives 0x030201; the alpha
    // of 4 is dropped.
    EXPECT_EQ(MUserGraphElementWidget::fromQColor(QColor(1, 2, 3, 4)), 0x030201u);

    list.rows()[1]->element()->m_errorText = "Unknown command";
    list.updateControls();
    list.resize(380, list.sizeHint().height());
    QDir dir(vnArtefactFolder());
    // QPixmap::save does not create folders, so the folder has to exist first.
    dir.mkpath(QStringLiteral("customquestions-pictures"));
    EXPECT_TRUE(list.grab().save(dir.filePath(QStringLiteral("customquestions-pictures/graph-rows.png"))));
}

TEST(MUserGraphElementWidgetsTest, DescriptionsOnlyRowsWorkOnTheirNodes)
{
    vn_setUiMode(VnUiDescriptionOnly);
    // The mode is global and matters while the list is being built, so it is switched back right
    // after construction and other tests keep their Qt widgets. The pointer lets the fixture be
    // made between the two switches and still be used below.
    auto fixture = std::make_unique<AttachedList>();
    vn_setUiMode(VnUiQtWidgets);
    MUserGraphElementListWidget& list = fixture->list;
    ASSERT_EQ(list.rows().size(), 2);
    EXPECT_EQ(list.elementList().count(), 2);
    // Both rows have a node of this name; the search returns the one of the first row, as the
    // change to element 0 shows. For the second row the search below starts from
    // questionElement_2.
    VnWidget* text = fixture->node.findByName(QStringLiteral("text"));
    ASSERT_NE(text, nullptr);
    ChangeCount changes(&list);
    text->setText(QStringLiteral("y = 2x"));
    EXPECT_TRUE(list.vnWidgetChanged(text, false));
    EXPECT_EQ(list.elementList().getAt(0)->m_text, CString("y = 2x"));
    VnWidget* thickness = fixture->node.findByName(QStringLiteral("questionElement_2"))
                              ->findByName(QStringLiteral("thicknessCombo"));
    ASSERT_NE(thickness, nullptr);
    EXPECT_EQ(thickness->currentIndex(), 1);
    thickness->setCurrentIndex(2);
    EXPECT_TRUE(list.vnWidgetChanged(thickness, false));
    EXPECT_DOUBLE_EQ(list.elementList().getAt(1)->m_thicknessFactor, 1.5);
    // One change for the text and one for the thickness.
    EXPECT_EQ(changes.count(), 2);
    list.vnWidgetChanged(fixture->node.findByName(QStringLiteral("addQuestionElement")), true);
    EXPECT_EQ(list.elementList().count(), 3);
    // A node outside the list's tree is answered with false, so the result tells a caller whether
    // the list handled the widget.
    VnWidget stranger(VnWidget::Label, QStringLiteral("stranger"));
    EXPECT_FALSE(list.vnWidgetChanged(&stranger, true));
}
