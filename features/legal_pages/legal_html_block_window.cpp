/*
 * Turns a document tree into a flat list model whose rows are one contiguous run of top-level
 * blocks around the viewport. The document comes from setDocument() or, while a source object is
 * set, from its "layout" property; both end in apply(), which splits it into blocks and indexes
 * their keys. measure() estimates block heights for the width, place() stacks them into tops and a
 * content height, and updateRows() picks the run to expose. Heights reported through
 * setDrawnHeight() replace the estimates and trigger another placing. Block indexes count from the
 * start of the document, while model rows count from m_first.
 */
#include "legal_html_block_window.h"

#include "legal_html_measure.h"

#include <QMetaMethod>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/** How far beyond the viewport blocks are drawn, so that scrolling shows them already made. */
constexpr qreal kMinOverscan = 300;

// Walks the tree depth first and maps each key to the top-level block holding it, however deep it
// sits. If a key occurs twice, the first one found wins.
void collectKeys(const QVariant& value, int block, QHash<QString, int>& keys)
{
    if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant& v : value.toList())
            collectKeys(v, block, keys);
        return;
    }
    if (value.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap node = value.toMap();
    const QString kind = node.value(u"kind"_s).toString();
    if (kind == u"paragraph" || kind == u"rule" || kind == u"image" || kind == u"empty")
        return;
    if (kind == u"keyed") {
        const QString key = node.value(u"key"_s).toString();
        if (!keys.contains(key))
            keys.insert(key, block);
    }
    for (const QString& name : { u"child"_s, u"children"_s, u"items"_s, u"node"_s, u"rows"_s, u"cells"_s })
        if (node.contains(name))
            collectKeys(node.value(name), block, keys);
}

} // namespace

LegalHtmlBlockWindow::LegalHtmlBlockWindow(QObject* parent)
    : QAbstractListModel(parent)
{
}

void LegalHtmlBlockWindow::setDocument(const QVariantMap& document)
{
    // Kept even while a source is in charge, because setSource(nullptr) falls back to it.
    m_given = document;
    if (!m_source)
        apply(document);
}

void LegalHtmlBlockWindow::apply(const QVariantMap& document)
{
    if (document == m_document)
        return;
    beginResetModel();
    m_document = document;
    m_blocks.clear();
    m_gaps.clear();
    m_keys.clear();
    // Emptying the drawn heights makes measure() see a different size and refill them with -1, so
    // heights of the old blocks cannot carry over to a new document of equal length.
    m_drawn.clear();
    m_drawnWidths.clear();
    if (document.value(u"kind"_s).toString() == u"stack") {
        m_blocks = document.value(u"children"_s).toList();
        const QVariantList gaps = document.value(u"gaps"_s).toList();
        // The first block never has a gap above it. A missing or non-numeric gap reads as 0 and a
        // negative one is raised to 0, so gaps never pull a block upwards.
        for (qsizetype i = 0; i < m_blocks.size(); ++i)
            m_gaps.append(i == 0 ? 0 : std::max<qreal>(0, gaps.value(i).toReal()));
    } else if (!document.isEmpty() && document.value(u"kind"_s).toString() != u"empty") {
        // A document that is not a stack becomes a single block.
        m_blocks = { document };
        m_gaps = { 0 };
    }
    for (qsizetype i = 0; i < m_blocks.size(); ++i)
        collectKeys(m_blocks.at(i), int(i), m_keys);
    // No rows are exposed until updateRows() runs after the reset. This also keeps place() from
    // emitting dataChanged in the middle of it.
    m_first = m_last = -1;
    measure();
    endResetModel();
    Q_EMIT documentChanged();
    Q_EMIT countChanged();
    updateRows();
}

