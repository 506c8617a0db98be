import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The shop settings page on its "banking" section against the stand-in (shoot with --signed-in --banking-demo). With
// `open` set to "account" or "card" the form's modal opens once the section is read, for the record of `recordId`
// (0: a new one); `iban` is typed into the account form.
Rectangle {
    id: scene

    property string open
    property int recordId: 0
    property string iban
    readonly property var banking: findBanking(page)

    implicitHeight: 2400
    color: ZvTheme.pageBg

    function findBanking(item) {
        if (!item)
            return null;
        if (item.objectName === "bankingSection")
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findBanking(item.children[i]);
            if (found)
                return found;
        }
        return null;
    }

    ShopSettingsPage {
        id: page
        anchors.fill: parent
        section: "banking"
    }
    ZvOverlayHost { anchors.fill: parent }
    Timer {
        id: poll
        interval: 200
        repeat: true
        running: scene.open.length > 0
        onTriggered: {
            const section = scene.findBanking(page);
            if (!section || !section.ready)
                return;
            poll.stop();
            if (scene.open === "account")
                section.sectionState.openAccount(scene.recordId > 0 ? scene.recordId : undefined);
            else
                section.sectionState.openCard(scene.recordId > 0 ? scene.recordId : undefined);
            if (scene.iban.length > 0)
                typing.start();
        }
    }
    Timer {
        id: typing
        interval: 300
        onTriggered: {
            const requests = ZvOverlays.openCount;
            const form = scene.findForm(scene);
            if (form && form.form)
                form.form.iban = scene.iban;
        }
    }
    function findForm(item) {
        if (!item)
            return null;
        if (item.objectName === "bankAccountForm")
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findForm(item.children[i]);
            if (found)
                return found;
        }
        return null;
    }
}
