#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

Q_MOC_INCLUDE("app/shell/shell_controller.h")

#include <functional>

class PageContext;
class ShellController;

/**
 * The choices of the bank set-up modal and what follows them: the modal (BankSetupModal.qml) marks
 * the prompt before it opens and hands the answer it was closed with to finish().
 */
class BankSetupPrompt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /** The shell whose bank status it marks and whose services the choices use. */
    Q_PROPERTY(ShellController* shell READ shell WRITE setShell NOTIFY shellChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    enum class Choice { Connect, Mobile, Later };
    Q_ENUM(Choice)

    /** Opens the bank connection sheet through the context; true when a bank got linked. */
    using ConnectSheet = std::function<QCoro::Task<bool>(QPointer<PageContext> context)>;

    explicit BankSetupPrompt(QObject* parent = nullptr);

    /** The bank connection sheet of the bank pages; without one, "connect" opens the bank page with its connect flag. */
    static void setConnectSheet(ConnectSheet sheet);
    [[nodiscard]] ShellController* shell() const { return m_shell; }
    void setShell(ShellController* shell);

    /** "connect", "mobile"; anything else (a dismissal included) is "later". */
    [[nodiscard]] static Choice choiceOf(const QVariant& answer);
    /** The web front end's bank page that continues on a smartphone. */
    [[nodiscard]] static QString mobileUrl();
    static constexpr QLatin1StringView connectLocation { "/integrations/bank-sync?connect=1" };

    [[nodiscard]] bool busy() const { return m_busy; }

    /** Records the prompt (before the modal shows, so every way out counts). */
    Q_INVOKABLE void prepare();
    /** Handles the answer the modal was closed with; finished() tells the end. */
    Q_INVOKABLE void finish(const QVariant& answer);
    QCoro::Task<> handle(QVariant answer);

Q_SIGNALS:
    void shellChanged();
    void busyChanged();
    void finished();

private:
    QPointer<ShellController> m_shell;
    bool m_busy = false;
};
