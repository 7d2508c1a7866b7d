// yanlan-builddata: turns the public dictionary sources into data.db and the reference tables.
//
//   yanlan-builddata --dictdata DIR --npm DIR --out DIR --tables DIR
//                    [--unicode DIR] [--rime DIR] [--word-frequencies FILE] [--tables-only]
//                    [--headwords FILE]
//                    [--zi-text FILE]

#include "content.h"
#include "manifest.h"
#include "tables.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSaveFile>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(YANLAN_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds data.db and the reference tables."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dictdata(QStringLiteral("dictdata"), QStringLiteral("Shared sources."),
                                      QStringLiteral("dir"));
    const QCommandLineOption npm(QStringLiteral("npm"), QStringLiteral("node_modules folder."),
                                 QStringLiteral("dir"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Where data.db goes."),
                                 QStringLiteral("dir"));
    const QCommandLineOption tablesDir(
        QStringLiteral("tables"), QStringLiteral("Where the tables go."), QStringLiteral("dir"));
    const QCommandLineOption unicode(QStringLiteral("unicode"), QStringLiteral("Unihan folder."),
                                     QStringLiteral("dir"));
    const QCommandLineOption rime(QStringLiteral("rime"), QStringLiteral("RIME data folder."),
                                  QStringLiteral("dir"));
    const QCommandLineOption wordFrequencies(
        QStringLiteral("word-frequencies"),
        QStringLiteral("Word-frequency list (jieba's dict.txt)."), QStringLiteral("file"));
    const QCommandLineOption tablesOnly(QStringLiteral("tables-only"),
                                        QStringLiteral("Build the tables, not data.db."));
    const QCommandLineOption headwordsFile(
        QStringLiteral("headwords"),
        QStringLiteral("Also write the word table's headwords, one a line."),
        QStringLiteral("file"));
    const QCommandLineOption ziText(
        QStringLiteral("zi-text"),
        QStringLiteral("Also write the character records as plain text, for review."),
        QStringLiteral("file"));
    parser.addOptions({dictdata, npm, out, tablesDir, unicode, rime, wordFrequencies, tablesOnly,
                       headwordsFile, ziText});
    parser.process(app);

    QTextStream report(stdout);
    BuildContext context;
    context.sources.dictdata = parser.value(dictdata);
    context.sources.npm = parser.value(npm);
    if (parser.isSet(unicode))
        context.sources.unicode = parser.value(unicode);
    if (parser.isSet(rime))
        context.sources.rime = parser.value(rime);
    if (parser.isSet(wordFrequencies))
        context.sources.wordFrequencies = parser.value(wordFrequencies);
    context.outDir = parser.value(out);
    context.tablesDir = parser.value(tablesDir);
    context.report = &report;
    QStringList headwords;
    if (parser.isSet(headwordsFile))
        context.headwords = &headwords;
    context.ziTextPath = parser.value(ziText);
    if (context.outDir.isEmpty() || context.tablesDir.isEmpty()) {
        QTextStream(stderr) << "yanlan-builddata: --out and --tables are required\n";
        return 2;
    }
    QDir().mkpath(context.outDir);

    QElapsedTimer timer;
    timer.start();
    const Manifest manifest = describeInputs(context);
    context.manifest = &manifest;
    report << "inputs (digest " << manifest.value(QStringLiteral("digest")) << "):\n";
    for (const auto &[name, value] : manifest.entries)
        report << "  " << name << "  " << value << "\n";
    QString error;
    TableSet tables;
    if (!buildTables(context, &tables, &error) || !writeTables(tables, context.tablesDir, &error)) {
        QTextStream(stderr) << "yanlan-builddata: " << error << "\n";
        return 1;
    }
    report << "tables written in " << timer.elapsed() << " ms\n";
    if (!parser.isSet(tablesOnly)) {
        if (!buildDatabase(context, tables, &error)) {
            QTextStream(stderr) << "yanlan-builddata: " << error << "\n";
            return 1;
        }
    }
    if (context.headwords) {
        QSaveFile f(parser.value(headwordsFile));
        if (!f.open(QIODevice::WriteOnly) || f.write(headwords.join(u'\n').toUtf8() + '\n') < 0 ||
            !f.commit()) {
            QTextStream(stderr) << "yanlan-builddata: cannot write " << f.fileName() << ": "
                                << f.errorString() << "\n";
            return 1;
        }
    }
    report << "done in " << timer.elapsed() << " ms\n";
    return 0;
}
