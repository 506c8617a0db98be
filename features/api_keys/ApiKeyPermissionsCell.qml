import QtQuick
import Orvantis.Ui
import Orvantis.ApiKeys

// What a key may do: "Accès complet" when it holds every method of the table, then one line per granted resource
// with a pill per method (struck through where the key lacks it); "Aucune permission" for none.
Column {
    id: root

    property var row: ({})
    readonly property var lines: row.permissions || []

    objectName: "apiKeyPermissions"
    spacing: 4

    ZvLabel {
        visible: root.lines.length === 0
        text: qsTr("Aucune permission")
        textStyle: ZvText.xs(ZvTheme.textMuted)
    }
    ZvLabel {
        objectName: "apiKeyFullAccess"
        visible: root.row.fullAccess === true
        text: qsTr("Accès complet")
        textStyle: ZvText.xs(ZvTheme.isDark ? "#FFA5B4FC" : "#FF4F46E5", 600)
    }
    Repeater {
        model: root.lines
        Row {
            required property var modelData
            spacing: 4
            ZvLabel {
                objectName: "apiKeyResource"
                // A 76 slot, wider for a longer name (a reference list's resource offers reading alone: one pill).
                width: Math.max(76, implicitWidth)
                anchors.verticalCenter: parent.verticalCenter
                text: (ApiKeyLooks.language, ApiKeyLooks.resourceLabel(modelData.resource))
                elide: Text.ElideRight
                textStyle: ZvText.xs(ZvTheme.textSecondary)
            }
            Repeater {
                model: modelData.methods
                Item {
                    required property var modelData
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: modelData.granted ? pill.implicitWidth : missing.implicitWidth + 8
                    implicitHeight: pill.implicitHeight
                    width: implicitWidth
                    height: implicitHeight
                    ApiMethodPill { id: pill; visible: parent.modelData.granted; method: parent.modelData.method; textSize: 9 }
                    Rectangle {
                        visible: !parent.modelData.granted
                        anchors.fill: parent
                        radius: 4
                        color: "transparent"
                        border.width: 1
                        border.color: ZvTheme.border
                        Text {
                            id: missing
                            anchors.centerIn: parent
                            text: parent.parent.modelData.method
                            textFormat: Text.PlainText
                            font.pixelSize: 9
                            font.strikeout: true
                            color: ZvTheme.textFaint
                        }
                    }
                }
            }
        }
    }
}
