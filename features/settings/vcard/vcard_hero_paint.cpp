/*
 * Draws the parts of the card's settings page with QPainter: the coloured band, a swatch's
 * outline, the colour picker's fields and a rounded photo. Setters for drawn values store them,
 * emit a signal and call update(), and Qt later calls paint(), which reads the members afresh. The
 * photo adds a loading path: load() hands an image to finish(), at once for local files and
 * resources or from a reply's handler for remote ones, and finish() sets the status and repaints.
 * The photo holds one reply at a time, so dropReply() runs before a new one is stored.
 */
#include "vcard_hero_paint.h"

#include "vcard_values.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <utility>

namespace VCard {

QLinearGradient cssLinearGradient(double degrees, const QSizeF& size, const QList<QColor>& colours)
{
    const double a = degrees * M_PI / 180.0;
    const QPointF direction(std::sin(a), -std::cos(a));
    // Half the length of the gradient line: the box projected on the direction, so that the first
    // and last colours fall exactly on the corners. At 90 degrees a 200x100 box gives 100 and a
    // line from (0, 50) to (200, 50); at 45 degrees a 100x100 box gives 70.7 and a line from (0,
    // 100) to (100, 0).
    const double half = (std::abs(size.width() * std::sin(a)) + std::abs(size.height() * std::cos(a))) / 2;
    const QPointF centre(size.width() / 2, size.height() / 2);
    QLinearGradient gradient(centre - direction * half, centre + direction * half);
    const qsizetype n = colours.size();
    // Stops are spread evenly: three colours land at 0, 0.5 and 1. A single colour is put at 0,
    // because n - 1 would make it zero divided by zero.
    for (qsizetype i = 0; i < n; ++i)
        gradient.setColorAt(n == 1 ? 0 : double(i) / double(n - 1), colours.at(i));
    return gradient;
}

} // namespace VCard

namespace {
namespace VCardPaint {

// An entry that does not convert to a colour stays in the list as an invalid QColor, so count and
// positions match the input.
QList<QColor> colourList(const QVariantList& values)
{
    QList<QColor> out;
    for (const QVariant& value : values)
        out.append(value.value<QColor>());
    return out;
}

/** A disc blurred by a Gaussian of sigma: its edge profile as a radial gradient. */
void softDisc(QPainter* painter, const QPointF& centre, double radius, QColor colour, double opacity, double sigma)
{
    // Three sigmas past the radius the coverage is down to about 0.001, so ending there leaves no
    // visible rim. A radius of 120 with sigma 46 is drawn out to 258.
    const double outer = radius + 3 * sigma;
    QRadialGradient gradient(centre, outer);
    constexpr int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const double r = outer * i / steps;
        // The blurred edge: 0.5 exactly at the radius, rising towards 1 inside and falling towards
        // 0 outside. Sigma must be above zero, as it divides here.
        const double coverage = 0.5 * std::erfc((r - radius) / (sigma * std::sqrt(2.0)));
        QColor c = colour;
        c.setAlphaF(float(std::clamp(coverage * opacity * colour.alphaF(), 0.0, 1.0)));
        gradient.setColorAt(double(i) / steps, c);
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(centre, outer, outer);
}

} // namespace VCardPaint
} // namespace

