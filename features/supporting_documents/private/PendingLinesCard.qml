import QtQuick
import Orvantis.Ui
import Orvantis.SupportingDocuments

// The outgoing bank lines classified "compte courant" still to assign: each with its amount, date · bank and
// communication, the account select and "Affecter" (disabled, with the web-only tooltip, in web-only mode).
Rectangle {
    id: root

    property SupportingDocumentsPageState pageState
    property bool mobile: false
    readonly property bool usable: pageState.availability === 1

    objectName: "sdPendingCard"
    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: ZvTheme.surface
    border.width: 1
    border.color: ZvTheme.isDark ? "#78350F" : "#FDE68A"

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8
        SectionTitle { icon: ZvIcons.solid(0xF06A); iconColor: "#F59E0B"; text: qsTr("À affecter") }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("Sorties classées « compte courant » en attente d'affectation à une contrepartie.")
            color: ZvTheme.textSecondary
            font.pixelSize: 13
        }
        Text {
            objectName: "sdPendingWebNote"
            visible: root.pageState.webOnly
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("Liste établie depuis vos transactions bancaires : une ligne déjà affectée sur la version web peut y figurer.")
            color: ZvTheme.textMuted
            font.pixelSize: 12
        }
        Repeater {
            model: root.pageState.pending
            ZvReveal {
                id: line
                required property var modelData
                required property int index
                width: column.width
                height: box.height
                delay: Ops.rowRevealDelay(index)
                duration: 160
                offset: 0
                Rectangle {
                    id: box
                    objectName: "sdPendingRow"
                    width: parent.width
                    height: layout.implicitHeight + 20
                    radius: 12
                    color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.10) : "#FFFBEB"
                    Item {
                        id: layout
                        readonly property real controlsWidth: 240 + 8 + assignButton.width
                        x: 12
                        y: 10
                        width: parent.width - 24
                        implicitHeight: root.mobile ? texts.implicitHeight + 8 + controls.height : Math.max(texts.implicitHeight, controls.height)
                        Column {
                            id: texts
                            width: root.mobile ? parent.width : parent.width - layout.controlsWidth - 12
                            spacing: 2
                            Row {
                                width: parent.width
                                Text {
                                    objectName: "sdPendingAmount"
                                    text: line.modelData.amountText
                                    color: line.modelData.positive ? "#059669" : "#DC2626"
                                    font.pixelSize: 14
                                    font.weight: Font.Bold
                                }
                                Text {
                                    text: line.modelData.meta.length > 0 ? "   " + line.modelData.meta : ""
                                    color: ZvTheme.textMuted
                                    font.pixelSize: 11
                                    anchors.baseline: parent.children[0].baseline
                                }
                            }
                            Text {
                                visible: line.modelData.reason.length > 0
                                width: parent.width
                                text: line.modelData.reason
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: ZvTheme.textSecondary
                                font.pixelSize: 12
                            }
                        }
                        Row {
                            id: controls
                            x: root.mobile ? 0 : parent.width - width
                            y: root.mobile ? texts.implicitHeight + 8 : 0
                            width: root.mobile ? parent.width : layout.controlsWidth
                            height: 36
                            spacing: 8
                            ZvSelect {
                                objectName: "sdPendingAccount"
                                width: root.mobile ? parent.width - assignButton.width - 8 : 240
                                compact: true
                                enabled: root.usable
                                items: root.pageState.accountOptions
                                value: line.modelData.chosen
                                searchable: root.pageState.accountsSearchable
                                searchPlaceholder: qsTr("Rechercher...")
                                emptyText: qsTr("Aucun résultat")
                                onChanged: (value) => root.pageState.chooseAccount(line.modelData.id, value === null || value === undefined ? 0 : value)
                            }
                            ZvButton {
                                id: assignButton
                                objectName: "sdAssign"
                                label: qsTr("Affecter")
                                size: ZvButtonSize.Sm
                                color: "#F59E0B"
                                loading: line.modelData.assigning
                                enabled: root.usable
                                tooltip: root.usable ? "" : SupportingDocumentLooks.webOnlyTooltip(qsTr("Affecter"))
                                onClicked: root.pageState.assign(line.modelData.id)
                            }
                        }
                    }
                }
            }
        }
    }
}
