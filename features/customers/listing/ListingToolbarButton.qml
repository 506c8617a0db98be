import QtQuick
import Orvantis.Ui

// A compact outlined button of the listing's header and action bar: an icon, a label and an
// optional drop-down chevron.
ZvButton {
    id: root

    property bool chevron: false

    variant: ZvButtonVariant.Outline
    size: ZvButtonSize.Sm
    trailingIcon: root.chevron ? "fa-solid fa-chevron-down" : null
}
