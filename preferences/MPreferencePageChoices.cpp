/*
 * Lets the user set the choice count, the None of these rule, the answer letters and scrambling,
 * writing changes into the shared preference record. Form changes arrive in vnWidgetChanged, which
 * picks a handler by widget name; updateControls carries the record back to the form. The letters
 * come from a preset list or a typed field, and the radio buttons decide which of them
 * updateControls fills. Typed letters reach the record while still incomplete, so okToAccept must
 * be asked before the record is applied.
 */
#include "preferences/MPreferencePageChoices.h"

#include "VnUi_MPreferencePageChoices.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QMessageBox>

#include <algorithm>

namespace {

constexpr char const* kCustomLettersKey = "Defaults/CustomLetters";
// Also the offset between combo index and count: index 0 stands for 2 choices, index 3 for 5.
constexpr int kMinChoices = 2;
constexpr int kMaxChoices = 5;

// A bool key that holds anything but a bool reads as its default.
bool preferencePageChoicesReadFlag(QSettings& settings, QString const& key, bool fallback)
{
    // Comparing as text covers both a real bool and a store that hands back strings: " TRUE " and
    // 1 read as true, while "yes" or 2 gives the fallback.
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return fallback;
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return fallback;
}

} // namespace

MPreferencePageChoices::MPreferencePageChoices(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
    , m_form(new VnUi::QtLayer::MPreferencePageChoices)
{
    m_form->setupUi(this);
    // Owned by the page; the node only points at it.
    auto* validator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][ ]?[-]?[ ]?"
                                          "[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z]")),
        this);
    // The pattern is complete only with two sets; five letters are a partial match. Whether one
    // set will do is therefore decided by lettersUsable, not here.
    m_form->customLetters->setValidator(validator);
    QSettings settings;
    // The radios are set before updateControls, which looks at them to choose the field that
    // receives the stored letters.
    if (preferencePageChoicesReadFlag(settings, QString::fromLatin1(kCustomLettersKey), false)) {
        m_form->customLettersRadio->setChecked(true);
        m_form->presetLettersRadio->setChecked(false);
    }
    updateControls();
}

MPreferencePageChoices::~MPreferencePageChoices()
{
    // The radio must be read before the form is deleted; the constructor reads this key back.
    QSettings settings;
    settings.setValue(QString::fromLatin1(kCustomLettersKey), m_form->customLettersRadio->isChecked());
    delete m_form;
}

QString MPreferencePageChoices::normalisedLetters(QString const& text)
{
    // Only text of up to eight characters is stripped: "ABCDE -" (7) becomes "ABCDE", while "ABCDE
    // - PQSRT" (13) keeps its separator.
    if (text.size() > 8)
        return text;
    QString letters = text;
    letters.remove(QLatin1Char(' '));
    letters.remove(QLatin1Char('-'));
    return letters;
}

namespace {

QString choiceLettersOnly(QString letters)
{
    letters.remove(QLatin1Char(' '));
    letters.remove(QLatin1Char('-'));
    return letters;
}

} // namespace

int MPreferencePageChoices::letterCount(QString const& text)
{
    return static_cast<int>(choiceLettersOnly(text).size());
}

bool MPreferencePageChoices::lettersUsable(QString const& text)
{
    const int count = letterCount(text);
    return (count == 5 || count == 10) && repeatedLetter(text).isEmpty();
}

QString MPreferencePageChoices::repeatedLetter(QString const& text)
{
    const QString letters = choiceLettersOnly(text);
    // Sets are compared separately, so "ABCDE - ABCDE" has no repeat while "ABCDA" answers "A".
    // The search starts after position i so that a letter does not find itself, and it is
    // case-sensitive.
    for (int set = 0; set < letters.size(); set += 5) {
        const QString five = letters.mid(set, 5);
        for (int i = 0; i < five.size(); ++i) {
            if (five.indexOf(five[i], i + 1) >= 0)
                return QString(five[i]);
        }
    }
    return QString();
}

// Copies the record into the form, correcting the record where the form cannot show it. Setting
// the combo can lead back here through on_numChoices_currentIndexChanged; the depth counter makes
// that inner call return at once.
void MPreferencePageChoices::updateControls()
{
    if (m_updateDepth > 0)
        return;
    ++m_updateDepth;
    // A count from outside the range shows, and is kept, as the nearest one offered.
    m_preferences->m_numChoices = std::clamp(m_preferences->m_numChoices, kMinChoices, kMaxChoices);
    // A stored 7 was clamped to 5 and selects index 3; a stored 1 becomes 2 and selects index 0.
    m_form->numChoices->setCurrentIndex(m_preferences->m_numChoices - kMinChoices);
    m_form->alwaysChangeAnswers->setChecked(m_preferences->m_scramble != 0);
    // With two choices the option is switched off and the record forced to never, so raising the
    // count later starts again from never.
    if (m_form->numChoices->currentIndex() <= 0) {
        m_form->noneOfThese->setEnabled(false);
        m_preferences->m_noneOfThese = MUseNoneOfThese::never;
        m_form->noneOfThese->setCurrentIndex(0);
    } else {
        m_form->noneOfThese->setEnabled(true);
        const int use = m_preferences->m_noneOfThese;
        m_form->noneOfThese->setCurrentIndex(use == 0 ? 0 : use == 1 ? 1 : 2);
    }
    if (m_form->presetLettersRadio->isChecked()) {
        // Letters that match no preset leave the list where it is.
        const int entry = m_form->letterChoices->findText(m_preferences->m_letters);
        if (entry >= 0)
            m_form->letterChoices->setCurrentIndex(entry);
    } else {
        m_form->customLetters->setText(m_preferences->m_letters);
    }
    --m_updateDepth;
}

