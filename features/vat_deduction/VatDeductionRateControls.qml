import QtQuick
import Orvantis.Ui
import Orvantis.VatDeduction

// The rate of a category or sub-category: its badge (outside compact mode), the rate box coloured by state, and the
// reset button of a custom rate that is not locked. Every tap answers with the web-only notice.
Row {
    id: root

    property var row: ({})
    property bool topLevel: false
    property bool compact: false
    property VatDeductionPageState pageState: null
    readonly property bool locked: !!row.locked
    readonly property bool custom: !!row.custom && !locked

    spacing: 8

    VatDeductionBadge {
        objectName: "vatDeductionBadge"
        visible: !root.compact && (root.locked || !!root.row.custom)
        anchors.verticalCenter: parent.verticalCenter
        text: root.locked ? qsTr("Verrouillé") : root.topLevel ? qsTr("Personnalisé") : qsTr("Custom")
        background: root.locked ? "#FEE2E2" : "#FEF3C7"
        foreground: root.locked ? "#DC2626" : root.topLevel ? "#B45309" : "#D97706"
        icon: root.locked ? ZvIcons.solid(0xF023) : null
        large: root.topLevel
    }
    Rectangle {
        objectName: "vatDeductionRateBox"
        anchors.verticalCenter: parent.verticalCenter
        width: root.topLevel ? 88 : 72
        height: root.topLevel ? 36 : 30
        radius: 8
        color: root.locked ? ZvTheme.surfaceAlt : root.custom ? (ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.16) : "#FFFBEB") : ZvTheme.inputBg
        border.width: 1
        border.color: root.custom ? (ZvTheme.isDark ? Qt.rgba(0.99, 0.9, 0.54, 0.4) : "#FDE68A") : ZvTheme.border
        ZvLabel {
            objectName: "vatDeductionRateText"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: root.row.rateText + "%"
            textStyle: ZvText.sm(root.locked ? ZvTheme.textMuted : ZvTheme.textPrimary, Font.DemiBold)
        }
        ZvHover {
            anchors.fill: parent
            cursorShape: root.locked ? Qt.ForbiddenCursor : Qt.PointingHandCursor
            onTapped: root.pageState.webOnly(root.locked ? "" : qsTr("Modifier le taux"))
        }
        ZvTooltip { text: root.locked ? qsTr("Ce taux est verrouillé par votre comptable.") : qsTr("Disponible uniquement sur la version web") }
    }
    ZvIconButton {
        objectName: "vatDeductionReset"
        visible: root.custom
        anchors.verticalCenter: parent.verticalCenter
        size: root.topLevel ? 28 : 24
        iconSize: root.topLevel ? 12 : 10
        icon: ZvIcons.solid(0xF2EA)
        tooltip: qsTr("Réinitialiser : {kVatDeductionWebOnly}").replace("{kVatDeductionWebOnly}", qsTr("Disponible uniquement sur la version web"))
        onClicked: root.pageState.webOnly(qsTr("Réinitialiser"))
    }
}
