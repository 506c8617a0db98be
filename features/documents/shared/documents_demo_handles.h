#pragma once

#include "app/pages/page_state.h"

#include "data/models/product.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

// What the documents tours drive on the editor and on the reading assistant: each implements its face here, and the
// tours reach it through the demo controller or the assistant's launcher.

/** One line of the document editor as the create-invoice tour reads it. */
struct DocumentFormDemoLine {
    QString kind; // "product" for a catalogue or free product line
    bool blank = true;
    QString title;
    QString quantity;
    QString unitPrice;
};

/**
 * The document editor's face for the create-invoice tour, registered by the editor under "documents.form" while it is
 * open: its loading flag, lines, party, subject, validation and save.
 */
class DocumentFormDemoHandle : public PageState {
    Q_OBJECT
public:
    static constexpr QLatin1StringView handleId { "documents.form" };
    using PageState::PageState;

    [[nodiscard]] virtual bool loading() const = 0;
    /** The ids of the parties the editor offers, in its order. */
    [[nodiscard]] virtual QList<qint64> selectableParties() const = 0;
    [[nodiscard]] virtual std::optional<qint64> partyId() const = 0;
    /** Selects the party and applies its defaults. */
    virtual void setParty(qint64 id) = 0;
    virtual void setSubject(const QString& text) = 0;
    [[nodiscard]] virtual QList<DocumentFormDemoLine> lines() const = 0;
    /** Adds a line of the kind at the end; its index. */
    virtual int addLine(const QString& kind) = 0;
    /** Fills the line from a catalogue product (price, VAT, description). */
    virtual void pickProduct(int line, const Product& product) = 0;
    virtual void setLineTitle(int line, const QString& text) = 0;
    virtual void setLineQuantity(int line, const QString& text) = 0;
    virtual void setLineUnitPrice(int line, const QString& text) = 0;
    /** Marks the editor changed. */
    virtual void touch() = 0;
    /** The issues of the form, each a message; empty when it can be saved. */
    [[nodiscard]] virtual QStringList validate() = 0;
    /** Saves as the editor's save button does: the document's id, none when the save failed. */
    virtual QCoro::Task<std::optional<qint64>> save() = 0;
    /** The message of the last failed save; empty when none. */
    [[nodiscard]] virtual QString lastFailureMessage() const = 0;
};

/** A document type the reading assistant offers. */
struct OcrOfferedType {
    qint64 id = 0;
    QString slug;
    bool expectsSupplier = false;
};

/**
 * The document-reading assistant's session as the reading tour drives it, registered under "ocr.session" while the
 * assistant is open.
 */
class OcrSessionDemoHandle : public QObject {
    Q_OBJECT
public:
    static constexpr QLatin1StringView handleId { "ocr.session" };
    using QObject::QObject;

    /** 1 type, 2 upload, 3 verification. */
    [[nodiscard]] virtual int step() const = 0;
    [[nodiscard]] virtual std::optional<qint64> chosenType() const = 0;
    [[nodiscard]] virtual QList<OcrOfferedType> offeredTypes() const = 0;
    [[nodiscard]] virtual int fileCount() const = 0;
    [[nodiscard]] virtual int importedCount() const = 0;
    /** One of the files is read and ready for import. */
    [[nodiscard]] virtual bool hasReadyFile() const = 0;
    virtual void goTo(int step) = 0;
    /** Queues files, each its bytes and name. */
    virtual void addFiles(QList<std::pair<QByteArray, QString>> files) = 0;
    virtual void selectType(qint64 id) = 0;
    /** Imports every ready file (simulated in the demonstration). */
    virtual QCoro::Task<> finalizeAll() = 0;
};

/**
 * How the reading tour opens and closes the assistant: the window that hosts the assistant installs it while it can
 * show it, and removes it when it goes. Without one, the tour cannot open the assistant.
 */
struct OcrAssistantLauncher {
    std::function<void()> open; // opens the assistant full screen, not awaited
    std::function<void()> close; // closes it when it is the top of the window's stack
    const void* owner = nullptr; // who installed it, so that only its owner removes it

    static void install(OcrAssistantLauncher launcher);
    static void remove();
    [[nodiscard]] static const std::optional<OcrAssistantLauncher>& current();
};
