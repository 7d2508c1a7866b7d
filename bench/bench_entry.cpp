// The character entry computation (records found, joined, decoded, formatted, attributes) for
// each character of a list, one opened dictionary and one set of tables for all. Run it beside
// data.db (in build/bin):
//
//   build/bin/bench_entry CHARACTERS.txt   (one character a line, most frequent first)
//
// Limit: under 1 ms a character.

#include "characterlookup.h"
#include "datapaths.h"
#include "settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <algorithm>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc < 2) {
        QTextStream(stderr) << "usage: bench_entry CHARACTERS.txt\n";
        return 2;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "cannot read " << list.fileName() << "\n";
        return 2;
    }
    QStringList characters;
    for (const QByteArray &line : list.readAll().split('\n')) {
        if (!line.trimmed().isEmpty())
            characters.append(QString::fromUtf8(line.trimmed()));
    }
    DictionaryDb db;
    if (db.open(dataFilePath(QStringLiteral("data.db")), Settings::databasePassword()) !=
        DictionaryDb::OpenStatus::Ok) {
        QTextStream(stderr) << "cannot open data.db\n";
        return 1;
    }
    const EntryTables tables = EntryTables::embedded();
    const KeyPair keys = Settings::characterKeys();
    int shown = 0;
    double worst = 0;
    QElapsedTimer all;
    all.start();
    for (const QString &c : characters) {
        QElapsedTimer t;
        t.start();
        shown += LookUpCharacter(db, c, LookupProfile::characterWindow(), tables, keys).kind ==
                 LookupOutcome::Kind::Shown;
        worst = std::max(worst, double(t.nsecsElapsed()) / 1e6);
    }
    const double total = double(all.nsecsElapsed()) / 1e6;
    out << "entries computed: " << characters.size() << ", shown " << shown << "\n"
        << "mean ms per character: " << QString::number(total / characters.size(), 'f', 3) << "\n"
        << "slowest ms: " << QString::number(worst, 'f', 3) << "\n";
    return 0;
}