VCardHeroPaint::VCardHeroPaint(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void VCardHeroPaint::paint(QPainter* painter)
{
    paintBox(painter, size());
}

void VCardHeroPaint::paintBox(QPainter* painter, const QSizeF& size) const
{
    const QList<QColor> colours = VCardPaint::colourList(m_colours);
    if (colours.isEmpty() || size.isEmpty())
        return;
    const QRectF box(QPointF(0, 0), size);
    if (m_radius > 0) {
        QPainterPath corners;
        corners.addRoundedRect(box, m_radius, m_radius);
        painter->setRenderHint(QPainter::Antialiasing);
        // Set outside the save and restore below, so this clip is still on the painter when the
        // call returns.
        painter->setClipPath(corners);
    }
    if (colours.size() == 1)
        painter->fillRect(box, colours.first());
    else
        painter->fillRect(box, VCard::cssLinearGradient(m_angle, size, colours));
    const QList<QColor> lights = VCardPaint::colourList(m_lights);
    if (!m_aurora || lights.size() < 2)
        return;
    painter->save();
    // Intersecting keeps the rounded corners set above; the default operation would replace them.
    // A clip is needed because the discs reach far outside the box: the first spans x from -208 to
    // 308.
    painter->setClipRect(box, Qt::IntersectClip);
    painter->setRenderHint(QPainter::Antialiasing);
    VCardPaint::softDisc(painter, QPointF(50, 40), 120, lights.at(0), 0.55, 46);
    VCardPaint::softDisc(painter, QPointF(size.width() - 30, size.height() - 50), 110, lights.at(1), 0.55, 46);
    painter->restore();
}

void VCardHeroPaint::setColours(const QVariantList& colours)
{
    // Compared by their text form: the same colours in the same order are no change.
    QStringList before, after;
    for (const QVariant& v : m_colours)
        before.append(v.value<QColor>().name(QColor::HexArgb));
    for (const QVariant& v : colours)
        after.append(v.value<QColor>().name(QColor::HexArgb));
    // Going through QColor makes a colour given as text equal to the same colour given as a
    // QColor.
    if (before == after)
        return;
    m_colours = colours;
    Q_EMIT changed();
    update();
}

void VCardHeroPaint::setAngle(qreal angle)
{
    if (qFuzzyCompare(angle, m_angle))
        return;
    m_angle = angle;
    Q_EMIT changed();
    update();
}

void VCardHeroPaint::setAurora(bool aurora)
{
    if (aurora == m_aurora)
        return;
    m_aurora = aurora;
    Q_EMIT changed();
    update();
}

// Nothing is compared here, so each assignment emits and repaints, even with the same lights.
void VCardHeroPaint::setLights(const QVariantList& lights)
{
    m_lights = lights;
    Q_EMIT changed();
    update();
}

VCardSwatchBorder::VCardSwatchBorder(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void VCardSwatchBorder::paint(QPainter* painter)
{
    // Below 2 px the inset rectangle would have a negative size.
    if (m_colour.alpha() == 0 || width() < 2 || height() < 2)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(m_colour, 2);
    if (m_dashed) {
        // QPen's default square cap lengthens a dash by half the pen width at both ends, which
        // would turn 6 on and 4 off into 8 on and 2 off.
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({ 3, 2 }); // in pen widths: 6 px on, 4 px off
    }
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on its path, so the 1 px inset puts the line's outer edge on the item's
    // bounds, and radius 19 there gives an outer corner of 20.
    painter->drawRoundedRect(QRectF(1, 1, width() - 2, height() - 2), 19, 19);
}

void VCardSwatchBorder::setColour(const QColor& colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    Q_EMIT changed();
    update();
}

void VCardSwatchBorder::setDashed(bool dashed)
{
    if (dashed == m_dashed)
        return;
    m_dashed = dashed;
    Q_EMIT changed();
    update();
}

VCardHsvField::VCardHsvField(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void VCardHsvField::paint(QPainter* painter)
{
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(box, m_radius, m_radius);
    painter->setClipPath(clip);
    if (m_strip) {
        QLinearGradient hues(box.topLeft(), box.topRight());
        // Seven stops are enough for an exact strip: between hues 60 degrees apart a single RGB
        // channel changes, and it does so linearly. Both ends are red.
        for (int i = 0; i <= 6; ++i)
            hues.setColorAt(i / 6.0, QColor::fromRgb(VCard::fromHsv({ i * 60.0, 1, 1, 1 })));
        painter->fillRect(box, hues);
        return;
    }
    // Saturation grows to the right and value falls downwards. The opaque layer must come first,
    // as it would cover the dark one. For hue 0 the middle is (255, 128, 128) under half black,
    // about (128, 64, 64), which is saturation 0.5 and value 0.5.
    QLinearGradient across(box.topLeft(), box.topRight());
    across.setColorAt(0, Qt::white);
    across.setColorAt(1, QColor::fromRgb(VCard::fromHsv({ m_hue, 1, 1, 1 })));
    painter->fillRect(box, across);
    QLinearGradient down(box.topLeft(), box.bottomLeft());
    down.setColorAt(0, QColor(0, 0, 0, 0));
    down.setColorAt(1, Qt::black);
    painter->fillRect(box, down);
}

void VCardHsvField::setStrip(bool strip)
{
    if (strip == m_strip)
        return;
    m_strip = strip;
    Q_EMIT changed();
    update();
}

void VCardHsvField::setHue(qreal hue)
{
    // qFuzzyCompare is relative and has no useful tolerance around 0, a normal value here, hence
    // the shift by 1.
    if (qFuzzyCompare(hue + 1, m_hue + 1))
        return;
    m_hue = hue;
    Q_EMIT changed();
    update();
}

void VCardHsvField::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius + 1, m_radius + 1))
        return;
    m_radius = radius;
    Q_EMIT changed();
    update();
}

