#pragma once

class MOvreltCourseListWidget;
class QButtonGroup;
class QCheckBox;
class QDateTimeEdit;
class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;
class QWidget;

// The form of the posting options dialog, with the widgets' object names as the dialog's slots expect.
class Ui_MOvreltAssignmentOptionsDlg
{
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QVBoxLayout* verticalLayout_6 = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* contentTab = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QGroupBox* groupBoxVariation = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    QRadioButton* sameQuestions = nullptr;
    QHBoxLayout* subchoicesLayout = nullptr;
    QCheckBox* scrambleQuestions = nullptr;
    QCheckBox* scrambleChoices = nullptr;
    QRadioButton* differentQuestions = nullptr;
    QGroupBox* groupBoxAdditionalQuestions = nullptr;
    QCheckBox* askAdditionalQuestions = nullptr;
    QHBoxLayout* percentRequiredLayout = nullptr;
    QSpinBox* percentRequired = nullptr;
    QLabel* labelPercent = nullptr;
    QGroupBox* groupBoxOptions = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QCheckBox* delayAppearanceOfChoices = nullptr;
    QSpinBox* choiceDelay = nullptr;
    QCheckBox* hideAnswers = nullptr;
    QWidget* coursesTab = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    MOvreltCourseListWidget* coursesWidget = nullptr;
    QGroupBox* schedulingGroupBox = nullptr;
    QVBoxLayout* verticalLayout_7 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QButtonGroup* dueDatePresetsButtonGroup = nullptr;
    QPushButton* dueIn30Min = nullptr;
    QPushButton* dueTomorrow = nullptr;
    QPushButton* dueFriday = nullptr;
    QPushButton* dueCustom = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label_2 = nullptr;
    QDateTimeEdit* startDateTimeEdit = nullptr;
    QLabel* label_3 = nullptr;
    QDateTimeEdit* dueDateTimeEdit = nullptr;
    QLabel* errorMsg = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* summary = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};
