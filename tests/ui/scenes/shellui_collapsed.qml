import QtQuick

// The whole application signed in, with the sidebar collapsed to its rail.
Item {
    implicitHeight: 800
    Loader {
        anchors.fill: parent
        source: "shellui_shop_menu.qml"
        onLoaded: {
            item.menu = "";
            item.collapse = true;
        }
    }
}
