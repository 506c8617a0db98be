#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class QQuickItem;

/**
 * The focused field is in view: when an item of a window takes the keyboard focus inside a view that scrolls (a page,
 * a dialog's body, a sheet), every such view above it scrolls the least that shows the item with a small margin; a
 * one-line field that Tab or Shift+Tab brings the focus to selects its text, as the platform's line edits do. Once
 * for every window of the application: installed on the application as it starts.
 */
class ZvFocusFollower : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /** The application's follower; null without a GUI application. */
    static ZvFocusFollower* instance();
    static ZvFocusFollower* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
    /** Scrolls the views above the item so that it shows (QML: a message that came up, brought into view). */
    Q_INVOKABLE static void bringIntoView(QQuickItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
