#include "zv_icon_base.h"

#include <private/qquickanchors_p.h>
#include <private/qquickitem_p.h>
#include <private/qquicktext_p.h>

using namespace Qt::StringLiterals;

ZvIconBase::ZvIconBase(QQuickItem* parent)
    : QQuickItem(parent)
    , m_text(new QQuickText(this))
{
    // The text lays itself out once, when the icon is complete, with what the icon's user gave it.
    static_cast<QQmlParserStatus*>(m_text)->classBegin();
    m_text->setObjectName(u"zvIconGlyph"_s);
    m_text->setTextFormat(QQuickText::PlainText);
    m_text->setHAlign(QQuickText::AlignHCenter);
    m_text->setVAlign(QQuickText::AlignVCenter);
    m_text->setLineHeightMode(QQuickText::FixedHeight);
    m_text->setRenderType(QQuickText::QtRendering);
    m_text->setVisible(false);
    QQuickItemPrivate::get(m_text)->anchors()->setCenterIn(this);
    applySize();
}

void ZvIconBase::componentComplete()
{
    QQuickItem::componentComplete();
    static_cast<QQmlParserStatus*>(m_text)->componentComplete();
}

void ZvIconBase::setIcon(const QVariant& icon)
{
    // A binding run again with the same value changes nothing.
    if (icon == m_icon && icon.metaType() == m_icon.metaType())
        return;
    m_icon = icon;
    const ZvGlyph glyph = ZvIcons::glyphOf(icon);
    Q_EMIT iconChanged();
    if (glyph == m_glyph)
        return;
    m_glyph = glyph;
    applyGlyph();
    Q_EMIT glyphChanged();
}

void ZvIconBase::setSize(qreal size)
{
    if (m_size == size)
        return;
    m_size = size;
    applySize();
    Q_EMIT sizeChanged();
}

void ZvIconBase::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    m_text->setColor(color);
    Q_EMIT colorChanged();
}

void ZvIconBase::applyGlyph()
{
    QFont font = m_text->font();
    font.setFamily(m_glyph.family());
    font.setWeight(QFont::Weight(m_glyph.weight()));
    m_text->setFont(font);
    m_text->setText(m_glyph.text());
    m_text->setVisible(m_glyph.isValid());
}

void ZvIconBase::applySize()
{
    setImplicitSize(m_size, m_size);
    QFont font = m_text->font();
    // A whole pixel size, rounded as QML rounds a number given to it.
    font.setPixelSize(qRound(m_size));
    m_text->setFont(font);
    m_text->setLineHeight(m_size);
}

#include "moc_zv_icon_base.cpp"
