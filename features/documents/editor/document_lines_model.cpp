/*
 * Keeps the editor's lines in order, exposes them to QML as rows and applies document-wide VAT and
 * discount settings to them. Lines enter through insertLine or replaceLines, which make the model
 * their parent and listen to their `changed` signal. An edit then arrives in lineChanged, and a
 * change of the list in structureChanged; both drop the cached totals before they signal. The
 * document-wide setters go through the lines' own setters and leave lines that are not products
 * alone. List changes are made between Qt's begin and end calls, and the model's own signals
 * follow only after the end call.
 */
#include "document_lines_model.h"

#include <QTimer>
#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// A removed line's row may still be animating out: the line stays alive this long.
constexpr int removedLineReleaseMs = 400;
}

DocumentLinesModel::DocumentLinesModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

// Cuts the lines off while m_lines still exists: QObject deletes its children only after this
// class's members are gone, and lineChanged reads m_lines.
DocumentLinesModel::~DocumentLinesModel()
{
    // The lines are children of the model, so lines awaiting their delayed release go with it.
    for (LineDraft* line : std::as_const(m_lines))
        disconnect(line, nullptr, this, nullptr);
}

int DocumentLinesModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a row has no children, so a valid parent has 0 rows.
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant DocumentLinesModel::data(const QModelIndex& index, int role) const
{
    // Rejects invalid indexes, those of another model and rows out of range, which the unchecked
    // at() below relies on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const LineDraft* line = m_lines.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return line->title();
    case LineRole:
        // The const comes only from the local pointer; QML needs the editable object.
        return QVariant::fromValue(const_cast<LineDraft*>(line));
    case UidRole:
        return line->uid();
    case KeyRole:
        return line->key();
    case KindRole:
        return int(line->kind());
    case PositionRole:
        return index.row() + 1;
    case QuantityTextRole:
        return line->quantityText();
    case UnitPriceTextRole:
        return line->unitPriceText();
    case DiscountTextRole:
        return line->discountText();
    case TaxRateRole:
        return line->taxRate().toDouble();
    case TaxRateLabelRole:
        return line->taxRateLabel();
    case TotalHtRole:
        return line->totalHt().toDouble();
    case TotalHtTextRole:
        // Read by name through the meta-object: if the property were renamed, this would still
        // compile and give an invalid value.
        return line->property("totalHtText");
    case TotalTtcRole:
        return line->totalTtc().toDouble();
    case TotalTtcTextRole:
        return line->property("totalTtcText");
    case ShowTtcRole:
        return line->taxRate().isPositive();
    case ProductReferenceRole:
        return line->productReference().value_or(QString());
    case ProductCodeRole:
        return line->productCode().value_or(QString());
    case HasProductRole:
        return line->hasProduct();
    case AccountingCodeRole:
        return line->accountingCode().trimmed();
    case HideOnPdfRole:
        return line->hideOnPdf();
    case HasBadgesRole:
        return !line->productReference().value_or(QString()).isEmpty() || !line->accountingCode().trimmed().isEmpty() || line->hideOnPdf();
    case AdvancedOpenRole:
        return line->advancedOpen();
    case HasAdvancedDataRole:
        return line->hasAdvancedData();
    case IsBlankRole:
        return line->isBlank();
    case MarginHelpRole:
        return line->property("marginHelp");
    default:
        return {};
    }
}

QHash<int, QByteArray> DocumentLinesModel::roleNames() const
{
    // This map replaces the base's, so delegates know the roles by these names alone, and renaming
    // one breaks the QML that uses it.
    return {
        { LineRole, "line" },
        { UidRole, "uid" },
        { KeyRole, "key" },
        { KindRole, "kind" },
        { PositionRole, "position" },
        { TitleRole, "title" },
        { QuantityTextRole, "quantityText" },
        { UnitPriceTextRole, "unitPriceText" },
        { DiscountTextRole, "discountText" },
        { TaxRateRole, "taxRate" },
        { TaxRateLabelRole, "taxRateLabel" },
        { TotalHtRole, "totalHt" },
        { TotalHtTextRole, "totalHtText" },
        { TotalTtcRole, "totalTtc" },
        { TotalTtcTextRole, "totalTtcText" },
        { ShowTtcRole, "showTtc" },
        { ProductReferenceRole, "productReference" },
        { ProductCodeRole, "productCode" },
        { HasProductRole, "hasProduct" },
        { AccountingCodeRole, "accountingCode" },
        { HideOnPdfRole, "hideOnPdf" },
        { HasBadgesRole, "hasBadges" },
        { AdvancedOpenRole, "advancedOpen" },
        { HasAdvancedDataRole, "hasAdvancedData" },
        { IsBlankRole, "isBlank" },
        { MarginHelpRole, "marginHelp" },
    };
}

