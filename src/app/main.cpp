#include "dictionarydb.h"
#include "placeholderwindow.h"
#include "settings.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("yanlan"));
    QApplication::setApplicationVersion(QStringLiteral(YANLAN_VERSION));

    DictionaryDb db;
    const QString path =
        QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("data.db"));
    QString status = QStringLiteral("未找到词典数据");
    if (db.open(path, Settings::databasePassword()) == DictionaryDb::OpenStatus::Ok &&
        db.setRecordSource(RecordSource::wholeTable(QStringLiteral("zi"))) && db.refresh()) {
        db.MoveLast();
        status = QStringLiteral("共收字 %1 条").arg(db.RecordCount());
    }
    PlaceholderWindow w(status);
    w.show();
    return app.exec();
}
