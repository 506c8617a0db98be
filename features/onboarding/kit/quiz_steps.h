#pragma once

#include <QLatin1StringView>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/**
 * Where the questionnaire's steps live and what its screen asks of the items in them: each step's component, the
 * items that keep Enter or the focus, and the questionnaire controller above an item.
 */
class QuizSteps : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Where the module's QML files live (the steps sit at the module's root). */
    static constexpr QLatin1StringView moduleRoot { "qrc:/Orvantis/Onboarding/" };

    /** The component name of a step ("vatregime" → "QuizVatRegimeStep"), or empty for an unknown step. */
    Q_INVOKABLE static QString stepComponentName(const QString& stepId);
    /** The URL of a step's component, or an empty URL when the step is unknown or its file is not built. */
    Q_INVOKABLE static QUrl stepUrl(const QString& stepId);

    /** Whether the item is a text field (single or multi-line), which keeps Enter for itself. */
    Q_INVOKABLE static bool isTextField(QQuickItem* item);
    /** Whether the item is a focus scope. */
    Q_INVOKABLE static bool isFocusScope(QQuickItem* item);
    /** Whether the item is the ancestor or the item itself. */
    Q_INVOKABLE static bool isWithin(QQuickItem* item, QQuickItem* ancestor);

    /** The questionnaire controller of the nearest QuizScope above the item, or null. */
    Q_INVOKABLE static QObject* scopeController(QQuickItem* item);
};

/** Carries the questionnaire's controller for every item below it (QuizSteps.scopeController finds it). */
class QuizScope : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* controller READ controller WRITE setController NOTIFY controllerChanged)

public:
    explicit QuizScope(QQuickItem* parent = nullptr);

    [[nodiscard]] QObject* controller() const { return m_controller; }
    void setController(QObject* controller);

Q_SIGNALS:
    void controllerChanged();

private:
    QPointer<QObject> m_controller;
};
