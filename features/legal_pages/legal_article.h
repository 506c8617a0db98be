#pragma once

#include "legal_article_model.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

/**
 * A legal document for QML: give it the HTML text and the theme; it holds the parsed article
 * (table of contents, reading time) and the laid-out blocks that LegalHtmlView draws. The article
 * is parsed again only when the text changes; the layout follows the theme and the link mode.
 */
class LegalArticle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString html READ html WRITE setHtml NOTIFY htmlChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(QColor dividerColor READ dividerColor WRITE setDividerColor NOTIFY dividerColorChanged)
    Q_PROPERTY(bool linksEnabled READ linksEnabled WRITE setLinksEnabled NOTIFY linksEnabledChanged)
    /** The table of contents (LegalTocEntry rows, keyed by their layout key). */
    Q_PROPERTY(ZvRowsModel* toc READ toc CONSTANT)
    Q_PROPERTY(int wordCount READ wordCount NOTIFY articleChanged)
    Q_PROPERTY(int readingMinutes READ readingMinutes NOTIFY articleChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY articleChanged)
    Q_PROPERTY(QVariantMap layout READ layout NOTIFY layoutChanged)
    Q_PROPERTY(bool truncated READ truncated NOTIFY layoutChanged)

public:
    explicit LegalArticle(QObject* parent = nullptr);

    [[nodiscard]] QString html() const { return m_html; }
    void setHtml(const QString& html);
    [[nodiscard]] bool dark() const { return m_dark; }
    void setDark(bool dark);
    [[nodiscard]] QColor dividerColor() const { return m_dividerColor; }
    void setDividerColor(const QColor& color);
    [[nodiscard]] bool linksEnabled() const { return m_linksEnabled; }
    void setLinksEnabled(bool enabled);

    [[nodiscard]] ZvRowsModel* toc() const { return m_toc; }
    [[nodiscard]] int wordCount() const { return m_model->wordCount(); }
    [[nodiscard]] int readingMinutes() const { return m_model->readingMinutes(); }
    [[nodiscard]] bool empty() const { return m_model->root().children.empty(); }
    [[nodiscard]] QVariantMap layout() const { return m_layout; }
    /** Whether the document was too large to lay out whole (its end is left out). */
    [[nodiscard]] bool truncated() const { return m_truncated; }
    [[nodiscard]] const LegalArticleModel& model() const { return *m_model; }

    /** Whether a link's address may be opened: an http or https address with a host, or a mailto address. */
    Q_INVOKABLE static bool isOpenableLink(const QString& href);

Q_SIGNALS:
    void htmlChanged();
    void darkChanged();
    void dividerColorChanged();
    void linksEnabledChanged();
    void articleChanged();
    void layoutChanged();

private:
    QString m_html;
    bool m_dark = false;
    QColor m_dividerColor;
    bool m_linksEnabled = false;
    std::shared_ptr<const LegalArticleModel> m_model;
    ZvRowsModel* m_toc = ZvRowsModel::forGadget<LegalTocEntry>("key", this);
    QVariantMap m_layout;
    bool m_truncated = false;

    void relayout();
};
