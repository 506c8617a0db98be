import QtQuick
import Orvantis.Ui

// Search bars (plain with text, flat idle, flat focused, a 34-high one) and chip groups: segmented
// compact and normal with icons, separate pills, a lone segment, a disabled group.
Rectangle {
    id: root
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    property string mode: "month"
    readonly property var periods: [
        { value: "day", label: "Jour" },
        { value: "week", label: "Semaine" },
        { value: "month", label: "Mois" },
        { value: "year", label: "Année" }
    ]
    readonly property var displays: [
        { value: "chart", label: "Graphique", icon: "fa-solid fa-chart-line" },
        { value: "table", label: "Tableau", icon: "fa-solid fa-table" }
    ]

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 16

        ZvSearchBar { width: Math.min(parent.width, 420); placeholder: "Rechercher un client..."; text: "Dupont" }
        ZvSearchBar { width: Math.min(parent.width, 420); placeholder: "Rechercher..."; flat: true }
        ZvSearchBar { width: Math.min(parent.width, 420); placeholder: "Rechercher..."; flat: true; autofocus: true }
        ZvSearchBar { width: Math.min(parent.width, 300); height: 34; placeholder: "Rechercher..." }

        ZvChipGroup { options: root.periods; selected: root.mode; onChanged: v => root.mode = v }
        ZvChipGroup { options: root.displays; selected: "table"; compact: false }
        ZvChipGroup { options: root.periods; selected: "week"; segmented: false; compact: true }
        ZvChipGroup { options: root.displays; selected: "chart"; segmented: false; compact: false }
        ZvChipGroup { options: [{ value: 1, label: "Seul" }]; selected: 1 }
        ZvChipGroup { options: root.periods; selected: "day"; enabled: false }
    }
}
