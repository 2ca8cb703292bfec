// The peer of the typed-corpus benchmark, built and run only by scripts/bench.sh where libginac-dev is
// installed; never part of the program or the tests. Reads the corpus's typed texts, writes each in the
// peer's syntax (explicit products, abs(...) for absolute values, root(n, e) as e^(1/n)), then times parse
// alone and parse -> normal() -> print over the whole corpus in processor time (as the engine's benchmarks
// count it), the median of several rounds, and prints microseconds per expression.
#include <ginac/ginac.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool isOperand(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == ')';
}

// The typed text with implicit products made explicit and the engine's functions spelt the peer's way.
std::string peerSyntax(const std::string& typed)
{
    std::string out;
    std::vector<std::string> closers; // what each open bracket becomes when it closes
    std::size_t i = 0;
    char last = 0; // last character written that matters for implicit products
    auto put = [&](const std::string& s, char lastOf) {
        out += s;
        last = lastOf;
    };
    while (i < typed.size()) {
        const char c = typed[i];
        if (c == ' ') {
            ++i;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            std::size_t j = i;
            while (j < typed.size() && (std::isdigit(static_cast<unsigned char>(typed[j])) || typed[j] == '.'))
                ++j;
            if (isOperand(last))
                out += '*';
            put(typed.substr(i, j - i), '0');
            i = j;
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(c))) {
            for (const char* fn : {"sqrt(", "abs(", "root("}) {
                const std::string name(fn);
                if (typed.compare(i, name.size(), name) == 0) {
                    if (isOperand(last))
                        out += '*';
                    if (name == "root(") {
                        // root(n, e) -> (e)^(1/n): the index comes first, so keep it for the closing bracket.
                        std::size_t comma = typed.find(',', i);
                        const std::string index = typed.substr(i + 5, comma - i - 5);
                        put("(", '(');
                        closers.push_back(")^(1/" + index + ")");
                        i = comma + 1;
                    } else {
                        put(name, '(');
                        closers.push_back(")");
                        i += name.size();
                    }
                    goto next;
                }
            }
            // A run of letters is a product of one-letter symbols.
            if (isOperand(last))
                out += '*';
            put(std::string(1, c), 'a');
            ++i;
            continue;
        }
        if (c == '(') {
            if (isOperand(last))
                out += '*';
            closers.push_back(")");
            put("(", '(');
        } else if (c == ')') {
            put(closers.empty() ? ")" : closers.back(), ')');
            if (!closers.empty())
                closers.pop_back();
        } else {
            put(std::string(1, c), c);
        }
        ++i;
    next:;
    }
    return out;
}

double medianMicrosPerExpression(std::vector<double> rounds, std::size_t count)
{
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2] * 1e6 / static_cast<double>(count);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: ginac_corpus CORPUS.tsv [ROUNDS]\n";
        return 2;
    }
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::ifstream in(argv[1]);
    std::vector<std::string> texts;
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        texts.push_back(peerSyntax(line.substr(0, tab)));
    }
    GiNaC::parser reader;
    std::vector<GiNaC::ex> parsed;
    // Texts the peer cannot read are left out of both timings.
    std::vector<std::string> readable;
    for (const std::string& text : texts) {
        try {
            parsed.push_back(reader(text));
            readable.push_back(text);
        } catch (const std::exception&) {
        }
    }
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    std::vector<double> parseRounds;
    std::vector<double> fullRounds;
    std::size_t printedBytes = 0;
    for (int r = 0; r < rounds; ++r) {
        double t0 = now();
        for (const std::string& text : readable) {
            GiNaC::ex e = reader(text);
            (void)e;
        }
        parseRounds.push_back(now() - t0);
        t0 = now();
        for (const std::string& text : readable) {
            try {
                std::ostringstream printed;
                printed << reader(text).normal();
                printedBytes += printed.str().size();
            } catch (const std::exception&) {
                // a division by zero found by normal(): counted in the time, as the engine's illegal results are
            }
        }
        fullRounds.push_back(now() - t0);
    }
    std::printf("peer_expressions %zu of %zu\n", readable.size(), texts.size());
    std::printf("peer_parse_us %.2f\n", medianMicrosPerExpression(parseRounds, readable.size()));
    std::printf("peer_full_us %.2f\n", medianMicrosPerExpression(fullRounds, readable.size()));
    return printedBytes == 0;
}
