import QtQuick
import Orvantis.Ui

// The e-invoicing network's mark in a square of the given size, every painted pixel in the tint.
ZvTintedImage {
    property real size: 16
    property color tint: ZvTheme.accent

    objectName: "peppolIcon"
    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    source: "qrc:/Orvantis/Ui/icons/peppol.svg"
    color: tint
}
