/*
 * Shows a term overview as a flat table and keeps the evaluated results beside it, one per
 * student, under the same index as the rows. A change of the whole goes through SetOverview, which
 * evaluates first and then swaps both values inside a model reset. A typed cell goes through
 * setData, which changes the student in place, evaluates again and takes the change back if that
 * throws. Reading goes the other way: data and headerData first work out which kind of column is
 * meant, then take the text from the overview or from the results. The weight functions at the end
 * turn weights into text and back.
 */
#include "term_model.h"

#include "message_box.h"
#include "utf8_text.h"

#include <QFont>

#include <algorithm>

namespace zensurex {

namespace {

const QString DecideTip = QStringLiteral("Im Ermessensbereich: Sie entscheiden");

QString Utf8(const std::string &text)
{
    return QStringOfUtf8(text);
}

} // namespace

TermModel::TermModel(char decimalSeparator, QObject *parent) : QAbstractTableModel(parent), separator_(decimalSeparator)
{
}

void TermModel::SetOverview(TermOverview overview)
{
    // Weights too large for exact fractions raise here, before anything changed.
    std::vector<TermResult> results = EvaluateTerm(overview, separator_);
    // Both values change between begin and end, since a view may ask for any cell afterwards and
    // each row is looked up in both.
    beginResetModel();
    overview_ = std::move(overview);
    results_ = std::move(results);
    endResetModel();
    emit overviewChanged();
}

void TermModel::Change(const std::function<void(TermOverview &)> &change)
{
    TermOverview changed = overview_;
    change(changed);   // an error leaves the overview as it was
    SetOverview(std::move(changed));
}

void TermModel::SetTitle(std::string title)
{
    // No evaluation and no reset: only listeners to overviewChanged learn of it.
    overview_.title = std::move(title);
    emit overviewChanged();
}

// The inverse of AssessmentColumn, and nullopt for any other column: the name gives -1, and the
// columns after the assessments go past the end. The other methods use it as their test for an
// assessment's column.
std::optional<int> TermModel::AssessmentOfColumn(int column) const
{
    const int assessment = column - 1;
    if (assessment < 0 || assessment >= static_cast<int>(overview_.assessments.size()))
        return std::nullopt;
    return assessment;
}

// The columns follow one another, so adding an assessment moves all that come after. With three
// assessments and two categories, the name is 0, the assessments 1 to 3, the categories 4 and 5,
// the mean 6, the suggestion 7 and the decided grade 8, which makes nine columns.
int TermModel::CategoryColumn(int category) const
{
    return 1 + static_cast<int>(overview_.assessments.size()) + category;
}

int TermModel::MeanColumn() const
{
    // The place one past the last category.
    return CategoryColumn(static_cast<int>(overview_.categories.size()));
}

int TermModel::rowCount(const QModelIndex &parent) const
{
    // A cell has no children: a valid parent has neither rows nor columns.
    return parent.isValid() ? 0 : static_cast<int>(overview_.students.size());
}

int TermModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : DecidedColumn() + 1;
}

// Goes by the last evaluation, so it is current only as long as results_ is replaced with every
// change of the overview.
bool TermModel::Unreadable(int row, int assessment) const
{
    const std::vector<int> &unreadable = results_[static_cast<std::size_t>(row)].unreadable;
    return std::find(unreadable.begin(), unreadable.end(), assessment) != unreadable.end();
}

