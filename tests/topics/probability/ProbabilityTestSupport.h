#pragma once

// The independent check of the probability rows: the statements a question shows are read back from its
// math objects, and every model of the model's sample space (P(A), P(B) in twentieths from 4 to 16,
// P(A and B) by each rule) that fits the shown values is found by enumeration.

#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QString>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace probabilitytest {

// One statement: its event in a canonical spelling ("A", "B", "A and B", "A|B", "B|A", "not A", "not B",
// "A or B"), the text it was written with, and its value (NaN when asked).
struct Statement
{
    QString event;
    QString written;
    bool asked = false;
    double value = std::nan("");
    // The value as printed.
    QString shown;
};

inline QString canonicalEvent(const QString& written)
{
    QString e = written;
    e.replace(QString::fromUtf8(" \xE2\x88\xA9 "), " and ");
    e.replace(QString::fromUtf8(" \xE2\x88\xAA "), " or ");
    if (e.contains('^') && e.contains('c'))
        return e.contains('A') ? "not A" : "not B";
    return e;
}

// The statements of a question row; empty when the row does not read as statements.
inline std::vector<Statement> readStatements(const MMathList& row)
{
    std::vector<Statement> out;
    for (int i = 0; i + 1 < row.count();) {
        if (QString(row[i]->print()) != "P" || QString(row[i + 1]->print()) != "(")
            return {};
        Statement s;
        int j = i + 2;
        for (; j < row.count() && QString(row[j]->print()) != ") = "; ++j)
            s.written += QString(row[j]->print());
        // A comma parts a statement from the next; the last ends with the blanks alone.
        if (j + 2 >= row.count() || QString(row[j + 2]->print()) != (j + 3 < row.count() ? ",  " : "  "))
            return {};
        const MMathObject* value = row[j + 1];
        if (value->getType() == MMathObject::textType) {
            if (QString(value->print()) != "?")
                return {};
            s.asked = true;
        } else {
            s.value = expressionValue(value->extractExpression());
            s.shown = QString(value->print());
        }
        s.event = canonicalEvent(s.written);
        out.push_back(s);
        i = j + 3;
    }
    return out;
}

// The rules P(A and B) may follow.
enum class Joint
{
    independent,
    dependent,
    exclusive
};

struct Model
{
    double a;
    double b;
    double ab;
    int n;
    int m;
    Joint rule;
    // P(A and B) in four-hundredths.
    int jointOver400;

    std::map<QString, double> values() const
    {
        return {{"A", a},        {"B", b},         {"A and B", ab},  {"A|B", ab / b},
                {"B|A", ab / a}, {"not A", 1 - a}, {"not B", 1 - b}, {"A or B", a + b - ab}};
    }
    bool independent() const { return std::abs(ab - a * b) < 1e-12; }
};

// Every model of the sample space whose joint rule is among the allowed ones.
inline std::vector<Model> sampleSpace(bool independent, bool dependent, bool exclusive)
{
    std::vector<Model> out;
    for (int n = 4; n <= 16; ++n) {
        for (int m = 4; m <= 16; ++m) {
            const double a = n / 20.0;
            const double b = m / 20.0;
            if (independent)
                out.push_back({a, b, a * b, n, m, Joint::independent, n * m});
            if (exclusive)
                out.push_back({a, b, 0, n, m, Joint::exclusive, 0});
            for (int j = -3; dependent && j <= 3; ++j) {
                if (j != 0 && m + j > 0)
                    out.push_back({a, b, a * (m + j) / 20.0, n, m, Joint::dependent, n * (m + j)});
            }
        }
    }
    return out;
}

// The models that give every shown statement its shown value.
inline std::vector<Model> fittingModels(const std::vector<Statement>& shown, const std::vector<Model>& space)
{
    std::vector<Model> out;
    for (const Model& model : space) {
        const auto values = model.values();
        bool fits = true;
        for (const Statement& s : shown) {
            const auto it = values.find(s.event);
            if (it == values.end() || (!s.asked && std::abs(it->second - s.value) > 1e-9)) {
                fits = false;
                break;
            }
        }
        if (fits)
            out.push_back(model);
    }
    return out;
}

