/*
 * Checks how a rows model turns a whole new list into the smallest announcements views need, and
 * how QML, a table and a language switch see the result. Most tests fill a model, attach an
 * Announcements recorder, replace the rows and compare the recorded events with the expected ones.
 * The recorder comes after the first fill, so that fill leaves no events. Records are written as
 * short texts and read back as such, which makes names count although Record's equality looks at
 * ids alone.
 */
#include "await.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "test_env.h"
#include "ui/components/data_table/zv_data_table_rows.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

/** A record as pages hold them: a gadget with an id, a name and a method. */
struct Record {
    // The gadget's meta-object lets the fields be read by name as roles, and lets QML call label()
    // on a row's value.
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
public:
    qint64 id = 0;
    QString name;
    Q_INVOKABLE QString label() const { return u"#%1 %2"_s.arg(id).arg(name); }
    // Like many records, equal when the ids are: the model must still see a renamed row.
    friend bool operator==(const Record& a, const Record& b) { return a.id == b.id; }
};

/** Rows written "3:Anna 5:Bert": an id and a name each. */
QList<Record> records(const QString& text)
{
    // Empty parts are skipped, so an empty text gives no rows at all rather than one blank record.
    // A name can hold neither a space nor a colon, as both are separators; without a colon it
    // stays empty.
    QList<Record> out;
    for (const QString& item : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(u':');
        out.append(Record { parts.at(0).toLongLong(), parts.value(1) });
    }
    return out;
}

// The inverse of records(), so a test can compare a model with the text it was filled from. It
// compares names too, where comparing Record values would miss a stale one.
QString written(const ZvRowsModel& model)
{
    QStringList out;
    for (const QVariant& row : model.values()) {
        const auto record = row.value<Record>();
        out.append(u"%1:%2"_s.arg(record.id).arg(record.name));
    }
    return out.join(u' ');
}

/** What a replace announced, in order: "+1..2" inserted, "-0..0" removed, "~3" changed, "reset". */
class Announcements : public QObject {
public:
    // Row numbers are those valid when the signal comes, so a later event counts from the rows as
    // the earlier ones left them. With this object as context, the connections end when it is
    // destroyed.
    explicit Announcements(QAbstractItemModel* model)
    {
        connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { events.append(u"+%1..%2"_s.arg(first).arg(last)); });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { events.append(u"-%1..%2"_s.arg(first).arg(last)); });
        // A changed range is written out row by row, so the expected events don't depend on how
        // the model groups neighbouring changes.
        connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
            for (int row = from.row(); row <= to.row(); ++row)
                events.append(u"~%1"_s.arg(row));
        });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { events.append(u"reset"_s); });
    }
    QStringList events;
};

} // namespace

class TestUiRowsModel : public QObject {
    Q_OBJECT

    QTemporaryDir m_assets;

private Q_SLOTS:
    void initTestCase()
    {
        // The keys are the source texts passed to zvTr(). The file object goes out of scope at the
        // end of this function, which flushes and closes the table before a test reads it.
        QVERIFY(m_assets.isValid());
        QFile english(m_assets.filePath(u"en.json"_s));
        QVERIFY(english.open(QIODevice::WriteOnly));
        english.write(R"({ "Ouvert": "Open", "Fermé": "Closed", "Brouillon": "Draft" })");
    }
    // Runs after each data row as well. The translator is a single shared instance, so a language
    // set by one case would otherwise reach the next.
    void cleanup() { ZvI18n::instance()->resetForTests(); }

