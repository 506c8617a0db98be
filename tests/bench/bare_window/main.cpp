#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

// A bare Qt Quick window of the application's size: the baseline of the start-up measurements.
// It answers the same environment as the application's host: ORVANTIS_FIRST_FRAME_LOG=1 prints
// "first-frame-ns <CLOCK_REALTIME ns>" at the first swapped frame, ORVANTIS_QUIT_AFTER_MS=N quits N ms later.
int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQuickWindow window;
    window.setGeometry(10, 10, 1280, 720);

    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { color: \"#f5f7fb\" }\n", QUrl(QStringLiteral("qrc:/bare/Root.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        for (const QQmlError& error : component.errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        return 1;
    }
    root->setParentItem(window.contentItem());
    root->setSize(window.size());

    const bool log = qEnvironmentVariableIntValue("ORVANTIS_FIRST_FRAME_LOG") != 0;
    bool quitAsked = false;
    const int quitAfter = qEnvironmentVariableIntValue("ORVANTIS_QUIT_AFTER_MS", &quitAsked);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [log, quitAsked, quitAfter] {
            if (log) {
                timespec now {};
                clock_gettime(CLOCK_REALTIME, &now);
                std::fprintf(stderr, "first-frame-ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stderr);
            }
            if (quitAsked)
                QTimer::singleShot(std::max(0, quitAfter), &QCoreApplication::quit);
        },
        Qt::SingleShotConnection);
    window.show();
    const int status = QGuiApplication::exec();
    delete root;
    return status;
}
