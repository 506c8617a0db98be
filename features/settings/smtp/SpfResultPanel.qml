import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The outcome of the last SPF check: green when the record names the service, amber otherwise, with
// the advice and the record found. The record comes from the outside: plain text only.
Rectangle {
    id: root

    property bool ok
    property string message
    property string hint
    property string record

    objectName: "spfResultPanel"
    radius: 8
    color: ok ? "#FFECFDF5" : "#FFFFFBEB"
    implicitHeight: column.implicitHeight + 24
    height: implicitHeight

    Rectangle { width: 4; height: parent.height; radius: 2; color: root.ok ? "#FF10B981" : "#FFF59E0B" }
    Column {
        id: column
        x: 16
        y: 12
        width: parent.width - 28
        spacing: 6
        ZvLabel {
            objectName: "spfMessage"
            width: parent.width
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            textStyle: ZvText.sm(root.ok ? "#FF047857" : "#FFB45309", 700)
        }
        ZvLabel {
            objectName: "spfHint"
            visible: root.hint.length > 0
            width: parent.width
            text: root.hint
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            textStyle: ZvText.xs("#FF6B7280")
        }
        ZvLabel {
            visible: root.record.length > 0
            text: qsTr("Enregistrement SPF actuel :")
            textStyle: ZvText.xs("#FF374151", 600)
        }
        Rectangle {
            visible: root.record.length > 0
            width: parent.width
            height: recordText.implicitHeight + 16
            radius: 6
            color: "#FFFFFFFF"
            border.width: 1
            border.color: "#FFE5E7EB"
            TextEdit {
                id: recordText
                objectName: "spfRecord"
                x: 8
                y: 8
                width: parent.width - 16
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.WrapAnywhere
                text: root.record
                color: "#FF111827"
                font.family: ZvText.mono().family
                font.pixelSize: 12
            }
        }
    }
}
