import QtQuick

// The whole application signed in, with the shop menu open beside the collapsed sidebar rail.
Item {
    implicitHeight: 800
    Loader {
        anchors.fill: parent
        source: "shellui_shop_menu.qml"
        onLoaded: {
            item.menu = "shop";
            item.collapse = true;
        }
    }
}
