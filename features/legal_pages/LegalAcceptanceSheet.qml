import QtQuick
import QtQuick.Controls.Basic
import Orvantis.App
import Orvantis.Ui
import Orvantis.LegalPages

// The acceptance sheet of the general terms, the body of its modal: the terms to read to the end
// with a reading bar, then the agreement, the full name, the optional drawn signature and the
// buttons. Blocking, its only ways out are signing and signing out.
Item {
    id: sheet

    property var status
    property bool blocking: true
    property real sheetHeight: 600

    readonly property bool wide: (Window.width > 0 ? Window.width : width) >= 760
    readonly property alias state: sheetState

    implicitWidth: 896
    implicitHeight: sheetHeight
    height: sheetHeight
    objectName: "legalAcceptanceSheet"

    SignaturePadController {
        id: padController
    }

    LegalAcceptanceSheetState {
        id: sheetState
        objectName: "legalAcceptanceSheetState"
        context: AppServices.pageContext
        status: sheet.status
        blocking: sheet.blocking
        pad: padController
        onAccepted: record => sheet.ZvOverlay.close(record)
        onCloseRequested: sheet.ZvOverlay.dismiss()
    }

    // Escape and the system back do nothing while blocking (the modal is not dismissible then).
    Keys.onEscapePressed: event => event.accepted = sheet.blocking

    Flickable {
        id: reader
        objectName: "legalSheetReader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        contentHeight: texts.height + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZvScrollBar { policy: ScrollBar.AlwaysOn }

        onContentYChanged: sheetState.onScroll(contentY, Math.max(0, contentHeight - height))
        onHeightChanged: sheetState.onScroll(contentY, Math.max(0, contentHeight - height))
        onContentHeightChanged: sheetState.onScroll(contentY, Math.max(0, contentHeight - height))

        Column {
            id: texts
            x: sheet.wide ? 28 : 16
            y: 20
            width: reader.width - 2 * x
            spacing: 0

            Repeater {
                model: sheetState.documents
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: texts.width
                    spacing: 6

                    Item {
                        visible: index > 0
                        width: parent.width
                        height: 48
                        Rectangle {
                            width: parent.width
                            height: 1
                            anchors.verticalCenter: parent.verticalCenter
                            color: ZvTheme.divider
                        }
                    }
                    ZvLabel {
                        width: parent.width
                        text: modelData.title
                        wrapMode: Text.Wrap
                        textStyle: ZvText.sans(ZvTheme.textPrimary, 20, Font.Bold)
                    }
                    ZvLabel {
                        width: parent.width
                        text: qsTr("Date de dernière mise à jour") + " : " + modelData.date
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                    LegalArticleView {
                        width: parent.width
                        html: modelData.content
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "legalSheetProgress"
        anchors.top: reader.top
        x: 0
        height: 3
        width: parent.width * sheetState.progress
        color: "#FF7C3AED"
    }

    Rectangle {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: sheet.wide ? footerBody.implicitHeight + 32 : Math.min(footerBody.implicitHeight + 32, (Window.height > 0 ? Window.height : sheet.sheetHeight) * 0.48)
        color: "transparent"

        Rectangle {
            width: parent.width
            height: 1
            color: ZvTheme.border
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: 1
            contentHeight: footerBody.implicitHeight + 32
            interactive: !sheet.wide && contentHeight > height
            clip: true

            Column {
                id: footerBody
                x: sheet.wide ? 28 : 16
                y: 16
                width: footer.width - 2 * x
                spacing: 14

                Grid {
                    width: parent.width
                    columns: sheet.wide ? 2 : 1
                    columnSpacing: 20
                    rowSpacing: 14
                    readonly property real columnWidth: sheet.wide ? (width - 20) / 2 : width

                    Column {
                        width: parent.columnWidth
                        spacing: 14

                        Column {
                            width: parent.width
                            spacing: 4
                            ZvCheckbox {
                                objectName: "legalSheetAgree"
                                width: parent.width
                                label: qsTr("J'ai lu et j'accepte les conditions générales")
                                value: sheetState.agreed
                                enabled: sheetState.reachedEnd && !sheetState.submitting
                                onToggled: next => sheetState.agreed = next === true
                            }
                            ZvLabel {
                                visible: !sheetState.reachedEnd
                                width: parent.width
                                leftPadding: 26
                                wrapMode: Text.Wrap
                                text: qsTr("Faites défiler les conditions jusqu'à la fin pour pouvoir les accepter.")
                                textStyle: ZvText.xs(ZvTheme.textMuted)
                            }
                        }
                        ZvTextField {
                            objectName: "legalSheetName"
                            width: parent.width
                            label: qsTr("Nom complet")
                            required: true
                            placeholder: qsTr("Prénom et nom")
                            text: sheetState.fullName
                            enabled: !sheetState.submitting
                            onChanged: value => sheetState.fullName = value
                        }
                    }
                    Column {
                        width: parent.columnWidth
                        spacing: 6
                        ZvFieldLabel {
                            text: qsTr("Signature manuscrite (facultative)")
                        }
                        SignaturePad {
                            objectName: "legalSheetSignature"
                            width: parent.width
                            controller: padController
                            padHeight: sheet.wide ? 118 : 104
                            enabled: !sheetState.submitting
                        }
                    }
                }

                Flow {
                    width: parent.width
                    layoutDirection: Qt.RightToLeft
                    spacing: 10

                    ZvButton {
                        objectName: "legalSheetSubmit"
                        label: qsTr("Signer et accepter")
                        icon: ZvIcons.solid(0xf5ad)
                        variant: ZvButtonVariant.Primary
                        enabled: sheetState.canSubmit
                        loading: sheetState.submitting
                        onClicked: sheetState.submit()
                    }
                    ZvButton {
                        objectName: sheet.blocking ? "legalSheetLogout" : "legalSheetCancel"
                        label: sheet.blocking ? "Se déconnecter" : "Annuler"
                        icon: sheet.blocking ? ZvIcons.solid(0xf2f5) : null
                        variant: ZvButtonVariant.Secondary
                        enabled: !sheetState.submitting
                        onClicked: sheet.blocking ? sheetState.logout() : sheet.ZvOverlay.dismiss()
                    }
                }
            }
        }
    }
}
