#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/**
 * The top-level blocks of a laid-out legal document (LegalHtmlLayout::root) that LegalHtmlView draws: all of them placed from their measured
 * heights (so the document's height is known before any is drawn), and as rows only those in or near the viewport.
 * A drawn block tells its own height through setDrawnHeight; the blocks below it move with it.
 */
class LegalHtmlBlockWindow : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap document READ document WRITE setDocument NOTIFY documentChanged)
    /** An object whose `layout` property is the document (LegalArticle, LegalTermsLayout): read here, never through the
     *  script engine, which would copy the whole tree twice. It takes the place of `document` while set. */
    Q_PROPERTY(QObject* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY contentHeightChanged)
    Q_PROPERTY(int blockCount READ blockCount NOTIFY documentChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        NodeRole = Qt::UserRole + 1,
        TopRole,
        IndexRole,
    };

    explicit LegalHtmlBlockWindow(QObject* parent = nullptr);

    [[nodiscard]] QVariantMap document() const { return m_given; }
    void setDocument(const QVariantMap& document);
    [[nodiscard]] QObject* source() const { return m_source; }
    void setSource(QObject* source);
    [[nodiscard]] qreal width() const { return m_width; }
    void setWidth(qreal width);
    [[nodiscard]] qreal contentHeight() const { return m_contentHeight; }
    [[nodiscard]] int blockCount() const { return int(m_blocks.size()); }
    [[nodiscard]] int count() const { return rowCount(); }
    /** The first and last block index of the rows (-1 when there are none). */
    [[nodiscard]] int firstRow() const { return m_first; }
    [[nodiscard]] int lastRow() const { return m_last; }

    /** The part of the document in view, in the document's coordinates; the rows follow it. */
    Q_INVOKABLE void setViewport(qreal top, qreal bottom);
    /** The height the drawn block `index` came out at when drawn `width` wide. */
    Q_INVOKABLE void setDrawnHeight(int index, qreal width, qreal height);
    /** The top of the block, in the document's coordinates. */
    Q_INVOKABLE qreal blockTop(int index) const;
    /** The top of the block that holds the keyed block, or -1 when no block has the key. */
    Q_INVOKABLE qreal keyY(const QString& key) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void documentChanged();
    void sourceChanged();
    void widthChanged();
    void contentHeightChanged();
    void countChanged();

private:
    Q_SLOT void readSource();
    void apply(const QVariantMap& document);
    void measure();
    void place();
    void updateRows();
    [[nodiscard]] qreal heightOf(qsizetype block) const;

    QVariantMap m_document;
    QVariantMap m_given;
    QPointer<QObject> m_source;
    QMetaObject::Connection m_sourceConnection;
    qreal m_width = 0;
    QVariantList m_blocks;
    QList<qreal> m_gaps;
    QList<qreal> m_measured;
    QList<qreal> m_drawn;
    QList<qreal> m_drawnWidths;
    QList<qreal> m_tops;
    QHash<QString, int> m_keys;
    qreal m_contentHeight = 0;
    qreal m_viewTop = 0;
    qreal m_viewBottom = 1200;
    int m_first = -1;
    int m_last = -1;
    bool m_placing = false;
};
