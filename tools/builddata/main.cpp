// yanlan-builddata: turns the public dictionary sources into data.db and the reference tables.

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (app.arguments().contains(QLatin1String("--version"))) {
        out << "yanlan-builddata " << YANLAN_VERSION << "\n";
        return 0;
    }
    out << "yanlan-builddata: nothing to build yet\n";
    return 0;
}
