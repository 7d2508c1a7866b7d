#include "messages.h"
#include "qttranslations.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

// The real message boxes, as the user sees them on a screen of twice the pixel density.
class TestMessages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void boxes_data();
    void boxes();
    void qtsOwnTextsAreChinese();
};

void TestMessages::boxes_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<Messages::Icon>("icon");
    QTest::newRow("look-up error") << QStringLiteral("查询") << Messages::Icon::Error;
    QTest::newRow("look-up warning") << QStringLiteral("查询") << Messages::Icon::Warning;
    QTest::newRow("navigation") << QStringLiteral("查看") << Messages::Icon::Error;
    QTest::newRow("not found") << QStringLiteral("未查到") << Messages::Icon::Error;
}

void TestMessages::boxes()
{
    QFETCH(QString, title);
    QFETCH(Messages::Icon, icon);
    const QString text = QStringLiteral("已到字典的结尾处！");
    const auto box = BoxMessages::makeBox(nullptr, title, text, icon);
    QCOMPARE(box->windowTitle(), title);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("确定"));

    // Drawn at the screen's density, not a small bitmap scaled up.
    QCOMPARE(box->devicePixelRatioF(), 2.0);
    const QPixmap picture = box->iconPixmap();
    const int side = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get());
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.size(), QSize(side, side) * 2);
    // The critical stop is red, the exclamation amber.
    const QColor fill = picture.toImage().pixelColor(picture.width() / 5, picture.height() * 4 / 5);
    QVERIFY2(fill.red() > 150, qPrintable(fill.name()));
    if (icon == Messages::Icon::Error)
        QVERIFY2(fill.green() < 110, qPrintable(fill.name()));
    else
        QVERIFY2(fill.green() > 140, qPrintable(fill.name()));
}

// The context menus of the boxes and views speak Chinese, from Qt's own translations.
void TestMessages::qtsOwnTextsAreChinese()
{
    QVERIFY(installQtTranslations());
    QLineEdit box;
    QTextEdit view;
    QStringList texts;
    for (QMenu *menu : {box.createStandardContextMenu(), view.createStandardContextMenu()}) {
        for (const QAction *a : menu->actions())
            texts << a->text();
        delete menu;
    }
    const QString all = texts.join(QLatin1Char('|'));
    for (const char *caption : {"复制", "全选", "粘贴", "剪切"})
        QVERIFY2(all.contains(QString::fromUtf8(caption)), qPrintable(all));
    QVERIFY2(!all.contains(QLatin1String("Copy")), qPrintable(all));
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestMessages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_messages.moc"
