#pragma once

#include "document/MDeferredChoicesGenerator.h"
#include "document/MMeasurementData.h"

class MMathFigure;
class MMathList;

// The base of find-the-measure topics: keeps the measures of the current figure and writes the question
// that shows some of them and asks for another, with numbers or through a variable. Measures are
// addressed by their position in the list; the list is not archived.
class MMeasurementGenerator : public MDeferredChoicesGenerator
{
public:
    MMeasurementGenerator() = default;
    ~MMeasurementGenerator() override;

    // Removes the deferred choices and the measures.
    virtual void resetQuestionData();

    void addMeasure(const CString& name, const MExpression& value, int kind, const CString& units);
    // A measure in degrees rounded to a multiple of step, taken from an angle of the geometry layer (any
    // type with getMeasure()).
    template <typename Angle>
    void addMeasureAngle(const CString& name, const Angle& angle, MMathFigure* figure, double step,
                         const CString& units)
    {
        addMeasureAngleDegrees(name, angle.getMeasure(), figure, step, units);
    }
    void addMeasureAngleDegrees(const CString& name, double degrees, MMathFigure* figure, double step,
                                const CString& units);
    // A copy of the measure at index, which must exist.
    MMeasurementData getMeasure(int index) const;
    int countMeasures() const { return m_measures.count(); }
    void resetAllMeasures();
    // The measures' pointers in list order, null for no measures; the caller frees the array.
    MMeasurementData** loadMeasuresIntoArray() const;
    bool knowEnoughMeasures(int find, const int* given, int count) const;
    // "Find <find> if <given>." or "<given>.  Find <find>."; find[0] is -1 (the variable) or a position.
    MMathList composeQuestion(const int* find, int, MMeasurementData** given, int count, int width,
                              int scramble, const MExpression& variable) const;

    // Each writer leaves question and answer unchanged when an index is not a position of the list (the
    // algebraic ones then return false); out receives the given measures as written, or may be null.
    void writeNumericQuestion(MMathList& question, MMathList& answer, int find, const int* given, int count,
                              MMeasurementData* out, int width);
    void writeNumericQuestion(MMathList& question, MMathList& answer, int find, int g1, MMeasurementData* out,
                              int width);
    void writeNumericQuestion(MMathList& question, MMathList& answer, int find, int g1, int g2,
                              MMeasurementData* out, int width);
    void writeNumericQuestion(MMathList& question, MMathList& answer, int find, int g1, int g2, int g3,
                              MMeasurementData* out, int width);

    bool writeAlgebraicTwoStepQuestion(MMathList& question, MMathList& answer, int find,
                                       const MExpression& variable, const MExpression& variableValue,
                                       int spread, const int* given, int count, MMeasurementData* out,
                                       int width, const MExpression& relation, int keep1, int keep2);
    bool writeAlgebraicTwoStepQuestion(MMathList& question, MMathList& answer, int find,
                                       const MExpression& variable, const MExpression& variableValue,
                                       int spread, int g1, MMeasurementData* out, int width);
    bool writeAlgebraicTwoStepQuestion(MMathList& question, MMathList& answer, int find,
                                       const MExpression& variable, const MExpression& variableValue,
                                       int spread, int g1, int g2, MMeasurementData* out, int width,
                                       const MExpression& relation, int keep1);
    bool writeAlgebraicTwoStepQuestion(MMathList& question, MMathList& answer, int find,
                                       const MExpression& variable, const MExpression& variableValue,
                                       int spread, int g1, int g2, int g3, MMeasurementData* out, int width,
                                       const MExpression& relation, int keep1);
    bool writeAlgebraicTwoStepQuestion(MMathList& question, MMathList& answer, int find,
                                       const MExpression& variable, const MExpression& variableValue,
                                       int spread, int g1, int g2, int g3, int g4, MMeasurementData* out,
                                       int width, const MExpression& relation, int keep1);

    int writeAlgebraicQuestion(MMathList& question, MMathList& answer, const MExpression& variable,
                               const MExpression& variableValue, int spread, const int* given, int count,
                               MMeasurementData* out, int width, const MExpression& relation, int keep1,
                               int keep2);
    int writeAlgebraicQuestion(MMathList& question, MMathList& answer, const MExpression& variable,
                               const MExpression& variableValue, int spread, int g1, MMeasurementData* out,
                               int width, const MExpression& relation);
    int writeAlgebraicQuestion(MMathList& question, MMathList& answer, const MExpression& variable,
                               const MExpression& variableValue, int spread, int g1, int g2,
                               MMeasurementData* out, int width, const MExpression& relation, int keep1);
    int writeAlgebraicQuestion(MMathList& question, MMathList& answer, const MExpression& variable,
                               const MExpression& variableValue, int spread, int g1, int g2, int g3,
                               MMeasurementData* out, int width, const MExpression& relation, int keep1);
    int writeAlgebraicQuestion(MMathList& question, MMathList& answer, const MExpression& variable,
                               const MExpression& variableValue, int spread, int g1, int g2, int g3, int g4,
                               MMeasurementData* out, int width, const MExpression& relation, int keep1);

    // Owned MMeasurementData pointers.
    CObList m_measures;
};
