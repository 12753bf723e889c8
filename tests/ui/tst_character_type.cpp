// The character type the program runs with, whatever locale its caller
// gives: UTF-8, so that window titles reach X intact, while numbers keep
// the user's locale (the environment here asks for German).
#include "character_type.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <langinfo.h>

using namespace zensurex;

class tst_CharacterType : public QObject {
    Q_OBJECT

private slots:
    void becomesUtf8_data();
    void becomesUtf8();
    void numbersKeepTheLocale();
    void cleanup() { std::setlocale(LC_ALL, "C"); }
};

void tst_CharacterType::becomesUtf8_data()
{
    QTest::addColumn<QByteArray>("locale");          // every category, as the caller's environment chose
    QTest::addColumn<QByteArray>("characterType");   // afterwards
    QTest::newRow("no locale") << QByteArray("C") << QByteArray("C.UTF-8");
    QTest::newRow("POSIX") << QByteArray("POSIX") << QByteArray("C.UTF-8");
    QTest::newRow("UTF-8 already") << QByteArray("C.utf8") << QByteArray("C.utf8");
}

void tst_CharacterType::becomesUtf8()
{
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, characterType);
    QVERIFY(std::setlocale(LC_ALL, locale.constData()));
    const auto otherCategories = [] {
        QByteArrayList names;
        for (int category : {LC_NUMERIC, LC_TIME, LC_COLLATE, LC_MONETARY, LC_MESSAGES})
            names << std::setlocale(category, nullptr);
        return names;
    };
    const QByteArrayList before = otherCategories();
    UseUtf8CharacterType();
    QCOMPARE(QByteArray(std::setlocale(LC_CTYPE, nullptr)), characterType);
    QCOMPARE(QByteArray(nl_langinfo(CODESET)), QByteArray("UTF-8"));
    QCOMPARE(otherCategories(), before);
}

// Qt formats numbers after the environment, which the switch leaves alone.
void tst_CharacterType::numbersKeepTheLocale()
{
    QCOMPARE(qgetenv("LC_ALL"), QByteArray("de_DE.UTF-8"));
    std::setlocale(LC_ALL, "");   // as the application object does
    UseUtf8CharacterType();
    QCOMPARE(qgetenv("LC_ALL"), QByteArray("de_DE.UTF-8"));
    QCOMPARE(QLocale::system().toString(0.5), QStringLiteral("0,5"));
}

QTEST_APPLESS_MAIN(tst_CharacterType)
#include "tst_character_type.moc"
