/*
 * Reduces whatever QML hands over to true, false or none, and works out the check state and the
 * value a tap asks for from that. Stored values go through the same two converters, so the rest of
 * the class meets a bool or a null. A tap emits the next value and leaves the stored one alone
 * until setValue() is called.
 */
#include "zv_checkbox_base.h"

#include <QJSValue>

namespace {

// true, false or none (std::nullopt) from a QML value: null and undefined are none.
std::optional<bool> tri(const QVariant& raw)
{
    // A JavaScript value is unwrapped first, since its own type would hide a null or a bool inside
    // it.
    const QVariant value = raw.metaType() == QMetaType::fromType<QJSValue>() ? raw.value<QJSValue>().toVariant() : raw;
    if (!value.isValid() || value.isNull() || value.metaType().id() == QMetaType::Nullptr)
        return std::nullopt;
    return value.toBool();
}

QVariant toVariant(std::optional<bool> value)
{
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

} // namespace

ZvCheckboxBase::ZvCheckboxBase(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void ZvCheckboxBase::setValue(const QVariant& value)
{
    const QVariant normal = toVariant(tri(value));
    // The types are compared too, so that none and false never pass for the same value.
    if (normal.metaType() == m_value.metaType() && normal == m_value)
        return;
    m_value = normal;
    Q_EMIT valueChanged();
}

void ZvCheckboxBase::setTristate(bool tristate)
{
    if (m_tristate == tristate)
        return;
    m_tristate = tristate;
    Q_EMIT tristateChanged();
}

int ZvCheckboxBase::checkState() const
{
    const std::optional<bool> value = tri(m_value);
    if (!value)
        return Qt::PartiallyChecked;
    return *value ? Qt::Checked : Qt::Unchecked;
}

QVariant ZvCheckboxBase::nextValue(const QVariant& value, bool tristate)
{
    const std::optional<bool> current = tri(value);
    // Without the third state, none counts as false, so a tap on a mixed box asks for true.
    if (!tristate)
        return !current.value_or(false);
    if (!current)
        return false;
    return *current ? QVariant::fromValue(nullptr) : QVariant(true);
}

void ZvCheckboxBase::tap()
{
    if (!isEnabled())
        return;
    Q_EMIT toggled(nextValue(m_value, m_tristate));
}

#include "moc_zv_checkbox_base.cpp"