void LegalHtmlBlockWindow::setSource(QObject* source)
{
    if (source == m_source)
        return;
    disconnect(m_sourceConnection);
    m_source = source;
    if (source) {
        const QMetaObject* meta = source->metaObject();
        const int property = meta->indexOfProperty("layout");
        if (property >= 0 && meta->property(property).hasNotifySignal()) {
            const QMetaMethod notify = meta->property(property).notifySignal();
            // The slot is looked up by its name as text, so renaming readSource() would break the
            // connection without a compile error.
            m_sourceConnection = connect(source, notify, this, metaObject()->method(metaObject()->indexOfSlot("readSource()")));
        }
    }
    Q_EMIT sourceChanged();
    if (m_source)
        readSource();
    else
        apply(m_given);
}

void LegalHtmlBlockWindow::readSource()
{
    if (m_source)
        apply(m_source->property("layout").toMap());
}

void LegalHtmlBlockWindow::setWidth(qreal width)
{
    if (qFuzzyCompare(width, m_width))
        return;
    m_width = width;
    measure();
    Q_EMIT widthChanged();
    updateRows();
}

void LegalHtmlBlockWindow::measure()
{
    // Estimates stay 0 until there is a positive width. Drawn heights survive a width change, as
    // each is stored with the width it belongs to.
    m_measured.fill(0, m_blocks.size());
    if (m_drawn.size() != m_blocks.size()) {
        m_drawn.fill(-1, m_blocks.size());
        m_drawnWidths.fill(-1, m_blocks.size());
    }
    if (m_width > 0) {
        for (qsizetype i = 0; i < m_blocks.size(); ++i)
            m_measured[i] = LegalHtmlMeasure::height(m_blocks.at(i).toMap(), m_width);
    }
    place();
}

void LegalHtmlBlockWindow::place()
{
    m_tops.resize(m_blocks.size());
    qreal y = 0;
    for (qsizetype i = 0; i < m_blocks.size(); ++i) {
        y += m_gaps.at(i);
        m_tops[i] = y;
        y += heightOf(i);
    }
    // qFuzzyCompare is unreliable when one value is 0, hence the 1 added to both sides here and in
    // similar checks.
    if (!qFuzzyCompare(y + 1, m_contentHeight + 1)) {
        m_contentHeight = y;
        Q_EMIT contentHeightChanged();
    }
    // Exposed rows may have moved although the run is the same, so their tops are announced again.
    if (m_first >= 0)
        Q_EMIT dataChanged(index(0), index(m_last - m_first), { TopRole });
}

void LegalHtmlBlockWindow::setViewport(qreal top, qreal bottom)
{
    if (qFuzzyCompare(top + 1, m_viewTop + 1) && qFuzzyCompare(bottom + 1, m_viewBottom + 1))
        return;
    m_viewTop = top;
    m_viewBottom = std::max(top, bottom);
    updateRows();
}

void LegalHtmlBlockWindow::setDrawnHeight(int index, qreal width, qreal height)
{
    // Negative heights are refused because -1 marks a block not drawn yet.
    if (index < 0 || index >= m_blocks.size() || height < 0)
        return;
    if (qFuzzyCompare(m_drawn.at(index) + 1, height + 1) && qFuzzyCompare(m_drawnWidths.at(index) + 1, width + 1))
        return;
    const qreal before = heightOf(index);
    m_drawn[index] = height;
    m_drawnWidths[index] = width;
    // While a placing is queued, later reports just store their heights; the one queued call then
    // covers them all.
    if (qFuzzyCompare(before + 1, heightOf(index) + 1) || m_placing)
        return;
    // Blocks report while the view makes them: the rows change once that is over.
    m_placing = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_placing = false;
            place();
            updateRows();
        },
        Qt::QueuedConnection);
}

qreal LegalHtmlBlockWindow::heightOf(qsizetype block) const
{
    // A drawn height holds for the width it was drawn at; until the block is drawn at the current one, the measure does.
    return m_drawn.at(block) >= 0 && qFuzzyCompare(m_drawnWidths.at(block) + 1, m_width + 1) ? m_drawn.at(block) : m_measured.at(block);
}

