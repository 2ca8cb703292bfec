#include "online/Ui_MOvreltAssignmentOptionsDlg.h"

#include "online/MOvreltCourseListWidget.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

QString optionsFormText(const char* text)
{
    return QCoreApplication::translate("MOvreltAssignmentOptionsDlg", text);
}

template <typename Widget>
Widget* optionsFormWidget(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A row that indents its widget by 16 pixels.
QHBoxLayout* optionsFormIndented(const char* name)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QString::fromLatin1(name));
    row->addSpacing(16);
    return row;
}

QDateTimeEdit* optionsFormDateEdit(QWidget* parent, const char* name)
{
    auto* edit = optionsFormWidget<QDateTimeEdit>(parent, name);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("dddd, MMMM d, yyyy 'at' h:mm AP"));
    return edit;
}

QPushButton* optionsFormPreset(QWidget* parent, const char* name, QButtonGroup* group, QHBoxLayout* row)
{
    auto* button = optionsFormWidget<QPushButton>(parent, name);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    group->addButton(button);
    row->addWidget(button);
    return button;
}

} // namespace

void Ui_MOvreltAssignmentOptionsDlg::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("MOvreltAssignmentOptionsDlg"));
    dialog->resize(486, 477);
    verticalLayout_6 = new QVBoxLayout(dialog);
    verticalLayout_6->setObjectName(QStringLiteral("verticalLayout_6"));
    tabWidget = optionsFormWidget<QTabWidget>(dialog, "tabWidget");
    verticalLayout_6->addWidget(tabWidget);

    contentTab = optionsFormWidget<QWidget>(nullptr, "contentTab");
    verticalLayout_4 = new QVBoxLayout(contentTab);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));

    groupBoxVariation = optionsFormWidget<QGroupBox>(contentTab, "groupBoxVariation");
    auto* variation = new QVBoxLayout(groupBoxVariation);
    buttonGroup = new QButtonGroup(dialog);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    sameQuestions = optionsFormWidget<QRadioButton>(groupBoxVariation, "sameQuestions");
    sameQuestions->setChecked(true);
    buttonGroup->addButton(sameQuestions);
    variation->addWidget(sameQuestions);
    subchoicesLayout = optionsFormIndented("subchoicesLayout");
    auto* subchoices = new QVBoxLayout;
    scrambleQuestions = optionsFormWidget<QCheckBox>(groupBoxVariation, "scrambleQuestions");
    scrambleChoices = optionsFormWidget<QCheckBox>(groupBoxVariation, "scrambleChoices");
    subchoices->addWidget(scrambleQuestions);
    subchoices->addWidget(scrambleChoices);
    subchoicesLayout->addLayout(subchoices);
    variation->addLayout(subchoicesLayout);
    differentQuestions = optionsFormWidget<QRadioButton>(groupBoxVariation, "differentQuestions");
    buttonGroup->addButton(differentQuestions);
    variation->addWidget(differentQuestions);
    verticalLayout_4->addWidget(groupBoxVariation);

    groupBoxAdditionalQuestions = optionsFormWidget<QGroupBox>(contentTab, "groupBoxAdditionalQuestions");
    auto* additional = new QVBoxLayout(groupBoxAdditionalQuestions);
    askAdditionalQuestions = optionsFormWidget<QCheckBox>(groupBoxAdditionalQuestions, "askAdditionalQuestions");
    additional->addWidget(askAdditionalQuestions);
    percentRequiredLayout = optionsFormIndented("percentRequiredLayout");
    percentRequired = optionsFormWidget<QSpinBox>(groupBoxAdditionalQuestions, "percentRequired");
    percentRequired->setRange(1, 100);
    percentRequired->setValue(90);
    percentRequired->setSuffix(QStringLiteral("%"));
    labelPercent = optionsFormWidget<QLabel>(groupBoxAdditionalQuestions, "labelPercent");
    labelPercent->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    percentRequiredLayout->addWidget(percentRequired);
    percentRequiredLayout->addWidget(labelPercent);
    additional->addLayout(percentRequiredLayout);
    verticalLayout_4->addWidget(groupBoxAdditionalQuestions);

    groupBoxOptions = optionsFormWidget<QGroupBox>(contentTab, "groupBoxOptions");
    auto* choicesOptions = new QVBoxLayout(groupBoxOptions);
    horizontalLayout_3 = new QHBoxLayout;
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    delayAppearanceOfChoices = optionsFormWidget<QCheckBox>(groupBoxOptions, "delayAppearanceOfChoices");
    choiceDelay = optionsFormWidget<QSpinBox>(groupBoxOptions, "choiceDelay");
    choiceDelay->setRange(1, 600);
    choiceDelay->setValue(10);
    horizontalLayout_3->addWidget(delayAppearanceOfChoices);
    horizontalLayout_3->addWidget(choiceDelay);
    horizontalLayout_3->addStretch();
    choicesOptions->addLayout(horizontalLayout_3);
    hideAnswers = optionsFormWidget<QCheckBox>(groupBoxOptions, "hideAnswers");
    choicesOptions->addWidget(hideAnswers);
    verticalLayout_4->addWidget(groupBoxOptions);
    verticalLayout_4->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    tabWidget->addTab(contentTab, QString());

    coursesTab = optionsFormWidget<QWidget>(nullptr, "coursesTab");
    verticalLayout_5 = new QVBoxLayout(coursesTab);
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    verticalLayout_5->setSpacing(6);
    verticalLayout_5->setContentsMargins(9, 9, 9, 9);
    coursesWidget = new MOvreltCourseListWidget(coursesTab);
    coursesWidget->setObjectName(QStringLiteral("coursesWidget"));
    coursesWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout_5->addWidget(coursesWidget, 1);
    schedulingGroupBox = optionsFormWidget<QGroupBox>(coursesTab, "schedulingGroupBox");
    schedulingGroupBox->setCheckable(true);
    schedulingGroupBox->setChecked(true);
    verticalLayout_7 = new QVBoxLayout(schedulingGroupBox);
    verticalLayout_7->setObjectName(QStringLiteral("verticalLayout_7"));
    verticalLayout_7->setSpacing(6);
    verticalLayout_7->setContentsMargins(9, 9, 9, 9);
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    dueDatePresetsButtonGroup = new QButtonGroup(dialog);
    dueDatePresetsButtonGroup->setObjectName(QStringLiteral("dueDatePresetsButtonGroup"));
    dueIn30Min = optionsFormPreset(schedulingGroupBox, "dueIn30Min", dueDatePresetsButtonGroup, horizontalLayout);
    dueTomorrow = optionsFormPreset(schedulingGroupBox, "dueTomorrow", dueDatePresetsButtonGroup, horizontalLayout);
    dueFriday = optionsFormPreset(schedulingGroupBox, "dueFriday", dueDatePresetsButtonGroup, horizontalLayout);
    dueCustom = optionsFormPreset(schedulingGroupBox, "dueCustom", dueDatePresetsButtonGroup, horizontalLayout);
    verticalLayout_7->addLayout(horizontalLayout);
    gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label_2 = optionsFormWidget<QLabel>(schedulingGroupBox, "label_2");
    startDateTimeEdit = optionsFormDateEdit(schedulingGroupBox, "startDateTimeEdit");
    label_3 = optionsFormWidget<QLabel>(schedulingGroupBox, "label_3");
    dueDateTimeEdit = optionsFormDateEdit(schedulingGroupBox, "dueDateTimeEdit");
    gridLayout->addWidget(label_2, 0, 0);
    gridLayout->addWidget(startDateTimeEdit, 0, 1);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    gridLayout->addWidget(label_3, 1, 0);
    gridLayout->addWidget(dueDateTimeEdit, 1, 1);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    verticalLayout_7->addLayout(gridLayout);
    verticalLayout_5->addWidget(schedulingGroupBox);
    errorMsg = optionsFormWidget<QLabel>(coursesTab, "errorMsg");
    errorMsg->setTextFormat(Qt::RichText);
    errorMsg->setWordWrap(true);
    verticalLayout_5->addWidget(errorMsg);
    tabWidget->addTab(coursesTab, QString());
    tabWidget->setCurrentIndex(0);

    horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    summary = optionsFormWidget<QLabel>(dialog, "summary");
    horizontalLayout_2->addWidget(summary);
    horizontalLayout_2->addStretch();
    buttonBox = optionsFormWidget<QDialogButtonBox>(dialog, "buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    horizontalLayout_2->addWidget(buttonBox);
    verticalLayout_6->addLayout(horizontalLayout_2);

    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    QWidget* order[] = {tabWidget,       sameQuestions,     scrambleQuestions,        scrambleChoices,
                        differentQuestions, askAdditionalQuestions, percentRequired, delayAppearanceOfChoices,
                        choiceDelay,     hideAnswers,       coursesWidget,            schedulingGroupBox,
                        dueIn30Min,      dueTomorrow,       dueFriday,                dueCustom,
                        startDateTimeEdit, dueDateTimeEdit, summary};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void Ui_MOvreltAssignmentOptionsDlg::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(optionsFormText("Post Assignment"));
    groupBoxVariation->setTitle(optionsFormText("Variation"));
    sameQuestions->setText(optionsFormText("Every student gets the same questions"));
    scrambleQuestions->setText(optionsFormText("Scramble questions within each set"));
    scrambleChoices->setText(optionsFormText("Scramble choices for each question"));
    differentQuestions->setText(optionsFormText("Students get different questions"));
    groupBoxAdditionalQuestions->setTitle(optionsFormText("Additional Questions"));
    askAdditionalQuestions->setText(
        optionsFormText("Give additional questions to students until they get a certain number correct"));
    askAdditionalQuestions->setToolTip(optionsFormText(
        "After asking all of the questions in the question set, if a student didn't get a certain number correct, "
        "then give them additional questions until they have gotten that many correct.\n\nFor example, with a "
        "question set with 10 questions and a target of \"80% of designed length,\" students will be given the "
        "first 10 questions.  If they didn't get 8 right, they will receive more until they have gotten 8 right."));
    labelPercent->setText(optionsFormText("of designed length"));
    groupBoxOptions->setTitle(optionsFormText("Options"));
    delayAppearanceOfChoices->setText(optionsFormText("Delay showing the choices"));
    delayAppearanceOfChoices->setToolTip(optionsFormText(
        "The choices for each question will remain hidden for a brief period after the question appears to "
        "encourage students to just solve each question directly and not to use multiple-choice test-taking "
        "strategies."));
    choiceDelay->setSuffix(optionsFormText(" seconds"));
    hideAnswers->setText(optionsFormText("Answers hidden until after due date"));
    tabWidget->setTabText(tabWidget->indexOf(contentTab), optionsFormText("Content"));
    schedulingGroupBox->setTitle(optionsFormText("Set the start date and due date"));
    dueIn30Min->setText(optionsFormText("Due in 30 minutes"));
    dueTomorrow->setText(optionsFormText("Due Tomorrow"));
    dueFriday->setText(optionsFormText("Due Friday"));
    dueCustom->setText(optionsFormText("Custom"));
    label_2->setText(optionsFormText("Start date"));
    startDateTimeEdit->setAccessibleName(optionsFormText("Start date"));
    label_3->setText(optionsFormText("Due date"));
    dueDateTimeEdit->setAccessibleName(optionsFormText("Due date"));
    tabWidget->setTabText(tabWidget->indexOf(coursesTab), optionsFormText("Courses"));
    summary->setText(optionsFormText("Posting to assignment bank only"));
}
