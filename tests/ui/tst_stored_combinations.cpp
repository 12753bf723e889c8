// Starting on stores made of every stored value's choices, some garbage
// among them: the settings, a favorite, the Notenspiegel's section and the
// test files used last. A printed percentage key stored beside another kind
// and a larger scale once crashed every start, so the values that choose
// the scale are combined in full; the others are drawn by a fixed seed.
#include "ui_fixture.h"

#include "notenspiegel.h"
#include "test_document_controller.h"

#include <QFile>
#include <QSettings>
#include <QTest>

#include <random>

using namespace zensurex;

namespace {

struct Choices {
    const char *name;
    QStringList texts;
};

const QStringList Flags{"0", "1", "2", "ja", ""};

// Every value the settings and a favorite keep, valid texts first.
const QList<Choices> KeyValueChoices{
    {"RW", {"4+ ", "3  ", "1.3", "15 ", "4-5", "x", ""}},
    {"Punkte", {"60", "1", "7", "0", "-5", "100000", "abc"}},
    {"Muster", {"0", "1", "2", "3", "-1", "7", "x"}},
    {"Notentyp", {"0", "1", "2", "3", "-1", "9", "x"}},
    {"Bonuspunkte_Value", {"10", "0", "-4", "100000", "x"}},
    {"Mindestpunkte_Value", {"10", "0", "-4", "100000", "x"}},
    {"Zwischennoten", Flags},
    {"PlusMinus", Flags},
    {"Eins_Plus", Flags},
    {"Sechs_Plus", Flags},
    {"Bonuspunkte", Flags},
    {"Mindestpunkte", Flags},
    {"Prozentvorlage", {"0", "1", "2", "-1", "3", "x"}},
    {"Prozent_Runden", Flags},
    {"Prozente",
     {"", "92;81;67;50;30;0", "95;90;85;80;75;70;65;60;55;50;45;40;33;27;20;0", "a;b", "\\;;\\\\;", "50;0",
      "100;100;100;100;100;100;100;100;100;100;100;100;100;100;100;100;100;100"}},
};

// What only the settings keep.
const QList<Choices> WindowValueChoices{
    {"Height", {"491", "0", "-100", "3000", "x"}},
    {"Width", {"456", "0", "-100", "3000", "x"}},
    {"Druckgroesse", {"1", "0,75", "0,5", "0,33", "0.5", "-1", "1e308", "x"}},
    {"PDF_Ordner", {"", "/nonexistent/folder", "x"}},
};

const QList<Choices> NotenspiegelChoices{
    {"Links", {"10", "-5000", "x"}},
    {"Oben", {"10", "-5000", "x"}},
    {"Breite", {"700", "0", "3000", "x"}},
    {"Hoehe", {"500", "-1", "3000", "x"}},
    {"ListenOrdner", {"", "/nonexistent/folder"}},
    {"PdfOrdner", {"", "/nonexistent/folder"}},
    {"Hinweisregel", {"Drittel", "30Prozent", "Haelfte", "nie", "x"}},
    {"Spalten", {"", "0123456789abcdef0123456789abcdef01234567:1:2:3", "junk:::"}},
    {"Titel", {"", "2. Klassenarbeit", "\xc3\xa4\x01"}},
    {"RueckmeldungenProSeite", {"1", "2", "4", "3", "-4", "x"}},
    {"RueckmeldungenKlasse", Flags},
    {"RueckmeldungenProzent", Flags},
    {"RueckmeldungenBemerkung", Flags},
    {"RueckmeldungenUnterschrift", Flags},
};

// The test files used last: missing, damaged, repeated or empty entries.
const QList<Choices> RecentChoices = [] {
    QList<Choices> choices;
    static const QByteArray names[] = {"Arbeit1", "Arbeit2", "Arbeit3", "Arbeit4", "Arbeit5",
                                       "Arbeit6", "Arbeit7", "Arbeit8", "Arbeit9", "Arbeit10"};
    for (const QByteArray &name : names)
        choices.push_back({name.constData(), {"", "/nonexistent/Probe.arbeit", "x", "\x01", "/"}});
    return choices;
}();

// The values that choose the scale, with every valid choice.
const QList<Choices> ScaleValueChoices{
    {"Muster", {"0", "1", "2", "3"}},
    {"Notentyp", {"0", "1", "2", "3"}},
    {"Prozentvorlage", {"0", "1", "2"}},
    {"PlusMinus", {"0", "1"}},
    {"Zwischennoten", {"0", "1"}},
};

using Values = QList<std::pair<QString, QString>>;

Values Draw(const QList<Choices> &choices, std::mt19937 &random)
{
    Values values;
    for (const Choices &value : choices)
        values << std::pair{QString::fromLatin1(value.name),
                            value.texts[std::uniform_int_distribution<int>(0, value.texts.size() - 1)(random)]};
    return values;
}

// The combination numbered `index` of the scale values, over the drawn ones.
Values WithScale(Values values, int index)
{
    for (const Choices &value : ScaleValueChoices) {
        const QString text = value.texts[index % value.texts.size()];
        index /= value.texts.size();
        for (auto &[name, stored] : values) {
            if (name == QLatin1String(value.name))
                stored = text;
        }
    }
    return values;
}

int ScaleCombinations()
{
    int count = 1;
    for (const Choices &value : ScaleValueChoices)
        count *= value.texts.size();
    return count;
}

void Write(QSettings &store, const QString &group, const Values &values)
{
    store.beginGroup(group);
    for (const auto &[name, text] : values)
        store.setValue(name, text);
    store.endGroup();
}

QString Described(const Values &values)
{
    QStringList texts;
    for (const auto &[name, text] : values)
        texts << name + u'=' + text;
    return texts.join(u' ');
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no store)");
}

} // namespace

