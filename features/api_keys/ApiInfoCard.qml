import QtQuick
import Orvantis.Ui
import Orvantis.ApiKeys

// The introduction card of the keys page: the public API's base address (selectable, with a copy button), the
// header that carries the key, the documentation site, and four example requests.
Item {
    id: root

    property ApiKeysPageState pageState
    property bool mobile: false
    readonly property string address: ApiDocTexts.baseUrl + "/"
    readonly property var examples: ["GET /v1/documents/invoices", "POST /v1/customers", "GET /v1/products", "GET /v1/me"]
    readonly property real padding: mobile ? 16 : 20

    objectName: "apiInfoCard"
    implicitHeight: content.implicitHeight + 2 * padding

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: ZvTheme.surface
    }
    ZvGradientBox {
        anchors.fill: parent
        radius: 20
        gradient: ZvTheme.isDark ? ZvGradients.linear(["#296366F1", "#1F8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
                                 : ZvGradients.linear(["#146366F1", "#148B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
        borderColor: ZvTheme.isDark ? "#4D6366F1" : "#336366F1"
        borderWidth: 1
    }

    Column {
        id: content
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: 14

        Item {
            width: parent.width
            implicitHeight: root.mobile ? texts.implicitHeight + 12 + docsButton.implicitHeight : Math.max(texts.implicitHeight, docsButton.implicitHeight)

            Column {
                id: texts
                width: root.mobile ? parent.width : Math.max(0, parent.width - docsButton.implicitWidth - 16)
                spacing: 10

                Row {
                    width: parent.width
                    spacing: 10
                    ZvIconBox {
                        id: codeBox
                        anchors.verticalCenter: parent.verticalCenter
                        icon: ZvIcons.solid(0xF121)
                        size: 32
                        iconSize: 14
                        radius: 9
                        gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
                        iconColor: "white"
                    }
                    ZvLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - codeBox.width - parent.spacing
                        text: qsTr("Base URL · API Orvantis v1")
                        textStyle: ZvText.sm(ZvTheme.textPrimary, 700)
                        elide: Text.ElideRight
                    }
                }

                // The address as selectable monospaced text, and its copy button.
                Rectangle {
                    objectName: "apiInfoAddress"
                    width: Math.min(parent.width, addressText.implicitWidth + copyButton.width + 20)
                    height: Math.max(addressText.implicitHeight + 12, copyButton.height + 6)
                    radius: 8
                    color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "white"
                    border.width: 1
                    border.color: ZvTheme.border
                    TextEdit {
                        id: addressText
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - copyButton.width - 8
                        text: root.address
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.WrapAnywhere
                        font.family: ZvText.mono().family
                        font.pixelSize: 12
                        color: ZvTheme.textPrimary
                        selectionColor: ZvTheme.accentSoft
                        selectedTextColor: ZvTheme.textPrimary
                    }
                    ZvIconButton {
                        id: copyButton
                        objectName: "apiInfoCopy"
                        anchors.right: parent.right
                        anchors.rightMargin: 3
                        anchors.verticalCenter: parent.verticalCenter
                        size: 28
                        iconSize: 12
                        icon: ZvIcons.regular(0xF0C5)
                        tooltip: "Copier"
                        onClicked: root.pageState.copyText(root.address, "")
                    }
                }

                Flow {
                    width: parent.width
                    spacing: 6
                    ZvLabel {
                        height: header.height
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("Envoyez votre clé API dans le header :")
                        textStyle: ZvText.sm(ZvTheme.textSecondary)
                    }
                    ApiCode { id: header; text: ApiDocTexts.authHeader }
                }
            }

            ZvButton {
                id: docsButton
                objectName: "apiInfoDocs"
                x: root.mobile ? 0 : parent.width - width
                y: root.mobile ? texts.implicitHeight + 12 : 0
                label: "Documentation API"
                variant: ZvButtonVariant.Secondary
                size: ZvButtonSize.Sm
                icon: ZvIcons.solid(0xF35D)
                onClicked: root.pageState.openDocumentation()
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: ZvTheme.isDark ? "#336366F1" : "#266366F1"
        }

        Grid {
            id: examplesGrid
            readonly property real gap: 8
            readonly property real cell: (width - gap * (columns - 1)) / columns
            width: parent.width
            columns: root.mobile ? 2 : 4
            spacing: gap
            Repeater {
                model: root.examples
                delegate: Rectangle {
                    required property string modelData
                    objectName: "apiInfoExample"
                    width: examplesGrid.cell
                    height: exampleText.implicitHeight + 12
                    radius: 8
                    color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "white"
                    border.width: 1
                    border.color: ZvTheme.border
                    ZvLabel {
                        id: exampleText
                        x: 10
                        width: parent.width - 20
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData
                        textStyle: ZvText.mono(ZvTheme.textSecondary, 11)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }
}
