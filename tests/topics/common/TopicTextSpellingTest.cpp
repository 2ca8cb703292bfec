// Question, direction and choice texts are printed on worksheets: every word of the topics' string literals
// is in the system word list (Debian's wamerican) or in topic-words.txt beside this test.
#include "TestSupport.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

namespace {

// One entry per line, trimmed and lower-cased, so lookups must be lower-cased too. Blank lines and
// lines starting with # are dropped. A file that does not open gives the empty set, which the
// caller reads as "try the next list".
QSet<QString> spellingWordsOf(const QString& path)
{
    QSet<QString> words;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return words;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed().toLower();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            words.insert(line);
    }
    return words;
}

} // namespace

TEST(TopicTextSpelling, EveryWordOfTheTopicTextsIsSpeltRight)
{
    QSet<QString> known;
    for (const char* list : {"/usr/share/dict/american-english", "/usr/share/dict/words"}) {
        known = spellingWordsOf(QString::fromLatin1(list));
        if (!known.isEmpty())
            break;
    }
    // The test command installs the list, so its absence is a fault of the machine, not a pass.
    ASSERT_FALSE(known.isEmpty()) << "no system word list: run scripts/install-deps.sh (Debian package wamerican)";
    // Joined only after the check above, so that our own words cannot make up for an absent system
    // list.
    known.unite(spellingWordsOf(vnSourceDir() + QStringLiteral("/tests/topics/common/topic-words.txt")));

    // An escape is taken as a pair, so \" does not end the literal. Matching is done on one line
    // at a time.
    const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    const QRegularExpression escape(QStringLiteral(R"re(\\.)re"));
    // Needs a lower-case letter after the first one: single letters and runs of capitals such as
    // ABC are no words. "showWork" gives "show" and "Work", and "don't" stays whole.
    const QRegularExpression word(QStringLiteral("[A-Za-z][a-z]+(?:'[a-z]+)?"));
    QStringList misspelt;
    int files = 0;
    for (const char* folder : {"topics", "problemkit"}) {
        QDirIterator it(vnSourceDir() + QLatin1Char('/') + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
            ++files;
            int lineNumber = 0;
            while (!file.atEnd()) {
                const QString line = QString::fromUtf8(file.readLine());
                ++lineNumber;
                const QString trimmed = line.trimmed();
                // Comments, includes, log lines and object names are no worksheet text.
                if (trimmed.startsWith(QStringLiteral("//")) ||
                    trimmed.startsWith(QStringLiteral("#include")) ||
                    line.contains(QStringLiteral("vnLog")) || line.contains(QStringLiteral("ObjectName")))
                    continue;
                for (auto text = literal.globalMatch(line); text.hasNext();) {
                    // Without the blank in place of each escape, "one\ntwo" would give the word
                    // "ntwo".
                    const QString content = text.next().captured(1).replace(escape, QStringLiteral(" "));
                    for (auto found = word.globalMatch(content); found.hasNext();) {
                        const QString lower = found.next().captured(0).toLower();
                        // A possessive passes on its stem: "triangle's" loses two characters and
                        // is looked up as "triangle".
                        if (known.contains(lower) ||
                            (lower.endsWith(QStringLiteral("'s")) && known.contains(lower.chopped(2))))
                            continue;
                        // Collected rather than failed at once, so one run names every unknown
                        // word. The + 1 drops the slash after the source folder.
                        misspelt.append(QStringLiteral("%1:%2: %3")
                                            .arg(path.mid(vnSourceDir().size() + 1))
                                            .arg(lineNumber)
                                            .arg(lower));
                    }
                }
            }
        }
    }
    // A wrong source folder would yield no files and no misspelt words; this keeps such a run from
    // passing.
    EXPECT_GT(files, 100);
    EXPECT_TRUE(misspelt.isEmpty()) << misspelt.join(QLatin1Char('\n')).toStdString();
}
