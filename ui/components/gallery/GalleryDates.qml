import QtQuick
import Orvantis.Ui

// Section 16: two card-style period buttons and a compact one, all storing into the period the
// gallery shares, and the range picker drawn in place (no day after the day it was built).
ZvCard {
    id: card

    property ZvGalleryState gallery
    // The day the section was built: the picker's last selectable day.
    readonly property date builtOn: new Date()

    width: parent ? parent.width : 0
    padding: 16
    radius: 20

    Flow {
        spacing: 16

        ZvDateRangeButton {
            objectName: "galleryRangeA"
            // The card sizes its texts to the width it is given.
            width: 250
            implicitWidth: 250
            range: card.gallery.range
            label: "Période"
            controlHeight: 58
            onChanged: (range, preset) => card.gallery.range = range
        }
        ZvDateRangeButton {
            objectName: "galleryRangeB"
            // The card sizes its texts to the width it is given.
            width: 250
            implicitWidth: 250
            range: card.gallery.range
            label: "Période"
            controlHeight: 58
            onChanged: (range, preset) => card.gallery.range = range
        }
        ZvDateRangeButton {
            objectName: "galleryRangeCompact"
            compact: true
            label: "Période"
            controlHeight: 58
            onChanged: (range, preset) => card.gallery.range = range
        }
        Item {
            width: Math.min(520, card.width - 2 * card.padding - 2)
            height: picker.implicitHeight
            ZvDateRangePicker {
                id: picker
                objectName: "galleryInlinePicker"
                width: parent.width
                initialRange: card.gallery.range
                lastSelectableDay: card.builtOn
                onApplied: (result) => card.gallery.range = result.range
            }
        }
    }
}
