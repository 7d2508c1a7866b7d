#include "fonts.h"

#include "windowslog.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

void installProgramFonts()
{
    // The mainland Song face first; the mainland sans face and a Western serif only for a glyph
    // it lacks, so that no Japanese or Taiwanese glyph shapes slip in. Last, for the rare
    // characters of CJK Extension B and later that the Noto faces lack (丼's 康熙字典 text holds
    // 𩏑 and 𦉥): BabelStone Han, in mainland shapes and with the newest additions (鿫 鿬
    // 鿭), then Hanazono Mincho B, which has all of Extensions B to F.
    const QStringList song = {
        QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
        QStringLiteral("DejaVu Serif"),      QStringLiteral("BabelStone Han"),
        QStringLiteral("HanaMinB"),          QStringLiteral("HanaMinA")};
    QFont::insertSubstitutions(QStringLiteral("宋体"), song);
    QFont::insertSubstitutions(QStringLiteral("SimSun"), song);
    // A picture drawn for the Taiwan-style Song face gets the mainland one where that is absent.
    QFont::insertSubstitutions(QStringLiteral("AR PL UMing CN"), song);
    if (!QFontDatabase::hasFamily(song.first()))
        qCWarning(windowsLog) << song.first() << "is not installed; texts fall back to"
                              << song.mid(1);
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(9);
    QApplication::setFont(font);
}
