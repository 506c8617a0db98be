import QtQuick
import Orvantis.Ui

// The strip the shell shows at the top of the page area while demo mode is on: the data is
// fictitious, a way to the guided tours and a way out (after a confirmation).
Item {
    id: banner

    property bool compact: false

    // The tour list is asked for.
    signal toursRequested()
    // The user confirmed leaving demo mode.
    signal exitConfirmed()

    objectName: "demoBanner"
    implicitHeight: Math.max(row.implicitHeight, 26) + 16

    /** Asks before leaving; only a yes answer raises exitConfirmed. */
    function askExit() {
        const request = ZvOverlays.confirm({
            title: "Quitter la démo ?",
            message: "Les éléments créés pendant les visites (marqués « (démo) ») seront supprimés.",
            confirmLabel: "Quitter",
            type: ZvConfirmType.Info,
            // The shell's question, not the page's: it stays if the page changes meanwhile.
            outlivesPage: true
        });
        request.completed.connect(result => {
            if (result === true)
                banner.exitConfirmed();
        });
    }

    ZvBoxShadow {
        anchors.fill: parent
        anchors.margins: -extent
        color: Qt.alpha("#6366F1", ZvTheme.isDark ? 0.25 : 0.22)
        offsetY: 6
        blur: 16
        radius: 14
    }
    Rectangle {
        anchors.fill: parent
        radius: 14
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#4F46E5" }
            GradientStop { position: 1; color: "#7C3AED" }
        }
    }

    Row {
        id: row
        x: banner.compact ? 12 : 16
        width: banner.width - 2 * x
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        Rectangle {
            width: 26
            height: 26
            radius: 8
            color: Qt.alpha("white", 0.18)
            anchors.verticalCenter: parent.verticalCenter
            ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xe2ca); size: 12; color: "white" } // wand-magic-sparkles
        }
        Item { width: 10; height: 1 }
        ZvLabel {
            objectName: "demoBannerText"
            width: row.width - 26 - 10 - buttons.width
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.StyledText
            elide: Text.ElideRight
            maximumLineCount: 1
            textStyle: ZvText.xs("white")
            text: "<b>" + qsTr("Mode démo") + "</b>"
                  + (banner.compact ? "" : "<font color=\"#D9FFFFFF\">" + qsTr("  ·  données fictives, rien ne sort de la démo").replace(/ /g, "&nbsp;") + "</font>")
        }
        Row {
            id: buttons
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            DemoBannerButton {
                objectName: "demoBannerTours"
                visible: !banner.compact
                label: qsTr("Visites guidées")
                icon: ZvIcons.solid(0xf4d7) // route
                onClicked: banner.toursRequested()
            }
            DemoBannerButton {
                objectName: "demoBannerExit"
                primary: true
                label: banner.compact ? qsTr("Quitter") : qsTr("Quitter la démo")
                icon: ZvIcons.solid(0xf2f5) // right-from-bracket
                onClicked: banner.askExit()
            }
        }
    }
}