// The exact value of a fraction in lowest terms, for signatures.
inline MExpression exactFraction(int numerator, int denominator)
{
    MExpression e = MExpression(numerator) / MExpression(denominator);
    e.simplifyExpression(SIQUOTIENTOFPRODUCTS, nullptr, 0);
    return e;
}

// The signatures of P(A), P(B) and P(A and B) a question's identity records for the model.
inline std::vector<int> signatures(const Model& model)
{
    return {int(exactFraction(model.n, 20).getSignature()), int(exactFraction(model.m, 20).getSignature()),
            int(exactFraction(model.jointOver400, 400).getSignature())};
}

} // namespace probabilitytest

namespace probabilitytest {

// The numbers written in words in a text, in order (whole words only: "six-sided" is none).
inline std::vector<int> numberWords(const QString& text)
{
    static const char* const units[] = {"zero",    "one",     "two",       "three",    "four",
                                        "five",    "six",     "seven",     "eight",    "nine",
                                        "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                        "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    std::map<QString, int> values;
    for (int i = 0; i < 20; ++i)
        values[units[i]] = i;
    values["twenty"] = 20;
    for (int i = 1; i < 10; ++i)
        values[QString("twenty-") + units[i]] = 20 + i;
    std::vector<int> out;
    for (const QString& token : text.toLower().split(QRegularExpression("[^a-z-]+"), Qt::SkipEmptyParts)) {
        const auto it = values.find(token);
        if (it != values.end())
            out.push_back(it->second);
    }
    return out;
}

// The probability an answer shows: "n/d" then "=" or "~=" (as "≈" prints) and the decimal, or a whole number
// alone.
struct ShownProbability
{
    bool read = false;
    double fraction = 0;
    bool exact = false;
    double decimal = 0;
};

inline ShownProbability readProbability(const QString& text)
{
    ShownProbability p;
    const QRegularExpressionMatch whole = QRegularExpression("^(\\d+)$").match(text);
    if (whole.hasMatch()) {
        p.read = true;
        p.fraction = p.decimal = whole.captured(1).toDouble();
        p.exact = true;
        return p;
    }
    const QRegularExpressionMatch m =
        QRegularExpression("^(\\d+) ?/ ?(\\d+) ?(=|~=) ?([0-9.]+)$").match(text);
    if (!m.hasMatch())
        return p;
    p.read = true;
    p.fraction = m.captured(1).toDouble() / m.captured(2).toDouble();
    p.exact = m.captured(3) == "=";
    p.decimal = m.captured(4).toDouble();
    return p;
}

} // namespace probabilitytest

namespace probabilitytest {

// What a row question must show for its options.
struct RowExpectation
{
    int code;
    int format;
    int notation;
    int complexity;
    bool allowComplement;
    bool allowUnion;
    // The rules of P(A and B) the statements may come from.
    std::vector<Model> space;
    // The verdict word of a model.
    std::function<QString(const Model&)> verdict;
};

// Checks one row question against the enumeration: the statements in the format and notation, one asked
// unless a verdict is asked, the identity's signatures among the fitting models, distinct choices with the
// answer marked, and the answer as the one value (or verdict) every fitting model gives. Returns the answer
// text, empty when the row could not be read.
inline QString checkRowQuestion(MExpQuestion& q, const RowExpectation& e)
{
    const int* id = q.getID();
    EXPECT_EQ(id[0], e.code);
    EXPECT_EQ(id[5], 0);
    EXPECT_EQ(id[6], 0);
    EXPECT_EQ(q.getSpaceTrailing(), 800);
    EXPECT_FALSE(q.containsIllegalExpression());
    const MMathList row = q.getQuestion();
    const QString rowText = listText(row);
    const auto statements = readStatements(row);
    EXPECT_FALSE(statements.empty()) << rowText.toStdString();
    int askedCount = 0;
    QString askedEvent;
    for (const Statement& st : statements) {
        if (st.asked) {
            ++askedCount;
            askedEvent = st.event;
        } else {
            // Fractions or decimals as the format says (0 reads the same in both).
            EXPECT_FALSE(st.shown.contains(e.format == 1 ? '/' : '.')) << st.shown.toStdString();
        }
        const bool symbols = st.written.contains(QString::fromUtf8("\xE2\x88\xA9")) ||
                             st.written.contains(QString::fromUtf8("\xE2\x88\xAA")) ||
                             st.written.contains('^');
        EXPECT_EQ(symbols, e.notation == 1 && st.event.contains(QRegularExpression("and|or|not")))
            << st.written.toStdString();
        if (!e.allowComplement) {
            EXPECT_FALSE(st.event.startsWith("not")) << st.written.toStdString();
        }
        if (!e.allowUnion) {
            EXPECT_NE(st.event, "A or B");
        }
    }
    EXPECT_EQ(askedCount, e.complexity == 0 ? 0 : 1) << rowText.toStdString();
    const auto fits = fittingModels(statements, e.space);
    if (fits.empty()) {
        ADD_FAILURE() << "no model fits " << rowText.toStdString();
        return QString();
    }
    std::set<std::vector<int>> identities;
    for (const Model& m : fits)
        identities.insert(signatures(m));
    EXPECT_TRUE(identities.count({id[2], id[3], id[4]})) << rowText.toStdString();
    MMathList answer;
    q.getAnswer(answer);
    const QString answerText = listText(answer);
    EXPECT_TRUE(choicesNonEmptyAndDistinct(shownChoices(q, q.getNumChoices())));
    EXPECT_TRUE(choicesDistinctWithAnswer(q, q.getNumChoices(), answer));
    if (e.complexity == 0) {
        std::set<QString> verdicts;
        for (const Model& m : fits)
            verdicts.insert(e.verdict(m));
        EXPECT_EQ(verdicts.size(), 1u) << rowText.toStdString();
        EXPECT_EQ(answerText, *verdicts.begin()) << rowText.toStdString();
        EXPECT_EQ(q.getNumChoices(), 2);
        return answerText;
    }
    std::set<long> askedValues;
    for (const Model& m : fits)
        askedValues.insert(std::lround(m.values()[askedEvent] * 1e6));
    EXPECT_EQ(askedValues.size(), 1u) << rowText.toStdString();
    EXPECT_EQ(answer.count(), 1);
    if (answer.count() == 1) {
        EXPECT_NEAR(expressionValue(answer[0]->extractExpression()), *askedValues.begin() / 1e6, 1e-9)
            << rowText.toStdString() << " answer " << answerText.toStdString();
    }
    EXPECT_FALSE(answerText.contains(e.format == 1 ? '/' : '.')) << answerText.toStdString();
    return answerText;
}

} // namespace probabilitytest

namespace probabilitytest {

// The row and answer of the first problem of the form whose first two statements show the values a and b
// (seeds 1 to 5000 under the set's live options); false when none was drawn.
template <class Set>
bool findWorkedRow(Set& set, int form, double a, double b, MMathList& row, MMathList& answer)
{
    for (unsigned seed = 1; seed <= 5000; ++seed) {
        vnSrand(seed);
        row = MMathList();
        answer = MMathList();
        int ids[6] = {};
        set.createNumericProblem(row, answer, ids);
        const auto shown = readStatements(row);
        if (ids[0] == form && shown.size() == 3 && shown[0].value == a && shown[1].value == b)
            return true;
    }
    return false;
}

// How often each verdict is the key over sheets of `length` questions each, as a teacher's sheet keeps them:
// a question the set already holds is refused and another drawn. Each verdict's count is a trick's tally
// against blind picks between the two.
template <class Set>
std::map<QString, KeyTrickTally> verdictsOverSheets(Set& set, const std::vector<QString>& verdicts, int sheets,
                                                    int length, unsigned salt)
{
    std::map<QString, KeyTrickTally> tallies;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        set.removeAll();
        vnSrand(keyTrickSeed(unsigned(sheet), salt));
        int held = 0;
        for (int draw = 0; draw < 20 * length && held < length; ++draw) {
            std::unique_ptr<MQuestion> made(set.generate());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            if (!q)
                continue;
            MMathList key;
            q->getAnswer(key);
            const QString answer = listText(key);
            if (!set.addQuestion(q))
                continue;
            made.release();
            ++held;
            for (const QString& verdict : verdicts) {
                KeyTrickTally& tally = tallies[verdict];
                ++tally.picks;
                tally.hits += answer == verdict ? 1 : 0;
                tally.blind += 1.0 / double(verdicts.size());
            }
        }
    }
    set.removeAll();
    return tallies;
}

} // namespace probabilitytest

