#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QTextDocument;
class ZvRichTextController;
class ZvRichTextHighlighter;

/**
 * Ties a plain-text field to a ZvRichTextController: what the user types in the field's document
 * reaches the controller as a text change, what the controller changes in the text (list
 * markers, cleared markers, new HTML) is written back into the document as the smallest
 * replacements, line by line where it can, the selections follow each other, and a syntax highlighter paints the runs,
 * again only for the lines whose text or runs changed.
 */
class ZvRichTextField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ZvRichTextController* controller READ controller WRITE setController NOTIFY controllerChanged)
    /** The field's QQuickTextDocument (TextEdit.textDocument). */
    Q_PROPERTY(QObject* document READ document WRITE setDocument NOTIFY documentChanged)
    /** The TextEdit, whose selection follows the controller's. */
    Q_PROPERTY(QObject* textEdit READ textEdit WRITE setTextEdit NOTIFY textEditChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY linkColorChanged)

public:
    explicit ZvRichTextField(QObject* parent = nullptr);
    ~ZvRichTextField() override;

    [[nodiscard]] ZvRichTextController* controller() const { return m_controller; }
    void setController(ZvRichTextController* controller);
    [[nodiscard]] QObject* document() const { return m_documentObject; }
    void setDocument(QObject* document);
    [[nodiscard]] QObject* textEdit() const { return m_edit; }
    void setTextEdit(QObject* edit);
    [[nodiscard]] QColor linkColor() const { return m_linkColor; }
    void setLinkColor(const QColor& color);

    /** Works on a text document directly (the QML face passes the field's). */
    void attach(QTextDocument* document);

    /** The colour of a colour text: "#" removed, three digits doubled, six read as opaque; invalid otherwise. */
    Q_INVOKABLE static QColor hexColor(const QString& color);

Q_SIGNALS:
    void controllerChanged();
    void documentChanged();
    void textEditChanged();
    void linkColorChanged();
    /** The user changed the text through the field (typing, deleting, pasting, cutting). */
    void edited();

private Q_SLOTS:
    void syncSelection();

private:
    void onContentsChange(int position, int removed, int added);
    void onContentsChanged();
    void onControllerChanged();
    void onRunsChanged(int from, int to);
    /** Brings the document in step with the controller's text; `joinUserEdit` makes it part of the user's last undo step. */
    void writeBack(bool joinUserEdit = false);
    void pushSelection();
    void rehighlightAll();

    QPointer<ZvRichTextController> m_controller;
    QPointer<QObject> m_documentObject;
    QPointer<QTextDocument> m_document;
    QPointer<QObject> m_edit;
    ZvRichTextHighlighter* m_highlighter = nullptr;
    QColor m_linkColor { 0x4F, 0x46, 0xE5 };
    bool m_applying = false;
    bool m_syncing = false;
    bool m_writeBackPending = false;
    int m_editFrom = 0;
    int m_editTo = 0;
    QList<QMetaObject::Connection> m_controllerConnections;
    QList<QMetaObject::Connection> m_documentConnections;
    QList<QMetaObject::Connection> m_editConnections;
};
