import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Bank

// The free reason popover of the bank lines table: a reason field, "Annuler" and "Justifier". Closes once the reason
// was sent (with true when the backend took it), on "Annuler" and on Escape.
ZvPopoverPanel {
    id: root

    property var lineId: 0

    objectName: "bankCustomMotif"
    padding: 6
    radius: 14
    implicitWidth: 288
    implicitHeight: column.implicitHeight + 2 * padding

    BankCustomMotifState {
        id: st
        objectName: "bankCustomMotifState"
        context: AppServices.pageContext
        lineId: root.lineId
        onFinished: (ok) => ok ? root.ZvOverlay.close(true) : root.ZvOverlay.dismiss()
    }

    Column {
        id: column
        width: root.contentWidth
        spacing: 8

        ZvUpperText {
            leftPadding: 6
            topPadding: 6
            caption: qsTr("Autre motif")
        }
        ZvTextField {
            objectName: "bankCustomMotifField"
            width: parent.width
            dense: true
            autofocus: true
            maxLength: 120
            prefixIcon: ZvIcons.solid(0xF304)
            placeholder: qsTr("Motif de la justification…")
            onChanged: (text) => st.text = text
            onSubmitted: st.submit()
        }
        ZvLabel {
            leftPadding: 6
            text: qsTr("Entrée pour valider · Échap pour annuler")
            textStyle: ZvText.sans(ZvTheme.textMuted, 10, 400)
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 2
            bottomPadding: 2
            spacing: 6
            ZvButton {
                objectName: "bankCustomMotifCancel"
                size: ZvButtonSize.Sm
                variant: ZvButtonVariant.Ghost
                label: qsTr("Annuler")
                onClicked: root.ZvOverlay.dismiss()
            }
            ZvButton {
                objectName: "bankCustomMotifSubmit"
                size: ZvButtonSize.Sm
                variant: ZvButtonVariant.Gradient
                gradient: ZvGradients.linear(["#FFFBBF24", "#FFF97316"])
                label: qsTr("Justifier")
                enabled: st.canSubmit || st.busy
                loading: st.busy
                onClicked: st.submit()
            }
        }
    }
}
