#pragma once

#include "app/pages/page_state.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ShopSettingsController;

/**
 * The shop settings page ("/settings/shop/edit?section=…"): its controller, the active section and the
 * navigation's entries, the narrow menu and what the navigation card's header shows.
 */
class ShopSettingsPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShopSettingsController* controller READ controller CONSTANT)
    Q_PROPERTY(QString section READ section WRITE setSection NOTIFY sectionChanged)
    Q_PROPERTY(QString active READ active NOTIFY activeChanged)
    Q_PROPERTY(bool navOpen READ navOpen WRITE setNavOpen NOTIFY navOpenChanged)
    Q_PROPERTY(QVariantList navEntries READ navEntries NOTIFY navEntriesChanged)
    Q_PROPERTY(QString navLabel READ navLabel NOTIFY navEntriesChanged)
    Q_PROPERTY(QString shopName READ shopName NOTIFY headerChanged)
    Q_PROPERTY(QString shopEmail READ shopEmail NOTIFY headerChanged)
    Q_PROPERTY(bool peppolBadge READ peppolBadge NOTIFY headerChanged)
    Q_PROPERTY(QString avatarSource READ avatarSource NOTIFY headerChanged)
    Q_PROPERTY(QString avatarInitial READ avatarInitial NOTIFY headerChanged)
    Q_PROPERTY(QColor avatarPrimary READ avatarPrimary NOTIFY headerChanged)
    Q_PROPERTY(QColor avatarSecondary READ avatarSecondary NOTIFY headerChanged)

public:
    /** The width from which the navigation stands beside the section. */
    static constexpr int kWideFrom = 1290;

    explicit ShopSettingsPageState(QObject* parent = nullptr);

    /** The 22 section ids the route's "section" may name, in the navigation's order of the table. */
    [[nodiscard]] static const QStringList& sectionIds();
    Q_INVOKABLE [[nodiscard]] static bool isSectionId(const QString& id) { return sectionIds().contains(id); }
    /** Whether a window of that width shows the navigation beside the section. */
    Q_INVOKABLE [[nodiscard]] static bool isWide(qreal width) { return width >= kWideFrom; }
    /** The opaque colour of a six-digit hexadecimal text (one leading "#" and blanks around ignored); none otherwise. */
    [[nodiscard]] static std::optional<QColor> hex(const QVariant& value);
    Q_INVOKABLE [[nodiscard]] static QVariant hexColor(const QVariant& value);

    [[nodiscard]] ShopSettingsController* controller() const { return m_controller; }
    [[nodiscard]] QString section() const { return m_section; }
    /** The route's section: the first one picks the active section ("general" unless it is a known id); a later known id replaces it. */
    void setSection(const QString& section);
    [[nodiscard]] QString active() const { return m_active; }
    /** Shows a section: a pick in the navigation or a section's own link to another one. */
    Q_INVOKABLE void pick(const QString& id);
    /** A pick in the narrow menu: the section, and the menu closes. */
    Q_INVOKABLE void pickFromMenu(const QString& id);
    [[nodiscard]] bool navOpen() const { return m_navOpen; }
    void setNavOpen(bool open);

    /** The navigation's entries: { key, label, icon, color, header } maps, the enterprise entry only for a Belgian shop with a VAT number. */
    [[nodiscard]] QVariantList navEntries() const;
    [[nodiscard]] bool showsEnterprise() const;
    /** The label of the active entry, the general entry's when the active section has none. */
    [[nodiscard]] QString navLabel() const;

    [[nodiscard]] QString shopName() const;
    [[nodiscard]] QString shopEmail() const;
    [[nodiscard]] bool peppolBadge() const;
    [[nodiscard]] QString avatarSource() const;
    [[nodiscard]] QString avatarInitial() const;
    [[nodiscard]] QColor avatarPrimary() const;
    [[nodiscard]] QColor avatarSecondary() const;

    /** The translated note of settings only the web front end changes. */
    Q_INVOKABLE [[nodiscard]] static QString webOnlyHint();
    /** The web front end's settings page at a section's anchor. */
    Q_INVOKABLE [[nodiscard]] static QString webSectionAddress(const QString& id);
    Q_INVOKABLE void openWebSection(const QString& id) const;
    /** A stored image path or address as an absolute address; empty when none. */
    Q_INVOKABLE [[nodiscard]] static QString storageUrl(const QVariant& value);

Q_SIGNALS:
    void sectionChanged();
    void activeChanged();
    void navOpenChanged();
    void navEntriesChanged();
    void headerChanged();

protected:
    void contextReady() override;

private:
    void onControllerChanged();

    ShopSettingsController* m_controller;
    QString m_section;
    bool m_sectionSet = false;
    QString m_active = QStringLiteral("general");
    bool m_navOpen = false;
    bool m_enterpriseShown = false;
    bool m_started = false;
    QMetaObject::Connection m_languageFollower;
};
