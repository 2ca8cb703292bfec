#pragma once

// The exchange functions between option members and controls, for Qt widgets and for form nodes; the
// CDataExchange says which way. Loading a control marked "blocked" fires none of its signals.

class CDataExchange;
class CString;
class QString;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTextEdit;
class QToolButton;
class VnCheckBox;
class VnComboBox;
class VnDoubleSpinBox;
class VnLineEdit;
class VnPlainTextEdit;
class VnRadioButton;
class VnSlider;
class VnSpinBox;
class VnToolButton;

// Results of getSelectedRadioButton besides an index.
enum VnRadioSelection : int
{
    VnRadioSeveralChecked = -1,
    VnRadioNoneChecked = -2,
    VnRadioGroupNoneChecked = -3,
    VnRadioGroupForeignChecked = -4,
};

// A radio group is the button's Qt button group or, without one, the run of adjacent radio-button siblings.
int getSelectedRadioButton(QRadioButton* button);
bool selectRadioButtonByIndex(QRadioButton* button, int index);

void DDX_Text(CDataExchange* exchange, QLineEdit* edit, int& member);
void DDX_Text(CDataExchange* exchange, QLineEdit* edit, CString& member);
void DDX_Text(CDataExchange* exchange, QLineEdit* edit, double& member);
void DDX_Text(CDataExchange* exchange, QPlainTextEdit* edit, CString& member);
void DDX_Radio(CDataExchange* exchange, QRadioButton* button, int& member);
void DDX_Slider(CDataExchange* exchange, QSlider* slider, int& member);
void DDX_Check(CDataExchange* exchange, QCheckBox* box, bool& member);
void DDX_Check(CDataExchange* exchange, QToolButton* button, bool& member);
void DDX_Check(CDataExchange* exchange, QCheckBox* box, int& member);
void DDX_Check(CDataExchange* exchange, QToolButton* button, int& member);
void DDX_CBIndex(CDataExchange* exchange, QComboBox* combo, int& member);
void DDX_CBString(CDataExchange* exchange, QComboBox* combo, CString& member);
void DDX_SpinBox(CDataExchange* exchange, QSpinBox* spin, int& member);
void DDX_DoubleSpinBox(CDataExchange* exchange, QDoubleSpinBox* spin, double& member);

void DDX_Text(CDataExchange* exchange, VnLineEdit* edit, int& member);
void DDX_Text(CDataExchange* exchange, VnLineEdit* edit, CString& member);
void DDX_Text(CDataExchange* exchange, VnLineEdit* edit, double& member);
void DDX_Text(CDataExchange* exchange, VnPlainTextEdit* edit, CString& member);
void DDX_Radio(CDataExchange* exchange, VnRadioButton* button, int& member);
void DDX_Slider(CDataExchange* exchange, VnSlider* slider, int& member);
void DDX_Check(CDataExchange* exchange, VnCheckBox* box, bool& member);
void DDX_Check(CDataExchange* exchange, VnToolButton* button, bool& member);
void DDX_Check(CDataExchange* exchange, VnCheckBox* box, int& member);
void DDX_Check(CDataExchange* exchange, VnToolButton* button, int& member);
void DDX_CBIndex(CDataExchange* exchange, VnComboBox* combo, int& member);
void DDX_CBString(CDataExchange* exchange, VnComboBox* combo, CString& member);
void DDX_SpinBox(CDataExchange* exchange, VnSpinBox* spin, int& member);
void DDX_DoubleSpinBox(CDataExchange* exchange, VnDoubleSpinBox* spin, double& member);

// Range hook of the quantity fields; the field's validator is the real limit, so it checks nothing.
void DDV_MinMaxInt(CDataExchange* exchange, int value, int minimum, int maximum);

void unsignaledSetText(QLineEdit* edit, CString const& text);
void unsignaledSetPlainText(QPlainTextEdit* edit, CString const& text);
void unsignaledSetText(QTextEdit* edit, CString const& text);
void unsignaledSetValue(QSpinBox* spin, int value);
void unsignaledSetValue(QDoubleSpinBox* spin, double value);
void unsignaledSetCurrentIndex(QComboBox* combo, int index);
void unsignaledSetText(VnLineEdit* edit, CString const& text);
void unsignaledSetCurrentIndex(VnComboBox* combo, int index);

// Text of a quantity field as a decimal int; 0 for anything else, a number beyond the int range included.
int vnIntFromText(QString const& text);
