#!/usr/bin/env python3
"""Writes the form class of one dialog from its designer file.

The class builds the toolkit-neutral node tree (buildForm), registers the form under its host, and owns the
backing that builds the designer's Qt rendering and binds the nodes to it. Run by the build:

    vnui_generate.py --namespace Common --out DIR path/to/MDialog.ui

writes DIR/VnUi_MDialog.h and DIR/VnUi_MDialog.cpp (only when their text changes).
"""

import argparse
import os
import sys
import xml.etree.ElementTree as ET

NODE_KINDS = {
    # Qt class: (kind, node class)
    "QGroupBox": ("VnWidget::GroupBox", "VnGroupBox"),
    "QLabel": ("VnWidget::Label", "VnLabel"),
    "QCheckBox": ("VnWidget::CheckBox", "VnCheckBox"),
    "QRadioButton": ("VnWidget::RadioButton", "VnRadioButton"),
    "QPushButton": ("VnWidget::PushButton", "VnPushButton"),
    "QToolButton": ("VnWidget::ToolButton", "VnToolButton"),
    "QComboBox": ("VnWidget::ComboBox", "VnComboBox"),
    "QSlider": ("VnWidget::Slider", "VnSlider"),
    "QSpinBox": ("VnWidget::SpinBox", "VnSpinBox"),
    "QDoubleSpinBox": ("VnWidget::DoubleSpinBox", "VnDoubleSpinBox"),
    "QLineEdit": ("VnWidget::LineEdit", "VnLineEdit"),
    "QPlainTextEdit": ("VnWidget::PlainTextEdit", "VnPlainTextEdit"),
    "QTextEdit": ("VnWidget::TextEdit", "VnWidget"),
    "QListWidget": ("VnWidget::List", "VnListWidget"),
    "QStackedWidget": ("VnWidget::Stack", "VnStackedWidget"),
    "QDateEdit": ("VnWidget::DateEdit", "VnDateEdit"),
    "QDateTimeEdit": ("VnWidget::DateEdit", "VnDateEdit"),
    "MColorPickerWidget": ("VnWidget::ColorPicker", "VnWidget"),
}
CONTAINER = ("VnWidget::Container", "VnWidget")
LAYOUT_KINDS = {
    "QHBoxLayout": "VnWidget::HBox",
    "QVBoxLayout": "VnWidget::VBox",
    "QGridLayout": "VnWidget::Grid",
    "QFormLayout": "VnWidget::Grid",
}
DEFAULT_GAP = 6
# Names the form class uses for itself; a widget of such a name would hide them.
RESERVED_NAMES = {"form", "host", "qt", "buildForm", "setupUi", "qtBacking"}
# Qt's own ranges, for a .ui that gives only one bound.
QT_RANGES = {"QDoubleSpinBox": (0.0, 99.99), "QSpinBox": (0, 99), "QSlider": (0, 99)}


class UiError(Exception):
    pass


def cpp_string(text):
    """A QString expression holding text exactly; non-ASCII bytes as octal escapes of its UTF-8."""
    out = []
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        elif 32 <= byte < 127 and ch != "?":
            out.append(ch)
        else:
            out.append("\\%03o" % byte)
    return 'QString::fromUtf8("%s")' % "".join(out)


def cpp_number(value):
    text = repr(float(value))
    return text if "e" in text or "." in text else text + ".0"


def properties(element):
    """The element's own properties by name, as (value element, is dynamic)."""
    found = {}
    for prop in element.findall("property"):
        children = list(prop)
        if children:
            found[prop.get("name")] = (children[0], prop.get("stdset") == "0")
    return found


def text_of(value):
    return value.text or ""


def bool_of(value):
    return text_of(value).strip() == "true"


def number_of(value):
    return float(text_of(value).strip())


