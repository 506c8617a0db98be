import QtQuick
import QtQuick.Controls.Basic
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// Step 3: one card per read file, the count of files not shown, and the footer with "Retour"
// and "Confirmer l'import" (which imports every read file at once).
Item {
    id: root

    required property OcrSession session
    property real windowWidth: width
    signal back
    signal imported
    signal openExisting(string path)

    readonly property var ready: session.readyFiles
    readonly property int pendingCount: session.fileCount - ready.length
    implicitHeight: 640

    Connections {
        target: root.session
        function onFinalized(errors, count) {
            if (count > 0) {
                root.session.context.toast(root.session.demoMode ? qsTr("Import simulé en démo")
                    : qsTr("{n} document(s) importé(s)").replace("{n}", count), ZvToasts.Success);
                root.imported();
            }
            for (let i = 0; i < errors.length; ++i)
                root.session.context.toast(errors[i], ZvToasts.Error, 5000);
        }
    }

    Flickable {
        id: scroller
        anchors.top: parent.top
        anchors.bottom: footer.top
        width: parent.width
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 16; y: 16
            width: parent.width - 32
            spacing: 16

            Rectangle {
                width: parent.width
                height: 72
                radius: 14
                color: ZvTheme.surfaceAlt
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 16
                    spacing: 12
                    Rectangle {
                        width: 40; height: 40; radius: 10; color: "#DCFCE7"
                        ZvIcon { anchors.centerIn: parent; icon: "fa-solid fa-circle-check"; size: 18; color: "#16A34A" }
                    }
                    Column {
                        width: column.width - 100
                        Text { text: qsTr("Vérification des documents"); font.pixelSize: 16; font.weight: Font.Bold; color: ZvTheme.textPrimary }
                        Text {
                            width: parent.width; wrapMode: Text.WordWrap
                            text: qsTr("Vérifiez et corrigez les informations extraites avant de confirmer l'import")
                            font.pixelSize: 12; color: ZvTheme.textMuted
                        }
                    }
                }
            }

            Text {
                objectName: "ocrNothingToVerify"
                visible: root.ready.length === 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Aucun document analysé à vérifier.")
                color: ZvTheme.textMuted
                font.pixelSize: 14
                topPadding: 24; bottomPadding: 24
            }

            Repeater {
                model: root.ready
                delegate: ZvDemoTarget {
                    required property var modelData
                    required property int index
                    targetId: index === 0 ? "ocr.verification.card" : ""
                    width: column.width
                    height: card.implicitHeight
                    OcrVerificationCard {
                        id: card
                        width: parent.width
                        entry: modelData
                        session: root.session
                        wide: root.windowWidth >= 768
                        onOpenExisting: (path) => root.openExisting(path)
                    }
                }
            }

            Text {
                objectName: "ocrPendingNote"
                visible: root.pendingCount > 0
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("{pendingCount} fichier(s) encore en cours d'analyse ou en erreur ne sont pas affichés ici.").replace("{pendingCount}", root.pendingCount)
                font.pixelSize: 12
                color: ZvTheme.textMuted
            }
        }
    }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 68
        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
        ZvButton {
            objectName: "ocrVerifyBack"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            variant: ZvButtonVariant.Secondary
            label: qsTr("Retour")
            icon: "fa-solid fa-arrow-left"
            onClicked: root.back()
        }
        ZvDemoTarget {
            targetId: "ocr.confirm"
            x: parent.width - width - 16
            anchors.verticalCenter: parent.verticalCenter
            width: confirm.implicitWidth
            height: confirm.implicitHeight
            OcrGradientButton {
                id: confirm
                objectName: "ocrConfirm"
                label: root.session.finalizing ? qsTr("Import en cours…") : qsTr("Confirmer l'import")
                icon: "fa-solid fa-check"
                colors: ["#22C55E", "#16A34A"]
                hoverColors: ["#16A34A", "#15803D"]
                shadows: OcrLooks.greenShadow()
                busy: root.session.finalizing
                actionEnabled: root.ready.length > 0 && !root.session.finalizing
                onClicked: root.session.startFinalizeAll()
            }
        }
    }
}
