// The character entry computation (records found, joined, decoded, formatted, attributes) for
// each character of a list, one opened dictionary and one set of tables for all. Run it beside
// data.db (in build/bin):
//
//   build/bin/bench_entry CHARACTERS.txt   (one character a line, most frequent first)
//
// Limit: under 1 ms a character.
//
// With --dump it times nothing and prints every outcome instead, under each caller's profile and
// with the record where each look-up left the connection, so that two builds can be compared:
//
//   build/bin/bench_entry --dump CHARACTERS.txt > entries.txt

#include "characterlookup.h"
#include "datanames.h"
#include "datapaths.h"
#include "embeddedtables.h"
#include "settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace
{
void dumpOutcomes(DictionaryDb &db, const QStringList &characters, const EntryTables &tables,
                  KeyPair keys, QTextStream &out)
{
    const QList<std::pair<const char *, LookupProfile>> profiles = {
        {"zi", LookupProfile::characterWindow()},
        {"Form2", LookupProfile::pinyinIndex()},
        {"Form3", LookupProfile::radicalIndex()},
        {"bh", LookupProfile::strokeIndex()},
    };
    for (const QString &c : characters) {
        for (const auto &[name, profile] : profiles) {
            const LookupOutcome o = lookUpCharacter(db, c, profile, tables, keys);
            out << "== " << c << " " << name << " kind " << int(o.kind) << " input " << o.input
                << " at " << db.fieldText(Fields::hanzi).value_or(QStringLiteral("-")) << " "
                << db.fieldText(Fields::jieshi).value_or(QStringLiteral("-")).left(12) << "\n";
            if (o.notice)
                out << o.notice->title << " | " << o.notice->text << "\n";
            if (o.kind == LookupOutcome::Kind::Shown) {
                for (const QString &box : o.entry.boxes)
                    out << box << "|";
                out << "\n" << o.entry.explanation << "\n";
            }
        }
    }
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList args = app.arguments().mid(1);
    const bool dump = args.removeAll(QStringLiteral("--dump")) > 0;
    if (args.size() != 1) {
        QTextStream(stderr) << "usage: bench_entry [--dump] CHARACTERS.txt\n";
        return 2;
    }
    QFile list(args.first());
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
    const EntryTables tables = Embedded::entryTables();
    const KeyPair keys = Settings::characterKeys();
    if (dump) {
        dumpOutcomes(db, characters, tables, keys, out);
        return 0;
    }
    int shown = 0;
    double worst = 0;
    QElapsedTimer all;
    all.start();
    for (const QString &c : characters) {
        QElapsedTimer t;
        t.start();
        shown += lookUpCharacter(db, c, LookupProfile::characterWindow(), tables, keys).kind ==
                 LookupOutcome::Kind::Shown;
        worst = std::max(worst, double(t.nsecsElapsed()) / 1e6);
    }
    const double total = double(all.nsecsElapsed()) / 1e6;
    out << "entries computed: " << characters.size() << ", shown " << shown << "\n"
        << "mean ms per character: " << QString::number(total / characters.size(), 'f', 3) << "\n"
        << "slowest ms: " << QString::number(worst, 'f', 3) << "\n";
    return 0;
}
