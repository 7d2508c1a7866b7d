#include "pagewriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

PageWriter::PageWriter(const QString &title, const QString &styleSheet, const QString &headExtra)
{
    m_head = QStringLiteral("<!DOCTYPE html>\n"
                            "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"zh-CN\">\n"
                            "<head>\n<meta http-equiv=\"Content-Type\" "
                            "content=\"text/html; charset=utf-8\"/>\n<title>") +
             escape(title) +
             QStringLiteral("</title>\n<link rel=\"stylesheet\" type=\"text/css\" href=\"") +
             escape(styleSheet) + QStringLiteral("\"/>\n") + headExtra +
             QStringLiteral("</head>\n<body>\n");
}

QString PageWriter::text() const
{
    return m_head + m_body + QStringLiteral("\n</body>\n</html>\n");
}

bool PageWriter::save(const QString &path, QString *error) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    file.write(text().toUtf8());
    if (!file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
