#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** One of the six document types the documents area handles: its labels, route slug, backend id, money direction and icon. */
struct DocumentTypeMeta {
    Q_GADGET
    QML_VALUE_TYPE(documentTypeMeta)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString singular READ singular CONSTANT)
    Q_PROPERTY(QString numberHeader READ numberHeader CONSTANT)
    Q_PROPERTY(QString createTitle READ createTitle CONSTANT)
    Q_PROPERTY(QString editTitle READ editTitle CONSTANT)
    Q_PROPERTY(QString revenueLabel READ revenueLabel CONSTANT)
    Q_PROPERTY(QString partyHeader READ partyHeader CONSTANT)
    Q_PROPERTY(QString slug READ slug CONSTANT)
    Q_PROPERTY(qint64 documentTypeId READ documentTypeId CONSTANT)
    Q_PROPERTY(QString flow READ flow CONSTANT)
    /** The Font Awesome solid glyph as a one-character text. */
    Q_PROPERTY(QString icon READ iconText CONSTANT)
    Q_PROPERTY(bool feminine READ feminine CONSTANT)
    Q_PROPERTY(bool expectsCustomer READ expectsCustomer CONSTANT)
    Q_PROPERTY(bool supportsSignature READ supportsSignature CONSTANT)
    Q_PROPERTY(QString listPath READ listPath CONSTANT)
    Q_PROPERTY(QString createPath READ createPath CONSTANT)

public:
    // The French source texts, never shown raw: read them through the translating accessors.
    const char16_t* titleText = u"";
    const char16_t* singularText = u"";
    const char16_t* numberHeaderText = u"";
    const char16_t* createTitleText = u"";
    const char16_t* editTitleText = u"";
    const char16_t* revenueLabelText = u"";
    QLatin1StringView slugText;
    qint64 typeId = 0;
    const char16_t* flowText = u"none";
    char32_t icon = 0;
    bool isFeminine = false;

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString singular() const;
    [[nodiscard]] QString numberHeader() const;
    [[nodiscard]] QString createTitle() const;
    [[nodiscard]] QString editTitle() const;
    [[nodiscard]] QString revenueLabel() const;
    /** "Fournisseur" for purchases, "Client" for the others, translated. */
    [[nodiscard]] QString partyHeader() const;
    [[nodiscard]] QString slug() const { return QString(slugText); }
    [[nodiscard]] qint64 documentTypeId() const { return typeId; }
    /** "exit" (sales), "entry" (purchases and credit notes) or "none". */
    [[nodiscard]] QString flow() const { return QString::fromUtf16(flowText); }
    [[nodiscard]] QString iconText() const;
    [[nodiscard]] bool feminine() const { return isFeminine; }
    [[nodiscard]] bool expectsCustomer() const;
    /** Quotes and orders can be sent for electronic signature. */
    [[nodiscard]] bool supportsSignature() const;
    [[nodiscard]] QString listPath() const;
    [[nodiscard]] QString createPath() const;
    Q_INVOKABLE QString showPath(qint64 documentId) const;
    Q_INVOKABLE QString editPath(qint64 documentId) const;

    /** The six types in lookup order. */
    [[nodiscard]] static const QList<DocumentTypeMeta>& all();
    /** Lenient resolver of a route segment or slug typed by hand: never nothing, invoices by default. */
    [[nodiscard]] static const DocumentTypeMeta& of(const QString& text);
    /** The type with this backend id; nothing for an absent or unknown id (3 included). */
    [[nodiscard]] static std::optional<DocumentTypeMeta> byId(std::optional<qint64> typeId);
    /** As a backend record carries them: the slug lower-cased (no other change), else the id. */
    [[nodiscard]] static std::optional<DocumentTypeMeta> bySlugOrId(std::optional<QString> slug, std::optional<qint64> typeId);

    friend bool operator==(const DocumentTypeMeta& a, const DocumentTypeMeta& b) { return a.typeId == b.typeId; }
};
