import QtQuick
import Orvantis.Ui

// A card's picture: the brand's white icon on a dark grey diagonal gradient.
Rectangle {
    id: root

    property string brand

    readonly property var glyph: {
        const b = brand.toLowerCase();
        if (b === "visa") return ZvIcons.brands(0xF1F0);
        if (b === "mastercard") return ZvIcons.brands(0xF1F1);
        if (b === "amex" || b === "american express") return ZvIcons.brands(0xF1F3);
        if (b === "discover") return ZvIcons.brands(0xF1F2);
        if (b === "diners" || b === "diners club") return ZvIcons.brands(0xF24C);
        if (b === "jcb") return ZvIcons.brands(0xF24B);
        return ZvIcons.solid(0xF09D);
    }

    implicitWidth: 56
    implicitHeight: 56
    radius: 14
    color: "transparent"
    ZvBoxShadow {
        anchors.fill: parent
        anchors.margins: -extent
        radius: root.radius
        color: "#26000000"
        offsetY: 4
        blur: 10
    }
    ZvGradientBox {
        objectName: "bankCardVisualFill"
        anchors.fill: parent
        radius: root.radius
        gradient: ZvGradients.linear(["#FF374151", "#FF111827"], [], Qt.point(-1, -1), Qt.point(1, 1))
    }
    ZvIcon { objectName: "bankCardBrandIcon"; anchors.centerIn: parent; icon: root.glyph; size: 22; color: "white" }
}
