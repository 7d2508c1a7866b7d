// The word window's contains search for 天 over the built data, from the press of "查" to the
// filled list with the first entry shown (yields and list included), beside one plain count(*)
// with the same GLOB over the same file. Run it beside data.db (in build/bin):
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_wordsearch [TEXT]
//
// Limits: within 1.5x of the plain count, and under 150 ms.

#include "criterion.h"
#include "datapaths.h"
#include "entrylistwindow.h"
#include "messages.h"
#include "objectnames.h"
#include "settings.h"
#include "sqlcipher.h"
#include "windowregistry.h"
#include "wordwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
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
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString needle = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("天");
    const QString path = dataFilePath(QStringLiteral("data.db"));
    QTextStream out(stdout);

    SilentMessages messages;
    WindowServices services;
    services.messages = &messages;
    WindowRegistry registry(services);
    registry.registerWindow(WindowNames::words,
                            [](WindowRegistry &r) { return new WordWindow(r); });
    registry.showModeless(WindowNames::words);
    auto *window = registry.windowAs<EntryListWindow>(WindowNames::words);
    window->findChild<QRadioButton *>(QStringLiteral("Option2"))->setChecked(true);
    window->setQuery(needle);
    auto *search = window->findChild<QPushButton *>(QStringLiteral("search"));

    QList<double> windowMs;
    qsizetype listed = 0;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer t;
        t.start();
        search->click();
        windowMs << t.nsecsElapsed() / 1e6;
        listed = window->items().size();
    }

    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    keyDataFile(raw, Settings::databasePassword());
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(raw, "SELECT count(*) FROM ci WHERE ciyu GLOB ?", -1, &st, nullptr);
    const QByteArray glob = likeToGlob(QLatin1Char('*') + needle + QLatin1Char('*')).toUtf8();
    QList<double> countMs;
    int counted = 0;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer t;
        t.start();
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, glob.constData(), int(glob.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        counted = sqlite3_column_int(st, 0);
        countMs << t.nsecsElapsed() / 1e6;
    }
    sqlite3_finalize(st);
    sqlite3_close(raw);

    const double w = median(windowMs);
    const double c = median(countMs);
    const double ratio = c > 0 ? w / c : 0;
    out << "data: " << path << "\n"
        << "contains search for " << needle << ": " << listed << " words listed, " << counted
        << " counted\n"
        << "word window search to a filled list: " << QString::number(w, 'f', 1)
        << " ms (median of 7; limit 150 ms)\n"
        << "plain count(*) GLOB:                 " << QString::number(c, 'f', 1)
        << " ms (median of 7)\n"
        << "ratio: " << QString::number(ratio, 'f', 2) << " (limit 1.5)\n"
        << (w < 150 && ratio <= 1.5 ? "within both limits\n" : "OUTSIDE a limit\n");
    return listed == counted ? 0 : 1;
}