class Generator:
    def __init__(self, root, namespace):
        self.namespace = namespace
        self.class_name = root.findtext("class")
        if not self.class_name:
            raise UiError("the designer file names no class")
        self.top = root.find("widget")
        if self.top is None:
            raise UiError("the designer file has no top-level widget")
        self.top_class = self.top.get("class")
        self.custom = {}
        for custom in root.findall("customwidgets/customwidget"):
            self.custom[custom.findtext("class")] = custom.findtext("extends") or "QWidget"
        self.lines = []
        self.members = []  # (node class, name)
        self.counter = 0
        self.button_box = None
        self.radios = []  # node variables in designer order
        self.auto_runs = {}

    def var(self):
        self.counter += 1
        return "n%d" % self.counter

    def emit(self, line):
        self.lines.append("    " + line)

    # --- widgets -------------------------------------------------------------------------------------------
    def kind_of(self, cls, props):
        if cls == "Line":
            orientation = props.get("orientation")
            vertical = orientation is not None and text_of(orientation[0]).endswith("Vertical")
            return ("VnWidget::VLine", "VnWidget") if vertical else ("VnWidget::HLine", "VnWidget")
        if cls in NODE_KINDS:
            return NODE_KINDS[cls]
        if cls in self.custom:
            return NODE_KINDS.get(self.custom[cls], CONTAINER)
        return CONTAINER

    def widget(self, element, parent_var, parent_name, cell, grow):
        cls = element.get("class")
        name = element.get("name") or ""
        if cls == "QDialogButtonBox":
            self.button_box = name
            return None
        props = properties(element)
        kind, node_class = self.kind_of(cls, props)
        var = self.var()
        self.emit("auto* %s = new %s(%s);" % (var, node_class, cpp_string(name))
                  if node_class != "VnWidget" else
                  "auto* %s = new VnWidget(%s, %s);" % (var, kind, cpp_string(name)))
        self.emit("%s->addChild(%s);" % (parent_var, var))
        if cls in self.custom:
            self.emit("%s->m_className = %s;" % (var, cpp_string(cls)))
            self.emit("%s->m_custom = true;" % var)
        self.position(var, cell, grow or self.dynamic_flag(props, "grow"))
        self.attributes(var, cls, kind, props, element)
        if name:
            if name in RESERVED_NAMES or not name.isidentifier():
                raise UiError("a widget cannot be named %r" % name)
            if any(name == known for _, known, _ in self.members):
                raise UiError("two widgets are named %r" % name)
            self.members.append((node_class, name, var))
        if kind == "VnWidget::GroupBox":
            self.emit("%s->m_ordered = true;" % var)
        if kind == "VnWidget::RadioButton":
            self.radio(var, element, parent_name)
        layout = element.find("layout")
        if layout is not None:
            self.layout(layout, var, name, None, False)
        for child in element.findall("widget"):
            self.widget(child, var, name, None, False)
        return var

    def dynamic_flag(self, props, name):
        entry = props.get(name)
        return entry is not None and entry[1] and bool_of(entry[0])

    def position(self, var, cell, grow):
        if cell is not None:
            row, column, row_span, column_span = cell
            self.emit("%s->m_gridRow = %d;" % (var, row))
            self.emit("%s->m_gridColumn = %d;" % (var, column))
            if row_span != 1:
                self.emit("%s->m_rowSpan = %d;" % (var, row_span))
            if column_span != 1:
                self.emit("%s->m_columnSpan = %d;" % (var, column_span))
        if grow:
            self.emit("%s->m_grow = true;" % var)

    def attributes(self, var, cls, kind, props, element):
        def has(name):
            return name in props and not props[name][1]

        text_key = {"QGroupBox": "title", "QPlainTextEdit": "plainText", "QTextEdit": "plainText"}.get(
            cls, "text")
        if has(text_key):
            self.emit("%s->setText(%s);" % (var, cpp_string(text_of(props[text_key][0]))))
        if has("accessibleName"):
            self.emit("%s->setAccessibleName(%s);" % (var, cpp_string(text_of(props["accessibleName"][0]))))
        if has("toolTip"):
            self.emit("%s->m_tooltip = %s;" % (var, cpp_string(text_of(props["toolTip"][0]))))
        if has("checkable"):
            self.emit("%s->m_checkable = %s;" % (var, "true" if bool_of(props["checkable"][0]) else "false"))
        if has("checked") and bool_of(props["checked"][0]):
            self.emit("%s->setChecked(true);" % var)
        if has("enabled") and not bool_of(props["enabled"][0]):
            self.emit("%s->setEnabled(false);" % var)
        if self.dynamic_flag(props, "command"):
            self.emit("%s->m_commandButton = true;" % var)
        for item in element.findall("item"):
            item_props = properties(item)
            self.emit("%s->addItem(%s);" % (var, cpp_string(text_of(item_props["text"][0]))
                                            if "text" in item_props else "QString()"))
        if has("decimals"):
            self.emit("%s->setDecimals(%d);" % (var, int(number_of(props["decimals"][0]))))
        if has("minimum") or has("maximum"):
            low, high = QT_RANGES.get(cls, (0, 99))
            if has("minimum"):
                low = number_of(props["minimum"][0])
            if has("maximum"):
                high = number_of(props["maximum"][0])
            self.emit("%s->setRangeF(%s, %s);" % (var, cpp_number(low), cpp_number(high)))
        if has("singleStep"):
            self.emit("%s->setSingleStep(%s);" % (var, cpp_number(number_of(props["singleStep"][0]))))
        if has("value"):
            self.emit("%s->setValueF(%s);" % (var, cpp_number(number_of(props["value"][0]))))
        if has("maxLength"):
            self.emit("%s->setMaxLength(%d);" % (var, int(number_of(props["maxLength"][0]))))
        if has("wordWrap") and bool_of(props["wordWrap"][0]):
            self.emit("%s->setWordWrap(true);" % var)
        if has("placeholderText"):
            self.emit("%s->setPlaceholderText(%s);" % (var, cpp_string(text_of(props["placeholderText"][0]))))
        if has("icon"):
            normal = props["icon"][0].findtext("normaloff")
            if normal:
                self.emit("%s->setIcon(%s);" % (var, cpp_string(normal.strip())))
        if has("iconSize"):
            size = props["iconSize"][0]
            self.emit("%s->setIconSize(%s, %s);" % (var, size.findtext("width"), size.findtext("height")))

    def radio(self, var, element, parent_name):
        group = None
        for attribute in element.findall("attribute"):
            if attribute.get("name") == "buttonGroup":
                group = attribute.findtext("string")
        if not group:
            # Radios without a Qt button group form groups of adjacent siblings; name each run.
            run = self.auto_runs.setdefault(parent_name, {"open": False, "count": 0})
            if not run["open"]:
                run["open"] = True
                run["count"] += 1
            group = "auto:%s#%d" % (parent_name, run["count"] - 1)
        self.emit("%s->m_radioGroupName = %s;" % (var, cpp_string(group)))
        self.emit("%s->m_inRadioGroup = true;" % var)
        self.radios.append(var)

    def close_run(self, parent_name):
        run = self.auto_runs.get(parent_name)
        if run:
            run["open"] = False

    # --- layouts -------------------------------------------------------------------------------------------
    def layout(self, element, parent_var, owner_name, cell, grow):
        cls = element.get("class")
        kind = LAYOUT_KINDS.get(cls)
        if kind is None:
            raise UiError("unknown layout class %s" % cls)
        props = properties(element)
        var = self.var()
        self.emit("auto* %s = new VnWidget(%s, QString());" % (var, kind))
        self.emit("%s->addChild(%s);" % (parent_var, var))
        self.position(var, cell, grow)
        gap = int(number_of(props["spacing"][0])) if "spacing" in props else DEFAULT_GAP
        self.emit("%s->m_gap = %d;" % (var, gap))
        if self.dynamic_flag(props, "spread"):
            self.emit("%s->m_spread = true;" % var)
        stretch = [factor.strip() for factor in (element.get("stretch") or "").split(",")]
        columns = 0
        form_layout = cls == "QFormLayout"
        for index, item in enumerate(element.findall("item")):
            item_cell = None
            if kind == "VnWidget::Grid":
                row = int(item.get("row", "0"))
                column = int(item.get("column", "0"))
                row_span = int(item.get("rowspan", "1"))
                column_span = int(item.get("colspan", "1"))
                item_cell = (row, column, row_span, column_span)
                columns = max(columns, column + column_span)
            item_grow = index < len(stretch) and stretch[index] not in ("", "0")
            child = list(item)[0] if len(list(item)) else None
            if child is None:
                continue
            if child.tag == "widget":
                if child.get("class") != "QRadioButton":
                    self.close_run(owner_name)
                self.widget(child, var, owner_name, item_cell, item_grow)
            elif child.tag == "layout":
                self.layout(child, var, owner_name, item_cell, item_grow)
            elif child.tag == "spacer":
                self.spacer(child, var, item_cell)
        if kind == "VnWidget::Grid":
            self.emit("%s->m_gridColumns = %d;" % (var, max(columns, 2 if form_layout else 0)))
        return var

    def spacer(self, element, parent_var, cell):
        props = properties(element)
        size_type = text_of(props["sizeType"][0]) if "sizeType" in props else "QSizePolicy::Expanding"
        var = self.var()
        if size_type.endswith("Fixed"):
            size = props.get("sizeHint")
            width = int(size[0].findtext("width")) if size else 0
            height = int(size[0].findtext("height")) if size else 0
            self.emit("auto* %s = new VnWidget(VnWidget::Space, QString());" % var)
            self.emit("%s->m_spaceWidth = %d;" % (var, width))
            self.emit("%s->m_spaceHeight = %d;" % (var, height))
        else:
            self.emit("auto* %s = new VnWidget(VnWidget::Stretch, QString());" % var)
        self.emit("%s->addChild(%s);" % (parent_var, var))
        self.position(var, cell, False)

    # --- output --------------------------------------------------------------------------------------------
    def build(self):
        props = properties(self.top)
        title = text_of(props["windowTitle"][0]) if "windowTitle" in props else ""
        self.emit("VnWidget* root = form.root();")
        self.emit("form.m_className = %s;" % cpp_string(self.class_name))
        self.emit("form.m_title = %s;" % cpp_string(title))
        self.emit("root->setName(%s);" % cpp_string(self.class_name))
        self.emit("root->m_ordered = true;")
        layout = self.top.find("layout")
        if layout is not None:
            self.layout(layout, "root", self.class_name, None, False)
        for child in self.top.findall("widget"):
            self.widget(child, "root", self.class_name, None, False)
        for var in self.radios:
            self.emit("form.registerRadio(%s);" % var)
        for node_class, name, var in self.members:
            self.emit("%s = %s;" % (name, var))

    def header(self, ui_name):
        cls, ns = self.class_name, self.namespace
        members = "\n".join("    %s* %s = nullptr;" % (node_class, name) for node_class, name, _ in self.members)
        box = "    VnButtonBox* %s = nullptr;\n" % self.button_box if self.button_box else ""
        return """// Generated from %(ui)s by tools/vnui/vnui_generate.py; edit the designer file instead.
#pragma once

#include "dialogs/form/VnButtonBox.h"
#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnQtBacking.h"

class QWidget;

namespace VnUi {
namespace %(ns)s {

class %(cls)s
{
public:
    %(cls)s() = default;
    // Unregisters the form and releases the Qt rendering; the widgets themselves go with the host.
    ~%(cls)s();
    %(cls)s(%(cls)s const&) = delete;
    %(cls)s& operator=(%(cls)s const&) = delete;

    // The node tree only, no Qt widgets.
    void buildForm();
    // Builds the form, registers it under the host and, in the Qt widgets mode, builds and binds the
    // rendering.
    void setupUi(QWidget* host);
    static VnQtBacking& qtBacking();

%(members)s
%(box)s    VnForm form;
    QWidget* host = nullptr;
    // The designer object once the Qt rendering is built.
    void* qt = nullptr;
};

} // namespace %(ns)s
} // namespace VnUi
""" % {"ui": ui_name, "ns": ns, "cls": cls, "members": members, "box": box}

    def source(self, ui_name):
        cls, ns = self.class_name, self.namespace
        qualified = "VnUi::%s::%s" % (ns, cls)
        box_create = ('    buttonBox = new VnButtonBox(QStringLiteral("buttonBox"));\n'
                      if self.button_box else "")
        box_delete = "    delete buttonBox;\n" if self.button_box else ""
        box_bind = ("    form->buttonBox->bindTo(ui->%s);\n" % self.button_box) if self.button_box else ""
        return """// Generated from %(ui)s by tools/vnui/vnui_generate.py; edit the designer file instead.
#include "VnUi_%(cls)s.h"

#include "ui_%(cls)s.h"

#include "dialogs/form/VnFormRegistry.h"

namespace VnUi {
namespace %(ns)s {

%(cls)s::~%(cls)s()
{
    vn_unregisterForm(host);
%(box_delete)s    if (qt && qtBacking().destroy)
        qtBacking().destroy(qt);
}

void %(cls)s::buildForm()
{
%(body)s
}

void %(cls)s::setupUi(QWidget* dialogHost)
{
    buildForm();
    host = dialogHost;
    vn_registerForm(host, &form);
%(box_create)s    if (host && vn_uiMode() == VnUiQtWidgets && qtBacking().create)
        qt = qtBacking().create(host, this);
}

VnQtBacking& %(cls)s::qtBacking()
{
    static VnQtBacking backing;
    return backing;
}

} // namespace %(ns)s
} // namespace VnUi

namespace {

void* createQtRendering_%(cls)s(QWidget* host, void* formClass)
{
    auto* top = qobject_cast<%(top)s*>(host);
    if (!top)
        return nullptr;
    auto* form = static_cast<%(qualified)s*>(formClass);
    auto* ui = new Ui_%(cls)s;
    ui->setupUi(top);
    form->form.bindTo(host);
%(box_bind)s    return ui;
}

void destroyQtRendering_%(cls)s(void* handle)
{
    delete static_cast<Ui_%(cls)s*>(handle);
}

bool fillQtBacking_%(cls)s()
{
    VnQtBacking& backing = %(qualified)s::qtBacking();
    backing.create = &createQtRendering_%(cls)s;
    backing.destroy = &destroyQtRendering_%(cls)s;
    return true;
}

[[maybe_unused]] bool const g_qtBackingFilled_%(cls)s = fillQtBacking_%(cls)s();

} // namespace
""" % {"ui": ui_name, "ns": ns, "cls": cls, "body": "\n".join(self.lines), "box_create": box_create,
       "box_delete": box_delete, "box_bind": box_bind, "qualified": qualified, "top": self.top_class}


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as existing:
            if existing.read() == text:
                return
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--namespace", required=True, choices=["Ridoreva", "Common", "QtLayer"])
    parser.add_argument("--out", required=True)
    parser.add_argument("ui")
    args = parser.parse_args(argv)
    try:
        generator = Generator(ET.parse(args.ui).getroot(), args.namespace)
        generator.build()
    except (ET.ParseError, UiError, KeyError, ValueError) as error:
        print("%s: %s" % (args.ui, error), file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    base = os.path.join(args.out, "VnUi_" + generator.class_name)
    ui_name = os.path.basename(args.ui)
    write_if_changed(base + ".h", generator.header(ui_name))
    write_if_changed(base + ".cpp", generator.source(ui_name))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
