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
    gradient: Gradient {
        GradientStop { position: 0; color: "#FF374151" }
        GradientStop { position: 1; color: "#FF111827" }
    }
    ZvIcon { objectName: "bankCardBrandIcon"; anchors.centerIn: parent; icon: root.glyph; size: 22; color: "white" }
}
