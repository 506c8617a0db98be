import QtQuick
import Orvantis.Ui
import Orvantis.FixedCharges

// The fixed charge form on cards: a new charge after a press of "Enregistrer" with nothing typed and a day of 32
// (the errors), and a filled-in one.
Rectangle {
    implicitHeight: 1900
    color: ZvTheme.pageBg

    Column {
        x: 24
        y: 24
        width: Math.min(parent.width - 48, 512)
        spacing: 24
        Rectangle {
            width: parent.width
            height: childrenRect.height + 48
            radius: 16
            color: ZvTheme.surface
            FixedChargeForm {
                id: empty
                x: 24; y: 24
                width: parent.width - 48
                Component.onCompleted: { empty.formState.dayText = "32"; empty.formState.validate(); }
            }
        }
        Rectangle {
            width: parent.width
            height: childrenRect.height + 48
            radius: 16
            color: ZvTheme.surface
            FixedChargeForm {
                id: filled
                x: 24; y: 24
                width: parent.width - 48
                Component.onCompleted: {
                    filled.formState.name = "Internet et téléphonie";
                    filled.formState.amountText = "89,90";
                    filled.formState.dayText = "12";
                    filled.formState.category = "telecom";
                    filled.formState.frequency = "quarterly";
                    filled.formState.startDate = new Date(2026, 0, 12);
                    filled.formState.description = "Fibre et deux lignes mobiles";
                }
            }
        }
    }
}
