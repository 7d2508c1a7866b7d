#include "simplifiedquery.h"

#include "lookuplog.h"

#include <opencc.h>

namespace
{
// OpenCC gives (opencc_t) -1 for a converter it could not open.
bool isOpen(void *converter)
{
    return converter && converter != reinterpret_cast<void *>(-1);
}
} // namespace

SimplifiedQuery::~SimplifiedQuery()
{
    if (isOpen(m_converter))
        opencc_close(m_converter);
}

std::optional<QString> SimplifiedQuery::convert(const QString &text)
{
    if (!m_tried) {
        m_tried = true;
        m_converter = opencc_open(OPENCC_DEFAULT_CONFIG_TRAD_TO_SIMP);
        if (!isOpen(m_converter))
            qCWarning(lookupLog) << "OpenCC cannot convert traditional characters:"
                                 << opencc_error();
    }
    if (!isOpen(m_converter))
        return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    char *converted = opencc_convert_utf8(m_converter, utf8.constData(), size_t(utf8.size()));
    if (!converted)
        return std::nullopt;
    const QString out = QString::fromUtf8(converted);
    opencc_convert_utf8_free(converted);
    return out;
}
