import QtQuick
import Orvantis.Ui

// The search field (300 ms after the last keystroke) and the "Filtres" button with the number of
// active chips; the button is a sixth of the row less 12, between 120 and 200 wide.
Item {
    id: root

    property string placeholder
    property int activeCount: 0
    property alias text: search.text
    signal searched(string text)
    signal filtersRequested

    implicitHeight: 46

    ZvSearchBar {
        id: search
        objectName: "listSearch"
        width: root.width - filterButton.width - 12
        height: 46
        flat: true
        debounce: 300
        placeholder: qsTr(root.placeholder)
        onChanged: (text) => root.searched(text)
    }
    ZvFilterButton {
        id: filterButton
        objectName: "listFilterButton"
        anchors.right: parent.right
        width: Math.max(120, Math.min(200, root.width * 2 / 12 - 12))
        height: 46
        label: qsTr("Filtres")
        activeCount: root.activeCount
        onTapped: root.filtersRequested()
    }
}
