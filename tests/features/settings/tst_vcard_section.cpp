// The business card section against the stand-in: its load with the profile, failures and retry, the change
// detection, presets, toggles, saving (refusals, an edit made while a save runs) and the contact of the preview.

#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/settings/shop_settings_controller.h"
#include "features/settings/vcard/vcard_section_state.h"
#include "qml_scene.h"
#include "settings_section_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace vcard_section_cases {

const QString kVcardPath = u"/api/mobile/vcard-settings"_s;

// The fixture is built with the shop loaded and the controller attached but no context bound, so a
// case can still set a fault for the card between building it and calling open().
struct CardFixture : SettingsSectionFixture<VCardSectionState> {
    CardFixture(StandInBackend& backend, const QString& prefsPath)
        : SettingsSectionFixture(backend, prefsPath)
    {
        // The shop load comes before the controller is handed to the state, so the state is
        // attached to a controller that has already been through it.
        loadShop();
        state->setController(&controller);
    }
    /** Binds the context, which starts the load, and waits for its end. */
    bool open() { return openUntilLoaded(); }
};

// Builds a successful answer around the given settings, with one preset and no links. The preset's
// primary is in lower case without a hash while its secondary has one, and presetThenCustom relies
// on that difference.
QJsonObject cardWith(const QJsonObject& settings)
{
    return QJsonObject {
        { u"success"_s, true },
        { u"settings"_s, settings },
        { u"presets"_s,
            QJsonArray {
                QJsonObject { { u"key"_s, u"meuse"_s }, { u"name"_s, u"Meuse"_s }, { u"primary"_s, u"0e7490"_s }, { u"secondary"_s, u"#22d3ee"_s } } } },
        { u"shop"_s, QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"Studio Dubois"_s } } },
        { u"socials"_s, QJsonArray {} },
    };
}

} // namespace vcard_section_cases

using namespace vcard_section_cases;

class TestVcardSection : public QObject {
    Q_OBJECT

private:
    // One backend serves the whole run, so faults and recorded requests would carry over from case
    // to case if init() did not clear them.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    // Counts up before use, so the first file is prefs1.ini and the next prefs2.ini. Each fixture,
    // also each row of a table, gets a preferences file that no earlier one has written.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    // If the backend does not start, this check fails and Qt Test runs none of the cases, which
    // would otherwise fail one by one for the same reason.
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    // Qt Test calls this before each case and before each row of a table. Request counts, such as
    // the single POST of a save, hold because they start from an empty record.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void loadsCardAndSummary()
    {
        CardFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QVERIFY(f.state->hasCard());
        QVERIFY(f.state->error().isEmpty());
        QVERIFY(!f.state->dirty());
        QCOMPARE(f.state->theme(), u"indigo"_s);
        QCOMPARE(f.state->presets().size(), 2);
        QVERIFY(f.state->presets().first().toMap().value(u"selected"_s).toBool());
        // Two links switched on, one off: the off one is neither counted nor drawn.
        QCOMPARE(f.state->socialTiles().size(), 2);
        QCOMPARE(f.state->socialsText(), u"2 réseaux affichés sur la carte."_s);
        QCOMPARE(f.state->socialsTitle(), u"Réseaux sociaux de Studio Dubois"_s);
    }

