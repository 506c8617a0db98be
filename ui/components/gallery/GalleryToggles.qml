import QtQuick
import Orvantis.Ui

// Section 4: check boxes, switches (the two linked ones always opposite), radios and select cards,
// all kept by the gallery's state.
ZvCard {
    id: card

    property ZvGalleryState gallery

    width: parent ? parent.width : 0
    padding: 16
    radius: 20

    Column {
        GalleryWrap {
            gap: 20
            samples: [
                Component {
                    ZvCheckbox {
                        objectName: "galleryCheckbox"
                        value: card.gallery.checkbox
                        label: "Recevoir les notifications par email"
                        size: 16
                        onToggled: (value) => card.gallery.checkbox = value === true
                    }
                },
                Component { ZvCheckbox { tristate: true; value: null; label: "Indéterminé"; size: 16 } },
                Component { ZvCheckbox { value: true; label: "Désactivé"; size: 16; enabled: false } },
                Component {
                    ZvSwitch {
                        objectName: "gallerySwitchA"
                        value: card.gallery.switchOn
                        label: "Mode simplifié"
                        onChanged: (value) => card.gallery.switchOn = value
                    }
                },
                Component {
                    ZvSwitch {
                        objectName: "gallerySwitchB"
                        large: true
                        value: !card.gallery.switchOn
                        onChanged: (value) => card.gallery.switchOn = !value
                    }
                },
                Component { ZvSwitch { value: true; label: "Désactivé"; enabled: false } }
            ]
        }
        Item { width: 1; height: 14 }
        GalleryWrap {
            gap: 20
            samples: [
                Component { ZvRadio { objectName: "galleryRadioA"; value: "a"; groupValue: card.gallery.radio; label: "TVA applicable"; onChanged: (value) => card.gallery.radio = value } },
                Component {
                    ZvRadio {
                        objectName: "galleryRadioB"
                        value: "b"
                        groupValue: card.gallery.radio
                        label: "Franchisé"
                        description: "TVA non applicable"
                        onChanged: (value) => card.gallery.radio = value
                    }
                }
            ]
        }
        Item { width: 1; height: 16 }
        ZvFormGrid {
            width: parent.width
            columns: 3
            columnSpacing: 16
            rowSpacing: 16
            minColumnsWidth: 560

            ZvSelectCard {
                title: "Facture"
                description: "Document de vente standard"
                icon: ZvIcons.solid(0xf570)
                horizontal: true
                padding: 14
                selected: card.gallery.selectCard === 0
                onClicked: card.gallery.selectCard = 0
            }
            ZvSelectCard {
                title: "Devis"
                description: "Proposition commerciale"
                icon: ZvIcons.solid(0xf573)
                horizontal: true
                padding: 14
                selected: card.gallery.selectCard === 1
                onClicked: card.gallery.selectCard = 1
            }
            ZvSelectCard {
                title: "Note de crédit"
                description: "Avoir"
                icon: ZvIcons.solid(0xf543)
                padding: 14
                selected: card.gallery.selectCard === 2
                onClicked: card.gallery.selectCard = 2
            }
        }
    }
}
