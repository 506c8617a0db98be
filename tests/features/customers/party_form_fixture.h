#pragma once

#include "await.h"
#include "page_fixture.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <optional>

/**
 * A party form's state (customer or supplier) on a test page context over the stand-in, signed in as the everyday
 * user, with its toasts and navigations (`locations`) recorded; `setId` gives the state the edited record's id (0: a
 * new one).
 */
template <typename State, void (State::*setId)(qint64)> struct PartyFormFixture : PageFixture<State> {
    QObject toastHost;

    StandInBackend& backend;

    PartyFormFixture(StandInBackend& standIn, const QString& prefsPath, qint64 id = 0)
        : PageFixture<State>(standIn, prefsPath)
        , backend(standIn)
    {
        ZvToasts::instance()->attachHost(&toastHost);
        (this->state.get()->*setId)(id);
    }
    ~PartyFormFixture()
    {
        this->state.reset();
        ZvToasts::instance()->detachHost(&toastHost);
    }
    /** Gives the page its context, which starts it; whether its load ended (with or without an error) within five seconds. */
    bool open()
    {
        this->state->setContext(&this->context);
        return QTest::qWaitFor([this] { return !this->state->loading() || this->state->hasError(); }, 5000);
    }
    /** The messages of the toasts shown, oldest first. */
    QStringList toasts() const
    {
        QStringList out;
        for (const ZvToastModel::Entry& entry : ZvToasts::instance()->toasts()->entries())
            out.append(entry.message);
        return out;
    }
    /** The message of the latest toast; "" without one. */
    QString lastToast() const { return toasts().value(toasts().size() - 1); }
    /** The JSON body of the latest request of this method to this path; {} without one. */
    QJsonObject lastBody(const QString& method, const QString& path) const
    {
        const QList<RecordedRequest> sent = backend.requestsTo(method, path);
        return sent.isEmpty() ? QJsonObject() : sent.last().json();
    }
    /** Waits until the duplicate search settles. */
    bool settleDuplicates()
    {
        return QTest::qWaitFor([this] { return this->state->dup() && !this->state->dup()->pending() && !this->state->dup()->checking(); }, 5000);
    }
};

/** A VIES answer as the stand-in gives it; an undefined country code is left out. */
inline QJsonObject partyFormViesAnswer(bool valid, const QString& name, const QString& address, const QJsonValue& countryCode)
{
    QJsonObject answer { { QStringLiteral("valid"), valid }, { QStringLiteral("name"), name }, { QStringLiteral("address"), address } };
    if (!countryCode.isUndefined())
        answer.insert(QStringLiteral("countryCode"), countryCode);
    return answer;
}

/**
 * A new record named `name` with the VAT number of an existing one: the duplicate search blocks the save, which shows
 * `toast` and creates nothing at `path`.
 */
template <typename Fixture> void partyFormCheckHardDuplicate(Fixture& f, const QString& name, const QString& vat, const QString& toast, const QString& path)
{
    QVERIFY(f.open());
    f.state->setCompany(name);
    f.state->setVatNumber(vat);
    QVERIFY(f.settleDuplicates());
    QVERIFY(f.state->dup()->blocks());
    QVERIFY(!f.state->saveEnabled());
    QCOMPARE(await(f.state->demoHandle()->save()), std::nullopt);
    QCOMPARE(f.lastToast(), toast);
    QVERIFY(f.backend.requestsTo(QStringLiteral("POST"), path).isEmpty());
}

/**
 * A new record named like an existing one: the first save asks for confirmation (`toast`) and creates nothing at `path`;
 * confirmed, the next save creates it (removed from the stand-in's `table` afterwards).
 */
template <typename Fixture>
void partyFormCheckSimilarDuplicate(Fixture& f, const QString& name, const QString& toast, const QString& path, const QString& table)
{
    QVERIFY(f.open());
    f.state->setCompany(name);
    QCOMPARE(await(f.state->doSave()), std::nullopt);
    QCOMPARE(f.lastToast(), toast);
    QVERIFY(f.backend.requestsTo(QStringLiteral("POST"), path).isEmpty());
    f.state->demoHandle()->confirmDuplicate();
    const std::optional<qint64> id = await(f.state->doSave());
    QVERIFY(id);
    QCOMPARE(f.backend.requestsTo(QStringLiteral("POST"), path).size(), 1);
    f.backend.data().remove(table, *id);
}

/** The edited record's load (GET `path`) fails once with a message: the message shows; "Réessayer" loads it and its `company`. */
template <typename Fixture> void partyFormCheckFailedLoadThenRetry(Fixture& f, const QString& path, const QString& company)
{
    Fault failure = Fault::json(500, QJsonObject { { QStringLiteral("message"), QStringLiteral("Base indisponible") } });
    failure.times = 1;
    f.backend.setFault(QStringLiteral("GET"), path, failure);
    QVERIFY(f.open());
    QCOMPARE(f.state->error(), QStringLiteral("Base indisponible"));
    QVERIFY(f.state->hasError());
    QVERIFY(!f.state->loading());
    f.state->load();
    QVERIFY(f.state->loading()); // the skeleton again
    QVERIFY(!f.state->hasError());
    QTRY_VERIFY_WITH_TIMEOUT(!f.state->loading(), 5000);
    QCOMPARE(f.state->company(), company);
}

/** A 401 while loading the edited record (GET `path`): the session expires and the form stays loading, without an error. */
template <typename Fixture> void partyFormCheckUnauthorizedLoad(Fixture& f, const QString& path)
{
    f.backend.setFault(QStringLiteral("GET"), path, Fault::unauthorized());
    f.state->setContext(&f.context); // the first load
    QTRY_COMPARE_WITH_TIMEOUT(f.session.state(), SessionState::signedOut, 5000);
    QVERIFY(f.state->loading());
    QVERIFY(!f.state->hasError());
    QVERIFY(f.state->error().isEmpty());
}
