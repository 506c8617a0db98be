import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The panel of the current document type: activation, numbering format with its tokens and the
// preview of the next number, option switches, footer text and the document template. A type the shop
// has no settings for is shown read-only under a warning.
Rectangle {
    id: root

    property DocumentsSectionState docs
    property ShopSettingsPageState pageState
    readonly property var entry: docs ? docs.current : ({})
    readonly property var s: entry.settings || ({})
    readonly property bool editable: !!entry.editable
    readonly property bool sales: !!entry.sales
    readonly property bool wide: width >= 900
    readonly property alias prefixField: prefixField
    readonly property alias footerField: footerField

    function insertToken(token) {
        const editor = prefixField.editor;
        const from = prefixField.hadCursor ? editor.selectionStart : -1;
        const to = prefixField.hadCursor ? editor.selectionEnd : -1;
        const result = docs.tokenInserted(prefixField.editor.text, from, to, token);
        if (result.tooLong)
            return;
        prefixField.text = result.text;
        editor.cursorPosition = result.cursor;
        docs.saveSetting("prefix", result.text);
    }

    objectName: "documentTypePanel"
    implicitHeight: body.y + body.implicitHeight + 20
    height: implicitHeight
    radius: 18
    color: ZvTheme.surface
    border.color: ZvTheme.border

    Rectangle {
        id: header
        width: parent.width
        height: Math.max(72, headerTexts.implicitHeight + 32)
        radius: 18
        color: ZvTheme.surfaceAlt
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.border }
        ZvIconBox {
            id: headerTile
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            size: 40
            icon: ZvIcons.solid(0xF15B)
            iconColor: "#FFFFFFFF"
            backgroundColor: "#FF6366F1"
        }
        Column {
            id: headerTexts
            anchors.left: headerTile.right
            anchors.leftMargin: 12
            anchors.right: activeRow.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            ZvLabel { width: parent.width; text: root.entry.label || ""; textFormat: Text.PlainText; elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
            ZvLabel {
                objectName: "documentPrefixLine"
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: (root.s.prefix !== undefined && root.s.prefix !== null && String(root.s.prefix).length > 0)
                    ? qsTr("Préfixe du numéro: {prefix}").replace("{prefix}", String(root.s.prefix)) : qsTr("Aucun préfixe")
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
        }
        Row {
            id: activeRow
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ZvSwitch {
                objectName: "documentActiveSwitch"
                anchors.verticalCenter: parent.verticalCenter
                enabled: root.editable
                value: !!root.s.is_active
                onChanged: (v) => root.docs.saveSetting("is_active", v, true)
            }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.width >= 480
                text: qsTr("Activer ce type de document")
                textStyle: ZvText.xs(ZvTheme.textSecondary, 500)
            }
        }
    }

    Column {
        id: body
        x: 20
        y: header.height + 20
        width: parent.width - 40
        spacing: 24

        ZvBanner {
            objectName: "documentSettingsMissing"
            visible: !root.editable
            width: parent.width
            variant: ZvBannerVariant.Warning
            icon: ZvIcons.solid(0xF071)
            title: qsTr("Paramètres non initialisés")
            message: qsTr("Ce type de document n'a pas encore de paramètres pour votre entreprise. Ouvrez-le une première fois sur le web pour les créer.")
        }

        Grid {
            width: parent.width
            columns: root.wide ? 2 : 1
            columnSpacing: 24
            rowSpacing: 24
            readonly property real half: root.wide ? (width - 24) / 2 : width

            // Numbering format
            Column {
                width: parent.half
                spacing: 10
                ZvFieldLabel { text: qsTr("Format de numérotation") }
                Flow {
                    width: parent.width
                    spacing: 6
                    Repeater {
                        model: [
                            { token: "YYYY", tip: qsTr("Année (4 chiffres)") },
                            { token: "YY", tip: qsTr("Année (2 chiffres)") },
                            { token: "MM", tip: qsTr("Mois (01-12)") },
                            { token: "DD", tip: qsTr("Jour (01-31)") },
                            { token: "NNN", tip: qsTr("Numérotation auto (3 chiffres)") }
                        ]
                        Rectangle {
                            required property var modelData
                            objectName: "documentToken_" + modelData.token
                            width: chipText.implicitWidth + 16
                            height: 26
                            radius: 8
                            color: ZvTheme.isDark ? Qt.rgba(0.39, 0.4, 0.95, 0.16) : "#FFEEF2FF"
                            border.color: ZvTheme.isDark ? Qt.rgba(0.39, 0.4, 0.95, 0.4) : "#FFC7D2FE"
                            ZvLabel { id: chipText; anchors.centerIn: parent; text: modelData.token; textStyle: ZvText.mono("#FF6366F1", 12, 600) }
                            ZvTooltip { text: modelData.tip }
                            ZvHover {
                                anchors.fill: parent
                                active: root.editable
                                cursorShape: root.editable ? Qt.PointingHandCursor : Qt.ArrowCursor
                                onTapped: root.insertToken(modelData.token)
                            }
                        }
                    }
                }
                ZvTextField {
                    id: prefixField
                    property bool hadCursor: false
                    objectName: "documentPrefixField"
                    width: parent.width
                    placeholder: qsTr("FAC-YYYY-NNN")
                    prefixIcon: ZvIcons.solid(0xF292)
                    maxLength: 15
                    enabled: root.editable
                    onFocusedChanged: if (focused) hadCursor = true
                    onChanged: (value) => root.docs.saveSetting("prefix", value)
                    Component.onCompleted: text = root.s.prefix !== undefined && root.s.prefix !== null ? String(root.s.prefix) : ""
                }
                Row {
                    spacing: 6
                    ZvLabel { text: qsTr("Aperçu :"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                    ZvLabel { objectName: "documentNumberPreview"; text: root.docs.preview(prefixField.editor.text); textFormat: Text.PlainText; textStyle: ZvText.mono("#FF6366F1", 12, 600) }
                }
                ZvLabel {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: qsTr("Cliquez sur les jetons pour les insérer. NNN = numérotation auto.")
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
            }

            // Options
            Column {
                width: parent.half
                spacing: 12
                ZvFieldLabel { text: qsTr("Options disponibles") }
                Repeater {
                    model: [
                        { key: "qrcode", label: qsTr("Afficher le QR Code") },
                        { key: "email_notification", label: qsTr("Envoyer automatiquement par e-mail") },
                        { key: "sms_notification", label: qsTr("Envoyer une notification SMS") }
                    ]
                    ZvSwitch {
                        required property var modelData
                        objectName: "documentOption_" + modelData.key
                        width: parent.width
                        label: modelData.label
                        enabled: root.editable
                        value: !!root.s[modelData.key]
                        onChanged: (v) => root.docs.saveSetting(modelData.key, v, true)
                    }
                }
            }
        }

        // Footer
        Column {
            width: parent.width
            spacing: 6
            ZvTextArea {
                id: footerField
                objectName: "documentFooterField"
                width: parent.width
                label: qsTr("Pied de page du document")
                placeholder: qsTr("Saisissez ici le texte à afficher dans le pied de page de vos documents...")
                enabled: root.editable
                inputFilters: [{ filter: (t) => root.docs.cutFooter(t) }]
                onChanged: (value) => root.docs.saveSetting("footer_content", value)
                Component.onCompleted: text = root.s.footer_content !== undefined && root.s.footer_content !== null ? String(root.s.footer_content) : ""
            }
            Item {
                width: parent.width
                height: Math.max(footerHelp.implicitHeight, counter.implicitHeight)
                ZvLabel {
                    id: footerHelp
                    width: parent.width - counter.implicitWidth - 12
                    wrapMode: Text.WordWrap
                    text: qsTr("Incluez vos coordonnées, mentions légales et informations de contact.")
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
                ZvLabel {
                    id: counter
                    objectName: "documentFooterCounter"
                    anchors.right: parent.right
                    readonly property int count: footerField.editor.text.length
                    text: count + "/500"
                    textStyle: ZvText.xs(count >= 500 ? "#FFEF4444" : (count > 450 ? "#FFF97316" : ZvTheme.textMuted), 500)
                }
            }
        }

        DocTemplatesBlock {
            width: parent.width
            docs: root.docs
            pageState: root.pageState
            sales: root.sales
        }
    }
}