// Tests the columns from left to right, and each test relies on those before it. Row and column
// must be in range, as neither is checked here.
QString TermModel::CellText(int row, int column) const
{
    const TermStudent &student = overview_.students[static_cast<std::size_t>(row)];
    const TermResult &result = results_[static_cast<std::size_t>(row)];
    if (column == NameColumn)
        return Utf8(student.name);
    // A student may have fewer marks than there are assessments; the missing ones show as empty
    // cells.
    if (const std::optional<int> assessment = AssessmentOfColumn(column))
        return static_cast<std::size_t>(*assessment) < student.marks.size()
                   ? Utf8(student.marks[static_cast<std::size_t>(*assessment)])
                   : QString();
    // The name and the assessments are dealt with above, so anything left of the mean is a
    // category.
    if (column < MeanColumn()) {
        const std::optional<Rational> &mean = result.categoryMeans[static_cast<std::size_t>(column - CategoryColumn(0))];
        return mean ? Utf8(mean->Text(2, separator_)) : QString();
    }
    if (column == MeanColumn())
        return Utf8(result.meanText);
    // The question mark is for display alone; data gives the bare grade for the edit role.
    if (column == SuggestedColumn())
        return result.teacherDecides ? Utf8(result.suggested) + u'?' : Utf8(result.suggested);
    return Utf8(student.decided);
}

QString TermModel::HeaderText(int column) const
{
    if (column == NameColumn)
        return QStringLiteral("Name");
    if (const std::optional<int> assessment = AssessmentOfColumn(column))
        return Utf8(overview_.assessments[static_cast<std::size_t>(*assessment)].name);
    if (column < MeanColumn())
        return Utf8(overview_.categories[static_cast<std::size_t>(column - CategoryColumn(0))].name);
    if (column == MeanColumn())
        return QStringLiteral("Schnitt");
    return column == SuggestedColumn() ? QStringLiteral("Vorschlag") : QStringLiteral("Zeugnisnote");
}

QVariant TermModel::ToolTip(int row, int column) const
{
    const TermStudent &student = overview_.students[static_cast<std::size_t>(row)];
    const TermResult &result = results_[static_cast<std::size_t>(row)];
    if (const std::optional<int> assessment = AssessmentOfColumn(column)) {
        if (!Unreadable(row, *assessment))
            return {};
        // The results keep only which marks were unreadable, so the mark is read once more for the
        // reason, with the overview's own scale and tendency.
        const ReadMark read = ReadTermMark(student.marks[static_cast<std::size_t>(*assessment)], overview_.scale,
                                           overview_.tendency);
        const auto *why = std::get_if<UnreadableMark>(&read);
        return QStringLiteral("Diese Note zählt nicht: %1").arg(why ? Utf8(why->why) : QString());
    }
    if (column >= CategoryColumn(0) && column < MeanColumn()) {
        if (result.categoryMeans[static_cast<std::size_t>(column - CategoryColumn(0))])
            return {};
        return QStringLiteral("Keine Note in dieser Kategorie");
    }
    // Several remarks can hold for one cell: a mean in the band that also lacks a category gets a
    // line for each.
    QStringList lines;
    if ((column == MeanColumn() || column == SuggestedColumn()) && result.teacherDecides)
        lines << DecideTip;
    if (column == MeanColumn() && result.missingCategory) {
        QStringList missing;
        for (const int category : result.missingCategories)
            missing << QStringLiteral("„%1“").arg(Utf8(overview_.categories[static_cast<std::size_t>(category)].name));
        lines << QStringLiteral("Keine Note in %1: aus dem Vorhandenen berechnet").arg(missing.join(QStringLiteral(", ")));
    }
    if (column == DecidedColumn() && result.decidedDiffers)
        lines << QStringLiteral("Weicht vom Vorschlag „%1“ ab").arg(Utf8(result.suggested));
    // An invalid QVariant, not an empty string, tells the view that there is no tip.
    return lines.isEmpty() ? QVariant() : QVariant(lines.join(u'\n'));
}

