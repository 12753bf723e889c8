// The result slips: where they lie on the page, that a long slip stays
// inside its place, that each slip shows one student only, their
// printout and their PDF file.
#include <QtTest>

#include "error_of.h"
#include "pdf_export.h"
#include "printer_canvas.h"
#include "recording_canvas.h"
#include "result_slips.h"

using namespace zensurex;

namespace {

// Printable areas 10 pt in from each edge, at 1200 dpi; a line of 10 pt
// text is about 200 dots high there.
const DeviceCaps A4At1200{1200, 1200, 167, 167, 9587, 13699};
const DeviceCaps A5At1200{1200, 1200, 167, 167, 6658, 9588};
const int LineAt10Points = 200;

const QString Title = QStringLiteral("2. Klassenarbeit Mathematik 7b, 12.03.");

// Touching edges count as inside, since right and bottom are exclusive: a rectangle lies inside
// itself.
bool Inside(const DotRect &inner, const DotRect &outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
           && inner.bottom <= outer.bottom;
}

// Rectangles that only share an edge do not overlap. A slip ending at 100 and one starting at 100
// have no dot in common.
bool Overlap(const DotRect &a, const DotRect &b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

QString Text(const DotRect &r)
{
    return QStringLiteral("%1,%2-%3,%4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
}

// Each task counts 10 points, so two tasks give a maximum of 20. The total is taken as passed and
// not added up, and the percentage stays empty until a test sets it.
ResultSlip Slip(const QString &name, const QStringList &points, const QString &total, const QString &grade)
{
    ResultSlip slip{name, {}, total, QString::number(10 * points.size()), grade, {}};
    for (qsizetype i = 0; i < points.size(); ++i)
        slip.tasks.push_back({QStringLiteral("A%1").arg(i + 1), points[i], QStringLiteral("10")});
    return slip;
}

SlipClassInfo ClassInfo(const QString &meanGrade)
{
    return {QStringLiteral("41,5"), meanGrade,
            {{"1", 2}, {"2", 5}, {"3", 4}, {"4", 3}, {"5", 1}, {"6", 1}}};
}

// Three students whose points are each their own, no one's a part of another's.
SlipSheet ThreeStudents()
{
    SlipSheet sheet{Title,
                    {Slip(QStringLiteral("Anna Berg"), {"3,5", "4,25"}, "7,75", "4"),
                     Slip(QStringLiteral("Ben Clausen"), {"9,5", "0,75"}, "10,25", "3"),
                     Slip(QStringLiteral("Cem Demir"), {"2,5", "8,75"}, "11,25", "2-")},
                    ClassInfo(QStringLiteral("2,75"))};
    // The percentages match the totals out of 20, rounded to one decimal: 7.75 / 20 is 38.75%,
    // shown as 38,8.
    sheet.slips[0].percent = QStringLiteral("38,8");
    sheet.slips[1].percent = QStringLiteral("51,3");
    sheet.slips[2].percent = QStringLiteral("56,3");
    return sheet;
}

const QString CommentCaption = QStringLiteral("Bemerkung:");
const QString SignatureCaption = QStringLiteral("Unterschrift eines Erziehungsberechtigten:");

// The strokes to write on: filled in ink without an outline, and wider than a cut mark is long.
QList<DotRect> WritingLines(const RecordingCanvas &canvas)
{
    QList<DotRect> lines;
    for (const RecordedRect &rect : canvas.rects) {
        // The limits are in dots at 1200 dpi, where 1000 dots are 60 points and 20 dots are 1.2
        // points. At another resolution they would have to change.
        if (!rect.pen && rect.brush && rect.rect.right - rect.rect.left > 1000 && rect.rect.bottom - rect.rect.top < 20)
            lines << rect.rect;
    }
    return lines;
}

// Gathers the numbers that belong to one student alone, the total and the points of each task. The
// maximum is left out because all students share it.
QStringList PointsOf(const ResultSlip &slip)
{
    QStringList points{slip.total};
    for (const SlipTask &task : slip.tasks)
        points << task.points;
    return points;
}

// Runs a command line tool and returns its output. If it cannot start, takes longer than a minute
// or exits with an error, the returned text is a message instead, so the caller's search for an
// expected text fails and can show the reason.
QString RunTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(tool, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The data tables store these types in columns, which needs them known to Qt's meta-type system.
// The macro has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(SlipsPerPage)
Q_DECLARE_METATYPE(SlipOptions)

class tst_ResultSlips : public QObject {
    Q_OBJECT

private slots:
    void pageGeometry_data();
    void pageGeometry();
    void slipsFitTheirPlace_data();
    void slipsFitTheirPlace();
    void optionsShowOnEachSlip_data();
    void optionsShowOnEachSlip();
    void classInfoOnlyWhenChosen_data();
    void classInfoOnlyWhenChosen();
    void printFillsPagesThenConfirms_data();
    void printFillsPagesThenConfirms();
    void pdfShowsEachStudentOnTheirSlip_data();
    void pdfShowsEachStudentOnTheirSlip();
    void pdfNotWritable();
};

void tst_ResultSlips::pageGeometry_data()
{
    QTest::addColumn<SlipsPerPage>("perPage");
    QTest::addColumn<DeviceCaps>("caps");
    QTest::addColumn<int>("marks");
    QTest::newRow("1 on A4") << SlipsPerPage::One << A4At1200 << 0;
    QTest::newRow("2 on A4") << SlipsPerPage::Two << A4At1200 << 2;
    QTest::newRow("4 on A4") << SlipsPerPage::Four << A4At1200 << 6;
    // Both sides are odd, so neither can be halved evenly: 2451 splits into 1225 and 1226. The dot
    // left over must go to one of the slips and not get lost between them.
    QTest::newRow("4 on an odd page at 300 dpi") << SlipsPerPage::Four << DeviceCaps{300, 300, 50, 50, 2451, 3301}
                                                 << 6;
}

// The slips cover the page without overlapping; halves lie across the
// portrait page like A5 sheets, quarters stand upright like A6; each cut
// mark sits on the edge between two slips.
void tst_ResultSlips::pageGeometry()
{
    QFETCH(SlipsPerPage, perPage);
    QFETCH(DeviceCaps, caps);
    QFETCH(int, marks);
    const DotRect page{0, 0, caps.pageWidth, caps.pageHeight};
    const std::vector<DotRect> rects = SlipRects(perPage, page);
    // The enumerator's number is the count of slips on a page, which the other tests rely on as
    // well.
    QCOMPARE(int(rects.size()), int(perPage));

    qint64 area = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const DotRect &r = rects[i];
        QVERIFY2(Inside(r, page), qPrintable(Text(r)));
        // No dot is looked at singly. Slips that lie inside the page, do not overlap and have
        // areas adding up to the page's area must cover it completely.
        area += qint64(r.right - r.left) * (r.bottom - r.top);
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            QVERIFY2(!Overlap(r, rects[j]), qPrintable(Text(r) + u' ' + Text(rects[j])));
        // On A4 a half is 9587 dots wide and about 6850 high, so it lies across; a quarter is
        // about half as wide at the same height and stands upright.
        if (perPage == SlipsPerPage::Two)
            QVERIFY(r.right - r.left > r.bottom - r.top);
        if (perPage == SlipsPerPage::Four)
            QVERIFY(r.right - r.left < r.bottom - r.top);
    }
    QCOMPARE(area, qint64(page.right) * page.bottom);
    // Row by row: the first slip at the top left.
    QCOMPARE(rects.front().left, page.left);
    QCOMPARE(rects.front().top, page.top);

    const std::vector<DotRect> cutMarks = SlipCutMarks(perPage, page, caps);
    QCOMPARE(int(cutMarks.size()), marks);
    for (const DotRect &mark : cutMarks) {
        QVERIFY2(Inside(mark, page), qPrintable(Text(mark)));
        // The mark covers a line where one slip ends and another begins.
        bool onCut = false;
        // Looks at each ordered pair of slips, so it does not matter in which order SlipRects()
        // returns them.
        for (const DotRect &a : rects) {
            for (const DotRect &b : rects) {
                // The first case is a cut between a slip and the one below it, the second between
                // a slip and its right neighbour. The mark must contain the shared edge and also
                // meet a strip two dots thick along it. A mark on the same line but beyond the
                // slip's own extent does not count.
                onCut = onCut
                        || (a.bottom == b.top && mark.top <= a.bottom && a.bottom < mark.bottom
                            && Overlap(mark, {a.left, a.bottom - 1, a.right, a.bottom + 1}))
                        || (a.right == b.left && mark.left <= a.right && a.right < mark.right
                            && Overlap(mark, {a.right - 1, a.top, a.right + 1, a.bottom}));
            }
        }
        QVERIFY2(onCut, qPrintable(Text(mark)));
    }
}

void tst_ResultSlips::slipsFitTheirPlace_data()
{
    QTest::addColumn<SlipsPerPage>("perPage");
    QTest::addColumn<DeviceCaps>("caps");
    QTest::addColumn<QString>("name");
    QTest::addColumn<SlipOptions>("options");

    QString words;
    // The name has 22 characters with its space, so ten copies are made and cut to 200: nine whole
    // names and the start of a tenth. This text can wrap at spaces and hyphens.
    while (words.size() < 200)
        words += QStringLiteral("Maximiliane-Charlotte ");
    words = words.left(200).trimmed();
    // The same length without a space or hyphen, so there is no ordinary place to break the line.
    const QString oneWord = QString(200, u'W');
    for (const auto &[pageName, caps] : {std::pair{"A4", A4At1200}, std::pair{"A5", A5At1200}}) {
        for (const auto &[count, perPage] :
             {std::pair{"1", SlipsPerPage::One}, std::pair{"2", SlipsPerPage::Two}, std::pair{"4", SlipsPerPage::Four}}) {
            // The options are set by position: slips per page, class figures, percentage, comment
            // line, signature line. Those left out stay at their defaults.
            for (const auto &[chosen, options] : {std::pair{"the class", SlipOptions{perPage, true}},
                                                  std::pair{"all options", SlipOptions{perPage, true, true, true, true}}}) {
                QTest::addRow("%s, %s per page, long name, %s", pageName, count, chosen) << perPage << caps << words << options;
                QTest::addRow("%s, %s per page, one long word, %s", pageName, count, chosen)
                    << perPage << caps << oneWord << options;
            }
        }
    }
}

// 30 tasks, a name of 200 characters, the class's figures and, chosen, the
// percentage and the lines to write on: everything is drawn, to the last
// line, and every text and line lies whole inside its slip.
void tst_ResultSlips::slipsFitTheirPlace()
{
    QFETCH(SlipsPerPage, perPage);
    QFETCH(DeviceCaps, caps);
    QFETCH(QString, name);
    QFETCH(SlipOptions, options);
    QStringList points;
    for (int i = 0; i < 30; ++i)
        points << QStringLiteral("%1,5").arg(i % 10);
    SlipSheet sheet{Title, {}, ClassInfo(QStringLiteral("2,75"))};
    // Exactly one page is filled, so each place is taken and all rectangles can be compared with a
    // single set of slips.
    for (int i = 0; i < int(perPage); ++i) {
        sheet.slips.push_back(Slip(name, points, QStringLiteral("165"), QStringLiteral("3+")));
        sheet.slips.back().percent = QStringLiteral("55,0");
    }

    RecordingCanvas canvas(caps, LineAt10Points, 10);
    DrawResultSlips(sheet, options, canvas);

    const std::vector<DotRect> rects = SlipRects(perPage, {0, 0, caps.pageWidth, caps.pageHeight});
    QList<int> lastLines(int(rects.size()), 0);
    // Finds the slip by the text's clip and then checks the full extent of the text as well. The
    // clip alone would not do, because text running beyond it would be cut off without a sign.
    for (const RecordedText &text : canvas.texts) {
        const auto slip = std::find_if(rects.begin(), rects.end(), [&](const DotRect &r) {
            return Inside(text.clip, r);
        });
        QVERIFY2(slip != rects.end(), qPrintable(text.text));
        const DotRect drawn{text.x, text.y, text.x + canvas.WidthAt(text.text, text.points),
                            text.y + canvas.LineHeight(text.points)};
        QVERIFY2(Inside(drawn, *slip), qPrintable(Text(drawn) + u' ' + text.text + u' ' + Text(*slip)));
        // Text may be made smaller to fit, but not below 4 points.
        QVERIFY(text.points >= 4);
        // The counts of the grades end in "6: 1". Finding that ending exactly once on each slip
        // shows that the drawing got to the end of them and did not stop when space ran short.
        if (text.text.endsWith(QStringLiteral("6: 1")))
            ++lastLines[int(slip - rects.begin())];
    }
    QCOMPARE(lastLines, QList<int>(int(rects.size()), 1));
    // Each slip's lines to write on, the signature's last.
    const int writingLines = int(options.commentLine) + int(options.signatureLine);
    QList<int> strokes(int(rects.size()), 0);
    // The strokes are rectangles and not texts, so the loop above does not cover them and they are
    // assigned to their slips separately.
    for (const DotRect &line : WritingLines(canvas)) {
        const auto slip = std::find_if(rects.begin(), rects.end(), [&](const DotRect &r) { return Inside(line, r); });
        QVERIFY2(slip != rects.end(), qPrintable(Text(line)));
        ++strokes[int(slip - rects.begin())];
    }
    QCOMPARE(strokes, QList<int>(int(rects.size()), writingLines));
}

void tst_ResultSlips::optionsShowOnEachSlip_data()
{
    QTest::addColumn<SlipOptions>("options");
    QTest::newRow("none") << SlipOptions{SlipsPerPage::Two};
    QTest::newRow("the percentage") << SlipOptions{SlipsPerPage::Two, false, true};
    QTest::newRow("a comment line") << SlipOptions{SlipsPerPage::Two, false, false, true};
    QTest::newRow("a signature line") << SlipOptions{SlipsPerPage::Two, false, false, false, true};
    QTest::newRow("all, 4 per page") << SlipOptions{SlipsPerPage::Four, true, true, true, true};
}

// What the options choose stands on every slip of the PDF file, and
// nothing of it when not chosen; a line to write on under each caption.
void tst_ResultSlips::optionsShowOnEachSlip()
{
    QFETCH(SlipOptions, options);
    const SlipSheet sheet = ThreeStudents();
    // The folder and the file are deleted when this goes out of scope, so it must live until the
    // tool has read the file.
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("Rückmeldungen.pdf"));
    SaveResultSlipsPdf(sheet, options, pdf);
    // Line breaks and runs of spaces become single spaces, so a caption that wraps on a small slip
    // is still found as one piece.
    const QString text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    for (const ResultSlip &slip : sheet.slips) {
        const QString total = QStringLiteral("Gesamt: %1 / %2").arg(slip.total, slip.maximum);
        // For the first student this looks for "Gesamt: 7,75 / 20 (38,8 %)". The second percent
        // sign in the pattern has no digit after it, so arg() leaves it as it is.
        QVERIFY2(text.contains(total + (options.showPercent ? QStringLiteral(" (%1 %)").arg(slip.percent) : QString())),
                 qPrintable(total + QStringLiteral(" in:\n") + text));
    }
    // The search above would also accept a percentage that was not chosen, since the total comes
    // before it. Counting the signs in the whole file rules that out.
    QCOMPARE(text.count(u'%'), options.showPercent ? 3 : 0);
    QCOMPARE(text.count(CommentCaption), options.commentLine ? 3 : 0);
    QCOMPARE(text.count(SignatureCaption), options.signatureLine ? 3 : 0);

    // A whole page a slip, so that no caption wraps.
    SlipOptions wide = options;
    wide.perPage = SlipsPerPage::One;
    RecordingCanvas canvas(A4At1200, LineAt10Points, 10);
    DrawResultSlips(sheet, wide, canvas);
    QList<RecordedText> captions;
    // Only whole captions are compared, which is why the slips are drawn at full page width here.
    // The texts of all three slips end up in one list in drawing order.
    for (const RecordedText &drawn : canvas.texts) {
        if (drawn.text == CommentCaption || drawn.text == SignatureCaption)
            captions << drawn;
    }
    const QList<DotRect> lines = WritingLines(canvas);
    // Captions and lines are paired by their index below, so the counts must agree first. With
    // both lines chosen there are six of each, with none chosen both lists are empty.
    QCOMPARE(lines.size(), captions.size());
    // Each line below its caption, with room for a line of handwriting between them.
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY(lines[i].top - (captions[i].y + canvas.LineHeight(captions[i].points)) >= canvas.LineHeight(captions[i].points));
}

void tst_ResultSlips::classInfoOnlyWhenChosen_data()
{
    QTest::addColumn<bool>("showClass");
    QTest::addColumn<QString>("meanGrade");
    QTest::addColumn<QStringList>("expected");
    const QStringList all{"Durchschnitt der Klasse: 41,5 Punkte", "Notendurchschnitt der Klasse: 2,75",
                          "Notenspiegel der Klasse:   1: 2   2: 5   3: 4   4: 3   5: 1   6: 1"};
    QTest::newRow("chosen") << true << "2,75" << all;
    // Without a mean grade its line is dropped entirely instead of being drawn with an empty
    // value; the other two stay.
    QTest::newRow("chosen, grades without values") << true << "" << QStringList{all[0], all[2]};
    QTest::newRow("not chosen") << false << "2,75" << QStringList{};
}

void tst_ResultSlips::classInfoOnlyWhenChosen()
{
    QFETCH(bool, showClass);
    QFETCH(QString, meanGrade);
    QFETCH(QStringList, expected);
    SlipSheet sheet = ThreeStudents();
    sheet.classInfo = ClassInfo(meanGrade);
    // Wide enough that no line wraps.
    RecordingCanvas canvas(A4At1200, 100);
    DrawResultSlips(sheet, {SlipsPerPage::One, showClass}, canvas);

    QStringList drawn;
    for (const RecordedText &text : canvas.texts)
        drawn << text.text;
    for (const QString &line : expected)
        QCOMPARE(drawn.count(line), 3);
    // Each expected line contains these words, so their total shows that no further class line was
    // drawn. If the class is not chosen, the total must be 0 although the sheet still holds the
    // figures.
    QCOMPARE(drawn.filter(QStringLiteral("der Klasse")).size(), 3 * expected.size());
}

// The page count is rounded up: 5 slips with 4 per page need 2 pages, while 4 slips fill one page
// and must not start an empty second one.
void tst_ResultSlips::printFillsPagesThenConfirms_data()
{
    QTest::addColumn<SlipsPerPage>("perPage");
    QTest::addColumn<int>("slips");
    QTest::addColumn<int>("pages");
    QTest::newRow("5 slips, 1 per page") << SlipsPerPage::One << 5 << 5;
    QTest::newRow("5 slips, 2 per page") << SlipsPerPage::Two << 5 << 3;
    QTest::newRow("4 slips, 4 per page") << SlipsPerPage::Four << 4 << 1;
    QTest::newRow("5 slips, 4 per page") << SlipsPerPage::Four << 5 << 2;
}

// No lines to write on are chosen here, so the recorded rectangles are cut marks alone. With 5
// slips and 4 per page there must be 2 * 6 = 12 of them, the full set even on the last page with
// its single slip.
void tst_ResultSlips::printFillsPagesThenConfirms()
{
    QFETCH(SlipsPerPage, perPage);
    QFETCH(int, slips);
    QFETCH(int, pages);
    SlipSheet sheet{Title, {}, {}};
    for (int i = 0; i < slips; ++i)
        sheet.slips.push_back(Slip(QStringLiteral("Schüler %1").arg(i + 1), {"1"}, "1", "6"));
    RecordingCanvas canvas(A4At1200, LineAt10Points, 10);
    QCOMPARE(ErrorOf([&] {
                 PrintResultSlips(sheet, {perPage, false}, canvas,
                                  [&](const std::string &text) { canvas.calls << QString::fromStdString(text); });
             }),
             QString());
    QCOMPARE(canvas.calls.first(), QStringLiteral("BeginDoc"));
    // A new page is started only between pages, because BeginDoc already opens the first.
    QCOMPARE(canvas.calls.count(QStringLiteral("NewPage")), pages - 1);
    QCOMPARE(canvas.calls.mid(canvas.calls.size() - 2), (QStringList{"EndDoc", PrintedText}));
    // The marks again on every page.
    QCOMPARE(canvas.rects.size(), pages * qsizetype(SlipCutMarks(perPage, {0, 0, 9587, 13699}, A4At1200).size()));
}

void tst_ResultSlips::pdfShowsEachStudentOnTheirSlip_data()
{
    QTest::addColumn<SlipsPerPage>("perPage");
    QTest::addColumn<int>("pages");
    QTest::newRow("1 per page") << SlipsPerPage::One << 3;
    QTest::newRow("2 per page") << SlipsPerPage::Two << 2;
    QTest::newRow("4 per page") << SlipsPerPage::Four << 1;
}

// The whole file names each student once; the part of the page where a
// slip lies holds its student's name and points and no one else's.
void tst_ResultSlips::pdfShowsEachStudentOnTheirSlip()
{
    QFETCH(SlipsPerPage, perPage);
    QFETCH(int, pages);
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("Rückmeldungen.pdf"));
    const SlipSheet sheet = ThreeStudents();
    SaveResultSlipsPdf(sheet, {perPage, true}, pdf);

    // The line break at the end of the pattern keeps an expected 1 from matching 10 or more pages.
    QVERIFY(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))));
    const QString all = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const ResultSlip &slip : sheet.slips)
        QVERIFY2(all.count(slip.name) == 1, qPrintable(slip.name + QStringLiteral(" in:\n") + all));

    // Nothing is drawn on this printer; it only supplies the page's measures. The rectangles below
    // fit the file only as long as the PDF is laid out with the same ones.
    const DeviceCaps caps = PrinterCaps(*NewPdfPrinter(QString()));
    const std::vector<DotRect> rects = SlipRects(perPage, {0, 0, caps.pageWidth, caps.pageHeight});
    // pdftotext crops in points from the paper's corner.
    const auto points = [&](int dots, int offset) { return QString::number((dots + offset) * 72 / caps.dpiX); };
    for (std::size_t i = 0; i < sheet.slips.size(); ++i) {
        // Slips fill a page before the next begins, and the tool counts pages from 1. With two per
        // page the third student is in the first place on page 2.
        const DotRect &r = rects[i % rects.size()];
        const QString page = QString::number(int(i / rects.size()) + 1);
        const QString text = RunTool(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-f"), page, QStringLiteral("-l"), page, QStringLiteral("-x"),
                                      points(r.left, caps.offsetX), QStringLiteral("-y"), points(r.top, caps.offsetY),
                                      QStringLiteral("-W"), points(r.right - r.left, 0), QStringLiteral("-H"),
                                      points(r.bottom - r.top, 0), pdf, QStringLiteral("-")})
                                 .simplified();   // the title may wrap on a small slip
        const QString context = QStringLiteral(" on slip %1:\n").arg(i) + text;
        QVERIFY2(text.contains(Title), qPrintable(Title + context));
        QVERIFY2(text.contains(QStringLiteral("Durchschnitt der Klasse")), qPrintable(context));
        // Each slip is compared with all the students: its own must be there and the others must
        // not.
        for (std::size_t other = 0; other < sheet.slips.size(); ++other) {
            const ResultSlip &student = sheet.slips[other];
            QCOMPARE(text.contains(student.name), other == i);
            // This searches for parts of the text, so a student's number must not occur in the
            // title, the class figures or another student's values either. Keep that in mind when
            // changing the sample data.
            for (const QString &number : PointsOf(student))
                QVERIFY2(text.contains(number) == (other == i), qPrintable(number + context));
        }
    }
}

void tst_ResultSlips::pdfNotWritable()
{
    const QTemporaryDir folder;
    // The subfolder does not exist, so no file can be created at this path.
    const QString pdf = folder.filePath(QStringLiteral("fehlt/Rückmeldungen.pdf"));
    // Opening the same path here yields the system's own error text, which the raised message must
    // contain. That way the test does not depend on the platform's wording.
    QFile probe(pdf);
    QVERIFY(!probe.open(QIODevice::WriteOnly | QIODevice::Append));
    QCOMPARE(ErrorOf([&] { SaveResultSlipsPdf(ThreeStudents(), {SlipsPerPage::Two, false}, pdf); }),
             PdfNotWrittenText(pdf, probe.errorString()));
    QVERIFY(!QFile::exists(pdf));
}

// Text layout and the PDF printer need a GUI application object.
QTEST_MAIN(tst_ResultSlips)
#include "tst_result_slips.moc"