    void summaryCounts_data()
    {
        QTest::addColumn<QJsonArray>("socials");
        QTest::addColumn<QString>("text");
        // This link has no is_enabled key at all and is still counted, so a missing flag means
        // switched on.
        const QJsonObject on { { u"social_media_id"_s, 1 }, { u"url"_s, u"https://a.be"_s } };
        const QJsonObject off { { u"social_media_id"_s, 2 }, { u"url"_s, u"https://b.be"_s }, { u"is_enabled"_s, false } };
        // The list is not empty here: its one link is switched off, and the text for no network
        // must appear all the same.
        QTest::newRow("none") << QJsonArray { off } << u"Aucun réseau lié pour l'instant."_s;
        QTest::newRow("one, no flag") << QJsonArray { on, off } << u"1 réseau affiché sur la carte."_s;
        // The same link twice gives 2, so the count does not merge links by id or address. It also
        // covers the plural, where the row before has the singular.
        QTest::newRow("two") << QJsonArray { on, on } << u"2 réseaux affichés sur la carte."_s;
    }
    void summaryCounts()
    {
        QFETCH(QJsonArray, socials);
        QFETCH(QString, text);
        // Starts from a card with empty settings; the insert then replaces the empty links list
        // with the row's own.
        QJsonObject answer = cardWith({});
        answer.insert(u"socials"_s, socials);
        m_backend.setFault(u"GET"_s, kVcardPath, Fault::json(200, answer));
        CardFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QCOMPARE(f.state->socialsText(), text);
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        // On a load, the message in a 500 answer is shown as it came. An answer that cannot be
        // parsed has none to show and gets a fixed text, even though its status is 200.
        QTest::newRow("server message") << 500 << QByteArray(R"({"message":"Carte indisponible"})") << u"Carte indisponible"_s;
        QTest::newRow("unreadable") << 200 << QByteArray("<html>") << u"La réponse du serveur est illisible."_s;
        // The empty expected text doubles as a marker: it sends this row into the branch for the
        // ended session below.
        QTest::newRow("expired session") << 401 << QByteArray(R"({"message":"Unauthenticated."})") << QString();
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        CardFixture f(m_backend, prefsPath());
        m_backend.setFault(u"GET"_s, kVcardPath, Fault::raw(status, body));
        // This branch binds the context itself because open() waits for the load to end, and here
        // the state is still loading after the session has signed out.
        if (error.isEmpty()) {
            // The card stays as it is (loading) while the session ends and the router leaves it.
            f.state->setContext(&f.context);
            QTRY_COMPARE(f.session.state(), SessionState::signedOut);
            QVERIFY(f.state->loading());
            QVERIFY(!f.state->hasCard() && !f.state->hasError());
            return;
        }
        QVERIFY(f.open());
        QVERIFY(!f.state->hasCard());
        QCOMPARE(f.state->error(), error);
        // The fault has to go first, or the retry would meet the same failure. The retry goes
        // through load() on the same state, and the error text must be gone once the card is
        // there.
        m_backend.clearFaults();
        f.state->load();
        QTRY_VERIFY(f.state->hasCard());
        QVERIFY(f.state->error().isEmpty());
    }

    // A stored 1 shows the toggle on; switching it off and on again writes true, which differs from 1.
    void dirtyRules()
    {
        m_backend.setFault(u"GET"_s, kVcardPath, Fault::json(200, cardWith({ { u"show_phone"_s, 1 }, { u"headline"_s, u"Studio"_s } })));
        CardFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // Reads the toggle as the list of rows shows it, not from the stored values. A missing row
        // also gives false, so the first check for true proves that the row exists as well.
        const auto phoneOn = [&f] {
            for (const QVariant& row : f.state->toggleRows()) {
                if (row.toMap().value(u"key"_s) == u"show_phone"_s)
                    return row.toMap().value(u"on"_s).toBool();
            }
            return false;
        };
        QVERIFY(phoneOn());
        f.state->toggle(u"show_phone"_s);
        QVERIFY(!phoneOn());
        f.state->toggle(u"show_phone"_s);
        QVERIFY(phoneOn());
        // The toggle looks as it did at the start, yet the section is dirty: the comparison is
        // made on the stored values, not on what the row shows.
        QVERIFY(f.state->dirty());
        f.state->reset();
        QVERIFY(!f.state->dirty());
        // A missing toggle shows off; switching it on is a change.
        f.state->toggle(u"show_share"_s);
        // Compares with a real boolean, so a 1 or a text written by the toggle would fail here.
        QCOMPARE(f.state->currentValues().value(u"show_share"_s), QJsonValue(true));
        f.state->reset();
        // Text typed back is no change.
        f.state->update({ { u"headline"_s, u"Studi"_s } });
        QVERIFY(f.state->dirty());
        f.state->update({ { u"headline"_s, u"Studio"_s } });
        QVERIFY(!f.state->dirty());
    }

