#pragma once

class MExpression;
class MSimplificationOptions;

// The results of factoring's costly steps on plain expressions, kept on the current thread and handed out
// again for an identical input. Sums are factored again and again in one simplification (each road of a sum,
// each rewrite of the expressions around it, each trial grouping of a longer sum), and these steps read
// nothing but their input, the options and the common-factor extractions in progress; a result kept with
// all three is the result the step would find again. Kept: inputs of plain nodes and terms without
// subscripts, up to a few hundred nodes; an input holding a value object (matrix, vector, integral ...) is
// always worked afresh.
class MFactoringMemo
{
public:
    enum class Step
    {
        // factorByGrouping: the grouped product, or nothing.
        grouping,
        // factorAddition: the factored form of the sum.
        sum,
        // A root's radicand in factored form (mode 601), which a root asks for each time it is simplified.
        radicand,
    };

    // True when a result is kept for an input identical to this one (types, statuses, output options, terms
    // as stored) under equal options and the same extractions; result is then the kept result (null: the
    // step found nothing), and the options are set to what the step left in them.
    static bool find(Step step, const MExpression& input, MSimplificationOptions* options,
                     const MExpression*& result);
    // Whether an input is of the kind kept: worth copying before the step changes it.
    static bool keepable(const MExpression& input);
    // Keeps the input (a copy the caller may hand over), copies of the options before and after the step and
    // of the result (null: nothing found), replacing the oldest entry of the step when full.
    static void keep(Step step, MExpression input, const MSimplificationOptions* before,
                     const MSimplificationOptions* after, const MExpression* result);
    // Forgets everything kept on this thread.
    static void clear();
};
