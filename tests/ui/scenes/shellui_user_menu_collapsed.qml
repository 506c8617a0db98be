import QtQuick

// The whole application signed in, with the user menu open beside the collapsed sidebar rail.
Item {
    implicitHeight: 800
    Loader {
        anchors.fill: parent
        source: "shellui_shop_menu.qml"
        onLoaded: {
            item.menu = "user";
            item.collapse = true;
        }
    }
}
