#pragma once

#include "core/CString.h"
#include "customquestions/MGraphSettingsControls.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

class CArchive;
class MRidorevaGraph;
class QAction;

// Everything about a teacher-drawn coordinate graph except its commands: printed size in twips, the
// integer window, axis units and labels, the name and five display options. It builds the graph and can
// check and repair its values. A value inside a user graph record or a graph window.
class MGraphSettings : public QObject
{
    Q_OBJECT

public:
    MGraphSettings();
    // Height before width, as the graph takes them; labels "x" and "y".
    MGraphSettings(int xMin, int xMax, int yMin, int yMax, double height, double width, int labelAxes,
                   int drawGrid, int squareAspectRatio, int labelScale, const CString& graphName,
                   int xAxisUnits, int yAxisUnits, int wholeGridlinesOnly);
    // Size, window, axis units, labels and name of the graph; the options take their defaults.
    explicit MGraphSettings(const MRidorevaGraph& graph);
    // The copy has no standard size.
    MGraphSettings(const MGraphSettings& other);
    // Values only: the target keeps its standard size, so a window's panel stays linked.
    MGraphSettings& operator=(const MGraphSettings& other);
    ~MGraphSettings() override;

    void setPhysicalSize(double width, double height);
    void setLogicalSize(int xMin, int xMax, int yMin, int yMax);
    void setAxisUnits(int x, int y);
    void setOptions(int labelAxes, int drawGrid, int squareAspectRatio, int labelScale,
                    int wholeGridlinesOnly);
    void getPhysicalSize(double& width, double& height) const;
    // Twips written with "%g".
    void getPhysicalSize(CString& width, CString& height) const;
    // The window written with "%i".
    void getLogicalSize(CString& xMin, CString& xMax, CString& yMin, CString& yMax) const;
    void getAxisUnits(int& x, int& y) const;
    void getOptions(int& labelAxes, int& drawGrid, int& squareAspectRatio, int& labelScale,
                    int& wholeGridlinesOnly) const;

    // Version 1: size, window, units, labels, name and options; a newer version throws before a field
    // changes.
    virtual void Serialize(CArchive& ar);

    // A new graph owned by the caller, drawn from drawableCopy.
    MRidorevaGraph* createGraph() const;
    // These values repaired (correctSettings), the size held to 0.2 to 90 inches and the window to the
    // panel's limits, so that no record makes a graph too large to draw.
    MGraphSettings drawableCopy() const;
    static constexpr double minimumSizeTwips = 288;
    static constexpr double maximumSizeTwips = 129600;
    static constexpr int windowLimit = 1000000;
    // The problems of these values, each translated; empty when they are usable.
    QStringList problems() const;
    // The message the teacher sees for problems: one alone, or all of them under a heading.
    static QString problemMessage(const QStringList& problems);
    // True when there is no problem; with show set, the problems go to the teacher in a message box.
    bool areValid(int show) const;
    // A square of the given size from -8 to 8 on both axes with the standard options; units, labels and
    // name stay.
    void resetSizeWindowAndOptions(double sizeTwips);
    // Negative sizes become 2 inches; the origin is put on the graph and each range spans a unit.
    void correctSettings();

    // The graph-options panel (MGraphSettings_panel.cpp). All eighteen links must be present; they are
    // stored and connected once.
    void linkToControls(const MGraphSettingsControls& links);
    // The size Reset restores, in inches.
    void setDefaultPhysicalSize(double widthInches, double heightInches);
    // Shows the values in the controls without signalling a change.
    void updateControls();
    void storePhysicalSize();
    void storeLogicalSize();
    // One of the six window presets; any other index gives the standard window.
    void applyLogicalPreset(int index);
    // Twips per displayed unit: 1440 for inches, a centimetre's twips otherwise, 1 with no unit control.
    double getPhysicalSizeToTWIPSFactor() const;
    // The notices of the form model; true when the widget is the panel's.
    bool vnHandleWidgetChanged(VnWidget* widget);
    bool vnHandleMenu(VnWidget* widget, int index);
    // The preset menu's texts.
    static QStringList logicalPresetTexts();
    // The size unit the graph windows share with page setup ("Defaults/MarginUnits", 0 inches, 1 cm; any
    // other stored value reads as inches): shown in the unit control before linking, stored on closing.
    static void loadStoredSizeUnits(VnWidget* physicalUnits);
    static void storeSizeUnits(const VnWidget* physicalUnits);

    bool operator==(const MGraphSettings& other) const;
    bool operator!=(const MGraphSettings& other) const { return !(*this == other); }

    double width = 2880;
    double height = 2880;
    int xMin = -8;
    int xMax = 8;
    int yMin = -8;
    int yMax = 8;
    // 1 decimal, 2 degrees, 3 radians.
    int xAxisUnits = 1;
    int yAxisUnits = 1;
    CString xAxisLabel = "x";
    CString yAxisLabel = "y";
    CString graphName;
    int labelAxes = 1;
    int drawGrid = 1;
    int squareAspectRatio = 0;
    int labelScale = 1;
    int wholeGridlinesOnly = 0;
    MGraphSettingsControls controls;
    // The panel's Reset size in inches, set by the window that shows it; never archived.
    double standardWidth = 0;
    double standardHeight = 0;

Q_SIGNALS:
    void changedByUser();

public Q_SLOTS:
    void physicalWidth_valueChanged(double value);
    void physicalHeight_valueChanged(double value);
    void physicalUnits_currentIndexChanged(int index);
    void bigger_clicked();
    void smaller_clicked();
    void resetPhysicalSize_clicked();
    void xMin_valueChanged(int value);
    void xMax_valueChanged(int value);
    void xUnits_currentIndexChanged(int index);
    void yMin_valueChanged(int value);
    void yMax_valueChanged(int value);
    void yUnits_currentIndexChanged(int index);
    void labelAxes_clicked(bool on);
    void labelScale_clicked(bool on);
    void drawGrid_clicked(bool on);
    void fractionalGridlines_clicked(bool on);
    void squareAspectRatio_clicked(bool on);
    void LogicalPresetSize_clicked(QAction* action);

private:
    void copyValues(const MGraphSettings& other);
    void connectControls();
    // Multiplies both displayed size numbers, signals blocked.
    void scaleDisplayedSize(double factor);
    void setDisplayedSize(double width, double height);
};
