import QtQuick
import Orvantis.Ui
import Orvantis.TaxEstimation

// One income document while the backend reads it: waiting, analysing (with the upload's progress), read with what
// was found, not recognised, or failed; the last three can be closed.
Rectangle {
    id: root

    property var card: ({})
    signal remove()
    readonly property string state_: card.state || "queued"
    readonly property color tone: state_ === "queued" ? "#6B7280" : state_ === "analyzing" ? "#8B5CF6" : state_ === "done" ? "#059669"
        : state_ === "unknown" ? "#D97706" : "#DC2626"

    objectName: "incomeDocCard"
    implicitHeight: Math.max(60, column.implicitHeight + 24)
    radius: 12
    color: ZvTheme.surface
    border.width: 1
    border.color: ZvTheme.border

    Rectangle {
        id: badge
        x: 12; y: 12
        width: 36; height: 36; radius: 10
        color: Qt.rgba(root.tone.r, root.tone.g, root.tone.b, 0.12)
        ZvSpinner { visible: root.state_ === "analyzing"; anchors.centerIn: parent; size: 16; color: root.tone }
        ZvIcon {
            visible: root.state_ !== "analyzing"
            anchors.centerIn: parent; size: 15; color: root.tone
            icon: root.state_ === "queued" ? ZvIcons.regular(0xF017) : root.state_ === "done" ? ZvIcons.solid(root.card.salary ? 0xF0B1 : 0xF21E)
                : root.state_ === "unknown" ? ZvIcons.solid(0x3F) : ZvIcons.regular(0xF057)
        }
    }
    Column {
        id: column
        anchors.left: badge.right; anchors.leftMargin: 10
        anchors.right: close.visible ? close.left : parent.right; anchors.rightMargin: 10
        y: 12
        spacing: 4
        ZvLabel { width: parent.width; text: root.card.name || ""; textFormat: Text.PlainText; elide: Text.ElideRight; maximumLineCount: 1; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
        ZvLabel { visible: root.state_ === "queued"; text: qsTr("En attente…"); textStyle: ZvText.xs(ZvTheme.textFaint) }
        ZvLabel {
            visible: root.state_ === "analyzing"
            text: qsTr("Analyse en cours…") + (root.card.progress > 0 && root.card.progress < 1 ? " " + Ops.integer(root.card.progress * 100) + " %" : "")
            textStyle: ZvText.xs("#8B5CF6")
        }
        Flow {
            visible: root.state_ === "done"
            width: parent.width
            spacing: 6
            ZvSchedulePill { label: root.card.pill || ""; tone: root.card.salary ? TaxLooks.statusTone("archived") : ZvSchedule.tone("#FEF3C7", "#B45309", "#F59E0B") }
            ZvLabel { visible: !!root.card.organization; text: root.card.organization || ""; textFormat: Text.PlainText; textStyle: ZvText.xs(ZvTheme.textFaint) }
        }
        Repeater {
            model: root.state_ === "done" ? root.card.slips : []
            Item {
                required property var modelData
                width: column.width
                height: period.implicitHeight
                ZvLabel { id: period; text: modelData.period; textStyle: ZvText.xs(ZvTheme.textMuted) }
                Row {
                    anchors.right: parent.right
                    ZvLabel { text: modelData.net; textStyle: ZvText.xs(ZvTheme.textPrimary, Font.Bold) }
                    ZvLabel { text: qsTr(" net"); textStyle: ZvText.xs(ZvTheme.textFaint) }
                }
            }
        }
        Row {
            visible: root.state_ === "done"
            spacing: 4
            ZvIcon { icon: ZvIcons.regular(0xF058); size: 11; color: "#059669"; anchors.verticalCenter: parent.verticalCenter }
            ZvLabel { text: root.card.added || ""; textStyle: ZvText.xs("#059669") }
        }
        ZvLabel { visible: root.state_ === "unknown"; text: qsTr("Document non reconnu"); textStyle: ZvText.xs("#D97706", Font.DemiBold) }
        ZvLabel {
            visible: root.state_ === "unknown"; width: parent.width; wrapMode: Text.Wrap
            text: qsTr("Ajoutez la fiche manuellement depuis le détail de l'estimation"); textStyle: ZvText.xs(ZvTheme.textFaint)
        }
        ZvLabel { visible: root.state_ === "error"; width: parent.width; wrapMode: Text.Wrap; text: qsTr("Moteur d'analyse indisponible, réessayez."); textStyle: ZvText.xs("#DC2626") }
    }
    ZvIconButton {
        id: close
        objectName: "incomeDocCardRemove"
        visible: root.card.removable === true
        anchors.right: parent.right; anchors.rightMargin: 6; y: 8
        size: 28; icon: ZvIcons.solid(0xF00D)
        onClicked: root.remove()
    }
}
