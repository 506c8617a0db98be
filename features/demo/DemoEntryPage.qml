import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Demo

// The way into demo mode at "/demo": signs the demo account in by itself when nobody is signed
// in, asks first when another account is, shows a failure with a retry, and shows the tour
// launcher once the demo account is signed in.
Item {
    id: page

    signal action(string name, var data)

    // The tour a link asked for; empty: none.
    property string tour
    readonly property alias state: entryState

    DemoEntryState {
        id: entryState
        objectName: "demoEntryState"
        context: AppServices.pageContext
        controller: AppServices.demo
        onChanged: if (gate === DemoEntryState.Preparing) Qt.callLater(entryState.maybeAutoEnter)
    }

    Component.onCompleted: {
        // The launcher takes the tour a link asked for.
        if (page.tour !== "")
            entryState.controller.pendingTourId = page.tour;
        Qt.callLater(entryState.maybeAutoEnter);
    }

    // Once demo mode is on, the launcher inside the application shell.
    Loader {
        id: shellLoader
        objectName: "demoShell"
        anchors.fill: parent
        active: entryState.gate === DemoEntryState.Ready
        visible: active
        sourceComponent: AppShell {
            location: "/demo"
            router: AppRouter
            DemoLauncherPage {
                objectName: "demoLauncher"
                parent: pageSlot
                anchors.fill: parent
            }
        }
    }

    ZvAuthBackground {
        id: background
        anchors.fill: parent
        visible: entryState.gate !== DemoEntryState.Ready
    }

    ZvGlassCard {
        id: card
        objectName: "demoGateCard"
        visible: entryState.gate !== DemoEntryState.Ready
        anchors.centerIn: parent
        width: Math.min(480, page.width - 48)
        blurSource: background
        padding: 32

        readonly property var gateIcon: entryState.gate === DemoEntryState.Asking ? "fa-solid fa-user-gear"
            : entryState.gate === DemoEntryState.Unavailable ? "fa-solid fa-triangle-exclamation" : "fa-solid fa-wand-magic-sparkles"
        readonly property string gateTitle: entryState.gate === DemoEntryState.Asking ? qsTr("Passer en mode démo ?")
            : entryState.gate === DemoEntryState.Unavailable ? qsTr("Démo indisponible") : qsTr("Préparation de la démo")
        readonly property string gateMessage: entryState.gate === DemoEntryState.Asking
            ? qsTr("Vous êtes connecté en tant que {displayName}. Le mode démo vous déconnecte et ouvre le compte de démonstration (données fictives).").replace("{displayName}", entryState.displayName)
            : entryState.gate === DemoEntryState.Unavailable ? (entryState.error !== "" ? entryState.error : qsTr("Connexion au compte de démonstration impossible."))
            : qsTr("Connexion au compte de démonstration…")

        Column {
            width: parent.width
            spacing: 16

            ZvBrandWordmark {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 36
                dark: true
            }
            ZvIconBox {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 48
                iconSize: 20
                icon: card.gateIcon
                iconColor: "white"
                gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
            }
            Text {
                objectName: "demoGateTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: card.gateTitle
                color: "white"
                font.family: "Poppins"
                font.pixelSize: 20
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "demoGateMessage"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: card.gateMessage
                color: Qt.rgba(1, 1, 1, 0.85)
                // The failure's reason comes from the backend: never read as markup.
                textFormat: Text.PlainText
                font.pixelSize: 14
                lineHeight: 1.5
            }
            ZvDotsLoader {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: entryState.gate === DemoEntryState.Preparing
                dotSize: 12
                spacing: 7
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: entryState.gate === DemoEntryState.Asking
                spacing: 12
                ZvButton {
                    objectName: "demoStay"
                    label: qsTr("Rester connecté")
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Md
                    onClicked: entryState.go("/dashboard")
                }
                ZvButton {
                    objectName: "demoSwitch"
                    label: qsTr("Passer en mode démo")
                    variant: ZvButtonVariant.Gradient
                    size: ZvButtonSize.Md
                    icon: "fa-solid fa-wand-magic-sparkles"
                    onClicked: entryState.enter()
                }
            }
            ZvButton {
                objectName: "demoRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: entryState.gate === DemoEntryState.Unavailable
                label: qsTr("Réessayer")
                variant: ZvButtonVariant.Primary
                size: ZvButtonSize.Md
                icon: "fa-solid fa-rotate-right"
                onClicked: entryState.enter()
            }
        }
    }
}
