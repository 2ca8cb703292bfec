#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class MExpQuestion;
class MExpression;
class MGenerator;
class MMathList;
class MProbabilityModel;

// What the two topics of probability rows share: the statements of one problem appended to the question
// with the one asked probability remembered, the answer value as a fraction or decimal, and the choices of
// a verdict question or of a missing-probability question.
class MProbabilityRows
{
public:
    using Statement = MMathList (MProbabilityModel::*)(int) const;
    using Value = MExpression (MProbabilityModel::*)() const;

    // Wrong answers drawn from fresh problems before the fallbacks close the choices.
    static constexpr int maxWrongAnswerDraws = 300;
    // Fresh problems drawn for a hidden answer above 0 where the answer is 0.
    static constexpr int maxHiddenAnswerDraws = 12;
    // Fresh problems drawn for wrong answers of the answer's form.
    static constexpr int maxFormDraws = 40;
    // Fresh problems drawn for one of the question's statements.
    static constexpr int maxShapeDraws = 12;
    // Every answer value is a whole number of these parts of 1.
    static constexpr long valueParts = 400;

    MProbabilityRows(const MProbabilityModel& model, MMathList& question);
    ~MProbabilityRows();

    void show(Statement statement);
    void ask(Statement statement, Value value);
    // The value of the asked probability; 0 when none was asked.
    MExpression asked() const;
    // The probabilities between 0 and 1 that statements show, in order, each with its value as written.
    static std::vector<std::pair<double, MMathList>> shownProbabilities(const MMathList& statements);
    // Which values of the asked probability leave the shown ones what two events can have, as a student
    // reads them who knows that but not the rule asked: every probability from 0 to 1, P(A and B) from
    // P(A) + P(B) - 1 to the smaller of P(A) and P(B), P(A or B) from the larger to their sum, complements
    // and conditionals read through P(A), P(B) and P(A and B). Every value where no statement is asked.
    using Possible = std::function<bool(double)>;
    static Possible possibleValues(const MMathList& statements);
    // Where `value` lies among the values `possible` allows, each a whole number of valueParts: 0 at the
    // least, 1 at the most; NaN where they are fewer than two or `value` is none.
    static double placeAmongPossible(const Possible& possible, double value);
    // The events of the statements, each marked where it is asked, a given complement read as its event.
    static std::vector<int> statementShape(const MMathList& statements);

    using ProblemMaker = std::function<int(MMathList& question, MMathList& answer, int* identity)>;
    // One question of the set: a problem with its identity after the code, the answer as choice 0, then
    // the other verdict for the complexity 0 (otherVerdict gets the problem's type) or wrong values from
    // fresh problems; shuffled once, with the set's space after it. `zeroAnswers`: the set asks some
    // probabilities that are 0; `planned`: the wrong values follow a plan (see fillWrongValues);
    // `windowed`: they come from a window instead (see fillWindowedValues).
    static MExpQuestion* makeQuestion(const MGenerator& set, int questionType, int code, int complexity,
                                      int numberFormat, const ProblemMaker& makeProblem,
                                      const std::function<MMathList(int type)>& otherVerdict,
                                      bool zeroAnswers = false, bool planned = false, bool windowed = false);
    // The set's directions and description for the complexity 0 to 2, from a table of both per complexity;
    // another complexity leaves them.
    static void setTexts(MGenerator& set, int complexity, const char* const (&texts)[3][2]);
    // Whether a verdict's problem lies on the pairs both verdicts share: P(A) and P(B) for which each
    // verdict's P(A and B) (`joints` of P(A), P(B)) keeps the model's bounds, and its own P(A and B) one of
    // the two. Each verdict then has one problem per pair, so that a long sheet, which refuses repeats,
    // refuses as many of either and neither becomes the answer more often.
    using VerdictJoints = std::function<std::pair<MExpression, MExpression>(const MExpression& a,
                                                                             const MExpression& b)>;
    static bool onVerdictPairs(const MProbabilityModel& model, const VerdictJoints& joints);
    // The form, then the signatures of P(A), P(B) and P(A and B), then two zeros.
    static void writeIdentity(const MProbabilityModel& model, int form, int* identity);

    // The value as one math object: its decimal with numberFormat 1, else the exact fraction.
    static MMathList valueList(const MExpression& value, int numberFormat);
    // One word of a verdict question.
    static MMathList wordList(const char* word);
    // A verdict question offers exactly its two words.
    static void offerBothVerdicts(MExpQuestion* question, const MMathList& otherWord);
    // Choices 1 to 4 from fresh problems' answers, the shown ones on the sides of a rank plan drawn first,
    // then, at the cap, the multiples of 1/20 not yet offered, written like the answer. With `zeroAnswers`
    // 0 is among every question's choices, else an answer of 0 or 1 has the other of the two among them.
    // With `zeroAnswers` or `planned` the shown ones lie on the sides of a rank plan drawn first, one of
    // them a given probability.
    // Every wrong value is one `possible` allows.
    static void fillWrongValues(MExpQuestion* question, int numberFormat,
                                const std::function<MMathList()>& draw, bool zeroAnswers = false,
                                bool planned = false, const Possible& possible = {});

    // Choices 1 to 4 of the answer's form (its reduced denominator, any twentieth where that divides 20):
    // answers of that form from `drawAnswer`, drawn again all together where two repeat, or where that
    // form seldom comes, a window of its values round a hidden centre. With `zeroAnswers` 0 is among every
    // question's choices, and an answer of 0 stands beside the answer above 0 of a fresh problem and
    // others of its form, as an answer above 0 stands beside the 0; where `drawAnswer` gives only 0 they
    // come from `draw`. Places left over take fresh problems' answers from `draw`. Every wrong value is one
    // `possible` allows. With `drawPlace` (a fresh problem's placeAmongPossible) an answer above 0 has
    // wrong values of its form at fresh problems' places among the values its own givens allow instead.
    static void fillWindowedValues(MExpQuestion* question, int numberFormat, bool zeroAnswers,
                                   const std::function<MMathList()>& drawAnswer,
                                   const std::function<MMathList()>& draw, const Possible& possible = {},
                                   const std::function<std::pair<double, long>()>& drawPlace = {});

private:
    void appendStatement(const MMathList& statement);
    // Choices from slot `next` on from `draw`, then twentieths and hundredths, each one `allows`.
    static void fillPossibleChoices(MExpQuestion* question, int& next, int numberFormat,
                                    const std::function<MMathList()>& draw, const Possible& allows);
    // The shown wrong values of a planned fillWrongValues, from slot `next` on.
    static void planWrongValues(MExpQuestion* question, int& next, double answer, int numberFormat,
                                const std::function<MMathList()>& draw, bool zeroAnswers,
                                const Possible& possible);

    const MProbabilityModel& m_model;
    MMathList& m_question;
    std::unique_ptr<MExpression> m_asked;
};