VCardRoundPhoto::VCardRoundPhoto(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

VCardRoundPhoto::~VCardRoundPhoto()
{
    dropReply();
}

void VCardRoundPhoto::setSource(const QUrl& source)
{
    if (source == m_source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    // Before completion QML may still be setting properties; componentComplete() then does the
    // first load.
    if (isComponentComplete())
        load();
}

void VCardRoundPhoto::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    Q_EMIT radiusChanged();
    update();
}

void VCardRoundPhoto::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    load();
}

void VCardRoundPhoto::dropReply()
{
    if (m_reply == nullptr)
        return;
    QNetworkReply* reply = std::exchange(m_reply, nullptr);
    // Must come before abort(), which emits finished: the handler would find m_reply already null
    // and dereference it.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void VCardRoundPhoto::load()
{
    dropReply();
    // The old picture goes at once, so it is not shown while the new one loads or after a failure.
    m_image = QImage();
    update();
    if (m_source.isEmpty()) {
        setStatus(Null);
        return;
    }
    if (m_source.isLocalFile() || m_source.scheme() == u"qrc") {
        // QImage reads resources by a ":" path, so qrc:/a/b.png becomes :/a/b.png. This branch is
        // synchronous and never passes through Loading.
        const QString path = m_source.isLocalFile() ? m_source.toLocalFile() : QLatin1Char(':') + m_source.path();
        finish(QImage(path));
        return;
    }
    // The engine is null for an item that was not created by QML; a remote source then ends in
    // Error.
    QQmlEngine* engine = qmlEngine(this);
    QNetworkAccessManager* network = engine != nullptr ? engine->networkAccessManager() : nullptr;
    if (network == nullptr || (m_source.scheme() != u"http" && m_source.scheme() != u"https")) {
        setStatus(Error);
        return;
    }
    setStatus(Loading);
    m_reply = network->get(QNetworkRequest(m_source));
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        // Cleared before finish(), whose status signal may lead to a new source and so to
        // dropReply(). The reply is deleted later because this runs inside its own signal.
        QNetworkReply* reply = std::exchange(m_reply, nullptr);
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            finish(QImage());
            return;
        }
        finish(QImage::fromData(reply->readAll()));
    });
}

void VCardRoundPhoto::finish(const QImage& image)
{
    m_image = image;
    // A failed request and undecodable data both arrive here as a null image.
    setStatus(image.isNull() ? Error : Ready);
    update();
}

void VCardRoundPhoto::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

void VCardRoundPhoto::paint(QPainter* painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const QRectF box(0, 0, width(), height());
    // Cover: scale to fill the box and cut the overflow evenly on both sides.
    const QSizeF picture = m_image.size();
    // The larger ratio covers the box. A 400x200 picture in a 100x100 box gives max(0.25, 0.5) =
    // 0.5, a visible part of 200x200 and a source rectangle starting at (100, 0).
    const qreal scale = std::max(box.width() / picture.width(), box.height() / picture.height());
    const QSizeF shown(box.width() / scale, box.height() / scale);
    const QRectF sourceRect((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2, shown.width(), shown.height());
    // Filling the rounded outline with the picture as a brush keeps its edge antialiased (a clip path is not).
    QTransform mapping;
    // QTransform applies the last call first: a point is shifted, then scaled. In the example
    // above, picture point (300, 200) becomes (200, 200) and lands on (100, 100).
    mapping.scale(scale, scale);
    mapping.translate(-sourceRect.x(), -sourceRect.y());
    QBrush brush(m_image);
    brush.setTransform(mapping);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    // Capping at half of each side turns a large radius into a full circle on a square box.
    painter->drawRoundedRect(box, std::min(m_radius, box.width() / 2), std::min(m_radius, box.height() / 2));
}

#include "moc_vcard_hero_paint.cpp"
