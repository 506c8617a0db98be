#pragma once

#include "app/demo/demo_controller.h"
#include "app/pages/page_state.h"
#include "legal_page_info.h"
#include "legal_terms_status.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class UrlOpener;

/**
 * One legal page of the application: the document in the interface language from the fastest source
 * (memory, the delivered copy, then the server), and on the two terms pages the user's acceptance with
 * the ways to sign and to open the signed copy. It reads through the context and follows its language.
 */
class LegalPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString slug READ slug WRITE setSlug NOTIFY slugChanged)
    /** The demo mode (AppServices.demo): while it is on, no acceptance card is shown. */
    Q_PROPERTY(DemoController* demo READ demo WRITE setDemo NOTIFY demoChanged)
    Q_PROPERTY(bool hasDocument READ hasDocument NOTIFY changed)
    /** The document's title, else the page's. */
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int icon READ icon NOTIFY slugChanged)
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(QString updatedText READ updatedText NOTIFY changed)
    Q_PROPERTY(bool fromServer READ fromServer NOTIFY changed)
    /** The four pages as tabs: title, icon (code point), slug. */
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY slugChanged)
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY slugChanged)
    Q_PROPERTY(bool isTerms READ isTerms NOTIFY slugChanged)
    /** The acceptance card is shown: a terms page, a user who is not the demo one, the status loaded. */
    Q_PROPERTY(bool showCard READ showCard NOTIFY statusChanged)
    /** 0 accepted, 1 outdated, 2 not accepted. */
    Q_PROPERTY(int cardState READ cardState NOTIFY statusChanged)
    Q_PROPERTY(QString cardTitle READ cardTitle NOTIFY statusChanged)
    Q_PROPERTY(QString cardText READ cardText NOTIFY statusChanged)
    Q_PROPERTY(bool hasAcceptance READ hasAcceptance NOTIFY statusChanged)
    Q_PROPERTY(QString publicHost READ publicHost CONSTANT)
    /** The loaded terms status (a LegalTermsStatus), invalid until loaded. */
    Q_PROPERTY(QVariant termsStatus READ termsStatusValue NOTIFY statusChanged)

public:
    explicit LegalPageState(QObject* parent = nullptr);

    [[nodiscard]] const QString& slug() const { return m_slug; }
    void setSlug(const QString& slug);
    [[nodiscard]] DemoController* demo() const { return m_demo; }
    void setDemo(DemoController* demo);
    [[nodiscard]] bool hasDocument() const { return m_document.has_value(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] int icon() const { return m_info.icon; }
    [[nodiscard]] QString content() const { return m_document ? m_document->content : QString(); }
    [[nodiscard]] QString updatedText() const { return m_document ? legalDate(m_document->updatedAt) : QStringLiteral("-"); }
    [[nodiscard]] bool fromServer() const { return m_document && m_document->fromServer; }
    [[nodiscard]] QVariantList tabs() const;
    [[nodiscard]] int tabIndex() const;
    [[nodiscard]] bool isTerms() const { return m_info.isTerms(); }
    [[nodiscard]] bool showCard() const;
    [[nodiscard]] int cardState() const;
    [[nodiscard]] QString cardTitle() const;
    [[nodiscard]] QString cardText() const;
    [[nodiscard]] bool hasAcceptance() const { return m_status && m_status->acceptance; }
    [[nodiscard]] static QString publicHost();
    [[nodiscard]] QVariant termsStatusValue() const { return m_status ? QVariant::fromValue(*m_status) : QVariant(); }
    [[nodiscard]] const std::optional<LegalTermsStatus>& termsStatus() const { return m_status; }
    [[nodiscard]] const std::optional<LegalDocument>& document() const { return m_document; }

    /** Loads the document in the current language (a load started later wins). */
    Q_INVOKABLE void load();
    /** Opens the document's page on the public website, in the language of the last load. */
    Q_INVOKABLE void openPublic();
    /** Opens the acceptance sheet, dismissible, for the loaded terms. */
    Q_INVOKABLE void sign();
    /** Opens the signed copy of the acceptance; an error toast when it cannot. */
    Q_INVOKABLE void openSignedCopy();
    /** A link of the document: another legal page in the application, else the web. */
    Q_INVOKABLE void openLink(const QString& address);
    Q_INVOKABLE void openTab(int index);
    Q_INVOKABLE void contact();

Q_SIGNALS:
    void slugChanged();
    void demoChanged();
    void changed();
    void statusChanged();

private:
    QCoro::Task<> doLoad();
    QCoro::Task<> loadTerms();
    QCoro::Task<> doSign();
    void show(const LegalDocument& document);
    /** The slug was set before the context: the first load starts with it. */
    void contextReady() override;
    [[nodiscard]] UrlOpener* opener() const;
    [[nodiscard]] QString languageCode() const;
    [[nodiscard]] bool isDemo() const;

    QString m_slug;
    LegalPageInfo m_info;
    std::optional<LegalDocument> m_document;
    QString m_language;
    std::optional<LegalTermsStatus> m_status;
    bool m_started = false;
    QPointer<DemoController> m_demo;
    QMetaObject::Connection m_languageFollower;
};
