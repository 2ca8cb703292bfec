#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>

class QPixmap;
class QValidator;
class QWidget;
class VnForm;

// One entry of a push button's menu; separators do not count in the index a menu choice reports.
struct VnMenuItem
{
    bool separator = false;
    QString text;
    QString data;
    QIcon icon;
    QList<VnMenuItem> subItems;
};

// A toolkit-neutral form node. Every operation stores into the node and, when the node is bound to a Qt
// widget of a class the operation knows, acts on that widget; getters read the bound widget then, else the
// stored field. So dialog code works the same with or without the Qt rendering.
class VnWidget
{
public:
    enum Kind : int
    {
        // A plain or custom container widget below the root; unlike the root it binds like any widget.
        Container = 0,
        Dialog = 1,
        GroupBox = 2,
        Label = 3,
        CheckBox = 4,
        RadioButton = 5,
        PushButton = 6,
        ToolButton = 7,
        ComboBox = 8,
        Slider = 9,
        SpinBox = 10,
        DoubleSpinBox = 11,
        LineEdit = 12,
        PlainTextEdit = 13,
        TextEdit = 14,
        HLine = 15,
        VLine = 16,
        List = 17,
        Stack = 18,
        DateEdit = 19,
        ColorPicker = 20,
        WarningLabel = 21,
        HBox = 22,
        VBox = 23,
        Grid = 24,
        Stretch = 25,
        Space = 26,
    };

    VnWidget(Kind kind, QString const& name);
    virtual ~VnWidget();
    VnWidget(VnWidget const&) = delete;
    VnWidget& operator=(VnWidget const&) = delete;

    static bool isLayoutKind(int kind) { return kind >= HBox && kind <= Space; }
    bool isLayout() const { return isLayoutKind(m_kind); }

    // Tree building; the node takes ownership of the child and returns it.
    VnWidget* addChild(VnWidget* child);
    VnWidget* insertChild(int index, VnWidget* child);
    // First widget node of that name, depth-first from this node; layout nodes never match.
    VnWidget* findByName(QString const& name);

    void setEnabled(bool enabled);
    bool isEnabled() const;
    void setVisible(bool visible);
    bool isVisible() const;
    void setChecked(bool checked);
    bool isChecked() const;
    void setText(QString const& text);
    QString text() const;

    void addItem(QString const& text);
    void addItem(QIcon const& icon, QString const& text);
    void setItemIcon(int index, QIcon const& icon);
    void clear();
    int findText(QString const& text) const;
    void setCurrentIndex(int index);
    int currentIndex() const;
    int count() const;
    QString currentText() const;
    QString itemText(int index) const;
    void setCurrentText(QString const& text);
    void removeItem(int index);

    void setDate(QDate const& date);
    QDate date() const;
    void setColor(QColor const& color);
    QColor color() const;
    // Text forms for outside tooling: an ISO 8601 date (invalid when it does not parse) and "#rrggbb".
    void setDateIso(QString const& text);
    QString colorName() const;
    void setColorName(QString const& name);

    void setIcon(QString const& path);
    void setIcon(QIcon const& icon);
    void setIconSize(int width, int height);
    QSize iconSize() const;
    bool hasIcon() const;
    // The icon at twice its size as PNG in Base64; empty without an icon.
    QString iconPngBase64() const;

    void setRangeF(double minimum, double maximum);
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setValueF(double value);
    double valueF() const;
    int value() const;
    int minimum() const;
    int maximum() const;
    double minimumF() const;
    double maximumF() const;
    double singleStepF() const;
    void setDecimals(int decimals);
    void setSingleStep(double step);

    void setPlaceholderText(QString const& text);
    QString placeholderText() const;
    void setWordWrap(bool wrap);
    void setValidator(QValidator const* validator);
    void setAccessibleName(QString const& name);
    void setMaxLength(int length);

    // Widget-only operations: nothing happens on an unbound node.
    bool blockSignals(bool block);
    void setStyleSheet(QString const& sheet);
    void setFocus();
    void setMinimumSize(int width, int height);
    void setMinimumWidth(int width);
    void setMaximumSize(int width, int height);
    void selectAll();
    QSize sizeHint() const;
    QFont font() const;

