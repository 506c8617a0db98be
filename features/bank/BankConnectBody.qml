import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Bank

// The bank page's connection modal, in one of two roles. Without `aspsp`: the banks the backend offers with their
// search (accents and case ignored); a tapped bank closes it with that bank ({ name, country, psuTypes }), so that the
// consent opens under a title with its name. With `aspsp`: that bank's consent, the account type and "Sur cet
// appareil", which opens the bank's consent in the browser and follows it; closes with true once the bank is linked.
Item {
    id: root

    property string aspsp
    property string country: "BE"
    property var psuTypes: []

    implicitWidth: 480
    implicitHeight: flow.aspsp === "" ? 420 : consent.implicitHeight

    BankConnectFlow {
        id: flow
        objectName: "bankConnectFlow"
        context: AppServices.pageContext
        reconnectAspsp: root.aspsp
        reconnectCountry: root.country
        reconnectPsuTypes: root.psuTypes
        onLinked: root.ZvOverlay.close(true)
    }
    Component.onDestruction: flow.cancel()

    Column {
        id: picker
        visible: flow.aspsp === ""
        anchors.fill: parent
        spacing: 10
        ZvSearchBar {
            objectName: "bankConnectSearch"
            width: parent.width
            placeholder: qsTr("Cherchez votre banque…")
            debounce: 0
            autofocus: true
            onChanged: (text) => flow.query = text
        }
        Item {
            width: parent.width
            height: parent.height - 46 - 10 - footer.height - 10
            ZvLoadingState { anchors.centerIn: parent; visible: flow.banksLoading; text: qsTr("Chargement…") }
            ZvLabel {
                objectName: "bankConnectNone"
                anchors.centerIn: parent
                visible: !flow.banksLoading && flow.banks.length === 0
                text: qsTr("Aucune banque trouvée")
                textStyle: ZvText.sm(ZvTheme.textMuted)
            }
            ZvListView {
                anchors.fill: parent
                visible: !flow.banksLoading
                clip: true
                model: flow.banks
                delegate: Rectangle {
                    id: bankRow
                    required property var modelData
                    objectName: "bankConnectRow"
                    width: ListView.view.width
                    height: 52
                    radius: 10
                    color: rowHover.hovered ? (ZvTheme.isDark ? "#1AEEF2FF" : "#FFEEF2FF") : "transparent"
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8
                        spacing: 12
                        BankBadge { anchors.verticalCenter: parent.verticalCenter; size: 36; bgColor: bankRow.modelData.bgColor; logo: bankRow.modelData.logo; name: bankRow.modelData.name }
                        ZvLabel { anchors.verticalCenter: parent.verticalCenter; width: bankRow.width - 90; text: bankRow.modelData.name; textFormat: Text.PlainText; elide: Text.ElideRight; textStyle: ZvText.sans(ZvTheme.textPrimary, 14, 500) }
                    }
                    ZvIcon { anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF061); size: 11; color: ZvTheme.textMuted }
                    ZvHover {
                        id: rowHover
                        anchors.fill: parent
                        focusRadius: 10
                        onTapped: root.ZvOverlay.close({
                            "name": bankRow.modelData.name,
                            "country": bankRow.modelData.country || "BE",
                            "psuTypes": bankRow.modelData.psuTypes.length > 0 ? bankRow.modelData.psuTypes : ["business"]
                        })
                    }
                }
            }
        }
        Row {
            id: footer
            spacing: 8
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF3ED); size: 11; color: "#FF059669" }
            ZvLabel { width: picker.width - 20; wrapMode: Text.Wrap; text: qsTr("Connexion sécurisée en lecture seule (PSD2), validée directement auprès de votre banque."); textStyle: ZvText.xs(ZvTheme.textMuted) }
        }
    }

    Column {
        id: consent
        visible: flow.aspsp !== ""
        width: parent.width
        spacing: 12
        ZvUpperText { caption: qsTr("Type de compte") }
        ZvTabs {
            objectName: "bankConnectPsu"
            width: parent.width
            tabs: [{ label: qsTr("Professionnel"), icon: ZvIcons.solid(0xF0B1) }, { label: qsTr("Privé"), icon: ZvIcons.solid(0xF007) }]
            selectedIndex: flow.psu === "personal" ? 1 : 0
            fullWidth: true
            onChanged: (index) => flow.psu = index === 1 ? "personal" : "business"
        }
        ZvLabel {
            objectName: "bankConnectHint"
            width: parent.width
            wrapMode: Text.Wrap
            text: flow.hint !== "" ? flow.hint : qsTr("Votre banque ne proposera que les comptes du type choisi lors du consentement.")
            textStyle: flow.hint !== "" ? ZvText.sans("#FFD97706", 12, 500) : ZvText.xs(ZvTheme.textMuted)
        }
        Rectangle {
            objectName: "bankConnectDevice"
            width: parent.width
            height: Math.max(72, deviceText.implicitHeight + 24)
            radius: 12
            color: deviceHover.hovered && !flow.busy ? ZvTheme.hover : ZvTheme.surface
            border.width: 1
            border.color: ZvTheme.border
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 14
                spacing: 12
                Rectangle {
                    width: 44; height: 44; radius: 10
                    color: "#FFEEF2FF"
                    ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF390); size: 16; color: "#FF4F46E5" }
                }
                Column {
                    id: deviceText
                    anchors.verticalCenter: parent.verticalCenter
                    width: consent.width - 84
                    ZvLabel { text: qsTr("Sur cet appareil"); textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 600) }
                    ZvLabel { width: parent.width; wrapMode: Text.Wrap; text: qsTr("Continuer dans ce navigateur (lecteur de carte, itsme…)."); textStyle: ZvText.xs(ZvTheme.textMuted) }
                }
            }
            ZvHover { id: deviceHover; anchors.fill: parent; focusRadius: 12; active: !flow.busy; onTapped: flow.start() }
        }
        Row {
            visible: flow.message !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            ZvSpinner { visible: flow.busy && flow.messageColor === "#6b7280"; size: 14; anchors.verticalCenter: parent.verticalCenter }
            ZvLabel { objectName: "bankConnectMessage"; text: flow.message; textFormat: Text.PlainText; textStyle: ZvText.sans(flow.messageColor, 13, 500) }
        }
    }
}
