// Renders every formula of a corpus with real renderers and reports those that fail.
//   node render-check.js corpus.json
// The corpus is a JSON array of {name, syntax: "tex" | "ascii", text, chars?}. TeX goes through KaTeX with
// throwOnError and through MathJax's TeX input (no text macros, no error-hiding packages); AsciiMath through
// MathJax's AsciiMath input. HTML entities and comments are decoded first, as the receiving page would.
// With chars, each renderer's MathML must hold those characters in order. Prints a JSON array of
// {name, text, renderer, message}; exits 0 when it could run, 2 when it could not.
'use strict';

const fs = require('fs');

let katex, mathjax, TeX, AsciiMath, liteAdaptor, RegisterHTMLHandler, AllPackages, SerializedMmlVisitor, STATE;
try {
    katex = require('katex');
    ({mathjax} = require('mathjax-full/js/mathjax.js'));
    ({TeX} = require('mathjax-full/js/input/tex.js'));
    ({AsciiMath} = require('mathjax-full/js/input/asciimath.js'));
    ({liteAdaptor} = require('mathjax-full/js/adaptors/liteAdaptor.js'));
    ({RegisterHTMLHandler} = require('mathjax-full/js/handlers/html.js'));
    ({AllPackages} = require('mathjax-full/js/input/tex/AllPackages.js'));
    ({SerializedMmlVisitor} = require('mathjax-full/js/core/MmlTree/SerializedMmlVisitor.js'));
    ({STATE} = require('mathjax-full/js/core/MathItem.js'));
} catch (error) {
    console.error('renderers missing (run scripts/install-oracle.sh): ' + error.message);
    process.exit(2);
}

// The program leaves these to the page; each renderer gets them only where it lacks them.
const stretchyBrackets = {llbracketstr: '\\left[\\!\\left[', rrbracketstr: '\\right]\\!\\right]'};
const katexMacros = {};
for (const [name, body] of Object.entries(stretchyBrackets))
    katexMacros['\\' + name] = body;
const mathjaxMacros = Object.assign({llbracket: '\\mathopen{\u27E6}', rrbracket: '\\mathclose{\u27E7}'},
                                    stretchyBrackets);

RegisterHTMLHandler(liteAdaptor());
// Errors must surface, so the packages that hide them stay out; bussproofs needs an output jax.
const packages = AllPackages.filter(p => !['textmacros', 'noerrors', 'noundefined', 'bussproofs'].includes(p));
const texDocument = mathjax.document('', {InputJax: new TeX({packages, macros: mathjaxMacros})});
const asciiDocument = mathjax.document('', {InputJax: new AsciiMath({})});
const visitor = new SerializedMmlVisitor();

function decodeHtml(text)
{
    return text.replace(/<!--.*?-->/g, '')
        .replace(/&nbsp;/g, '\u00a0')
        .replace(/&lt;/g, '<')
        .replace(/&gt;/g, '>')
        .replace(/&quot;/g, '"')
        .replace(/&#(\d+);/g, (m, n) => String.fromCodePoint(Number(n)))
        .replace(/&amp;/g, '&');
}

// The characters a MathML string shows: tags and the TeX source annotation dropped, entities decoded.
function shownCharacters(mathml)
{
    const body = mathml.replace(/<annotation[\s\S]*?<\/annotation>/g, '').replace(/<[^>]*>/g, '');
    return decodeHtml(body.replace(/&#x([0-9a-fA-F]+);/g, (m, n) => String.fromCodePoint(parseInt(n, 16))));
}

function holdsInOrder(shown, chars)
{
    let at = 0;
    for (const c of chars) {
        if (/\s/.test(c))
            continue;
        at = shown.indexOf(c, at);
        if (at < 0)
            return false;
        at += c.length;
    }
    return true;
}

function mathjaxMathML(document, text)
{
    const mathml = visitor.visitTree(document.convert(text, {display: false, end: STATE.CONVERT}));
    const error = /<merror[^>]*data-mjx-error="([^"]*)"/.exec(mathml) || (mathml.includes('<merror') && [0, 'merror']);
    if (error)
        throw new Error(error[1]);
    return mathml;
}

const corpus = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const failures = [];
for (const item of corpus) {
    const text = decodeHtml(item.text);
    const renderers = item.syntax === 'tex'
        ? {
            KaTeX: () => katex.renderToString(text, {throwOnError: true, output: 'mathml', macros: katexMacros}),
            'MathJax TeX': () => mathjaxMathML(texDocument, text),
        }
        : {'MathJax AsciiMath': () => mathjaxMathML(asciiDocument, text)};
    for (const [renderer, render] of Object.entries(renderers)) {
        try {
            const mathml = render();
            if (item.chars !== undefined && !holdsInOrder(shownCharacters(mathml), item.chars))
                failures.push({name: item.name, text: item.text, renderer,
                               message: 'shows "' + shownCharacters(mathml) + '", not the characters in order'});
        } catch (error) {
            failures.push({name: item.name, text: item.text, renderer, message: String(error.message || error)});
        }
    }
}
process.stdout.write(JSON.stringify(failures));
