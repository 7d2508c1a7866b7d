// The full-text window's scan of every word record for 比喻 over the built data, from the press of
// "查" to the end of the scan (the window's yields, progress fill and list included), beside
// grep -c over a plain-text dump of the decoded explanations, one record a line. Run it beside
// data.db (in build/bin):
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_fulltext [TEXT]
//
// Limits: within 3x of grep, and under 1.5 s.

#include "datanames.h"
#include "datapaths.h"
#include "decodetext.h"
#include "dictionarydb.h"
#include "fulltextscan.h"
#include "fulltextwindow.h"
#include "messages.h"
#include "objectnames.h"
#include "settings.h"
#include "windowregistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace
{
class SilentMessages : public Messages
{
public:
    void show(QWidget *, const QString &, const QString &, Icon) override {}
};

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString needle = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("比喻");
    const QString path = dataFilePath(QStringLiteral("data.db"));
    QTextStream out(stdout);

    // The dump: every decoded explanation on one line.
    QTemporaryDir dir;
    const QString dumpPath = dir.filePath(QStringLiteral("jieshi.txt"));
    {
        DictionaryDb db;
        if (db.open(path, Settings::databasePassword()) != DictionaryDb::OpenStatus::Ok)
            return 1;
        db.setRecordSource(RecordSource::wholeTable(Tables::ci));
        db.refresh();
        QFile dump(dumpPath);
        if (!dump.open(QIODevice::WriteOnly))
            return 1;
        const KeyPair keys = Settings::wordKeys();
        for (bool more = db.hasCurrent(); more; more = db.moveNext() && db.hasCurrent()) {
            QString text =
                decodeText(db.fieldText(Fields::jieshi).value_or(QString()), keys.low, keys.high);
            text.replace(QLatin1Char('\r'), QLatin1Char(' '))
                .replace(QLatin1Char('\n'), QLatin1Char(' '));
            dump.write(text.toUtf8() + '\n');
        }
    }

    SilentMessages messages;
    WindowServices services;
    services.messages = &messages;
    WindowRegistry registry(services);
    registry.registerWindow(WindowNames::fullText,
                            [](WindowRegistry &r) { return new FullTextWindow(r); });
    registry.showModeless(WindowNames::fullText);
    auto *window = registry.windowAs<FullTextWindow>(WindowNames::fullText);
    window->findChild<QRadioButton *>(QStringLiteral("Option1_2"))->setChecked(true);
    window->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(needle);
    auto *search = window->findChild<QPushButton *>(QStringLiteral("Command1"));

    QList<double> scanMs;
    qsizetype listed = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer t;
        t.start();
        search->click();
        scanMs << t.nsecsElapsed() / 1e6;
        listed = window->items().size();
    }

    // The same scan without the window: what the yields, the fill and the list cost beside it.
    QList<double> serviceMs;
    {
        DictionaryDb db;
        db.open(path, Settings::databasePassword());
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer t;
            t.start();
            scanExplanations(db, needle, ScanScope::All, Settings::wordKeys());
            serviceMs << t.nsecsElapsed() / 1e6;
        }
    }

    QList<double> grepMs;
    QString grepCount;
    for (int run = 0; run < 5; ++run) {
        QProcess grep;
        QElapsedTimer t;
        t.start();
        grep.start(QStringLiteral("grep"), {QStringLiteral("-c"), needle, dumpPath});
        grep.waitForFinished(-1);
        grepMs << t.nsecsElapsed() / 1e6;
        grepCount = QString::fromUtf8(grep.readAllStandardOutput()).trimmed();
    }

    const double s = median(scanMs);
    const double g = median(grepMs);
    const double ratio = g > 0 ? s / g : 0;
    out << "data: " << path << "\n"
        << "full-text scan of every word record for " << needle << ": " << listed
        << " words listed; grep -c counts " << grepCount << " lines\n"
        << "window scan:        " << QString::number(s, 'f', 1)
        << " ms (median of 5; limit 1500 ms)\n"
        << "scan without window: " << QString::number(median(serviceMs), 'f', 1) << " ms\n"
        << "grep -c over dump:  " << QString::number(g, 'f', 1) << " ms (median of 5)\n"
        << "ratio: " << QString::number(ratio, 'f', 2) << " (limit 3)\n"
        << (s < 1500 && ratio <= 3 ? "within both limits\n" : "OUTSIDE a limit\n");
    return QString::number(listed) == grepCount ? 0 : 1;
}