qreal LegalHtmlBlockWindow::blockTop(int index) const
{
    return index >= 0 && index < m_tops.size() ? m_tops.at(index) : -1;
}

qreal LegalHtmlBlockWindow::keyY(const QString& key) const
{
    const auto it = m_keys.constFind(key);
    return it == m_keys.cend() ? -1 : blockTop(*it);
}

void LegalHtmlBlockWindow::updateRows()
{
    int first = -1;
    int last = -1;
    if (m_width > 0 && !m_blocks.isEmpty()) {
        // Half the viewport height, but at least 300: a viewport 800 high gets 400 on each side,
        // one 500 high gets 300.
        const qreal overscan = std::max(kMinOverscan, (m_viewBottom - m_viewTop) / 2);
        const qreal from = m_viewTop - overscan;
        const qreal to = m_viewBottom + overscan;
        // The first block whose bottom reaches the area, then every block that starts before its end.
        const auto bottomOf = [this](qsizetype i) { return m_tops.at(i) + heightOf(i); };
        // Binary search, which relies on block bottoms never decreasing. Take six blocks 200 high
        // with gaps of 10 and a viewport from 600 to 700: the area is 300 to 1000, block 1 (bottom
        // 410) is the first to reach it and block 4 (top 840) the last to start in it.
        qsizetype lo = 0;
        qsizetype hi = m_blocks.size();
        while (lo < hi) {
            const qsizetype mid = (lo + hi) / 2;
            if (bottomOf(mid) < from)
                lo = mid + 1;
            else
                hi = mid;
        }
        // An area below all blocks leaves lo at the block count; the clamp keeps the last block
        // exposed.
        lo = std::min(lo, m_blocks.size() - 1);
        const auto end = std::upper_bound(m_tops.cbegin() + lo, m_tops.cend(), to);
        first = int(lo);
        last = std::max(first, int(end - m_tops.cbegin()) - 1);
    }
    if (first == m_first && last == m_last)
        return;
    // Without an overlap between the old and new run there are no rows to keep, so the model is
    // reset.
    if (m_first < 0 || first < 0 || last < m_first || first > m_last) {
        beginResetModel();
        m_first = first;
        m_last = last;
        endResetModel();
        Q_EMIT countChanged();
        return;
    }
    // Rows leave and join at either end; the ones kept stay drawn.
    if (first > m_first) {
        // Going from blocks 2–6 to 4–8 removes rows 0–1 here and later inserts rows 3–4. The bound
        // changes between the begin and end calls so that rowCount() agrees with what views are
        // told.
        beginRemoveRows({}, 0, first - m_first - 1);
        m_first = first;
        endRemoveRows();
    }
    if (last < m_last) {
        // m_first may have just moved, so these row numbers are relative to its new value.
        beginRemoveRows({}, last - m_first + 1, m_last - m_first);
        m_last = last;
        endRemoveRows();
    }
    if (first < m_first) {
        beginInsertRows({}, 0, m_first - first - 1);
        m_first = first;
        endInsertRows();
    }
    if (last > m_last) {
        beginInsertRows({}, m_last - m_first + 1, last - m_first);
        m_last = last;
        endInsertRows();
    }
    Q_EMIT countChanged();
}

int LegalHtmlBlockWindow::rowCount(const QModelIndex& parent) const
{
    // A valid parent gets 0 because the list is flat.
    return parent.isValid() || m_first < 0 ? 0 : m_last - m_first + 1;
}

QVariant LegalHtmlBlockWindow::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int block = m_first + index.row();
    switch (role) {
    case NodeRole:
        return m_blocks.at(block);
    case TopRole:
        return m_tops.at(block);
    case IndexRole:
        return block;
    default:
        return {};
    }
}

QHash<int, QByteArray> LegalHtmlBlockWindow::roleNames() const
{
    return { { NodeRole, "blockNode" }, { TopRole, "blockTop" }, { IndexRole, "blockIndex" } };
}

#include "moc_legal_html_block_window.cpp"
