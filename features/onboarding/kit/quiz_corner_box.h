#pragma once

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/components/buttons/zv_cached_paint.h"

/**
 * A box with its own radius at each corner, a fill and an optional border (the assistant's and the
 * user's bubbles); boxes of the same look and size share one texture.
 */
class QuizCornerBox : public ZvCachedPaintItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color WRITE setColor NOTIFY changed)
    Q_PROPERTY(QColor borderColor MEMBER m_borderColor WRITE setBorderColor NOTIFY changed)
    Q_PROPERTY(qreal borderWidth MEMBER m_borderWidth WRITE setBorderWidth NOTIFY changed)
    Q_PROPERTY(qreal topLeft MEMBER m_topLeft WRITE setTopLeft NOTIFY changed)
    Q_PROPERTY(qreal topRight MEMBER m_topRight WRITE setTopRight NOTIFY changed)
    Q_PROPERTY(qreal bottomRight MEMBER m_bottomRight WRITE setBottomRight NOTIFY changed)
    Q_PROPERTY(qreal bottomLeft MEMBER m_bottomLeft WRITE setBottomLeft NOTIFY changed)

public:
    explicit QuizCornerBox(QQuickItem* parent = nullptr);

    void setColor(const QColor& c) { set(m_color, c); }
    void setBorderColor(const QColor& c) { set(m_borderColor, c); }
    void setBorderWidth(qreal w) { set(m_borderWidth, w); }
    void setTopLeft(qreal r) { set(m_topLeft, r); }
    void setTopRight(qreal r) { set(m_topRight, r); }
    void setBottomRight(qreal r) { set(m_bottomRight, r); }
    void setBottomLeft(qreal r) { set(m_bottomLeft, r); }

    void paintCached(QPainter& painter, const QSizeF& size, qreal devicePixelRatio) const override;

Q_SIGNALS:
    void changed();

protected:
    [[nodiscard]] QByteArray cacheKey() const override;

private:
    template <typename T> void set(T& member, const T& value)
    {
        if (member == value)
            return;
        member = value;
        update();
        Q_EMIT changed();
    }

    QColor m_color = Qt::transparent;
    QColor m_borderColor = Qt::transparent;
    qreal m_borderWidth = 0;
    qreal m_topLeft = 0;
    qreal m_topRight = 0;
    qreal m_bottomRight = 0;
    qreal m_bottomLeft = 0;
};

/**
 * One line of text filled with a diagonal gradient from its top-left to its bottom-right corner (the
 * welcome greeting), drawn once per text and look into a shared texture.
 */
class QuizGradientText : public ZvCachedPaintItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text WRITE setText NOTIFY changed)
    Q_PROPERTY(qreal pixelSize MEMBER m_pixelSize WRITE setPixelSize NOTIFY changed)
    Q_PROPERTY(int weight MEMBER m_weight WRITE setWeight NOTIFY changed)
    Q_PROPERTY(QColor from MEMBER m_from WRITE setFrom NOTIFY changed)
    Q_PROPERTY(QColor to MEMBER m_to WRITE setTo NOTIFY changed)
    /** Where the first colour starts to turn into the second, from 0 to 1. */
    Q_PROPERTY(qreal hold MEMBER m_hold WRITE setHold NOTIFY changed)

public:
    explicit QuizGradientText(QQuickItem* parent = nullptr);

    void setText(const QString& t);
    void setPixelSize(qreal s);
    void setWeight(int w);
    void setFrom(const QColor& c);
    void setTo(const QColor& c);
    void setHold(qreal h);

    void paintCached(QPainter& painter, const QSizeF& size, qreal devicePixelRatio) const override;

Q_SIGNALS:
    void changed();

protected:
    [[nodiscard]] QByteArray cacheKey() const override;
    [[nodiscard]] QSGTexture::Filtering cachedFiltering() const override { return QSGTexture::Nearest; }

private:
    void relayout();
    [[nodiscard]] QFont font() const;

    QString m_text;
    qreal m_pixelSize = 48;
    int m_weight = 800;
    QColor m_from = Qt::white;
    QColor m_to = QColor(0xC4, 0xB5, 0xFD);
    qreal m_hold = 0.3;
};