namespace probabilitytest {

// Whether two events can have the shown values with `asked` for the asked one, as a student reads it who
// knows what two events can be but not the rule asked: each probability from 0 to 1, P(A and B) at most the
// smaller of P(A) and P(B) and at least P(A) + P(B) - 1, P(A or B) from the larger of P(A) and P(B) to
// their sum. Complements and conditionals are read through P(A), P(B) and P(A and B).
inline bool eventsCanHave(const std::vector<Statement>& statements, double asked)
{
    std::map<QString, double> known;
    for (const Statement& s : statements)
        known[s.event] = s.asked ? asked : s.value;
    constexpr double slack = 1e-9;
    for (const auto& [event, value] : known) {
        if (value < -slack || value > 1 + slack)
            return false;
    }
    const auto has = [&](const char* event) { return known.count(event) > 0; };
    if (!has("A") && has("not A"))
        known["A"] = 1 - known["not A"];
    if (!has("B") && has("not B"))
        known["B"] = 1 - known["not B"];
    if (!has("A and B") && has("A|B") && has("B"))
        known["A and B"] = known["A|B"] * known["B"];
    if (!has("A and B") && has("B|A") && has("A"))
        known["A and B"] = known["B|A"] * known["A"];
    for (const char* single : {"A", "B"}) {
        if (!has(single))
            continue;
        const double p = known[single];
        if (has("A and B") && known["A and B"] > p + slack)
            return false;
        if (has("A or B") && known["A or B"] < p - slack)
            return false;
    }
    if (has("A and B") && has("A or B") && known["A and B"] > known["A or B"] + slack)
        return false;
    if (has("A") && has("B")) {
        const double sum = known["A"] + known["B"];
        if (has("A and B") && known["A and B"] < sum - 1 - slack)
            return false;
        if (has("A or B") && known["A or B"] > std::min(1.0, sum) + slack)
            return false;
    }
    return true;
}

} // namespace probabilitytest

namespace probabilitytest {

// The first of `count` questions of the set (seeds from the seed base on, `salt` apart) with a shown wrong
// value that no two events can have beside the givens, as its row and choices; empty where none has one.
template <class Set>
QString firstImpossibleChoice(Set& set, int count, unsigned salt)
{
    for (int n = 0; n < count; ++n) {
        vnSrand(keyTrickSeed(unsigned(n), salt));
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        if (!q)
            continue;
        const auto statements = readStatements(q->getQuestion());
        const int answer = q->getAnswerIndex();
        const std::vector<MMathList> choices = shownChoices(*q, q->getNumChoices());
        for (size_t i = 0; i < choices.size(); ++i) {
            if (int(i) == answer || choices[i].count() != 1)
                continue;
            if (!eventsCanHave(statements, expressionValue(choices[i][0]->extractExpression()))) {
                QString text = listText(q->getQuestion()) + " beside";
                for (const MMathList& c : choices)
                    text += " " + listText(c);
                return text;
            }
        }
    }
    return QString();
}

} // namespace probabilitytest