    void replaceKeepsWhatDidNotChange_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("first rows") << ""
                                    << "1:a 2:b" << QStringList { u"+0..1"_s };
        QTest::newRow("same rows") << "1:a 2:b"
                                   << "1:a 2:b" << QStringList {};
        QTest::newRow("one row renamed") << "1:a 2:b 3:c"
                                         << "1:a 2:B 3:c" << QStringList { u"~1"_s };
        QTest::newRow("middle row gone") << "1:a 2:b 3:c 4:d"
                                         << "1:a 4:d" << QStringList { u"-1..2"_s };
        // The lower removal comes first, so the numbers of the rows above it still hold for the
        // next one.
        QTest::newRow("rows gone at both ends") << "1:a 2:b 3:c 4:d"
                                                << "2:b 3:c" << QStringList { u"-3..3"_s, u"-0..0"_s };
        QTest::newRow("rows added between") << "1:a 4:d"
                                            << "1:a 2:b 3:c 4:d" << QStringList { u"+1..2"_s };
        QTest::newRow("next page appended") << "1:a"
                                            << "1:a 2:b" << QStringList { u"+1..1"_s };
        // Traced: removing row 1 leaves 1:a 3:c, inserting at 0 gives 0:z 1:a 3:c, row 1 then
        // changes to 1:A, and 5:e goes in at 3. Removals come first; additions and changes follow
        // from top to bottom.
        QTest::newRow("gone, added and renamed") << "1:a 2:b 3:c"
                                                 << "0:z 1:A 3:c 5:e" << QStringList { u"-1..1"_s, u"+0..0"_s, u"~1"_s, u"+3..3"_s };
        QTest::newRow("all rows emptied") << "1:a 2:b"
                                          << "" << QStringList { u"-0..1"_s };
        // The same keys in another order are not announced as moves: the model resets, and
        // delegates are built anew.
        QTest::newRow("reordered: starts over") << "1:a 2:b 3:c"
                                                << "3:c 1:a 2:b" << QStringList { u"reset"_s };
        // A key found twice cannot tell which old row a new one continues, so the rows are not
        // matched at all.
        QTest::newRow("keys that repeat: starts over") << "1:a 2:b"
                                                       << "1:a 1:b" << QStringList { u"reset"_s };
    }
    void replaceKeepsWhatDidNotChange()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, events);

        std::unique_ptr<ZvRowsModel> model(ZvRowsModel::forGadget<Record>("id", nullptr));
        // Checks the model's signals against its contents during each change and reports a breach
        // as a test failure. It is declared after the model, so it is destroyed first.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        model->replaceWith(records(before));
        QCOMPARE(written(*model), before);

        Announcements seen(model.get());
        QSignalSpy count(model.get(), &ZvRowsModel::countChanged);
        model->replaceWith(records(after));
        QCOMPARE(written(*model), after);
        QCOMPARE(seen.events, events);
        // The count is announced once per replace, and only if it differs: from three rows to four
        // with a removal and two insertions still gives one signal, and a reset at equal size
        // gives none.
        QCOMPARE(count.size(), records(before).size() == records(after).size() ? 0 : 1);
    }

    void rowsWithoutAKeyAreMatchedByPosition()
    {
        // The empty second argument means no key field, so row 0 is compared with row 0, row 1
        // with row 1, and the difference in length is added or removed at the end.
        ZvRowsModel model({ "label", "amount" }, {});
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto row = [](const QString& label, double amount) { return QVariantMap { { u"label"_s, label }, { u"amount"_s, amount } }; };
        model.replace({ row(u"Ventes"_s, 10), row(u"Achats"_s, 4) });
        Announcements seen(&model);
        model.replace({ row(u"Ventes"_s, 12), row(u"Achats"_s, 4), row(u"TVA"_s, 2) });
        QCOMPARE(seen.events, (QStringList { u"~0"_s, u"+2..2"_s }));
        model.replace({ row(u"Ventes"_s, 12) });
        // The recorder still holds the events of the replace before, so only the last one is
        // looked at.
        QCOMPARE(seen.events.last(), u"-1..2"_s);

        const QHash<int, QByteArray> roles = model.roleNames();
        QCOMPARE(roles.value(ZvRowsModel::ModelDataRole), QByteArray("modelData"));
        // The role numbers are the model's own choice, so the role is looked up by its name.
        const int amount = roles.key("amount");
        QCOMPARE(model.data(model.index(0), amount).toDouble(), 12.0);
        QCOMPARE(model.get(0).toMap().value(u"label"_s), u"Ventes"_s);
        // One row is left, so index 1 is past the end and gives an invalid value rather than a
        // blank row.
        QVERIFY(!model.get(1).isValid());
        // Without a key field no row can be found by key, even when a label has that text.
        QCOMPARE(model.indexOfKey(u"Ventes"_s), -1);
    }

    /** A row that holds records (a group and its tags) changes when one of them is renamed. */
    void recordsInsideRowsAreComparedByTheirFields()
    {
        // Tag 2:b equals 2:B by Record's own operator, so a plain comparison of the two lists
        // would see no change. The second replace passes newly made but equal values and must stay
        // silent; the third renames one tag and must announce its group alone.
        ZvRowsModel model({ "hex", "tags" }, "hex");
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto group = [](const QString& hex, const QString& tags) {
            QVariantList values;
            for (const Record& record : records(tags))
                values.append(QVariant::fromValue(record));
            return QVariantMap { { u"hex"_s, hex }, { u"tags"_s, values } };
        };
        model.replace({ group(u"#F00"_s, u"1:a 2:b"_s), group(u"#00F"_s, u"3:c"_s) });
        Announcements seen(&model);
        model.replace({ group(u"#F00"_s, u"1:a 2:b"_s), group(u"#00F"_s, u"3:c"_s) });
        QCOMPARE(seen.events, QStringList {});
        model.replace({ group(u"#F00"_s, u"1:a 2:B"_s), group(u"#00F"_s, u"3:c"_s) });
        QCOMPARE(seen.events, QStringList { u"~0"_s });
    }

    /** A delegate reads a row's roles, its whole value with its methods, and a table sees the row itself. */
    void viewsReadRolesAndTheWholeRow()
    {
        std::unique_ptr<ZvRowsModel> model(ZvRowsModel::forGadget<Record>("id", nullptr));
        model->replaceWith(records(u"3:Anna 5:Bert"_s));
        QCOMPARE(model->indexOfKey(5), 1);
        QCOMPARE(model->data(model->index(1), model->roleNames().key("name")).toString(), u"Bert"_s);

        // Engine, component, view and table are all declared after the model, so they are gone
        // before the model they read from is destroyed.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            Item {
                property var rows
                property var texts: []
                Repeater {
                    model: rows
                    delegate: Item {
                        required property var modelData
                        required property string name
                        Component.onCompleted: texts = texts.concat([name + "|" + modelData.label()])
                    }
                }
            })",
            QUrl(u"qrc:/rows_model_view.qml"_s));
        // The model is handed over as an initial property, so it is in place before the component
        // completes and the Repeater's rows have filled texts when the call returns.
        std::unique_ptr<QObject> view(component.createWithInitialProperties({ { u"rows"_s, QVariant::fromValue<QObject*>(model.get()) } }));
        QVERIFY2(view, qPrintable(component.errorString()));
        // The part before the bar comes from the name role, the part after it from calling the
        // record's method through modelData.
        QCOMPARE(view->property("texts").toStringList(), (QStringList { u"Anna|#3 Anna"_s, u"Bert|#5 Bert"_s }));

        ZvDataTableRows table;
        table.setSource(QVariant::fromValue<QObject*>(model.get()));
        QCOMPARE(table.rowAt(0).value<Record>().name, u"Anna"_s);
        // The table gets no new source here: it must follow the model's own signals down to one
        // row.
        model->replaceWith(records(u"5:Bert"_s));
        QCOMPARE(table.count(), 1);
        QCOMPARE(table.rowAt(0).value<Record>().id, 5);
    }

    void rowsFollowASwitchOfLanguage_data()
    {
        QTest::addColumn<bool>("givenAfter");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("events");
        // Built again and kept in place: a delegate survives the switch.
        QTest::newRow("built") << false << QStringList { u"Open"_s, u"Closed"_s } << QStringList { u"~0"_s, u"~1"_s };
        // Rows given after built ones are not overwritten by the older build.
        QTest::newRow("given after built") << true << QStringList { u"Brouillon"_s } << QStringList {};
    }
    void rowsFollowASwitchOfLanguage()
    {
        QFETCH(bool, givenAfter);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, events);

        ZvRowsModel model({ "id", "label" }, "id");
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto row = [](int id, const QString& label) { return QVariantMap { { u"id"_s, id }, { u"label"_s, label } }; };
        // The model calls this function again after a switch, so the texts are translated inside
        // it; translated beforehand, they would stay in the first language. The ids 1 and 2 come
        // back the same, so both rows are announced as changed and not as removed and added.
        model.replaceBuilt([row] { return QVariantList { row(1, zvTr(u"Ouvert"_s)), row(2, zvTr(u"Fermé"_s)) }; });
        // Plain rows take the place of the build function too. The English table does have an
        // entry for this label, but the model shows the text as given and a switch leaves it
        // alone.
        if (givenAfter)
            model.replace({ row(3, u"Brouillon"_s) });
        // The table read beforehand: the switch applies once.
        ZvI18n& i18n = *ZvI18n::instance();
        i18n.setAssetFolder(m_assets.path());
        await(i18n.ensureLoaded(u"en"_s));
        // Attached after the first fill and the loading of the table, so it records what the
        // switch itself causes.
        Announcements seen(&model);
        await(i18n.setLanguage(u"en"_s));
        QStringList shown;
        for (const QVariant& value : model.values())
            shown.append(value.toMap().value(u"label"_s).toString());
        QCOMPARE(shown, labels);
        QCOMPARE(seen.events, events);
    }

    void loadingIsTheOwners()
    {
        // Setting the same value again sends no second signal. Loading is also independent of the
        // rows: a model that is loading and has none still counts as empty.
        ZvRowsModel model;
        QSignalSpy changed(&model, &ZvRowsModel::loadingChanged);
        model.setLoading(true);
        model.setLoading(true);
        QVERIFY(model.loading());
        QCOMPARE(changed.size(), 1);
        QVERIFY(model.empty());
    }
};

ORVANTIS_TEST_MAIN(TestUiRowsModel)
#include "tst_ui_rows_model.moc"