    void presetThenCustom()
    {
        // The stored theme is not among the presets of this answer, so the first preset's mark
        // must come from choosing it and not from the load.
        m_backend.setFault(u"GET"_s, kVcardPath, Fault::json(200, cardWith({ { u"theme"_s, u"indigo"_s } })));
        CardFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->choosePreset(0);
        QCOMPARE(f.state->theme(), u"meuse"_s);
        // The colours are copied in upper case and otherwise as the preset has them: 0e7490
        // becomes 0E7490 and gains no hash, #22d3ee keeps its own.
        QCOMPARE(f.state->currentValues().value(u"primary"_s).toString(), u"0E7490"_s);
        QCOMPARE(f.state->currentValues().value(u"secondary"_s).toString(), u"#22D3EE"_s);
        QVERIFY(f.state->presets().first().toMap().value(u"selected"_s).toBool());
        f.state->chooseCustom();
        QCOMPARE(f.state->theme(), u"custom"_s);
        // Going custom changes the theme and leaves the preset's primary in place as the starting
        // point.
        QCOMPARE(f.state->currentValues().value(u"primary"_s).toString(), u"0E7490"_s);
        // The primary still equals the preset's here, so the mark follows the theme key and not a
        // comparison of colours.
        QVERIFY(!f.state->presets().first().toMap().value(u"selected"_s).toBool());
    }

    void saveSendsWholeMapAndCleans()
    {
        CardFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->update({ { u"headline"_s, u"Nouvelle accroche"_s }, { u"extra"_s, u"kept"_s } });
        // The spy is created after the update, so the one signal counted below belongs to the save
        // and not to the edit.
        QSignalSpy texts(f.state.get(), &VCardSectionState::textsReset);
        await(f.state->saveNow());
        QCOMPARE(f.state->status(), u"Carte enregistrée."_s);
        QVERIFY(!f.state->dirty());
        QVERIFY(!f.state->saving());
        QCOMPARE(texts.size(), 1);
        const auto posts = m_backend.requestsTo(u"POST"_s, kVcardPath);
        QCOMPARE(posts.size(), 1);
        // The values travel under a settings key, the same shape in which the load delivers them.
        const QJsonObject sent = posts.first().json().value(u"settings"_s).toObject();
        QCOMPARE(sent.value(u"headline"_s).toString(), u"Nouvelle accroche"_s);
        QCOMPARE(sent.value(u"show_company"_s), QJsonValue(true)); // untouched keys go back too
    }

