import QtQuick

// The whole application signed in, with the user menu open from the sidebar's user block.
Item {
    implicitHeight: 800
    Loader {
        anchors.fill: parent
        source: "shellui_shop_menu.qml"
        onLoaded: {
            item.menu = "user";
            item.collapse = false;
        }
    }
}
