// A contains search walked with findFirst and findNext to the end of a 350,000-word table,
// beside one plain count(*) with the same GLOB over the same file.
//
//   bench_findwalk [WORDS [FILE]]   (FILE keeps the generated database)

#include "datadbwriter.h"
#include "dictionarydb.h"
#include "settings.h"
#include "sqlcipher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int words = argc > 1 ? QByteArray(argv[1]).toInt() : 350000;
    QTemporaryDir dir;
    const QString path =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.filePath(QStringLiteral("data.db"));
    QTextStream out(stdout);

    // Words of two to four characters out of 200; about one in 70 holds the needle.
    QRandomGenerator rng(42);
    DataDbWriter w;
    if (!w.create(path, Settings::databasePassword(), Settings::characterKeys(),
                  Settings::wordKeys()))
        return 1;
    for (int i = 0; i < words; ++i) {
        QString word;
        const int len = 2 + int(rng.bounded(3));
        for (int k = 0; k < len; ++k)
            word += QChar(char16_t(0x4e00 + rng.bounded(200) * 3));
        w.addCi(word, QStringLiteral("释义") + word);
    }
    if (!w.finish())
        return 1;

    const QString needle(QChar(char16_t(0x4e00 + 7 * 3)));
    DictionaryDb db;
    if (db.open(path, Settings::databasePassword()) != DictionaryDb::OpenStatus::Ok)
        return 1;
    db.setRecordSource(RecordSource::wholeTable(QStringLiteral("ci")));
    db.refresh();
    const Criterion c =
        Criterion::like(QStringLiteral("ciyu"), QLatin1Char('*') + needle + QLatin1Char('*'));

    QElapsedTimer t;
    t.start();
    int walked = 0;
    for (db.findFirst(c); !db.noMatch(); db.findNext(c)) {
        db.fieldText(0);
        ++walked;
    }
    const qint64 walkMs = t.elapsed();

    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    keyDataFile(raw, Settings::databasePassword());
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(raw, "SELECT count(*) FROM ci WHERE ciyu GLOB ?", -1, &st, nullptr);
    const QByteArray glob = likeToGlob(c.value).toUtf8();
    t.restart();
    sqlite3_bind_text(st, 1, glob.constData(), int(glob.size()), SQLITE_TRANSIENT);
    sqlite3_step(st);
    const int counted = sqlite3_column_int(st, 0);
    const qint64 countMs = t.elapsed();
    sqlite3_finalize(st);
    sqlite3_close(raw);

    out << "words " << words << ", matches walked " << walked << ", counted " << counted << "\n"
        << "findFirst/findNext walk: " << walkMs << " ms\n"
        << "plain count(*) GLOB:     " << countMs << " ms\n"
        << "ratio: " << (countMs > 0 ? double(walkMs) / double(countMs) : 0.0) << "\n";
    return walked == counted ? 0 : 1;
}