FormTotals DocumentLinesModel::totals() const
{
    // Filled at the first read and dropped by every change; the member is mutable so that this
    // const getter can store it.
    if (!m_totals)
        m_totals = FormTotals::of(m_lines);
    return *m_totals;
}

int DocumentLinesModel::filledCount() const
{
    return int(std::count_if(m_lines.begin(), m_lines.end(), [](const LineDraft* l) { return l->isFilledProduct(); }));
}

QList<LineDraft*> DocumentLinesModel::filledProductLines() const
{
    QList<LineDraft*> filled;
    for (LineDraft* line : m_lines)
        if (line->isFilledProduct())
            filled.append(line);
    return filled;
}

LineDraft* DocumentLinesModel::lineAt(int index) const
{
    // Gives null instead of failing on a bad index. The line has a parent, so the QML engine does
    // not take ownership of the returned object.
    return index >= 0 && index < m_lines.size() ? m_lines.at(index) : nullptr;
}

int DocumentLinesModel::indexOf(LineDraft* line) const
{
    return int(m_lines.indexOf(line));
}

LineDraft* DocumentLinesModel::lineByUid(int uid) const
{
    // A removed line still awaiting its release is no longer found here.
    const auto it = std::find_if(m_lines.begin(), m_lines.end(), [uid](const LineDraft* l) { return l->uid() == uid; });
    return it == m_lines.end() ? nullptr : *it;
}

void DocumentLinesModel::adopt(LineDraft* line)
{
    line->setParent(this);
    // With the model as context object, the connection ends when either the line or the model
    // goes.
    connect(line, &LineDraft::changed, this, [this, line] { lineChanged(line); });
}

void DocumentLinesModel::insertLine(int at, LineDraft* line)
{
    // A line may stand in the list only once: indexOf finds the first place, and a second one
    // would stay behind as a dangling pointer after removal.
    if (!line || m_lines.contains(line))
        return;
    if (at < 0 || at > m_lines.size())
        at = int(m_lines.size());
    beginInsertRows({}, at, at);
    m_lines.insert(at, line);
    adopt(line);
    endInsertRows();
    structureChanged();
}

bool DocumentLinesModel::removeLine(LineDraft* line)
{
    const int index = indexOf(line);
    // Also covers a second call for a line already taken out, so its deletion is not scheduled
    // twice.
    if (index < 0)
        return false;
    beginRemoveRows({}, index, index);
    m_lines.removeAt(index);
    // The line lives on for a moment, but its changes no longer concern the model.
    disconnect(line, nullptr, this, nullptr);
    endRemoveRows();
    // Still a child of the model: the release never outlives it, and the timer goes with the line.
    QTimer::singleShot(removedLineReleaseMs, line, [line] { delete line; });
    structureChanged();
    return true;
}

bool DocumentLinesModel::moveLine(int from, int to)
{
    if (from < 0 || from >= m_lines.size())
        return false;
    // Taking the line out shifts the later ones up by one. With A B C D, moving from 0 to 3 gives
    // target 2 and the order B C A D; moving from 1 to 2 gives target 1, no change.
    int target = from < to ? to - 1 : to;
    target = qBound(0, target, int(m_lines.size()) - 1);
    // Must return before beginMoveRows, which refuses a move onto the same place.
    if (target == from)
        return false;
    // beginMoveRows counts the destination before the move.
    beginMoveRows({}, from, from, {}, target > from ? target + 1 : target);
    m_lines.move(from, target);
    endMoveRows();
    // Only the rows between the two places get a new number: a move from 0 to 2 renumbers rows 0
    // to 2, and later rows keep theirs.
    const int first = std::min(from, target);
    const int last = std::max(from, target);
    Q_EMIT dataChanged(index(first), index(last), { PositionRole });
    structureChanged();
    return true;
}

void DocumentLinesModel::replaceLines(const QList<LineDraft*>& lines)
{
    beginResetModel();
    // Kept aside so that the new list can be built first; a line found in both lists is then
    // spared from deletion.
    const QList<LineDraft*> previous = m_lines;
    m_lines.clear();
    for (LineDraft* line : lines) {
        if (!line || m_lines.contains(line))
            continue;
        m_lines.append(line);
        adopt(line);
    }
    for (LineDraft* old : previous) {
        // Deleted at once, without the delay of removeLine, so pointers to the previous lines must
        // not be used after this call.
        if (!m_lines.contains(old))
            delete old;
    }
    endResetModel();
    structureChanged();
}

