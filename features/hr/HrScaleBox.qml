import QtQuick
import Orvantis.Ui
import Orvantis.Hr

// The salary scale of the chosen committee, category and seniority: the minimum, its date and source, how the pay
// entered compares, and "Appliquer ce montant comme salaire mensuel". Without a scale, only a note.
Item {
    id: root

    property HrEmployeeFormState form: null
    readonly property var scale: form ? form.scale : ({})
    readonly property bool hasScale: scale.amount !== undefined

    implicitHeight: hasScale ? box.implicitHeight : missing.implicitHeight

    ZvLabel {
        id: missing
        visible: !root.hasScale
        text: qsTr("Barème pas encore encodé pour cette CP/catégorie.")
        textStyle: ZvText.xs(ZvTheme.textMuted)
    }

    Rectangle {
        id: box
        visible: root.hasScale
        width: root.width
        implicitHeight: column.implicitHeight + 24
        radius: 10
        color: "transparent"
        border.color: ZvTheme.border
        Column {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 6
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: ZvTheme.textPrimary
                text: qsTr("Barème minimum") + " " + (root.scale.detail || "") + " : " + (root.scale.amount || "")
            }
            ZvLabel { text: root.scale.source || ""; textStyle: ZvText.xs(ZvTheme.textMuted) }
            ZvLabel {
                objectName: "hrScaleComparison"
                visible: root.scale.compared === true
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.scale.below === true
                      ? qsTr("Le salaire saisi") + " (" + root.scale.equivalent + " " + qsTr("€/mois éq.") + ") " + qsTr("est sous le minimum légal.")
                      : qsTr("Conforme au barème.")
                textStyle: ZvText.xs(root.scale.below === true ? "#FFD97706" : "#FF059669", Font.DemiBold)
            }
            ZvButton {
                variant: ZvButtonVariant.Secondary
                size: ZvButtonSize.Sm
                label: qsTr("Appliquer ce montant comme salaire mensuel")
                onClicked: root.form.applyScale()
            }
        }
    }
}
