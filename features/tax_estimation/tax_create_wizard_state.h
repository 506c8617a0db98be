#pragma once

#include "app/pages/page_state.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The creation wizard of a tax estimation: the year, the kind of activity (which only chooses the path through
 * the three steps) and the notes; the backend fills every amount, so only the year and the trimmed notes go out.
 */
class TaxCreateWizardState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int step READ step NOTIFY stateChanged)
    Q_PROPERTY(QString activity READ activity WRITE setActivity NOTIFY stateChanged)
    Q_PROPERTY(bool skipSlips READ skipSlips WRITE setSkipSlips NOTIFY stateChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY stateChanged)
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY stateChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY stateChanged)
    /** The creation's refusal shown in the wizard; empty when none. */
    Q_PROPERTY(QString submitError READ submitError NOTIFY stateChanged)
    Q_PROPERTY(bool hasSubmitError READ hasSubmitError NOTIFY stateChanged)
    Q_PROPERTY(QVariantList years READ years CONSTANT)

public:
    explicit TaxCreateWizardState(QObject* parent = nullptr);

    [[nodiscard]] int step() const { return m_step; }
    [[nodiscard]] const QString& activity() const { return m_activity; }
    void setActivity(const QString& activity);
    [[nodiscard]] bool skipSlips() const { return m_skip; }
    void setSkipSlips(bool skip);
    [[nodiscard]] bool submitting() const { return m_submitting; }
    [[nodiscard]] int year() const { return m_year; }
    /** 0 or less keeps the year. */
    void setYear(int year);
    [[nodiscard]] const QString& notes() const { return m_notes; }
    void setNotes(const QString& notes);
    [[nodiscard]] QString submitError() const { return m_submitError.value_or(QString()); }
    [[nodiscard]] bool hasSubmitError() const { return m_submitError.has_value(); }
    [[nodiscard]] QVariantList years() const;

    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void submit();
    QCoro::Task<> submitTask();

Q_SIGNALS:
    void stateChanged();
    /** The estimation was created: the modal closes with it. */
    void created(const QVariant& estimation);
    /** A creation ended in an error. */
    void failed();

private:
    int m_step = 1;
    QString m_activity = QStringLiteral("complementary");
    bool m_skip = false;
    bool m_submitting = false;
    int m_year;
    QString m_notes;
    std::optional<QString> m_submitError;
};
