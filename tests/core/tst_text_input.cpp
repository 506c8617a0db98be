/*
 * Runs a table of texts through TextInput::withoutWhiteSpace; Qt Test pairs the two slots by name,
 * so withoutWhiteSpace runs once for each row that withoutWhiteSpace_data adds.
 */
#include "core/text_input.h"
#include "test_env.h"

#include <QTest>

using namespace Qt::StringLiterals;

/** The cleaning of pasted input: every kind of white space goes, whatever else the text holds stays. */
class TestTextInput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void withoutWhiteSpace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("spaces") << u"BE68 5390 0754 7034"_s << u"BE68539007547034"_s;
        QTest::newRow("no-break spaces") << u"BE68\u00A05390\u00A00754\u00A07034"_s << u"BE68539007547034"_s;
        QTest::newRow("narrow no-break and figure spaces") << u"1\u202F234\u2007567"_s << u"1234567"_s;
        // The dots must survive: the tab and the line break around the number go, its punctuation
        // does not.
        QTest::newRow("tab and line breaks of a copied cell") << u"\tBE0403.199.702\r\n"_s << u"BE0403.199.702"_s;
        QTest::newRow("ideographic and em spaces") << u"A\u3000B\u2003C"_s << u"ABC"_s;
        QTest::newRow("nothing to clean") << u"BE0403199702"_s << u"BE0403199702"_s;
        // QCOMPARE takes a null and an empty QString as equal, so either result passes.
        QTest::newRow("empty") << QString() << QString();
    }
    void withoutWhiteSpace()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(TextInput::withoutWhiteSpace(text), expected);
    }
};

ORVANTIS_TEST_MAIN(TestTextInput)
#include "tst_text_input.moc"