void MPreferencePageChoices::restoreDefaults()
{
    MPreferences defaults;
    defaults.init();
    m_preferences->m_numChoices = defaults.m_numChoices;
    m_preferences->m_letters = defaults.m_letters;
    m_preferences->m_scramble = defaults.m_scramble;
    m_preferences->m_noneOfThese = defaults.m_noneOfThese;
    // The preset radio is set before updateControls so that the default letters are looked up in
    // the preset list; the typed field is emptied and not refilled.
    m_form->presetLettersRadio->setChecked(true);
    m_form->customLettersRadio->setChecked(false);
    m_form->customLetters->setText(QString());
    updateControls();
}

// Text in the custom field matters only while its radio is selected; with a preset chosen even a
// half-typed field is accepted.
bool MPreferencePageChoices::okToAccept()
{
    const QString text = m_form->customLetters->text();
    if (!m_form->customLettersRadio->isChecked() || lettersUsable(text))
        return true;
    // Five or ten letters refused for a repeat are told so: the count is not what is wrong.
    const int count = letterCount(text);
    // Five or ten letters got here only by failing on a repeat, so repeatedLetter has one to name:
    // "ABCDA" reports "A", "ABCD" gets the count message.
    const QString message =
        count == 5 || count == 10
            ? QCoreApplication::translate(
                  "MPreferencePageChoices",
                  "The multiple-choice letters you entered will not be used.  The letter "
                  "\"%1\" is used twice:\neach set of five letters (like \"ABCDE\") "
                  "needs five different letters.")
                  .arg(repeatedLetter(text))
            : QCoreApplication::translate(
                  "MPreferencePageChoices",
                  "The multiple-choice letters you entered will not be used.  You must enter\n"
                  "five characters (like \"ABCDE\") or ten characters (like \"ABCDE - PQSRT\")");
    QMessageBox::warning(
        g.mainWindow(),
        QCoreApplication::translate("MPreferencePageChoices", "Multiple Choice Custom Letters"), message,
        QMessageBox::Ok);
    return false;
}

void MPreferencePageChoices::on_numChoices_currentIndexChanged(int index)
{
    // A negative index means no selection; -1 would otherwise be stored as a count of 1.
    if (index < 0)
        return;
    m_preferences->m_numChoices = index + kMinChoices;
    updateControls();
}

void MPreferencePageChoices::on_noneOfThese_currentIndexChanged(int index)
{
    if (index >= 0 && index <= 2)
        m_preferences->m_noneOfThese = index;
}

void MPreferencePageChoices::on_presetLettersRadio_clicked(bool)
{
    m_preferences->m_letters = CString(m_form->letterChoices->currentText());
}

void MPreferencePageChoices::on_customLettersRadio_clicked(bool)
{
    // The field becomes the letters in use only when it holds a complete set.
    const QString text = m_form->customLetters->text();
    const int count = letterCount(text);
    if (count == 5 || count == 10)
        m_preferences->m_letters = CString(normalisedLetters(text));
}

void MPreferencePageChoices::on_letterChoices_currentIndexChanged(int)
{
    m_form->presetLettersRadio->setChecked(true);
    m_preferences->m_letters = CString(m_form->letterChoices->currentText());
}

void MPreferencePageChoices::on_alwaysChangeAnswers_clicked(bool checked)
{
    m_preferences->m_scramble = checked ? 1 : 0;
}

void MPreferencePageChoices::on_customLetters_textEdited(QString const& text)
{
    // Unlike the radio handler this stores incomplete letters too: typing "ABC" puts "ABC" in the
    // record, and okToAccept answers false until the set is complete.
    m_form->customLettersRadio->setChecked(true);
    m_preferences->m_letters = CString(normalisedLetters(text));
}

void MPreferencePageChoices::vnWidgetChanged(VnWidget* node, bool)
{
    if (!node)
        return;
    // The names must match the form's widget names; an unknown one is ignored. Values are read
    // from the form, not from the node.
    const QString name = node->name();
    if (name == QLatin1String("numChoices"))
        on_numChoices_currentIndexChanged(m_form->numChoices->currentIndex());
    else if (name == QLatin1String("noneOfThese"))
        on_noneOfThese_currentIndexChanged(m_form->noneOfThese->currentIndex());
    else if (name == QLatin1String("presetLettersRadio"))
        on_presetLettersRadio_clicked(m_form->presetLettersRadio->isChecked());
    else if (name == QLatin1String("customLettersRadio"))
        on_customLettersRadio_clicked(m_form->customLettersRadio->isChecked());
    else if (name == QLatin1String("letterChoices"))
        on_letterChoices_currentIndexChanged(m_form->letterChoices->currentIndex());
    else if (name == QLatin1String("alwaysChangeAnswers"))
        on_alwaysChangeAnswers_clicked(m_form->alwaysChangeAnswers->isChecked());
    else if (name == QLatin1String("customLetters"))
        on_customLetters_textEdited(m_form->customLetters->text());
}
