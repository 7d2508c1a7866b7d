#include "currententry.h"

namespace
{
QString &entryText()
{
    static QString text;
    return text;
}
} // namespace

QString CurrentEntryText()
{
    return entryText();
}

void setCurrentEntryText(const QString &text)
{
    entryText() = text;
}
