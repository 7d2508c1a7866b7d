// yanlan-buildpages: writes the appendix pages that are computed from well-kept packages, not
// typed: the perpetual calendar, the calling codes and the currencies.
//
//   yanlan-buildpages --npm DIR --out FULU_DIR [--iso-codes DIR] [--locale DIR]
//                     [--first 1900] [--last 2100]

#include "calendarpages.h"
#include "codepages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the generated appendix pages."));
    parser.addHelpOption();
    const QCommandLineOption npm(QStringLiteral("npm"), QStringLiteral("node_modules folder."),
                                 QStringLiteral("dir"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The fulu folder."),
                                 QStringLiteral("dir"));
    const QCommandLineOption iso(QStringLiteral("iso-codes"), QStringLiteral("iso-codes json."),
                                 QStringLiteral("dir"),
                                 QStringLiteral("/usr/share/iso-codes/json"));
    const QCommandLineOption locale(QStringLiteral("locale"), QStringLiteral("Locale folder."),
                                    QStringLiteral("dir"), QStringLiteral("/usr/share/locale"));
    const QCommandLineOption first(QStringLiteral("first"), QStringLiteral("First year."),
                                   QStringLiteral("year"), QStringLiteral("1900"));
    const QCommandLineOption last(QStringLiteral("last"), QStringLiteral("Last year."),
                                  QStringLiteral("year"), QStringLiteral("2100"));
    parser.addOptions({npm, out, iso, locale, first, last});
    parser.process(app);

    QTextStream report(stdout);
    QTextStream errors(stderr);
    if (!parser.isSet(npm) || !parser.isSet(out)) {
        errors << "yanlan-buildpages: --npm and --out are required\n";
        return 2;
    }
    const QString scripts = QStringLiteral(YANLAN_BUILDPAGES_SCRIPTS);
    QElapsedTimer timer;
    timer.start();
    QString error;
    CalendarPagesInput calendar;
    calendar.scriptDir = scripts;
    calendar.nodeModules = parser.value(npm);
    calendar.fuluDir = parser.value(out);
    calendar.first = parser.value(first).toInt();
    calendar.last = parser.value(last).toInt();
    CodePagesInput codes;
    codes.scriptDir = scripts;
    codes.nodeModules = parser.value(npm);
    codes.isoCodesDir = parser.value(iso);
    codes.localeDir = parser.value(locale);
    codes.fuluDir = parser.value(out);
    if (calendar.first < 1 || calendar.last < calendar.first) {
        errors << "yanlan-buildpages: no years to write\n";
        return 2;
    }
    if (!writeCalendarPages(calendar, report, &error) || !writeCodePages(codes, report, &error)) {
        errors << "yanlan-buildpages: " << error << "\n";
        return 1;
    }
    report << "pages written in " << timer.elapsed() << " ms\n";
    return 0;
}
