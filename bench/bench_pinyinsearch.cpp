// The word window's pinyin search over every word of the built data: from the press of "查" to
// the filled list with the first entry shown, in the contains mode (模糊查询, any run of
// syllables of any word), beside one plain count(*) with the same pattern on the same column
// (ci.jiansuo) of the same file. Run it beside data.db (in build/bin):
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_pinyinsearch [QUERY]
//
// Limits: within 2x of the plain count, and under 50 ms. A second query with two readings
// ("xian": xian or xi an) is measured beside the count of its two patterns.

#include "criterion.h"
#include "datapaths.h"
#include "entrylistwindow.h"
#include "messages.h"
#include "objectnames.h"
#include "pinyinquery.h"
#include "settings.h"
#include "sqlcipher.h"
#include "windowregistry.h"
#include "wordwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>

#include <algorithm>

namespace
{
class SilentMessages : public Messages
{
public:
    void show(QWidget *, const QString &, const QString &text, Icon) override { last = text; }
    QString last;
};

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Measured {
    double windowMs = 0;
    double countMs = 0;
    qsizetype listed = 0;
    int counted = 0;
    QString note;
};

// The window's search, seven times after one to warm the caches, and the plain count of every
// reading's pattern, as often.
Measured measure(EntryListWindow *window, sqlite3 *raw, const QString &query)
{
    Measured m;
    window->setQuery(query);
    auto *search = window->findChild<QPushButton *>(ControlNames::searchButton);
    QList<double> windowMs;
    for (int run = 0; run < 8; ++run) {
        QElapsedTimer t;
        t.start();
        search->click();
        while (window->isWorking())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (run > 0)
            windowMs << t.nsecsElapsed() / 1e6;
    }
    m.windowMs = median(windowMs);
    m.listed = window->items().size();
    m.note = window->readingNote();

    // One pattern per reading, as a plain query would ask: " yin? hang? " anywhere in the key.
    QStringList globs;
    const std::optional<PinyinQuery> read = PinyinQuery::read(query);
    for (const PinyinQuery::Reading &r : read->readings()) {
        QString p = QStringLiteral("* ");
        for (const PinyinQuery::Unit &u : r)
            p += u.letters + QStringLiteral("? ");
        globs << likeToGlob(p + QLatin1Char('*'));
    }
    QList<double> countMs;
    for (int run = 0; run < 8; ++run) {
        QElapsedTimer t;
        t.start();
        m.counted = 0;
        for (const QString &glob : std::as_const(globs)) {
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(raw, "SELECT count(*) FROM ci WHERE jiansuo GLOB ?", -1, &st,
                               nullptr);
            const QByteArray g = glob.toUtf8();
            sqlite3_bind_text(st, 1, g.constData(), int(g.size()), SQLITE_TRANSIENT);
            sqlite3_step(st);
            m.counted += sqlite3_column_int(st, 0);
            sqlite3_finalize(st);
        }
        if (run > 0)
            countMs << t.nsecsElapsed() / 1e6;
    }
    m.countMs = median(countMs);
    return m;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString query = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("yinhang");
    const QString path = dataFilePath(QStringLiteral("data.db"));
    QTextStream out(stdout);
    if (!PinyinQuery::read(query)) {
        out << query << " does not read as pinyin\n";
        return 2;
    }

    SilentMessages messages;
    WindowServices services;
    services.messages = &messages;
    WindowRegistry registry(services);
    registry.registerWindow(WindowNames::words,
                            [](WindowRegistry &r) { return new WordWindow(r); });
    registry.showModeless(WindowNames::words);
    auto *window = registry.windowAs<EntryListWindow>(WindowNames::words);
    window->findChild<QRadioButton *>(ControlNames::EntryList::containsMatch)->setChecked(true);

    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    keyDataFile(raw, Settings::databasePassword());

    const Measured one = measure(window, raw, query);
    const Measured two = measure(window, raw, QStringLiteral("xian"));
    sqlite3_close(raw);

    const double ratio = one.countMs > 0 ? one.windowMs / one.countMs : 0;
    out << "data: " << path << "\n"
        << "pinyin contains search for " << query << ": " << one.listed << " words listed, "
        << one.counted << " counted (" << one.note << ")\n"
        << "pinyin search to a filled list: " << QString::number(one.windowMs, 'f', 1)
        << " ms (median of 7; limit 50 ms)\n"
        << "plain count(*) GLOB on jiansuo: " << QString::number(one.countMs, 'f', 1)
        << " ms (median of 7)\n"
        << "ratio: " << QString::number(ratio, 'f', 2) << " (limit 2)\n"
        << "two readings, xian: " << two.listed << " words listed, " << two.counted
        << " counted; search " << QString::number(two.windowMs, 'f', 1) << " ms, plain counts "
        << QString::number(two.countMs, 'f', 1) << " ms\n"
        << (one.windowMs < 50 && ratio <= 2 ? "within both limits\n" : "OUTSIDE a limit\n");
    return one.listed == one.counted ? 0 : 1;
}
