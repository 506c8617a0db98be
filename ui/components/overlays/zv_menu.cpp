/*
 * Holds the entries of a menu as objects whose setters signal real changes only, and works out the
 * colours of an item's row. Each entry class hands its own kind to the shared base when
 * constructed. An item reports its property changes through the one changed() signal, so a
 * listener reads again whatever it shows; sections and custom entries have a signal of their own.
 */
#include "zv_menu.h"

#include "ui/theme/zv_theme.h"

ZvMenuEntry::ZvMenuEntry(Kind kind, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
{
}

ZvMenuItem::ZvMenuItem(QObject* parent)
    : ZvMenuEntry(Item, parent)
{
}

// Stores before it signals, so a listener already reads the new value. Writing an equal value
// stays silent, which keeps bindings from updating for nothing.
template <class T> void ZvMenuItem::set(T& member, const T& value)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT changed();
}

void ZvMenuItem::setLabel(const QString& label)
{
    set(m_label, label);
}
void ZvMenuItem::setIcon(const QVariant& icon)
{
    set(m_icon, icon);
}
void ZvMenuItem::setIconColor(const QColor& color)
{
    set(m_iconColor, color);
}
void ZvMenuItem::setDescription(const QString& description)
{
    set(m_description, description);
}
void ZvMenuItem::setDanger(bool danger)
{
    set(m_danger, danger);
}
void ZvMenuItem::setSuccess(bool success)
{
    set(m_success, success);
}
void ZvMenuItem::setSelected(bool selected)
{
    set(m_selected, selected);
}
void ZvMenuItem::setEnabled(bool enabled)
{
    set(m_enabled, enabled);
}
void ZvMenuItem::setCloseOnTap(bool close)
{
    set(m_closeOnTap, close);
}

// Components are compared by address, so another one with the same content counts as a change. The
// former one is neither deleted nor reparented here.
void ZvMenuItem::setLeading(QQmlComponent* leading)
{
    if (m_leading == leading)
        return;
    m_leading = leading;
    Q_EMIT changed();
}

void ZvMenuItem::setTrailing(QQmlComponent* trailing)
{
    if (m_trailing == trailing)
        return;
    m_trailing = trailing;
    Q_EMIT changed();
}

ZvMenuRowColors ZvMenuItem::colors(bool hovered, bool dark) const
{
    // The palette follows the argument, not the theme in force, so the caller must pass a matching
    // flag.
    const ZvPalette& t = dark ? ZvPalette::dark() : ZvPalette::light();
    const QColor transparent(Qt::transparent);
    ZvMenuRowColors c;
    QColor stateIcon;
    QColor hoverBackground;
    // The order sets the precedence: danger, then success, then selected. A row both danger and
    // selected keeps its red text, yet gets the selected box further down.
    if (m_danger) {
        c.text = QColor::fromRgba(0xFFDC2626);
        stateIcon = QColor::fromRgba(0xFFF87171);
        // The dark fill has alpha 0x26, 38 of 255 or about 15 %, and tints what lies beneath; the
        // light one is opaque.
        hoverBackground = dark ? QColor::fromRgba(0x26EF4444) : QColor::fromRgba(0xFFFEF2F2);
    } else if (m_success) {
        c.text = QColor::fromRgba(0xFF047857);
        stateIcon = QColor::fromRgba(0xFF059669);
        hoverBackground = dark ? QColor::fromRgba(0x2610B981) : QColor::fromRgba(0xFFECFDF5);
    } else if (m_selected) {
        c.text = QColor::fromRgba(t.accentText);
        stateIcon = QColor::fromRgba(t.accent);
        hoverBackground = QColor::fromRgba(t.accentSoft);
    } else {
        c.text = dark ? QColor::fromRgba(t.textPrimary) : QColor::fromRgba(0xFF374151);
        stateIcon = QColor::fromRgba(0xFF818CF8);
        hoverBackground = QColor::fromRgba(t.accentSoft);
    }
    // The item's own icon colour wins over the state's, but the hover step below replaces it on
    // plain and selected rows.
    c.icon = m_iconColor.isValid() ? m_iconColor : stateIcon;
    // Plain and selected rows take the accent while hovered; danger and success rows keep their colours.
    if (hovered && !m_danger && !m_success) {
        c.text = QColor::fromRgba(t.accentText);
        c.icon = QColor::fromRgba(t.accent);
    }
    // A selected row keeps its soft accent box whether or not it is hovered.
    if (m_selected) {
        c.background = QColor::fromRgba(t.accentSoft);
        c.border = QColor::fromRgba(t.accentBorder);
    } else {
        c.background = hovered ? hoverBackground : transparent;
        c.border = transparent;
    }
    return c;
}

ZvMenuSection::ZvMenuSection(QObject* parent)
    : ZvMenuEntry(Section, parent)
{
}

void ZvMenuSection::setLabel(const QString& label)
{
    if (m_label == label)
        return;
    m_label = label;
    Q_EMIT labelChanged();
}

ZvMenuDivider::ZvMenuDivider(QObject* parent)
    : ZvMenuEntry(Divider, parent)
{
}

ZvMenuCustom::ZvMenuCustom(QObject* parent)
    : ZvMenuEntry(Custom, parent)
{
}

void ZvMenuCustom::setComponent(QQmlComponent* component)
{
    if (m_component == component)
        return;
    m_component = component;
    Q_EMIT componentChanged();
}

#include "moc_zv_menu.cpp"
