#pragma once

#include "app/pages/page_state.h"
#include "features/settings/shop_settings_controller.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class OpenFileDialog;

/** The terms editor's document as the preview shows it: the HTML text, told to its listeners when replaced. */
class LegalEditorController : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString html READ html WRITE setHtml NOTIFY htmlChanged)

public:
    explicit LegalEditorController(QObject* parent = nullptr);

    [[nodiscard]] QString html() const { return m_html; }
    void setHtml(const QString& html);

Q_SIGNALS:
    void htmlChanged();

private:
    QString m_html;
};

/**
 * The layout of the shop's terms for LegalHtmlView, with the element defaults only (no page styles): on the A4
 * sheet (serif 11 pt, line height 1.6) or in the section's preview card (the kit's face, 14, line height 1.5).
 */
class LegalTermsLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString html READ html WRITE setHtml NOTIFY htmlChanged)
    Q_PROPERTY(bool sheet READ sheet WRITE setSheet NOTIFY sheetChanged)
    Q_PROPERTY(QVariantMap layout READ layout NOTIFY layoutChanged)
    Q_PROPERTY(bool truncated READ truncated NOTIFY layoutChanged)

public:
    explicit LegalTermsLayout(QObject* parent = nullptr);

    [[nodiscard]] QString html() const { return m_html; }
    void setHtml(const QString& html);
    [[nodiscard]] bool sheet() const { return m_sheet; }
    void setSheet(bool sheet);
    [[nodiscard]] QVariantMap layout() const { return m_layout; }
    [[nodiscard]] bool truncated() const { return m_truncated; }

    /** The layout of the HTML in the sheet's or the card's typography. */
    [[nodiscard]] static QVariantMap build(const QString& html, bool sheet, bool* truncated = nullptr);

Q_SIGNALS:
    void htmlChanged();
    void sheetChanged();
    void layoutChanged();

private:
    void relayout();

    QString m_html;
    bool m_sheet = true;
    QVariantMap m_layout;
    bool m_truncated = false;
};

/**
 * The terms editor panel's state: the document of the preview, whether the HTML source is shown, the last font
 * size, and the toolbar's commands on the source field's text and selection (the view applies what they return).
 */
class LegalTextEditorPanelState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString initialHtml READ initialHtml WRITE setInitialHtml NOTIFY initialHtmlChanged)
    Q_PROPERTY(LegalEditorController* editor READ editor CONSTANT)
    Q_PROPERTY(bool htmlMode READ htmlMode NOTIFY htmlModeChanged)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(QString fontSizeLabel READ fontSizeLabel NOTIFY fontSizeChanged)
    Q_PROPERTY(QStringList fontSizeLabels READ fontSizeLabels CONSTANT)
    Q_PROPERTY(QStringList swatches READ swatches CONSTANT)

public:
    explicit LegalTextEditorPanelState(QObject* parent = nullptr);

    [[nodiscard]] QString initialHtml() const { return m_initial; }
    void setInitialHtml(const QString& html);
    [[nodiscard]] LegalEditorController* editor() const { return m_editor; }
    [[nodiscard]] bool htmlMode() const { return m_htmlMode; }
    [[nodiscard]] int fontSize() const { return m_fontSize; }
    [[nodiscard]] QString fontSizeLabel() const;
    [[nodiscard]] QStringList fontSizeLabels() const;
    [[nodiscard]] QStringList swatches() const;

    /**
     * Switches between preview and source. From the source, the given text becomes the document and the preview
     * shows it (the result is empty); from the preview, the result is the document for the source field.
     */
    Q_INVOKABLE QString toggleHtml(const QString& sourceText);
    /**
     * Runs a toolbar command on the source ({text, start, end} to set in the field). From the preview it first
     * switches to the source with the caret at the end of the document.
     */
    Q_INVOKABLE QVariantMap command(const QString& name, const QString& value, const QString& text, int start, int end);
    /** Chooses a size of the menu (1 to 7): it becomes the button's label; the command is run by the view. */
    Q_INVOKABLE void setFontSize(int size);
    /** The colour the typed text stands for, lower case, or the empty text when it is none. */
    Q_INVOKABLE static QString pickedHex(const QString& typed);

