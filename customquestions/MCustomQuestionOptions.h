#pragma once

#include "customquestions/MCustomQuestionContent.h"
#include "dialogs/MQueryOptions.h"
#include "dialogs/form/VnFormHost.h"

#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtGui/QIcon>

#include <array>
#include <initializer_list>

class MBiggerIconProxyStyle;
class MMathTextSyntaxHighlighter;
class MSystemWatcher;
struct VnMenuItem;
class QAction;
class QMenu;

namespace VnUi {
namespace Common {
class MCustomQuestionOptions;
} // namespace Common
} // namespace VnUi

// The editor of a custom question set: the question, the answer and four wrong choices as typed text, the
// question type, the wrap width and a graph for each part, with a one-question preview that follows every
// keystroke. Its content is the set's live copy. The same editor, in edit-question mode, edits one
// generated question by hand: then only the texts, the type and the insert menus are offered.
class QLabel;

class MCustomQuestionOptions : public MQueryOptions, public VnFormHost, public MCustomQuestionContent
{
    Q_OBJECT

public:
    // The insertable items: the values 0 to 85 of the item table; -1 is no item.
    enum MathItem : int
    {
        noMathItem = -1,
        mathItemCount = 86,
    };
    // Item to its label (translated) and the math text it inserts; built once per process.
    static QMap<int, QPair<QString, QString>> m_Objects;
    // Math text to its icon of nine sizes, for the light and the dark scheme.
    static QMap<QString, QIcon> m_IconCache;
    static QMap<QString, QIcon> m_DarkIconCache;
    // Draws the menus' icons at 40 pixels; never deleted, as menus of any editor may use it until the end.
    static MBiggerIconProxyStyle* m_ProxyStyle;
    static bool m_bDidInitCommonResources;

    explicit MCustomQuestionOptions(QWidget* parent = nullptr);
    ~MCustomQuestionOptions() override;

    static void initCommonResources();
    static void initMathObjects();
    // The light and dark icon of one entry's math text, into the caches once; nothing for a text of no entry.
    static void initIcons(const QString& text);
    static QString getMenuStyleSheet();
    // Builds the Symbol and Math menus once.
    void initMenus();
    // The icon of the editor's scheme; null for an empty or unknown text.
    QIcon iconForMathText(const QString& text) const;
    void updateMenuIcons(QMenu* menu);
    void updateNativeMenuIcons(QList<VnMenuItem>& items);
    // Takes the scheme and refreshes the menus' icons whatever the scheme was.
    void onColorSchemeChanged();
    bool usesDarkIcons() const { return darkTheme; }

    int questionTypeChoice() const override { return multipleChoice; }
    void DoDataExchange(CDataExchange* exchange) override;
    void everyTimeInit() override;
    void vnWidgetChanged(VnWidget* node, bool clicked) override;

    // "(Modified)" in the title for a question that was edited by hand before; the title is never reset.
    void setModifiedIndicator();
    // Fills the editor with one of the ten built-in examples (1 to 10), as the Example button does.
    void showExample(int example);
    // The number the next Example click shows: never one of the last two shown.
    static int drawExampleNumber();

    VnUi::Common::MCustomQuestionOptions* form() const { return formObject; }
    // What the editor says over the preview when a line of a text cannot fit its column even broken at its
    // plus and minus signs; empty when every line fits.
    QString lineTooWideNotice() const;
    // The text box an insertion goes to: the last of the seven text boxes that lost the focus.
    QObject* insertionTarget() const { return lastFocusedEdit; }
    QMenu* getSymbolMenu() const { return symbolMenu; }
    QMenu* getMathMenu() const { return mathMenu; }

public Q_SLOTS:
    void optionsChanged() override;
    void insertMathAction(QAction* pAction);
    void on_configGraph_clicked();
    void on_answerConfigGraph_clicked();
    void on_choiceAConfigGraph_clicked();
    void on_choiceBConfigGraph_clicked();
    void on_choiceCConfigGraph_clicked();
    void on_choiceDConfigGraph_clicked();
    void on_example_clicked();
    void on_help_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Shown above the preview while lineTooWideNotice has something to say; owned by the dialog.
    QLabel* m_fitNotice = nullptr;
    QLabel* m_choicesNotice = nullptr;
    // Marks each typed wrong choice a question will not print and answers what to tell about them.
    QString markUnprintedWrongChoices();
    void addToSymbolMenu(MathItem item);
    void addToSymbolMenu(const QString& label, const QString& text);
    void addToMathMenu(MathItem item);
    void addToMathMenu(const QString& label, const QString& text);
    QMenu* addMathSubMenu(const QString& title, std::initializer_list<int> items);
    void addToMathSubMenu(QMenu* menu, MathItem item);
    void addMathMenuSeparator();
    void refreshMenuIcons();
    void editChoiceGraph(MUserChoiceGraph& graph);
    void keepGrowingBoxesInPlace();
    // The six has-graph toggles and their configure buttons, question first.
    std::array<VnWidget*, 6> graphToggles() const;
    std::array<VnWidget*, 6> configureButtons() const;
    std::array<VnWidget*, 7> textBoxes() const;

    VnUi::Common::MCustomQuestionOptions* formObject; // owned
    MSystemWatcher* paletteWatcher;                   // a child of the editor
    bool darkTheme = false;
    QMenu* symbolMenu = nullptr; // owned
    QMenu* mathMenu = nullptr;   // owned
    QObject* lastFocusedEdit = nullptr;
    // Each owned by its text document.
    std::array<MMathTextSyntaxHighlighter*, 6> highlighters{};
    bool textSignalsConnected = false;
};