QVariant TermModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    const TermResult &result = results_[static_cast<std::size_t>(row)];
    const std::optional<int> assessment = AssessmentOfColumn(column);
    // Only an assessment's column can be a problem, and only the mean or the suggestion can ask
    // for a decision, so the two looks never meet in one cell.
    const bool problem = assessment && Unreadable(row, *assessment);
    const bool decide = result.teacherDecides && (column == MeanColumn() || column == SuggestedColumn());
    switch (role) {
    case Qt::DisplayRole:
        return CellText(row, column);
    case Qt::EditRole:
        return column == SuggestedColumn() ? Utf8(result.suggested) : CellText(row, column);
    case Qt::ToolTipRole:
    // Gives assistive tools in words what the sign and the colours show.
    case Qt::AccessibleDescriptionRole:
        return ToolTip(row, column);
    case Qt::DecorationRole:
        return problem ? QVariant(looks_.problemSign) : QVariant();
    case Qt::BackgroundRole:
        return problem ? QVariant(looks_.problemBackground) : decide ? QVariant(looks_.decideBackground) : QVariant();
    case Qt::ForegroundRole:
        return decide ? QVariant(looks_.decideText) : QVariant();
    case Qt::FontRole: {
        // A decided grade that differs, and a mean from what there is, stand out.
        const bool differs = column == DecidedColumn() && result.decidedDiffers;
        const bool partial = column == MeanColumn() && result.missingCategory;
        if (!differs && !partial)
            return {};
        QFont font;
        font.setBold(differs);
        font.setItalic(partial);
        return font;
    }
    case Qt::TextAlignmentRole:
        return column == NameColumn ? QVariant() : QVariant(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant TermModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and sections out of range go to the base class, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return HeaderText(section);
    if (role != Qt::ToolTipRole)
        return {};
    if (const std::optional<int> assessment = AssessmentOfColumn(section)) {
        const TermAssessment &column = overview_.assessments[static_cast<std::size_t>(*assessment)];
        // A category index outside the list shows a dash instead of reading past the end.
        const bool known = column.category >= 0 && column.category < static_cast<int>(overview_.categories.size());
        QString tip = QStringLiteral("Kategorie: %1, Gewicht %2")
                          .arg(known ? Utf8(overview_.categories[static_cast<std::size_t>(column.category)].name)
                                     : QStringLiteral("–"),
                               WeightText(column.weight, separator_));
        if (!column.testFile.empty())
            tip += QStringLiteral("\nAus der Arbeit „%1“").arg(Utf8(column.testFile));
        return tip;
    }
    if (section >= CategoryColumn(0) && section < MeanColumn())
        return QStringLiteral("Gewicht %1").arg(
            WeightText(overview_.categories[static_cast<std::size_t>(section - CategoryColumn(0))].weight, separator_));
    return {};
}

// Only two kinds of cell can be edited: marks of assessments without a test file, and the decided
// grade. setData asks here too, so a caller that bypasses the view is held to the same rule.
Qt::ItemFlags TermModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return flags;
    const std::optional<int> assessment = AssessmentOfColumn(index.column());
    const bool typed = assessment && overview_.assessments[static_cast<std::size_t>(*assessment)].testFile.empty();
    return typed || index.column() == DecidedColumn() ? flags | Qt::ItemIsEditable : flags;
}

bool TermModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int row = index.row();
    TermStudent &student = overview_.students[static_cast<std::size_t>(row)];
    // A copy of the whole student, since the resize below changes the list of marks as well as the
    // one mark.
    const TermStudent before = student;
    const std::string text = value.toString().trimmed().toStdString();
    if (const std::optional<int> assessment = AssessmentOfColumn(index.column())) {
        // Makes room for the mark when the student's list is shorter than the assessments; the
        // places between are filled with empty marks.
        student.marks.resize(overview_.assessments.size());
        student.marks[static_cast<std::size_t>(*assessment)] = text;
    } else {
        // The check of the flags leaves the decided grade as the only other column that gets here.
        student.decided = text;
    }
    std::vector<TermResult> results;
    try {
        // Evaluates into a local, so that results_ still holds the old values if this throws, and
        // they match the student once it is put back.
        results = EvaluateTerm(overview_, separator_);
    } catch (const std::exception &error) {
        student = before;   // the mark that overflowed the weights is not taken
        ShowErrorBox(error.what());
        return false;
    }
    // After the swap results_ is the new evaluation and results the old one, which the loop below
    // compares.
    std::swap(results, results_);
    // The typed cell is reported by itself, because its text can change while the student's
    // results stay the same.
    emit dataChanged(index, index);
    // The results are per student: only rows whose line changed repaint.
    for (std::size_t i = 0; i < results.size() && i < results_.size(); ++i) {
        const TermResult &before = results[i];
        const TermResult &after = results_[i];
        // Has to compare every field of the result that a cell's text, look or tip depends on; a
        // new one left out here would leave rows showing old values.
        if (before.categoryMeans != after.categoryMeans || before.meanText != after.meanText ||
            before.suggested != after.suggested || before.teacherDecides != after.teacherDecides ||
            before.missingCategory != after.missingCategory || before.decidedDiffers != after.decidedDiffers ||
            before.unreadable != after.unreadable) {
            const int changed = static_cast<int>(i);
            // From the first column after the name, since results also decide how the marks look.
            // The parameter hides the method index, hence this->.
            emit dataChanged(this->index(changed, 1), this->index(changed, DecidedColumn()));
        }
    }
    emit overviewChanged();
    return true;
}

