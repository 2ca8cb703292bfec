/*
 * Turns an expression tree into one line of text, so that a test can compare the structure of a
 * tree with a string literal. The text is built by recursion: a term leaf gives its own text, an
 * illegal node gives a fixed word, and other nodes give a label with their children in
 * parentheses. parsedShape puts the expression parser in front of this walk.
 */
#pragma once

#include "EngineTestSupport.h"
#include "math/engine/MExpression.h"

#include <string>

// The tree as kind(children...), terms in their own text and other kinds by name or type code:
// "sum(product(2,power(x,2)),3x,-5)".
inline const char* expressionKindName(int type)
{
    switch (type) {
    case ETUNPARSED:
        return "unparsed";
    case ETSUM:
        return "sum";
    case ETPRODUCT:
        return "product";
    case ETQUOTIENT:
        return "quotient";
    case ETPOWER:
        return "power";
    case ETABS:
        return "abs";
    case ETROOT:
        return "root";
    case ETLOG:
        return "log";
    case ETMATRIX:
        return "matrix";
    case ETSUMMATION:
        return "summation";
    case ETLIMIT:
        return "lim";
    case ETCOMPOSE:
        return "compose";
    case ETEVALUATION:
        return "eval";
    case ETLAGRANGE:
        return "lagrange";
    case ETLEIBNIZ:
        return "leibniz";
    case ETINTEGRAL:
        return "integral";
    case ETGREATESTINTEGER:
        return "int";
    case ETFACTORIAL:
        return "factorial";
    case ETPERMUTATION:
        return "perm";
    case ETCOMBINATION:
        return "comb";
    case ETVECTORVAR:
        return "vectorvar";
    case ETVECTOR2D:
        return "vector2d";
    case ETVECTOR3D:
        return "vector3d";
    case ETNORM:
        return "norm";
    default:
        // Null makes shape fall back to the type code, so a sine node prints as "t" and the number
        // of ETSIN.
        return nullptr;
    }
}

inline std::string shape(const MExpression& e)
{
    if (e.getType() == ETTERM)
        return text(e.term.print());
    // Returns before the child loop, so children of an illegal node do not show.
    if (e.getType() == ETILLEGAL)
        return "ILLEGAL";
    const char* name = expressionKindName(e.getType());
    std::string out = name ? name : "t" + std::to_string(e.getType());
    out += "(";
    for (int i = 0; i < e.children.count(); ++i) {
        if (i > 0)
            out += ",";
        // A null slot is printed, not followed, so a tree with a missing child can still be shown.
        out += e.children[i] ? shape(*e.children[i]) : "null";
    }
    return out + ")";
}

inline std::string parsedShape(const char* typed)
{
    return shape(MExpression(typed));
}