class tst_StoredCombinations : public UiFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startSuite(); }
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void everyStartSurvives_data();
    void everyStartSurvives();
};

void tst_StoredCombinations::everyStartSurvives_data()
{
    QTest::addColumn<Values>("settings");
    QTest::addColumn<Values>("favorite");
    QTest::addColumn<Values>("notenspiegel");
    QTest::addColumn<Values>("recent");

    std::mt19937 random(20261217);
    const int combinations = ScaleCombinations();
    // Each combination once in the settings and once, in another order, in
    // the favorite; then stores drawn from every choice, garbage included.
    for (int row = 0; row < combinations + 60; ++row) {
        Values settings = Draw(KeyValueChoices, random) + Draw(WindowValueChoices, random);
        Values favorite = Draw(KeyValueChoices, random);
        if (row < combinations) {
            settings = WithScale(settings, row);
            favorite = WithScale(favorite, (row * 37 + 11) % combinations);
        }
        favorite.prepend({QStringLiteral("Name"), QStringLiteral("Favorit")});
        QTest::addRow("%d", row) << settings << favorite << Draw(NotenspiegelChoices, random)
                                 << Draw(RecentChoices, random);
    }
}

// The start, the close that repairs the store, a start on the repaired
// store that saves it unchanged, and the favorite opened, calculated and
// graded by.
void tst_StoredCombinations::everyStartSurvives()
{
    QFETCH(Values, settings);
    QFETCH(Values, favorite);
    QFETCH(Values, notenspiegel);
    QFETCH(Values, recent);
    const QString described = QStringLiteral("settings: %1; favorite: %2; Notenspiegel: %3; recent: %4")
                                  .arg(Described(settings), Described(favorite), Described(notenspiegel),
                                       Described(recent));
    tolerateBoxes();   // a value such as "no scheme" is told at start

    {
        QSettings store(storePath(), QSettings::IniFormat);
        Write(store, QStringLiteral("General"), settings);
        Write(store, QStringLiteral("item1"), favorite);
        Write(store, QStringLiteral("Notenspiegel"), notenspiegel);
        Write(store, QStringLiteral("Zuletzt"), recent);
    }
    startAgain();
    form().close();
    const QByteArray repaired = Contents(storePath());
    startAgain();
    form().close();
    QVERIFY2(Contents(storePath()) == repaired, qPrintable(described));

    startAgain();
    form().mniFavoriteItem1->trigger();
    form().mniCalculate->trigger();
    form().mniNotenspiegel->trigger();
    NotenspiegelWindow *window = form().findChild<NotenspiegelWindow *>();
    QVERIFY2(window && window->isVisible(), qPrintable(described));
    // The result slips' dialog takes the stored choices.
    answerFileDialogs({}, nullptr, [](QDialog &) { return int(QDialog::Rejected); });
    window->btnResultSlips->click();
    // The first of the files used last, whatever the entry holds.
    if (const QList<QAction *> files = form().TestDocument().RecentMenu()->actions(); !files.isEmpty())
        files.front()->trigger();
    form().close();
    QVERIFY2(!form().isVisible(), qPrintable(described));
}

QTEST_MAIN(tst_StoredCombinations)
#include "tst_stored_combinations.moc"
