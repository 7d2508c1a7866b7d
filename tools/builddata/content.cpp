#include "content.h"

#include "datadbwriter.h"
#include "settings.h"

#include <QDir>

bool buildDatabase(const BuildContext &context, const TableSet &tables, QString *error)
{
    Q_UNUSED(tables);
    DataDbWriter w;
    const QString path = QDir(context.outDir).filePath(QStringLiteral("data.db"));
    if (!w.create(path, Settings::databasePassword(), Settings::characterKeys(),
                  Settings::wordKeys()) ||
        !w.finish()) {
        *error = w.errorString();
        return false;
    }
    return true;
}
