#pragma once

// The opening the repository test classes share: the harness (a fresh stand-in backend and the
// repository under test for every test function) and, for a class with a table of request cases,
// the `requests` test of its rows.
//
// Qt Test looks init/cleanup up through the meta-object of the test object, superclasses included,
// and runs every private slot of the whole chain as a test function; the slots therefore live in
// the two classes below, which moc sees (their output is built in repository_test_case.cpp). A test
// class derives from RepositoryTestCase<R> or RequestTableTestCase<R, cases> and declares none of them again.

#include "repository_test.h"

#include <QObject>

namespace RepositoryTest {

/** Starts the harness before each test function and stops it after. */
class HarnessSlots : public QObject {
    Q_OBJECT

protected:
    virtual void start() = 0;
    virtual void stop() = 0;

private Q_SLOTS:
    void init() { start(); }
    void cleanup() { stop(); }
};

/** Adds the test `requests`: one row a case of the class's table, each checked against the request it sent. */
class RequestTableSlots : public HarnessSlots {
    Q_OBJECT

protected:
    virtual void addRows() = 0;
    /** Checks the case of the current row. */
    virtual void checkRow() = 0;

private Q_SLOTS:
    void requests_data() { addRows(); }
    void requests() { checkRow(); }
};

/** A fresh backend, signed in as user 1, and one repository on its client for every test function. */
template <class Repository, class Base = HarnessSlots> class RepositoryTestCase : public Base {
protected:
    Harness<Repository> m_harness;

    Repository& repository() { return m_harness.repository(); }
    StandInBackend& backend() { return m_harness.backend(); }

    void start() override { m_harness.start(); }
    void stop() override { m_harness.stop(); }
};

/** RepositoryTestCase with the test `requests` over the cases that `cases` lists. */
template <class Repository, QList<RequestCase<Repository>> (*cases)()> class RequestTableTestCase : public RepositoryTestCase<Repository, RequestTableSlots> {
protected:
    void addRows() override { addRequestRows(cases()); }
    void checkRow() override { this->m_harness.checkRow(cases()); }
};

} // namespace RepositoryTest
