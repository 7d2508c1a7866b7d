// From process start to the launcher on the screen, with the character, word and idiom windows
// loaded hidden behind it, and the resident memory at that moment. Run it beside data.db (in
// build/bin) so the look-up windows open the full data, on a display or offscreen:
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_startup
//
// With --bare it shows one plain window instead, in the same process set-up: the yardstick the
// launcher's start-up is measured against (within 2x, and under 150 MB resident).

#include "objectnames.h"
#include "program.h"
#include "skinnedwindow.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <unistd.h>

namespace
{
// Milliseconds since the kernel started this process.
double sinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Field 22, counted after the command name in parentheses (which may hold blanks).
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

QString residentMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return QString::fromLatin1(line.mid(6).simplified());
    }
    return QString();
}

// Notes the launcher's first paint.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !done) {
            done = true;
            QTimer::singleShot(0, qApp, [] {
                const double ms = sinceProcessStart();
                QTextStream(stdout) << "window shown after " << qRound(ms) << " ms; resident "
                                    << residentMemory() << "\n";
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }
    bool done = false;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaint watch;
    if (app.arguments().contains(QStringLiteral("--bare"))) {
        QWidget bare;
        bare.resize(400, 300);
        bare.installEventFilter(&watch);
        bare.show();
        return QApplication::exec();
    }
    Program program;
    program.start();
    SkinnedWindow *main = program.registry().window(WindowNames::launcher);
    if (!main)
        return 1;
    // The launcher's own picture box paints it.
    for (QWidget *w : main->findChildren<QWidget *>())
        w->installEventFilter(&watch);
    main->installEventFilter(&watch);
    const QStringList needed = {WindowNames::characters, WindowNames::words, WindowNames::idioms};
    for (const QString &name : needed) {
        if (program.registry().state(name) != WindowRegistry::State::Hidden) {
            QTextStream(stderr) << name << " is not loaded hidden\n";
            return 1;
        }
    }
    return QApplication::exec();
}
