import QtQuick
import Orvantis.App
import Orvantis.Documents
import Orvantis.Ui

// The body of the Peppol box's filter panel: status, import state (inbox only) and period as working values, applied to
// the page only by "Appliquer les filtres" or "Réinitialiser les filtres".
Column {
    id: root

    property var pageState: null
    property string status: pageState ? pageState.statusFilter : ""
    property string importValue: pageState ? pageState.importFilter : "all"
    property var start: pageState && pageState.hasPeriod ? pageState.periodStart : null
    property var end: pageState && pageState.hasPeriod ? pageState.periodEnd : null

    objectName: "peppolFilterPanel"
    spacing: 12

    component Chip: Rectangle {
        id: chip
        property string text
        property var icon: null
        property color tint: ZvTheme.textMuted
        property bool selected: false
        signal tapped()
        width: chipRow.implicitWidth + 24
        height: chipRow.implicitHeight + 12
        radius: height / 2
        color: selected ? "#4F46E5" : (hover.hovered ? ZvTheme.hover : ZvTheme.surface)
        border.color: selected ? "#4F46E5" : ZvTheme.border
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 6
            ZvIcon { visible: chip.icon !== null; anchors.verticalCenter: parent.verticalCenter; icon: chip.icon; size: 11; color: chip.selected ? "#FFFFFF" : chip.tint }
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: chip.text; textStyle: ZvText.xs(chip.selected ? "#FFFFFF" : ZvTheme.textMuted, 500) }
        }
        ZvHover { id: hover; anchors.fill: parent; onTapped: chip.tapped() }
    }

    ZvLabel { text: qsTr("Filtrer par statut"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
    Flow {
        width: root.width
        spacing: 8
        Chip { text: qsTr("Tous"); icon: ZvIcons.solid(0xF00C); selected: root.status === ""; onTapped: root.status = "" }
        Repeater {
            model: root.pageState ? root.pageState.filterOptions : []
            delegate: Chip {
                required property var modelData
                objectName: "peppolFilterStatus_" + modelData.key
                text: modelData.label
                icon: modelData.icon
                tint: modelData.color
                selected: root.status === modelData.key
                onTapped: root.status = root.status === modelData.key ? "" : modelData.key
            }
        }
    }
    ZvLabel { visible: root.pageState && root.pageState.isInbox; text: qsTr("Statut import"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
    Flow {
        visible: root.pageState && root.pageState.isInbox
        width: root.width
        spacing: 8
        Chip { text: qsTr("Tous"); selected: root.importValue === "all"; onTapped: root.importValue = "all" }
        Chip { text: qsTr("Non importés uniquement"); icon: ZvIcons.regular(0xF017); selected: root.importValue === "not_imported"; onTapped: root.importValue = "not_imported" }
        Chip { text: qsTr("Importés uniquement"); icon: ZvIcons.solid(0xF019); selected: root.importValue === "imported"; onTapped: root.importValue = "imported" }
    }
    ZvLabel { text: qsTr("Période"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
    // Each date sets one end of the working period; with no period yet the picked day becomes both ends. The two
    // dates are not compared: a start after the end stays as picked.
    ZvFormGrid {
        width: Math.min(root.width, 560)
        minColumnsWidth: 0
        DateField {
            objectName: "peppolFilterStart"
            label: qsTr("Date de début")
            value: root.start
            onChanged: (day) => {
                const end = root.end ? root.end : day;
                root.start = day;
                root.end = end;
            }
        }
        DateField {
            objectName: "peppolFilterEnd"
            label: qsTr("Date de fin")
            value: root.end
            onChanged: (day) => {
                const start = root.start ? root.start : day;
                root.end = day;
                root.start = start;
            }
        }
    }
    Item { width: 1; height: 8 }
    Row {
        spacing: 8
        ZvButton {
            objectName: "peppolFilterReset"
            label: qsTr("Réinitialiser les filtres")
            variant: ZvButtonVariant.Ghost
            icon: ZvIcons.solid(0xF021)
            onClicked: {
                root.pageState.applyFilters("", "all", undefined, undefined);
                ZvOverlay.close(true);
            }
        }
        ZvButton {
            objectName: "peppolFilterApply"
            label: qsTr("Appliquer les filtres")
            color: "#3A0F65"
            onClicked: {
                if (root.start && root.end)
                    root.pageState.applyFilters(root.status, root.importValue, root.start, root.end);
                else
                    root.pageState.applyFilters(root.status, root.importValue, undefined, undefined);
                ZvOverlay.close(true);
            }
        }
    }
}
