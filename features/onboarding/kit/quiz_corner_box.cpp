/*
 * Paints two cached items: a filled box with a separate radius for each corner, and a line of text
 * coloured by a gradient. For each, cacheKey() gathers the properties that paintCached() draws
 * from, so a new property that changes the picture has to enter both. The key is empty when there
 * is nothing visible to draw. The text's setters also renew its implicit size, which the box
 * leaves alone.
 */
#include "quiz_corner_box.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

QuizCornerBox::QuizCornerBox(QQuickItem* parent)
    : ZvCachedPaintItem(parent)
{
}

QByteArray QuizCornerBox::cacheKey() const
{
    // A border shows only with both a width and some opacity; without one, a fully transparent
    // fill leaves nothing to paint.
    const bool border = m_borderWidth > 0 && m_borderColor.alpha() > 0;
    if (m_color.alpha() == 0 && !border)
        return {};
    QByteArray key = "quiz-corner-box:";
    addToKey(key, m_color);
    addToKey(key, m_borderColor);
    for (const qreal v : { m_borderWidth, m_topLeft, m_topRight, m_bottomRight, m_bottomLeft })
        addToKey(key, v);
    return key;
}

void QuizCornerBox::paintCached(QPainter& p, const QSizeF& size, qreal) const
{
    QPainter* painter = &p;
    // The pen is centred on the path, so half its width is taken off each side to keep the border
    // inside the item: a width of 4 on 100 x 40 leaves a path of 96 x 36.
    const qreal inset = m_borderWidth / 2;
    const QRectF r = QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Half the shorter side is the largest radius at which neighbouring corners do not overlap. On
    // that 96 x 36 path a radius of 30 is cut to 18.
    const qreal limit = std::min(r.width(), r.height()) / 2;
    const qreal tl = std::clamp(m_topLeft, 0.0, limit);
    const qreal tr = std::clamp(m_topRight, 0.0, limit);
    const qreal br = std::clamp(m_bottomRight, 0.0, limit);
    const qreal bl = std::clamp(m_bottomLeft, 0.0, limit);
    QPainterPath path;
    // The outline runs clockwise from the end of the top-left corner. Qt counts arc angles
    // counter-clockwise from three o'clock, hence the sweeps of -90. With a radius of 0 the line
    // already reaches the corner, which stays sharp.
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(r.left() + bl, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(r.left(), r.top() + tl);
    path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    painter->setRenderHint(QPainter::Antialiasing);
    // A QPen of width 0 would still draw a one-pixel line, so no border needs NoPen.
    painter->setPen(m_borderWidth > 0 ? QPen(m_borderColor, m_borderWidth) : Qt::NoPen);
    painter->setBrush(m_color);
    painter->drawPath(path);
}

QuizGradientText::QuizGradientText(QQuickItem* parent)
    : ZvCachedPaintItem(parent)
{
    // Gives the item its implicit size from the default values, before a setter has run.
    relayout();
}

// An equal value returns early, so it causes no repaint and no signal. The layout is renewed
// before changed() so that handlers read the new implicit size.
#define QUIZ_SETTER(name, type, member)                                                                                                                        \
    void QuizGradientText::name(type value)                                                                                                                    \
    {                                                                                                                                                          \
        if (member == value)                                                                                                                                   \
            return;                                                                                                                                            \
        member = value;                                                                                                                                        \
        relayout();                                                                                                                                            \
        Q_EMIT changed();                                                                                                                                      \
    }
QUIZ_SETTER(setText, const QString&, m_text)
QUIZ_SETTER(setPixelSize, qreal, m_pixelSize)
QUIZ_SETTER(setWeight, int, m_weight)
QUIZ_SETTER(setFrom, const QColor&, m_from)
QUIZ_SETTER(setTo, const QColor&, m_to)
QUIZ_SETTER(setHold, qreal, m_hold)
#undef QUIZ_SETTER

QFont QuizGradientText::font() const
{
    QFont f(u"Inter"_s);
    // The font takes whole pixels above zero: 14.6 becomes 15, and 0.3 rounds to 0 and is raised
    // to 1.
    f.setPixelSize(std::max(1, qRound(m_pixelSize)));
    f.setWeight(QFont::Weight(m_weight));
    return f;
}

void QuizGradientText::relayout()
{
    const QFontMetricsF metrics(font());
    setImplicitWidth(metrics.horizontalAdvance(m_text));
    // The line height comes from the unrounded size, not from the font's metrics: 20 gives 24.
    setImplicitHeight(m_pixelSize * 1.2);
    update();
}

QByteArray QuizGradientText::cacheKey() const
{
    if (m_text.isEmpty())
        return {};
    QByteArray key = "quiz-gradient-text:";
    addToKey(key, m_pixelSize);
    addToKey(key, qreal(m_weight));
    addToKey(key, m_from);
    addToKey(key, m_to);
    addToKey(key, m_hold);
    // The text has no fixed length, so it goes last, behind the other fields.
    key += m_text.toUtf8();
    return key;
}

void QuizGradientText::paintCached(QPainter& p, const QSizeF& size, qreal) const
{
    QPainter* painter = &p;
    const qreal width = size.width();
    const qreal height = size.height();
    // The gradient runs from the top-left to the bottom-right corner, so its angle follows the
    // item's proportions.
    QLinearGradient gradient(QPointF(0, 0), QPointF(width, height));
    gradient.setColorAt(0, m_from);
    // The second stop of the same colour holds it solid before the blend: with 0.4, the first 40%
    // of the diagonal stays m_from. The clamp is needed because QGradient ignores positions
    // outside 0 to 1.
    gradient.setColorAt(std::clamp(m_hold, 0.0, 1.0), m_from);
    gradient.setColorAt(1, m_to);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(font());
    // QPainter colours text with the pen, so the gradient goes in as the pen's brush.
    painter->setPen(QPen(QBrush(gradient), 1));
    painter->drawText(QRectF(0, 0, width, height), Qt::AlignCenter, m_text);
}

#include "moc_quiz_corner_box.cpp"