    // A refusal in a 200 answer, a server error and an expired session keep the edits, still to be saved.
    void saveFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        // A 200 status alone is not a success: a false success flag, or an error key as in the
        // next row, makes the save fail with the text the server sent.
        QTest::newRow("success false") << 200 << QByteArray(R"({"success":false,"message":"Carte verrouillée"})") << u"Carte verrouillée"_s;
        QTest::newRow("error key") << 200 << QByteArray(R"({"error":"Quota atteint"})") << u"Quota atteint"_s;
        // Unlike a failed load, a failed save does not show the message of a 500 answer: the text
        // is the fixed one, not "Panne". The expired session gets the same text.
        QTest::newRow("server error") << 500 << QByteArray(R"({"message":"Panne"})") << u"Enregistrement impossible. Réessayez."_s;
        QTest::newRow("expired session") << 401 << QByteArray(R"({"message":"Unauthenticated."})") << u"Enregistrement impossible. Réessayez."_s;
    }
    void saveFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        CardFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->update({ { u"bio"_s, u"Graphiste"_s } });
        // Set after open() and for POST, so the card loads normally and just the save fails.
        m_backend.setFault(u"POST"_s, kVcardPath, Fault::raw(status, body));
        await(f.state->saveNow());
        QCOMPARE(f.state->status(), text);
        QVERIFY(f.state->dirty());
        QCOMPARE(f.state->currentValues().value(u"bio"_s).toString(), u"Graphiste"_s);
        // The one GET is the load made by open(); a second would replace the edits with the stored
        // card.
        QVERIFY(m_backend.requestsTo(u"GET"_s, kVcardPath).size() == 1); // nothing read again as if saved
        // An expired session has to end here too, besides keeping the edits. The change is polled
        // for, as it need not be complete when the save returns.
        if (status == 401)
            QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    }

    // What is typed while the save runs stays, and the section is still dirty against the saved values.
    void editDuringSave()
    {
        CardFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->update({ { u"headline"_s, u"Avant"_s } });
        // Holding the answer back for 300 ms leaves the save unfinished while the bio below is
        // written.
        m_backend.setFault(u"POST"_s, kVcardPath, Fault::delay(300));
        // The task is kept instead of awaited. It runs up to its first suspension at once, so
        // saving() is already true on the next line, and it is moved into await later because a
        // task cannot be copied.
        QCoro::Task<> saving = f.state->saveNow();
        QVERIFY(f.state->saving());
        f.state->update({ { u"bio"_s, u"Pendant"_s } });
        await(std::move(saving));
        QVERIFY(!f.state->saving());
        QCOMPARE(f.state->currentValues().value(u"headline"_s).toString(), u"Avant"_s);
        QCOMPARE(f.state->currentValues().value(u"bio"_s).toString(), u"Pendant"_s);
        // The first save sent the headline but not the bio. Taking the current values as saved
        // when the answer arrives would lose that difference, and the bio would never be sent.
        QVERIFY(f.state->dirty());
        await(f.state->saveNow());
        QVERIFY(!f.state->dirty());
    }

    void contactAssembly()
    {
        CardFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // Written to the page's controller and not saved, because the preview has to follow what
        // is typed on the page.
        f.controller.writeValue(u"website"_s, u"studio-dubois.be"_s);
        f.controller.notify();
        // An address on the initials host is a generated picture, so the contact must report no
        // photo for it. An address on another host, further down, does count as one.
        f.state->setAvatarUrl(u"https://"_s + VCardSectionState::initialsAvatarHost() + u"/api/?name=CD"_s);
        VCard::Contact contact = f.state->contact();
        QCOMPARE(contact.website, u"studio-dubois.be"_s); // the page's value, unsaved
        QCOMPARE(contact.company, u"Studio Dubois"_s);
        QVERIFY(!contact.photoUrl.has_value());
        // The name and the e-mail come from the profile, which loads along with the card. They are
        // checked for presence, not for a value.
        QVERIFY(!contact.fullName().isEmpty());
        QVERIFY(!contact.email.isEmpty());
        QCOMPARE(contact.socials.size(), 2); // the switched-off link is left out
        f.state->setAvatarUrl(u"https://cdn.test/me.png"_s);
        QCOMPARE(f.state->contact().photoUrl.value_or(QString()).endsWith(u"me.png"_s), true);
    }

    // Five typed digits report nothing, the sixth reports that colour and leaves the field as typed; a press on
    // the square reports again and rewrites the field in upper case.
    void pickerField()
    {
        QmlScene scene(300, 260);
        // The report callback copies the array and assigns the copy, because pushing into a var
        // property in place sends no change signal.
        QVERIFY2(
            scene.load(
                "import QtQuick\nimport Orvantis.Settings\nItem { property var got: []\n"
                "VCardHsvPicker { objectName: 'picker'; initial: '#6366F1'; report: c => { const g = parent.got.slice(); g.push(c); parent.got = g; } } }"),
            qPrintable(scene.errors().join(u'\n')));
        auto* field = qobject_cast<QQuickItem*>(scene.find(u"vcardHsvHex"_s));
        QVERIFY(field);
        QCOMPARE(fieldText(field), u"6366F1"_s);
        QObject* editor = field->property("editor").value<QObject*>();
        QVERIFY(editor);
        // Empties the inner editor directly, so the typed digits start from nothing. The check for
        // no reports after the five digits covers this clearing too.
        editor->setProperty("text", QString());
        QVERIFY(typeInto(scene.window(), field, u"0e749"_s));
        QVERIFY(scene.root()->property("got").toList().isEmpty());
        QVERIFY(typeInto(scene.window(), field, u"0"_s));
        QTRY_COMPARE(scene.root()->property("got").toList().size(), 1);
        QCOMPARE(scene.root()->property("got").toList().first().toString(), u"#0E7490"_s);
        QCOMPARE(fieldText(field), u"0e7490"_s);
        auto* square = qobject_cast<QQuickItem*>(scene.find(u"vcardHsvSquare"_s));
        QVERIFY(square);
        // The point lies inside the square's own coordinates and is mapped to the scene, since the
        // click is sent to the window.
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, square->mapToScene(QPointF(200, 20)).toPoint());
        QTRY_COMPARE(scene.root()->property("got").toList().size(), 2);
        const QString reported = scene.root()->property("got").toList().last().toString();
        // The field leaves out the hash that the report carries, so the first character is dropped
        // before comparing.
        QCOMPARE(fieldText(field), reported.mid(1));
        QCOMPARE(reported, reported.toUpper());
    }

    // The photo covers its frame (a wide picture loses its sides) and is cut to the frame's corners; a file that is
    // not a picture ends in the error status, which brings the initials back.
    void photoCoversAndIsClipped_data()
    {
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<bool>("cornerCut");
        // 58 is half of the 116 side, which makes a full circle. With a radius of 26 the corner's
        // centre is at (26, 26), and the probe at (6, 6) lies about 28 away from it, so it is cut
        // as well.
        QTest::newRow("circle") << qreal(58) << true;
        QTest::newRow("rounded square") << qreal(26) << true;
        QTest::newRow("square") << qreal(0) << false;
    }
    void photoCoversAndIsClipped()
    {
        QFETCH(qreal, radius);
        QFETCH(bool, cornerCut);
        QTemporaryDir dir;
        // Green side bands that a cover into a square crops away, red in the middle.
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::green);
        for (int y = 0; y < 20; ++y)
            for (int x = 10; x < 30; ++x)
                picture.setPixelColor(x, y, Qt::red);
        const QString path = dir.filePath(u"photo.png"_s);
        QVERIFY(picture.save(path));
        QFile broken(dir.filePath(u"broken.png"_s));
        // The name ends in .png but the content is no image, so the failure must come from reading
        // the file and not from a missing one.
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a picture") > 0);
        broken.close();

        QmlScene scene(116, 116);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Settings\nRectangle { width: 116; height: 116; color: 'white'\n"
                            "VCardRoundPhoto { objectName: 'photo'; anchors.fill: parent; radius: "
                     + QByteArray::number(radius) + "; source: '" + QUrl::fromLocalFile(path).toEncoded() + "' } }"),
            qPrintable(scene.errors().join(u'\n')));
        QObject* photo = scene.find(u"photo"_s);
        QTRY_COMPARE(photo->property("status").toInt(), 2); // ready
        const QImage shot = scene.grab().convertToFormat(QImage::Format_RGB32);
        const qreal dpr = shot.width() / 116.0;
        // Probes are given in item coordinates and scaled to the pixels of the grab, which has
        // more of them on a high density screen.
        const auto at = [&](int x, int y) { return shot.pixelColor(int(x * dpr), int(y * dpr)); };
        QCOMPARE(at(58, 58), QColor(Qt::red));
        // With cover, 20 columns fill 116, so x = 6 falls in column 11, which is red. Stretched,
        // 40 columns would fill it and x = 6 would fall in column 2.
        QCOMPARE(at(6, 58), QColor(Qt::red)); // a stretched picture would show green here
        QCOMPARE(at(110, 58), QColor(Qt::red));
        QCOMPARE(at(6, 6), cornerCut ? QColor(Qt::white) : QColor(Qt::red));
        QCOMPARE(at(110, 110), cornerCut ? QColor(Qt::white) : QColor(Qt::red));

        // The same item goes from ready to error and then to none, so a status left over from the
        // earlier picture would show.
        photo->setProperty("source", QUrl::fromLocalFile(broken.fileName()));
        QTRY_COMPARE(photo->property("status").toInt(), 3); // error
        photo->setProperty("source", QUrl());
        QCOMPARE(photo->property("status").toInt(), 0); // none
    }

    // A profile that cannot be read leaves the card editable; the company comes from the card's shop.
    void profileFailureIgnored()
    {
        // Set before the fixture is built, so the profile fails however early it is asked for,
        // while the card itself still loads.
        m_backend.setFault(u"GET"_s, u"/api/mobile/user/profile"_s, Fault::raw(500, R"({"message":"x"})"));
        CardFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QVERIFY(f.state->hasCard());
        const VCard::Contact contact = f.state->contact();
        QVERIFY(contact.fullName().isEmpty());
        // With neither a name nor an e-mail there is no letter to take, and the question mark
        // stands in.
        QCOMPARE(contact.initials(), u"?"_s);
        QCOMPARE(contact.company, u"Studio Dubois"_s);
    }
};

// The moc file is included after the class because a Q_OBJECT class defined in a source file needs
// its generated code in the same unit.
ORVANTIS_TEST_MAIN(TestVcardSection)
#include "tst_vcard_section.moc"