    Kind kind() const { return m_kind; }
    QString const& name() const { return m_name; }
    void setName(QString const& name) { m_name = name; }
    VnWidget* parent() const { return m_parent; }
    VnForm* form() const { return m_form; }
    QList<VnWidget*> const& children() const { return m_children; }
    QWidget* boundWidget() const { return m_boundWidget; }
    void bind(QWidget* widget) { m_boundWidget = widget; }

    // Stored attributes: generated forms and form descriptions read and write them directly.
    bool m_checkable = false;
    int m_gridRow = -1;
    int m_gridColumn = -1;
    int m_rowSpan = 1;
    int m_columnSpan = 1;
    int m_gridColumns = 0;
    int m_gap = -1;
    int m_spaceWidth = 0;
    int m_spaceHeight = 0;
    bool m_spread = false;
    bool m_grow = false;
    bool m_ordered = false;
    int m_intRangeBottom = 0;
    int m_intRangeTop = 0;
    bool m_intRangeSet = false;
    QString m_className;
    // The node stands for one of the program's own widget classes, named by the class name.
    bool m_custom = false;
    bool m_commandButton = false;
    QList<VnMenuItem> m_menuItems;
    QString m_tooltip;
    QString m_accessibleName;
    QString m_radioGroupName;
    bool m_inRadioGroup = false;
    int m_maxLength = 0;

private:
    friend class VnForm;
    void setForm(VnForm* form);
    void uncheckRadioSiblings();
    double roundToDecimals(double value) const;

    Kind m_kind;
    QString m_name;
    QWidget* m_boundWidget = nullptr;
    VnWidget* m_parent = nullptr;
    VnForm* m_form = nullptr;
    QList<VnWidget*> m_children;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_checked = false;
    QString m_text;
    QStringList m_items;
    int m_currentIndex = -1;
    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 99;
    double m_singleStep = 1;
    int m_decimals = 2;
    bool m_wordWrap = false;
    QDate m_date;
    QColor m_color;
    QIcon m_icon;
    QString m_iconPath;
    QSize m_iconSize{16, 16};
    bool m_hasIcon = false;
    QString m_placeholderText;
};

// The node classes add nothing but their type, so that data exchange picks its overload by it.
#define VN_NODE_CLASS(Name, KindValue)                                                                       \
    class Name : public VnWidget                                                                             \
    {                                                                                                        \
    public:                                                                                                  \
        explicit Name(QString const& name)                                                                   \
            : VnWidget(KindValue, name)                                                                      \
        {                                                                                                    \
        }                                                                                                    \
    };

VN_NODE_CLASS(VnGroupBox, VnWidget::GroupBox)
VN_NODE_CLASS(VnLabel, VnWidget::Label)
VN_NODE_CLASS(VnCheckBox, VnWidget::CheckBox)
VN_NODE_CLASS(VnRadioButton, VnWidget::RadioButton)
VN_NODE_CLASS(VnPushButton, VnWidget::PushButton)
VN_NODE_CLASS(VnToolButton, VnWidget::ToolButton)
VN_NODE_CLASS(VnComboBox, VnWidget::ComboBox)
VN_NODE_CLASS(VnSlider, VnWidget::Slider)
VN_NODE_CLASS(VnSpinBox, VnWidget::SpinBox)
VN_NODE_CLASS(VnDoubleSpinBox, VnWidget::DoubleSpinBox)
VN_NODE_CLASS(VnLineEdit, VnWidget::LineEdit)
VN_NODE_CLASS(VnPlainTextEdit, VnWidget::PlainTextEdit)
VN_NODE_CLASS(VnListWidget, VnWidget::List)
VN_NODE_CLASS(VnDateEdit, VnWidget::DateEdit)

#undef VN_NODE_CLASS

// A stack of pages; the pages are untyped and not owned.
class VnStackedWidget : public VnWidget
{
public:
    explicit VnStackedWidget(QString const& name)
        : VnWidget(Stack, name)
    {
    }

    void addWidget(void* page);
    void* widget(int index) const;
    int count() const;

private:
    QList<void*> m_pages;
};

// The pixmap as PNG in standard Base64; empty for a null pixmap.
QString vnPngBase64(QPixmap const& pixmap);
