import QtQuick
import QtQuick.Controls.Basic
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// Step 1: the kind of document to read, as a grid of cards (3 columns from a 500 px window,
// else 2), the loader while the types arrive, the load's error, and "Continuer".
Item {
    id: root

    required property OcrSession session
    property real windowWidth: width
    signal next

    readonly property int columns: windowWidth >= 500 ? 3 : 2
    implicitHeight: column.implicitHeight + 48

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: Math.min(672, root.width - 32)
            x: (root.width - width) / 2
            y: 24
            spacing: 20

            Column {
                width: parent.width
                spacing: 6
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Quel type de document souhaitez-vous importer ?")
                    font.pixelSize: 20; font.weight: Font.Bold
                    color: ZvTheme.textPrimary
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Sélectionnez le type de document pour optimiser l'analyse")
                    font.pixelSize: 14
                    color: ZvTheme.textMuted
                }
            }

            Column {
                objectName: "ocrTypesLoading"
                visible: root.session.loading && root.session.offeredTypes.length === 0
                width: parent.width
                spacing: 8
                ZvDotsLoader { anchors.horizontalCenter: parent.horizontalCenter }
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Chargement..."); color: ZvTheme.textMuted; font.pixelSize: 13 }
            }

            Text {
                objectName: "ocrTypesEmpty"
                visible: !root.session.loading && root.session.offeredTypes.length === 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: root.session.error.length > 0 ? root.session.error : qsTr("Aucun type de document disponible.")
                color: root.session.error.length > 0 ? "#DC2626" : ZvTheme.textMuted
                font.pixelSize: 14
            }

            ZvDemoTarget {
                targetId: "ocr.type.grid"
                visible: root.session.offeredTypes.length > 0
                width: parent.width
                height: grid.implicitHeight
                Flow {
                    id: grid
                    objectName: "ocrTypeGrid"
                    width: parent.width
                    spacing: 12
                    Repeater {
                        model: root.session.offeredTypes
                        delegate: OcrTypeCard {
                            required property var modelData
                            width: (grid.width - 12 * (root.columns - 1)) / root.columns
                            type: modelData
                            selected: modelData.id === root.session.documentTypeId
                            onTapped: root.session.selectType(modelData.id)
                        }
                    }
                }
            }

            ZvDemoTarget {
                targetId: "ocr.type.continue"
                anchors.horizontalCenter: parent.horizontalCenter
                width: proceed.implicitWidth
                height: proceed.implicitHeight
                OcrGradientButton {
                    id: proceed
                    objectName: "ocrTypeContinue"
                    label: qsTr("Continuer")
                    trailingIcon: "fa-solid fa-arrow-right"
                    large: true
                    actionEnabled: root.session.documentTypeId > 0
                    onClicked: root.next()
                }
            }
        }
    }
}
