import QtQuick
import Orvantis.Ui
import Orvantis.Bank

// The bank page's filter bar: the search (350 ms after the last key, at once on Enter or "Filtrer"), the dates "Du"
// and "Au", "Filtrer", "Réinitialiser" and the toggle "Sans pièce jointe".
Item {
    id: root

    property BankSyncPageState pageState: null
    property bool mobile: false

    readonly property real unit: (width - 132) / 12
    // Width of a cell spanning the given columns of the twelve-column grid, the gaps between them included.
    function span(columns) { return unit * columns + 12 * (columns - 1) }

    objectName: "bankSyncFilters"
    implicitHeight: mobile ? mobileColumn.implicitHeight : desktopColumn.implicitHeight

    Component {
        id: searchField
        ZvSearchBar {
            objectName: "bankSyncSearch"
            height: 46
            placeholder: qsTr("Contrepartie, IBAN, communication…")
            debounce: 0
            onChanged: (text) => root.pageState.searchChanged(text)
            onSubmitted: (text) => root.pageState.submitSearch(text)
        }
    }
    component SquareButton: ZvIconButton {
        size: 46
        iconSize: 14
        bordered: true
        backgroundColor: ZvTheme.surface
    }
    component ToggleButton: Rectangle {
        id: toggle
        objectName: "bankSyncWithoutAttachment"
        readonly property bool on: root.pageState ? root.pageState.withoutAttachment : false
        height: 46
        radius: 10
        color: on ? "#FFF59E0B" : (toggleHover.hovered ? "#FFFEF3C7" : ZvTheme.surface)
        border.width: on ? 0 : 1
        border.color: ZvTheme.border
        Row {
            anchors.centerIn: parent
            spacing: 8
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF0C6); size: 13; color: toggle.on ? "white" : ZvTheme.textMuted }
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Sans pièce jointe"); textStyle: ZvText.sans(toggle.on ? "white" : ZvTheme.textPrimary, 13, 500) }
        }
        ZvHover { id: toggleHover; anchors.fill: parent; focusRadius: 10; onTapped: root.pageState.withoutAttachment = !root.pageState.withoutAttachment }
        ZvTooltip { text: qsTr("N'afficher que les transactions sans pièce jointe (hors trésorerie interne)") }
    }

    Column {
        id: mobileColumn
        visible: root.mobile
        width: root.width
        spacing: 10
        Loader { id: mobileSearch; width: parent.width; sourceComponent: root.mobile ? searchField : null }
        Row {
            spacing: 10
            OpsDateField { width: (mobileColumn.width - 10) / 2; label: qsTr("Du"); value: root.pageState && root.pageState.from.getTime() ? root.pageState.from : null; onChanged: (day) => root.pageState.from = day }
            OpsDateField { width: (mobileColumn.width - 10) / 2; label: qsTr("Au"); value: root.pageState && root.pageState.to.getTime() ? root.pageState.to : null; onChanged: (day) => root.pageState.to = day }
        }
        Row {
            spacing: 10
            SquareButton { objectName: "bankSyncFilter"; width: (mobileColumn.width - 10) / 2; icon: ZvIcons.solid(0xF0B0); tooltip: qsTr("Filtrer"); onClicked: root.pageState.submitSearch(mobileSearch.item ? mobileSearch.item.text : root.pageState.query) }
            SquareButton { objectName: "bankSyncReset"; width: (mobileColumn.width - 10) / 2; icon: ZvIcons.solid(0xF00D); iconColor: ZvTheme.textMuted; tooltip: qsTr("Réinitialiser"); onClicked: { if (mobileSearch.item) mobileSearch.item.text = ""; root.pageState.resetFilters() } }
        }
        ToggleButton { width: parent.width }
    }

    Column {
        id: desktopColumn
        visible: !root.mobile
        width: root.width
        spacing: 12
        Row {
            spacing: 12
            Loader { id: desktopSearch; width: root.span(6); sourceComponent: root.mobile ? null : searchField; anchors.bottom: parent.bottom }
            OpsDateField {
                objectName: "bankSyncFrom"
                width: root.span(2)
                anchors.bottom: parent.bottom
                label: qsTr("Du")
                value: root.pageState && !isNaN(root.pageState.from.getTime()) ? root.pageState.from : null
                onChanged: (day) => root.pageState.from = day
            }
            OpsDateField {
                objectName: "bankSyncTo"
                width: root.span(2)
                anchors.bottom: parent.bottom
                label: qsTr("Au")
                value: root.pageState && !isNaN(root.pageState.to.getTime()) ? root.pageState.to : null
                onChanged: (day) => root.pageState.to = day
            }
            SquareButton {
                objectName: "bankSyncFilter"
                width: root.unit
                anchors.bottom: parent.bottom
                icon: ZvIcons.solid(0xF0B0)
                tooltip: qsTr("Filtrer")
                onClicked: root.pageState.submitSearch(desktopSearch.item ? desktopSearch.item.text : root.pageState.query)
            }
            SquareButton {
                objectName: "bankSyncReset"
                width: root.unit
                anchors.bottom: parent.bottom
                icon: ZvIcons.solid(0xF00D)
                iconColor: ZvTheme.textMuted
                tooltip: qsTr("Réinitialiser")
                onClicked: { if (desktopSearch.item) desktopSearch.item.text = ""; root.pageState.resetFilters() }
            }
        }
        ToggleButton { width: Math.max(root.span(3), 190) }
    }
}
