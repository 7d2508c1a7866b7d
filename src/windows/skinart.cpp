#include "skinart.h"

#include "windowslog.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include <memory>

namespace SkinArt
{
namespace
{
QSvgRenderer *renderer(const QString &path)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto it = renderers.find(path);
    if (it == renderers.end()) {
        it = renderers.insert(path, std::make_shared<QSvgRenderer>(path));
        if (!it->get()->isValid())
            qCWarning(windowsLog) << "cannot draw the skin picture" << path;
    }
    return it->get();
}
} // namespace

QPixmap pixmap(const QString &path, const QRectF &region, const QSize &size, qreal dpr)
{
    if (path.isEmpty() || size.isEmpty())
        return QPixmap();
    QPixmap pm;
    QSvgRenderer *svg = renderer(path);
    if (!svg->isValid())
        return QPixmap();
    pm = QPixmap((QSizeF(size) * dpr).toSize());
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF whole = svg->viewBoxF();
        const QRectF from = region.isEmpty() ? whole : region;
        // Map the region onto the pixmap, then let the renderer draw the whole picture; only the
        // region lands inside.
        p.scale(size.width() / from.width(), size.height() / from.height());
        p.translate(-from.x(), -from.y());
        svg->render(&p, whole);
    }
    return pm;
}

QPixmap pixmap(const QString &path, const QSize &size, qreal dpr)
{
    return pixmap(path, QRectF(), size, dpr);
}

QCursor pointingHand()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpr = screen ? screen->devicePixelRatio() : 1.0;
    return QCursor(pixmap(QStringLiteral(":/skins/hand.svg"), QSize(32, 32), dpr), 12, 1);
}
} // namespace SkinArt