void DocumentLinesModel::lineChanged(LineDraft* line)
{
    const int row = indexOf(line);
    if (row < 0)
        return;
    // Dropped before the signals, so a handler that reads the totals gets new ones.
    m_totals.reset();
    // Without a role list, the view takes all roles of the row as changed, which suits a signal
    // that does not say what changed.
    Q_EMIT dataChanged(index(row), index(row));
    Q_EMIT totalsChanged();
    Q_EMIT linesChanged();
}

void DocumentLinesModel::structureChanged()
{
    m_totals.reset();
    // Sent for a move as well, where the count stays the same.
    Q_EMIT countChanged();
    Q_EMIT totalsChanged();
    Q_EMIT linesChanged();
}

void DocumentLinesModel::applyVatRegime(
    bool wasZero, bool nowZero, std::optional<qint64> reasonId, std::optional<qint64> articleId, const QString& mention, const Decimal& defaultRate)
{
    for (LineDraft* line : std::as_const(m_lines)) {
        if (!line->isProduct())
            continue;
        if (nowZero) {
            // Kept only on entry: while the regime lasts the rate is already 0 and would overwrite
            // the kept one. A line at 20 keeps 20 and goes to 0, a further call with another
            // reason leaves the 20 alone, and leaving the regime restores it.
            if (!wasZero)
                line->setRateBeforeExemption(line->taxRate());
            line->setTaxRate(Decimal());
            line->setVatRegime(reasonId, articleId, mention.isEmpty() ? std::nullopt : std::optional<QString>(mention));
        } else if (wasZero) {
            // The default serves lines with no kept rate. The kept rate must be read before the
            // next line clears it.
            line->setTaxRate(line->rateBeforeExemption().value_or(defaultRate));
            line->setRateBeforeExemption(std::nullopt);
            line->setVatRegime(std::nullopt, std::nullopt, std::nullopt);
        }
    }
}

void DocumentLinesModel::applyExemption(std::optional<qint64> articleId, const QString& mention)
{
    const QString trimmed = mention.trimmed();
    for (LineDraft* line : std::as_const(m_lines)) {
        // Each line's own reason is passed back unchanged, because setVatRegime sets all three
        // values together. The regime is not tested here, so the caller has to know that it
        // applies.
        if (line->isProduct())
            line->setVatRegime(line->vatReasonId(), articleId, trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed));
    }
}

void DocumentLinesModel::applyDiscountPercent(const Decimal& percent)
{
    // Written as field text, as if typed on each line, and it replaces any discount a line had of
    // its own.
    const QString text = percent.isZero() ? QString() : percent.toFieldText();
    for (LineDraft* line : std::as_const(m_lines)) {
        if (line->isProduct())
            line->setDiscountText(text);
    }
}

Decimal DocumentLinesModel::globalDiscountPercent(const QString& text, bool isAmount, const Decimal& grossHt)
{
    Decimal value = Decimal::parseOr(text);
    // Multiplying first keeps the precision: 50 on a gross of 300 is 5000 ÷ 300 = 16.67, whereas
    // dividing first to two decimals would give 17. An amount of 450 comes to 150 and is clamped
    // to 100.
    if (isAmount)
        value = grossHt.isPositive() ? (value * Decimal(100)).divided(grossHt, 2).value_or(Decimal()) : Decimal();
    return value.clamped(0, 100);
}

QString DocumentLinesModel::rateLabel(const Decimal& rate)
{
    return rate.toFieldText() + u" %"_s;
}

QList<Decimal> DocumentLinesModel::taxChoices(const QList<Decimal>& shopRates, const Decimal& current)
{
    QList<Decimal> choices;
    for (const Decimal& rate : shopRates)
        if (!choices.contains(rate))
            choices.append(rate);
    // The line's own rate is added so that the select can show it even if the shop does not list
    // it: 20, 5.5 and 20 with a current 8.5 give 5.5, 8.5, 20.
    if (!choices.contains(current))
        choices.append(current);
    std::sort(choices.begin(), choices.end());
    return choices;
}

QVariantList DocumentLinesModel::taxItems(const QVariantList& shopRates, double current)
{
    QList<Decimal> rates;
    // QML passes doubles; they become decimals first so that repeats are found by exact
    // comparison.
    for (const QVariant& v : shopRates)
        if (const std::optional<Decimal> d = Decimal::fromDouble(v.toDouble()))
            rates.append(*d);
    QVariantList items;
    for (const Decimal& rate : taxChoices(rates, Decimal::fromDouble(current).value_or(Decimal())))
        items.append(QVariantMap { { u"value"_s, rate.toDouble() }, { u"label"_s, rateLabel(rate) } });
    return items;
}

#include "moc_document_lines_model.cpp"