QString WeightText(const Rational &weight, char decimalSeparator)
{
    if (weight.denominator() == 1)
        return QString::number(weight.numerator());
    QString text = QString::fromStdString(weight.Text(2, decimalSeparator));
    // Strips the zeros after the separator, which itself stops the loop: 5/2 gives "2,50" and then
    // "2,5". If only zeros followed it, the separator goes too, so 2001/1000 ends as "2".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(QLatin1Char(decimalSeparator)))
        text.chop(1);
    return text;
}

// Takes a percent sign off, then reads either a fraction or a decimal number. Everything is built
// from whole numbers, so "0,1" is exactly 1/10 and no floating point comes in.
std::optional<Rational> ReadWeight(const QString &text, char decimalSeparator)
{
    QString weight = text.trimmed();
    // Only the sign is dropped, the number is not divided: "40 %" reads as 40.
    if (weight.endsWith(u'%'))
        weight = weight.chopped(1).trimmed();
    // Accepts nothing but digits, so signs, inner spaces and a second slash or separator are
    // refused. Nine digits at most keep the sums below within 64 bits: nine digits times 10000
    // stays under ten to the thirteenth.
    const auto whole = [](const QString &digits) -> std::optional<std::int64_t> {
        bool ok = false;
        const qlonglong value = digits.toLongLong(&ok);
        const bool plain = !digits.isEmpty() && digits.size() <= 9 &&
                           std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
        return ok && plain ? std::optional<std::int64_t>(value) : std::nullopt;
    };
    std::optional<Rational> read;
    if (const qsizetype slash = weight.indexOf(u'/'); slash >= 0) {
        const auto numerator = whole(weight.left(slash).trimmed());
        const auto denominator = whole(weight.mid(slash + 1).trimmed());
        if (numerator && denominator && *denominator > 0)
            read = Rational::Of(*numerator, *denominator);
    } else {
        // Without a separator the whole text is the units and the fraction is 0. With one, digits
        // must stand on both sides: ",5" fails on its empty units and "2," on the last condition.
        const qsizetype point = weight.indexOf(QLatin1Char(decimalSeparator));
        const QString decimals = point < 0 ? QString() : weight.mid(point + 1);
        const auto units = whole(point < 0 ? weight : weight.left(point));
        const auto fraction = decimals.isEmpty() ? std::optional<std::int64_t>(0) : whole(decimals);
        if (units && fraction && decimals.size() <= 4 && !(point >= 0 && decimals.isEmpty())) {
            std::int64_t scale = 1;
            // One factor of ten for each decimal typed, so leading zeros keep their place: "2,75"
            // becomes 275/100, and "0,05" has fraction 5 and scale 100, thus 5/100.
            for (qsizetype i = 0; i < decimals.size(); ++i)
                scale *= 10;
            read = Rational::Of(*units * scale + *fraction, scale);
        }
    }
    // Catches what could not be read as well as a readable zero such as "0" or "0/3".
    if (!read || *read <= Rational(0))
        return std::nullopt;
    return read;
}

} // namespace zensurex
