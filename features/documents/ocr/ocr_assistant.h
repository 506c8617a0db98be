#pragma once

#include "features/documents/ocr/ocr_session.h"
#include "features/documents/shared/documents_demo_handles.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class DemoController;
class PageContext;

/** The small looks the assistant's steps share: a type's icon, a file kind's label and colours, a shortened text. */
class OcrLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    /** The icon of a document type ({id, slug, partyKind}): by its known slug, else its id, else its party kind. */
    Q_INVOKABLE static QVariant typeIcon(const QVariantMap& type);
    /** The kind of a file by extension: label, background, text, accent and icon. */
    Q_INVOKABLE static QVariantMap fileLook(const QString& extension);
    /** Where the existing document of a duplicate opens: its type's page, the purchases' for an unknown type. */
    Q_INVOKABLE static QString documentPath(qint64 typeId, qint64 documentId);
    /** A number as the lines editor writes it (12, 12.5, 1.2346). */
    Q_INVOKABLE static QString numberText(double value);
    /** The text when not longer than max, else its first max characters and "...". */
    Q_INVOKABLE static QString truncate(const QString& text, int max);
    /** The import button's shadows ({color, offsetX, offsetY, blur}, the first on top): two of pale green. */
    Q_INVOKABLE static QVariantList greenShadow();
    /** The violet buttons' shadows: two of pale violet, the wide one at the opacity, the close one at 0.6 × it. */
    Q_INVOKABLE static QVariantList violetShadow(qreal opacity = 0.5);
};

/** The reading session as the documents' reading tour drives it. */
class OcrSessionTourHandle final : public OcrSessionDemoHandle {
    Q_OBJECT
public:
    explicit OcrSessionTourHandle(OcrSession* session, QObject* parent = nullptr);

    [[nodiscard]] int step() const override;
    [[nodiscard]] std::optional<qint64> chosenType() const override;
    [[nodiscard]] QList<OcrOfferedType> offeredTypes() const override;
    [[nodiscard]] int fileCount() const override;
    [[nodiscard]] int importedCount() const override;
    [[nodiscard]] bool hasReadyFile() const override;
    void goTo(int step) override;
    void addFiles(QList<std::pair<QByteArray, QString>> files) override;
    void selectType(qint64 id) override;
    QCoro::Task<> finalizeAll() override;

private:
    QPointer<OcrSession> m_session;
};

/**
 * Opens the document-reading assistant over the window: one new session per opening, registered for the tours while
 * the assistant is shown, disposed when it closes. While it exists it is the tours' way to open and close the assistant.
 */
class OcrAssistantHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PageContext* context READ context WRITE setContext NOTIFY inputsChanged)
    Q_PROPERTY(QObject* demoController READ demoController WRITE setDemoController NOTIFY inputsChanged)
    Q_PROPERTY(bool mobile READ mobile WRITE setMobile NOTIFY inputsChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(OcrSession* session READ session NOTIFY openChanged)

public:
    explicit OcrAssistantHost(QObject* parent = nullptr);
    ~OcrAssistantHost() override;

    [[nodiscard]] PageContext* context() const { return m_context; }
    void setContext(PageContext* context);
    [[nodiscard]] QObject* demoController() const;
    void setDemoController(QObject* controller);
    [[nodiscard]] bool mobile() const { return m_mobile; }
    void setMobile(bool mobile);
    [[nodiscard]] bool isOpen() const { return m_request != nullptr; }
    /** The open assistant's session; none while it is closed. */
    [[nodiscard]] OcrSession* session() const { return m_session; }

    /** The application's host, which the shell's "Scanner" and the documents lists open; made on first use. */
    [[nodiscard]] static OcrAssistantHost* shared();
    /** Makes this host the one the tours and "Scanner" open, in place of any other launcher. */
    void install();
    /** Gives the host the shell's context and demo controller. */
    void attach(PageContext* context, DemoController* demo);

    /** Opens the assistant unless it is open already. */
    Q_INVOKABLE void openAssistant();
    /** Closes it without a value. */
    Q_INVOKABLE void closeAssistant();

Q_SIGNALS:
    void inputsChanged();
    void openChanged();
    /** The assistant closed with the number of documents it imported. */
    void closed(int imported);

private:
    QCoro::Task<> run();

    QPointer<PageContext> m_context;
    QPointer<DemoController> m_demo;
    bool m_mobile = false;
    QPointer<QObject> m_request; // the open assistant's overlay request
    QPointer<OcrSession> m_session;
};
