#include "zv_table_cell.h"

#include "core/zv_i18n.h"

#include <QLoggingCategory>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcTableCell, "orvantis.ui.table")

namespace {

bool declares(const QObject* object, const char* name)
{
    return object->metaObject()->indexOfProperty(name) >= 0;
}

} // namespace

ZvTableCell::ZvTableCell(QQuickItem* parent)
    : QQuickItem(parent)
{
    // What the content makes of its row in words (a status's label read through a vocabulary) is made again in the
    // interface's new language: the row is handed on once more, unchanged.
    connect(ZvI18n::instance(), &ZvI18n::changed, this, &ZvTableCell::handRowAgain);
}

ZvTableCell::~ZvTableCell()
{
    destroyContent();
}

void ZvTableCell::setComponent(QQmlComponent* component)
{
    if (m_component == component)
        return;
    m_component = component;
    rebuild();
    Q_EMIT componentChanged();
}

void ZvTableCell::setRow(const QVariant& row)
{
    // Rows arrive anew on every change of the model; the content only hears of real changes.
    if (m_row == row && m_row.metaType() == row.metaType())
        return;
    m_row = row;
    if (m_context && m_context->isValid())
        m_context->setContextProperty(u"row"_s, m_row);
    if (m_object && declares(m_object, "row"))
        m_object->setProperty("row", m_row);
    Q_EMIT rowChanged();
}

void ZvTableCell::handRowAgain()
{
    // A cell whose table's context went before it (a row being taken down) has no content to tell.
    if (m_context && !m_context->isValid())
        return;
    if (m_context)
        m_context->setContextProperty(u"row"_s, m_row);
    if (!m_object)
        return;
    const QMetaObject* meta = m_object->metaObject();
    const int index = meta->indexOfProperty("row");
    if (index < 0)
        return;
    const QMetaMethod notify = meta->property(index).notifySignal();
    if (notify.isValid() && notify.parameterCount() == 0)
        notify.invoke(m_object, Qt::DirectConnection);
}

void ZvTableCell::setRowIndex(int rowIndex)
{
    if (m_rowIndex == rowIndex)
        return;
    m_rowIndex = rowIndex;
    if (m_context && m_context->isValid())
        m_context->setContextProperty(u"rowIndex"_s, m_rowIndex);
    if (m_object && declares(m_object, "rowIndex"))
        m_object->setProperty("rowIndex", m_rowIndex);
    Q_EMIT rowIndexChanged();
}

void ZvTableCell::setAlignment(Qt::Alignment alignment)
{
    if (m_alignment == alignment)
        return;
    m_alignment = alignment;
    place();
    Q_EMIT alignmentChanged();
}

void ZvTableCell::setPadding(qreal padding)
{
    if (qFuzzyCompare(m_padding, padding))
        return;
    m_padding = padding;
    place();
    Q_EMIT paddingChanged();
}

void ZvTableCell::componentComplete()
{
    QQuickItem::componentComplete();
    rebuild();
}

void ZvTableCell::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        place();
}

void ZvTableCell::destroyContent()
{
    if (m_content) {
        disconnect(m_content, nullptr, this, nullptr);
        m_content->setParentItem(nullptr);
    }
    delete m_object;
    m_object = nullptr;
    m_content = nullptr;
    delete m_context;
    m_context = nullptr;
}

void ZvTableCell::rebuild()
{
    if (!isComponentComplete())
        return;
    const bool had = m_content;
    destroyContent();
    if (!m_component || m_component->status() != QQmlComponent::Ready) {
        if (m_component && m_component->isError())
            qCWarning(lcTableCell) << m_component->errorString();
        setImplicitSize(0, 0);
        if (had)
            Q_EMIT contentChanged();
        return;
    }
    QQmlContext* parentContext = m_component->creationContext();
    if (!parentContext)
        parentContext = qmlContext(this);
    if (!parentContext)
        return;
    m_context = new QQmlContext(parentContext, this);
    m_context->setContextProperty(u"row"_s, m_row);
    m_context->setContextProperty(u"rowIndex"_s, m_rowIndex);

    QObject* object = m_component->beginCreate(m_context);
    if (!object) {
        qCWarning(lcTableCell) << m_component->errorString();
        delete m_context;
        m_context = nullptr;
        return;
    }
    QVariantMap initial;
    if (declares(object, "row"))
        initial.insert(u"row"_s, m_row);
    if (declares(object, "rowIndex"))
        initial.insert(u"rowIndex"_s, m_rowIndex);
    if (!initial.isEmpty())
        m_component->setInitialProperties(object, initial);
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    object->setParent(this);
    m_object = object;
    m_content = qobject_cast<QQuickItem*>(object);
    // Parented before its bindings run, so that what it reads of its ancestors is there.
    if (m_content)
        m_content->setParentItem(this);
    m_component->completeCreate();
    if (m_content) {
        connect(m_content, &QQuickItem::implicitWidthChanged, this, &ZvTableCell::place);
        connect(m_content, &QQuickItem::widthChanged, this, &ZvTableCell::place);
        connect(m_content, &QQuickItem::heightChanged, this, &ZvTableCell::place);
    }
    place();
    Q_EMIT contentChanged();
}

void ZvTableCell::place()
{
    if (!m_content)
        return;
    // What placing changes (the content's width, the box's implicit size) can change the box in turn (its row lays it
    // out again): a request made meanwhile places once more with the box as it then is, a bounded number of times.
    if (m_placing) {
        m_placeAgain = true;
        return;
    }
    m_placing = true;
    for (int pass = 0; pass < 3; ++pass) {
        m_placeAgain = false;
        placeOnce();
        if (!m_placeAgain)
            break;
    }
    m_placing = false;
}

void ZvTableCell::placeOnce()
{
    // Content with a natural width gets at most the box; content without one keeps its own.
    const qreal available = std::max<qreal>(0, width() - 2 * m_padding);
    const qreal natural = m_content->implicitWidth();
    if (natural > 0)
        m_content->setWidth(std::min(natural, available));
    const qreal w = m_content->width();
    const qreal h = m_content->height();
    setImplicitSize((natural > 0 ? natural : w) + 2 * m_padding, h);

    qreal x = m_padding;
    if (m_alignment & Qt::AlignRight)
        x += available - w;
    else if (m_alignment & Qt::AlignHCenter)
        x += (available - w) / 2;
    qreal y = 0;
    if (m_alignment & Qt::AlignBottom)
        y = height() - h;
    else if (!(m_alignment & Qt::AlignTop))
        y = (height() - h) / 2;
    m_content->setPosition({ x, y });
}

#include "moc_zv_table_cell.cpp"