Q_SIGNALS:
    void initialHtmlChanged();
    void htmlModeChanged();
    void fontSizeChanged();

private:
    QString m_initial;
    LegalEditorController* m_editor;
    bool m_htmlMode = false;
    int m_fontSize = 3;
};

/**
 * The legal documents section: the terms mode (derived from the stored keys until a card is picked), the stored
 * terms, and the customer listing links with the shop's token and id.
 */
class LegalDocumentsSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShopSettingsController* controller READ controller WRITE setController NOTIFY changed)
    Q_PROPERTY(int mode READ currentMode NOTIFY changed)
    Q_PROPERTY(bool hasTermsFile READ hasTermsFile NOTIFY changed)
    Q_PROPERTY(bool hasTermsHtml READ hasTermsHtml NOTIFY changed)
    Q_PROPERTY(QString termsHtml READ termsHtml NOTIFY changed)
    Q_PROPERTY(bool hasToken READ hasToken NOTIFY changed)
    Q_PROPERTY(bool hasShopId READ hasShopId NOTIFY changed)
    Q_PROPERTY(QString webOnlyNotice READ webOnlyNotice CONSTANT)

public:
    enum TermsMode { None, Pdf, Editor };
    Q_ENUM(TermsMode)
    enum Listing { National, Intracom, Xml };
    Q_ENUM(Listing)

    explicit LegalDocumentsSectionState(QObject* parent = nullptr);

    [[nodiscard]] ShopSettingsController* controller() const { return m_controller; }
    void setController(ShopSettingsController* controller);

    [[nodiscard]] int initialMode() const;
    [[nodiscard]] int currentMode() const { return m_mode.value_or(initialMode()); }
    [[nodiscard]] bool hasTermsFile() const;
    [[nodiscard]] bool hasTermsHtml() const { return !termsHtml().isEmpty(); }
    /** The stored HTML terms, or the empty text when they show nothing. */
    [[nodiscard]] QString termsHtml() const;
    [[nodiscard]] bool hasToken() const { return !text(QStringLiteral("token")).isEmpty(); }
    [[nodiscard]] bool hasShopId() const { return !text(QStringLiteral("id")).isEmpty(); }
    [[nodiscard]] static QString webOnlyNotice();

    /** Shows the mode of a card (Pdf or Editor); nothing is saved. */
    Q_INVOKABLE void pickMode(int mode);
    /** The web address of a listing for the year, or the empty text when the shop lacks what it needs. */
    Q_INVOKABLE [[nodiscard]] QString listingUrl(int listing, int year) const;
    /** Opens a listing of the current year in the browser; nothing when it is not available. */
    Q_INVOKABLE void openListing(int listing) const;
    /** Opens the stored PDF terms on the web front end. */
    Q_INVOKABLE void openCurrentFile() const;
    /** Opens the terms editor over the window on the stored terms; its edits are dropped when it closes. */
    Q_INVOKABLE void openEditor();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QString text(const QString& key) const;

    ShopSettingsController* m_controller = nullptr;
    QMetaObject::Connection m_follow;
    std::optional<int> m_mode;
};

/** The PDF upload form: the picked file's name and size (the file itself is never read), forgotten on "Retirer". */
class LegalTermsUploadState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY changed)
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed)
    Q_PROPERTY(qint64 fileSize READ fileSize NOTIFY changed)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY changed)

public:
    explicit LegalTermsUploadState(QObject* parent = nullptr);
    ~LegalTermsUploadState() override;

    [[nodiscard]] bool hasFile() const { return !m_path.isEmpty(); }
    [[nodiscard]] QString fileName() const;
    [[nodiscard]] qint64 fileSize() const { return m_size; }
    [[nodiscard]] QString sizeText() const;

    Q_INVOKABLE void pick();
    QCoro::Task<> pickNow();
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void changed();

private:
    QString m_path;
    qint64 m_size = 0;
};
