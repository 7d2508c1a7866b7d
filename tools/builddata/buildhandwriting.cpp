// yanlan-buildhandwriting: writes the handwriting pad's characters, commonest first, from the
// stroke-count table the data builder made, Unihan's kTGH and jieba's word counts. A program of
// its own, so that changing it does not rebuild data.db.
//
//   yanlan-buildhandwriting --tables DIR --out FILE [--unicode DIR] [--words FILE]

#include "handwritingranks.h"
#include "sources.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

namespace
{
int fail(const QString &message)
{
    QTextStream(stderr) << "yanlan-buildhandwriting: " << message << "\n";
    return 1;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the handwriting pad's characters."));
    parser.addHelpOption();
    const QCommandLineOption tables(QStringLiteral("tables"),
                                    QStringLiteral("Folder of the built tables."),
                                    QStringLiteral("dir"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The file to write."),
                                 QStringLiteral("file"));
    const QCommandLineOption unicode(QStringLiteral("unicode"), QStringLiteral("Unihan folder."),
                                     QStringLiteral("dir"));
    const QCommandLineOption words(QStringLiteral("words"),
                                   QStringLiteral("jieba's dict.txt (package python3-jieba)."),
                                   QStringLiteral("file"));
    parser.addOptions({tables, out, unicode, words});
    parser.process(app);
    if (!parser.isSet(tables) || !parser.isSet(out))
        return fail(QStringLiteral("--tables and --out are required"));

    SourcePaths paths;
    if (parser.isSet(unicode))
        paths.unicode = parser.value(unicode);
    const QString wordList = parser.isSet(words)
                                 ? parser.value(words)
                                 : QStringLiteral("/usr/lib/python3/dist-packages/jieba/dict.txt");
    QString error;
    QByteArray strokeTable, wordCounts;
    if (!readSource(QDir(parser.value(tables)).filePath(QStringLiteral("101.txt")), &strokeTable,
                    &error) ||
        !readSource(wordList, &wordCounts, &error))
        return fail(error);
    Unihan unihan;
    if (!unihan.load(paths, {QStringLiteral("kTGH")}, &error))
        return fail(error);
    QHash<char32_t, int> standardNumber;
    const auto &all = unihan.all();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        // "2013:0001"
        const QString value = it->value(QStringLiteral("kTGH"));
        standardNumber.insert(it.key(), value.section(QLatin1Char(':'), 1, 1).toInt());
    }
    const QString ranked = rankedCharacters(QString::fromUtf8(strokeTable), standardNumber,
                                            characterCounts(wordCounts));
    if (ranked.isEmpty())
        return fail(QStringLiteral("no character is both indexed and in the standard list"));
    QSaveFile file(parser.value(out));
    if (!file.open(QIODevice::WriteOnly) || file.write(ranked.toUtf8() + '\n') < 0 ||
        !file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
    QTextStream(stdout) << "handwriting: " << ranked.size() << " characters, commonest "
                        << ranked.left(10) << "\n";
    return 0;
}
